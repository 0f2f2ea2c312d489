# The Debian package: cpack -G DEB in the build folder makes nimbrel-k5_<version>_<arch>.deb from the
# install rules. Debian's triggers refresh the menu, icon and MIME databases, so it has no scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nimbrel-k5)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${K5_MAKER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programmer for the Nimbrel-K5 radiosonde")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${K5_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${K5_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Below the summary as the synopsis; CPack indents it as Debian wants it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[The desktop tool with which radiosonde operators program the Nimbrel-K5
before a flight: transmission settings, per-channel calibration equations,
programming over a serial port with the sonde's echo checked, and the
configuration string for the Skyledger reception program.

Also holds nimbrel-k5, the same programmer on the command line, and
nimbrel-k5-sim, a simulated sonde on a pseudo-terminal.]=])
include(CPack)
