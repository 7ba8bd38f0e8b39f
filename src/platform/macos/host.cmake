enable_language(OBJCXX)
set_target_properties(corvela_core PROPERTIES OBJCXX_STANDARD ${CMAKE_CXX_STANDARD} OBJCXX_EXTENSIONS OFF)

file(GLOB host_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.mm")
target_sources(corvela_core PRIVATE ${host_sources})
target_compile_options(corvela_core PRIVATE $<$<COMPILE_LANGUAGE:OBJCXX>:-fobjc-arc>)
foreach(framework Foundation AppKit CoreServices QuartzCore WebKit Security SystemConfiguration)
  target_link_libraries(corvela_core PRIVATE "-framework ${framework}")
endforeach()

# Homebrew's fmt is much newer than Debian's; this keeps `fmt::format` in <fmt/core.h>.
target_compile_definitions(corvela_core PUBLIC FMT_DEPRECATED_HEAVY_CORE)
