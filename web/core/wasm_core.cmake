# The sizing core in WebAssembly as a sub-build of the root build: emcmake
# configures web/core, and its output lands in ${CMAKE_BINARY_DIR}/wasm as
# kvgcore.js (the commands' loader), kvgcore-wasm.js (their wasm as base64),
# kvgparts.js and kvgparts-wasm.js (the Parts table's sizing), and their ES
# modules core.js and parts_core.js. The page inlines them, so build/web/ holds only
# what a browser loads.
include(ExternalProject)

set(KVG_WEB_OUTPUT_DIR "${CMAKE_BINARY_DIR}/wasm")
set(KVG_WASM_BINARY_DIR "${CMAKE_BINARY_DIR}/web-core")
set(KVG_WASM_JOBS 2 CACHE STRING "Parallel jobs of the WebAssembly sub-build")
# Debian's emscripten needs Debian's node modules. The sub-build runs its own
# jobs; MAKEFLAGS would hand it the root build's jobserver.
set(kvg_emscripten_env ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS NODE_PATH=/usr/share/nodejs)

ExternalProject_Add(kvg_wasm_core
  SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}"
  BINARY_DIR "${KVG_WASM_BINARY_DIR}"
  CONFIGURE_COMMAND ${kvg_emscripten_env} ${KVG_EMCMAKE} ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR>
    -G ${CMAKE_GENERATOR} -DCMAKE_BUILD_TYPE=MinSizeRel -DKVG_WASM_OUTPUT_DIR=${KVG_WEB_OUTPUT_DIR}
    -DKVG_WASM_TESTS=${BUILD_TESTING}
    -DCMAKE_COMPILE_WARNING_AS_ERROR=$<BOOL:${CMAKE_COMPILE_WARNING_AS_ERROR}>
  BUILD_COMMAND ${kvg_emscripten_env} ${CMAKE_COMMAND} --build <BINARY_DIR> --parallel ${KVG_WASM_JOBS}
  INSTALL_COMMAND ""
  # The sub-build knows its own dependencies (sizing/ among them); let it decide each time.
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS "${KVG_WEB_OUTPUT_DIR}/kvgcore.js" "${KVG_WEB_OUTPUT_DIR}/kvgcore-wasm.js"
                   "${KVG_WEB_OUTPUT_DIR}/kvgparts.js" "${KVG_WEB_OUTPUT_DIR}/kvgparts-wasm.js"
                   "${KVG_WEB_OUTPUT_DIR}/core.js" "${KVG_WEB_OUTPUT_DIR}/core_face.js"
                   "${KVG_WEB_OUTPUT_DIR}/parts_core.js"
  USES_TERMINAL_BUILD ON)

if(BUILD_TESTING)
  find_program(KVG_NODE node REQUIRED)
  # The core's own test tables, compiled to WebAssembly and run by node.
  add_test(NAME kvg_sizing_tests_wasm COMMAND ${KVG_NODE} "${KVG_WASM_BINARY_DIR}/sizing/kvg_sizing_tests.js")

  # The same commands built natively, for the differential against the wasm build.
  add_library(kvg_core_commands STATIC "${CMAKE_CURRENT_LIST_DIR}/record_json.cpp")
  target_link_libraries(kvg_core_commands PUBLIC kvg::commands kvg::parts_table PRIVATE kvg::warnings)
  add_executable(kvg_core_cases "${CMAKE_CURRENT_LIST_DIR}/test/core_cases.cpp")
  find_package(nlohmann_json 3 REQUIRED)
  target_link_libraries(kvg_core_cases PRIVATE kvg_core_commands nlohmann_json::nlohmann_json kvg::warnings)
  add_executable(kvg_chart_rows_json "${PROJECT_SOURCE_DIR}/sizing/testdata/chart_rows_json.cpp")
  target_link_libraries(kvg_chart_rows_json PRIVATE kvg::chart_rows nlohmann_json::nlohmann_json kvg::warnings)

  set(kvg_core_tests "${CMAKE_CURRENT_LIST_DIR}/test")
  add_test(NAME kvg_core_js COMMAND ${KVG_NODE} --test "${kvg_core_tests}/core.test.mjs")
  add_test(NAME kvg_core_differential COMMAND ${KVG_NODE} --test "${kvg_core_tests}/differential.test.mjs")
  set_tests_properties(kvg_core_js kvg_core_differential PROPERTIES
    ENVIRONMENT "KVG_WEB_DIR=${KVG_WEB_OUTPUT_DIR};KVG_CORE_CASES=$<TARGET_FILE:kvg_core_cases>;KVG_CHART_ROWS=$<TARGET_FILE:kvg_chart_rows_json>;KVG_RECORD_FACTS=$<TARGET_FILE:kvg_record_facts>")

  # The page loads the commands' module before its first result, and the
  # Parts table's sizing when the panel first opens. Together they weighed
  # 146.1 kB when the page loaded them as one module (104.7 kB before the
  # parts library reader, the recommendation and the warning of hidden
  # characters, 67.1 kB before the parts' sizing); apart, the commands
  # weighed 86.2 kB and the sizing 125.2 kB when these limits were set.
  set(KVG_CORE_SIZE_LIMIT 88000 CACHE STRING "Largest kvgcore.js and kvgcore-wasm.js together, in bytes")
  set(KVG_PARTS_CORE_SIZE_LIMIT 127000 CACHE STRING "Largest kvgparts.js and kvgparts-wasm.js together, in bytes")
  add_test(NAME kvg_core_size
    COMMAND ${CMAKE_COMMAND} "-DFILES=${KVG_WEB_OUTPUT_DIR}/kvgcore.js;${KVG_WEB_OUTPUT_DIR}/kvgcore-wasm.js"
            -DLIMIT=${KVG_CORE_SIZE_LIMIT} -P "${kvg_core_tests}/check_size.cmake")
  add_test(NAME kvg_parts_core_size
    COMMAND ${CMAKE_COMMAND} "-DFILES=${KVG_WEB_OUTPUT_DIR}/kvgparts.js;${KVG_WEB_OUTPUT_DIR}/kvgparts-wasm.js"
            -DLIMIT=${KVG_PARTS_CORE_SIZE_LIMIT} -P "${kvg_core_tests}/check_size.cmake")
endif()
