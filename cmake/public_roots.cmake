# The root certificates that downloads are verified against: the public set as the package manager ships it. The
# system's combined bundle is not used, because it also holds whatever was added on the machine that builds.
set(CORVELA_PUBLIC_ROOTS "/usr/share/ca-certificates/mozilla/*.crt;/opt/homebrew/share/ca-certificates/cacert.pem"
    CACHE STRING "Patterns of the PEM files that hold the public root certificates")

file(GLOB root_files CONFIGURE_DEPENDS ${CORVELA_PUBLIC_ROOTS})
if(NOT root_files)
  message(FATAL_ERROR "No root certificates at ${CORVELA_PUBLIC_ROOTS}: install ca-certificates")
endif()

set(bundle "${PROJECT_BINARY_DIR}/embedded/public_roots.pem")
add_custom_command(
  OUTPUT "${bundle}"
  COMMAND "${CMAKE_COMMAND}" -E cat ${root_files} > "${bundle}"
  DEPENDS ${root_files}
  COMMENT "Gathering the public root certificates"
  VERBATIM)
corvela_embed(corvela_core public_roots "${bundle}")
