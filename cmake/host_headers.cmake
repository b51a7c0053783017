# The header-only libraries the core compiles with, from the build machine,
# for a build whose own C library lives elsewhere (WebAssembly, Windows):
# only their folders are copied in, since the host's /usr/include would
# shadow that C library. Defines fmt::fmt-header-only and FastFloat::fast_float.
set(kvg_host_headers "${CMAKE_BINARY_DIR}/host-headers")
foreach(kvg_header IN ITEMS fmt/format.h fast_float/fast_float.h)
  string(MAKE_C_IDENTIFIER "KVG_HOST_${kvg_header}" kvg_var)
  find_path(${kvg_var} ${kvg_header} PATHS /usr/local/include /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  cmake_path(GET kvg_header PARENT_PATH kvg_folder)
  file(COPY "${${kvg_var}}/${kvg_folder}" DESTINATION "${kvg_host_headers}")
endforeach()
add_library(fmt::fmt-header-only INTERFACE IMPORTED)
target_include_directories(fmt::fmt-header-only INTERFACE "${kvg_host_headers}")
target_compile_definitions(fmt::fmt-header-only INTERFACE FMT_HEADER_ONLY=1)
add_library(FastFloat::fast_float INTERFACE IMPORTED)
target_include_directories(FastFloat::fast_float INTERFACE "${kvg_host_headers}")
