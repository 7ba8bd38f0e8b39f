# corvela_embed(<target> <name> <file>) compiles the file's bytes into the target, as
#
#     namespace corvela::embedded { extern const std::string_view <name>; }
#
# The build runs this same file as a script to write that source.

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${INPUT}" hex HEX)
  string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
  file(WRITE "${OUTPUT}" "#include <string_view>
using namespace std::string_view_literals;
namespace corvela::embedded {
extern const std::string_view ${NAME} = \"${escaped}\"sv;
}
")
  return()
endif()

function(corvela_embed target name file)
  set(source "${PROJECT_BINARY_DIR}/embedded/${name}.cpp")
  add_custom_command(
    OUTPUT "${source}"
    COMMAND "${CMAKE_COMMAND}" "-DNAME=${name}" "-DINPUT=${file}" "-DOUTPUT=${source}"
            -P "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
    DEPENDS "${file}" "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
    COMMENT "Embedding ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE "${source}")
endfunction()
