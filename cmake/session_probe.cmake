# The class that the session test runs, compiled for Java 8 so that every later runtime accepts it too.
find_program(JAVAC javac REQUIRED)

set(probe_source "${PROJECT_SOURCE_DIR}/src/installer/diagnostics/CorvelaSessionProbe.java")
set(probe_class "${PROJECT_BINARY_DIR}/embedded/CorvelaSessionProbe.class")
add_custom_command(
  OUTPUT "${probe_class}"
  COMMAND "${JAVAC}" --release 8 -Xlint:all,-options -Werror -d "${PROJECT_BINARY_DIR}/embedded" "${probe_source}"
  DEPENDS "${probe_source}"
  COMMENT "Compiling the session probe"
  VERBATIM)
corvela_embed(corvela_core session_probe_class "${probe_class}")
