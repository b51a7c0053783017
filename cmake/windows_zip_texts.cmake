# The texts of the Windows zip, run as a script:
#   cmake -DREADME=README.md -DOUT_DIR=dir -DNOTICES="name=package;..." -P windows_zip_texts.cmake
# kvgsize.txt: the README's "## Command line" section, up to the next "## ".
# LICENCE.txt: what the repository says of its licence, then the terms of each library linked in.
cmake_minimum_required(VERSION 3.25)
file(READ "${README}" kvg_readme)
string(FIND "${kvg_readme}" "\n## Command line\n" kvg_start)
if(kvg_start EQUAL -1)
  message(FATAL_ERROR "${README} has no \"## Command line\" section")
endif()
math(EXPR kvg_start "${kvg_start} + 1")
string(SUBSTRING "${kvg_readme}" ${kvg_start} -1 kvg_section)
string(FIND "${kvg_section}" "\n## " kvg_end)
if(NOT kvg_end EQUAL -1)
  math(EXPR kvg_end "${kvg_end} + 1")
  string(SUBSTRING "${kvg_section}" 0 ${kvg_end} kvg_section)
endif()
file(WRITE "${OUT_DIR}/kvgsize.txt" "${kvg_section}")

string(CONCAT kvg_licence "kvgsize for Windows\n===================\n\n"
  "kvgcalc's repository has no licence file. Its AppStream metadata declares\n"
  "the project's licence as LicenseRef-proprietary, and its package.json as\n"
  "UNLICENSED.\n\n"
  "kvgsize.exe is linked statically, so it carries code of the libraries below.\n"
  "Their terms follow, as Debian ships them.\n")
foreach(kvg_notice IN LISTS NOTICES)
  string(REPLACE "=" ";" kvg_pair "${kvg_notice}")
  list(GET kvg_pair 0 kvg_name)
  list(GET kvg_pair 1 kvg_package)
  set(kvg_copyright "/usr/share/doc/${kvg_package}/copyright")
  if(NOT EXISTS "${kvg_copyright}")
    message(FATAL_ERROR "${kvg_copyright} is missing: install ${kvg_package}")
  endif()
  file(READ "${kvg_copyright}" kvg_terms)
  string(APPEND kvg_licence "\n\n${kvg_name} (Debian package ${kvg_package})\n"
    "------------------------------------------------------------------------\n\n" "${kvg_terms}")
endforeach()
file(WRITE "${OUT_DIR}/LICENCE.txt" "${kvg_licence}")
