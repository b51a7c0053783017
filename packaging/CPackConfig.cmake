# A Debian package of everything `cmake --install` puts in place.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvgcalc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "kvgcalc developers")
set(CPACK_PACKAGE_CONTACT "kvgcalc developers <kvgcalc@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sizing calculator for KVG3310/KVG3320 gas gauges")
set(CPACK_PACKAGE_DESCRIPTION "Finds the sense resistor, prescaler, charge LSB and full-scale ACR of a coulomb-counter gas gauge from a battery's maximum current and capacity.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# The build keeps its debug information; the package does not need it.
set(CPACK_STRIP_FILES ON)
# Library dependencies come from the binaries themselves; Qt's platform
# plugins and the fonts are loaded at run time, which no scan can see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# import kvgcalc is built for one python3's ABI.
if(KVG_BUILD_PYTHON)
  math(EXPR kvg_python_next "${Python_VERSION_MINOR} + 1")
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", python3 (>= ${Python_VERSION_MAJOR}.${Python_VERSION_MINOR}~), "
         "python3 (<< ${Python_VERSION_MAJOR}.${kvg_python_next})")
endif()
include(CPack)
