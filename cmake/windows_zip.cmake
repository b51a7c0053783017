# `cmake --build --preset windows --target kvgsize_zip` (or `make windows`):
# build-windows/kvgsize-VERSION-windows-x86_64.zip with the stripped
# kvgsize.exe, the README's section on kvgsize as text and the licence texts.
set(kvg_zip_name "kvgsize-${PROJECT_VERSION}-windows-x86_64")
set(kvg_zip_dir "${CMAKE_BINARY_DIR}/${kvg_zip_name}")
set(kvg_zip "${CMAKE_BINARY_DIR}/${kvg_zip_name}.zip")
# What is linked into the .exe besides this project's code, by the Debian
# package whose copyright file says under which terms.
set(KVG_WINDOWS_NOTICES
  "libstdc++, libgcc (GCC runtime)=gcc-mingw-w64-base"
  "mingw-w64 runtime and winpthreads=mingw-w64-x86-64-dev"
  "{fmt}=libfmt-dev"
  "fast_float=libfast-float-dev"
  CACHE STRING "The libraries in kvgsize.exe, each as name=Debian package")
add_custom_command(OUTPUT "${kvg_zip}"
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${kvg_zip_dir}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${kvg_zip_dir}"
  COMMAND ${CMAKE_STRIP} -o "${kvg_zip_dir}/kvgsize.exe" "$<TARGET_FILE:kvgsize>"
  COMMAND ${CMAKE_COMMAND} -DREADME=${PROJECT_SOURCE_DIR}/README.md -DOUT_DIR=${kvg_zip_dir}
          "-DNOTICES=${KVG_WINDOWS_NOTICES}" -P ${PROJECT_SOURCE_DIR}/cmake/windows_zip_texts.cmake
  COMMAND ${CMAKE_COMMAND} -E chdir "${CMAKE_BINARY_DIR}"
          ${CMAKE_COMMAND} -E tar cf "${kvg_zip}" --format=zip "${kvg_zip_name}"
  DEPENDS kvgsize "${PROJECT_SOURCE_DIR}/README.md" "${PROJECT_SOURCE_DIR}/cmake/windows_zip_texts.cmake"
  COMMENT "Packing ${kvg_zip_name}.zip"
  VERBATIM)
add_custom_target(kvgsize_zip ALL DEPENDS "${kvg_zip}")
