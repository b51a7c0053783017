# The pictures' file names, read from form/picture_files.h, where they are listed
# once for the programs and the build alike.
#   kvg_picture_files(OUT)       every picture: chart.png;chart@2x.png;...
#   kvg_picture_files(OUT PAGE)  only those the web page shows
set(kvg_pictures_header "${CMAKE_CURRENT_LIST_DIR}/../form/picture_files.h")
cmake_path(NORMAL_PATH kvg_pictures_header)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${kvg_pictures_header}")

function(kvg_picture_files out)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PAGE" "" "")
  set(pattern "^inline constexpr std::string_view k[A-Za-z0-9]+ = \"([^\"]+\\.png)\";")
  if(arg_PAGE)
    string(APPEND pattern " *// page$")
  endif()
  file(STRINGS "${kvg_pictures_header}" lines REGEX "${pattern}")
  set(files "")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "\"([^\"]+)\"" _ "${line}")
    list(APPEND files "${CMAKE_MATCH_1}")
  endforeach()
  if(NOT files)
    message(FATAL_ERROR "no pictures read from ${kvg_pictures_header}")
  endif()
  set(${out} "${files}" PARENT_SCOPE)
endfunction()
