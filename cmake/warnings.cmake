# The warnings every target of this project is built with, natively and in
# the WebAssembly sub-build alike.
add_library(kvg_warnings INTERFACE)
add_library(kvg::warnings ALIAS kvg_warnings)
target_compile_options(kvg_warnings INTERFACE
  "$<$<CXX_COMPILER_ID:MSVC>:/W4>" "$<$<NOT:$<CXX_COMPILER_ID:MSVC>>:-Wall;-Wextra;-Wpedantic>")
