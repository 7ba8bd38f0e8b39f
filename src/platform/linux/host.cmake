pkg_check_modules(desktop REQUIRED IMPORTED_TARGET webkit2gtk-4.1 libsecret-1)

file(GLOB host_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.cpp")
target_sources(corvela_core PRIVATE ${host_sources})
target_link_libraries(corvela_core PRIVATE PkgConfig::desktop)
corvela_embed(corvela_core window_icon "${PROJECT_SOURCE_DIR}/packaging/icons/window.png")
