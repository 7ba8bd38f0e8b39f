# Builds the web interface into ui/ of the build folder, and packs it into the library `corvela_page` in the form that
# shell/asset_table.hpp reads.
#
# The build runs this same file as a script to write the pack.

if(CMAKE_SCRIPT_MODE_FILE)
  set(pieces_folder "${OUTPUT}.pieces")
  file(GLOB_RECURSE names RELATIVE "${INPUT}" "${INPUT}/*")
  foreach(name IN LISTS names)
    set(piece "${pieces_folder}/${name}")
    cmake_path(GET piece PARENT_PATH folder)
    file(MAKE_DIRECTORY "${folder}")
    execute_process(COMMAND "${BROTLI}" --force --lgwin=22 -o "${piece}.br" "${INPUT}/${name}" COMMAND_ERROR_IS_FATAL ANY)
    file(SIZE "${piece}.br" size)
    file(WRITE "${piece}.head" "/${name}\n${size}\n")
    list(APPEND pieces "${piece}.head" "${piece}.br")
  endforeach()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E cat ${pieces} OUTPUT_FILE "${OUTPUT}" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${pieces_folder}")
  return()
endif()

find_program(BROTLI brotli REQUIRED)

file(GLOB page_sources CONFIGURE_DEPENDS ui/*.html ui/*.ts ui/tsconfig.json)
file(GLOB_RECURSE page_tree CONFIGURE_DEPENDS ui/src/* ui/public/*)
list(FILTER page_tree EXCLUDE REGEX "\\.test\\.ts$|/ui/src/testing/")

set(page_folder "${PROJECT_BINARY_DIR}/ui")
set(page_pack "${PROJECT_BINARY_DIR}/embedded/page.pack")
add_custom_command(
  OUTPUT "${page_pack}" "${page_folder}/index.html"
  COMMAND "${CMAKE_COMMAND}" -E env "CORVELA_SETTINGS=${CORVELA_SETTINGS}" NODE_ENV=production
          "${PROJECT_SOURCE_DIR}/node_modules/.bin/vite" build ui --outDir "${page_folder}" --logLevel warn
  COMMAND "${CMAKE_COMMAND}" "-DBROTLI=${BROTLI}" "-DINPUT=${page_folder}" "-DOUTPUT=${page_pack}"
          -P "${CMAKE_CURRENT_LIST_FILE}"
  DEPENDS ${page_sources} ${page_tree} "${CORVELA_SETTINGS}" config/application.json package-lock.json
          "${CMAKE_CURRENT_LIST_FILE}"
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  COMMENT "Building the page"
  VERBATIM)

add_library(corvela_page OBJECT)
corvela_embed(corvela_page page_pack "${page_pack}")
