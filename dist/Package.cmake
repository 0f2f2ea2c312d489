# The Debian packages: cpack -G DEB in the build folder makes, from the install rules' components,
#   nimbrel-k5_<version>_<arch>.deb             the command line and the simulated sonde, for machines
#                                               without a desktop (no Qt beyond Core and Serial Port)
#   nimbrel-k5-programmer_<version>_<arch>.deb  the desktop program, on top of the first
# Debian's triggers refresh the menu, icon and MIME databases, so they have no scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nimbrel-k5)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${K5_MAKER})
# CPack stages the install through DESTDIR, which tells the install rules to leave this machine's
# desktop caches alone.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL commandline desktop)
set(CPACK_COMPONENT_DESKTOP_DEPENDS commandline)
# The desktop program's package needs the command line's package of the same version.
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${K5_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${K5_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_COMMANDLINE_PACKAGE_NAME nimbrel-k5)
set(CPACK_DEBIAN_DESKTOP_PACKAGE_NAME nimbrel-k5-programmer)
# The synopsis, then the description, which CPack indents as Debian wants it.
set(CPACK_DEBIAN_COMMANDLINE_DESCRIPTION [=[command-line programmer for the Nimbrel-K5 radiosonde
Programs the Nimbrel-K5 radiosonde before a flight from the command line
and from scripts: transmission settings, per-channel calibration
equations, programming over a serial port with the sonde's echo checked,
and the configuration string for the Skyledger reception program.

Also holds nimbrel-k5-sim, a simulated sonde on a pseudo-terminal, and
example profiles. Needs no desktop; the desktop program is in the
package nimbrel-k5-programmer.]=])
set(CPACK_DEBIAN_DESKTOP_DESCRIPTION [=[desktop programmer for the Nimbrel-K5 radiosonde
The desktop tool with which radiosonde operators program the Nimbrel-K5
before a flight: transmission settings, per-channel calibration equations,
programming over a serial port with the sonde's echo checked, and the
configuration string for the Skyledger reception program.

Its menu entry opens sonde profiles (.k5p) from the desktop.]=])
include(CPack)
