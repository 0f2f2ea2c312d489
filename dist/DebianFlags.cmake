# Debian's compiler and linker flags with all its hardening (stack protector, fortified C library
# calls, read-only relocations bound at start, position-independent programs): the programs read
# profile files that come from anywhere. Taken from dpkg-buildflags, as Debian's own packages take
# them, for every optimised native build on a Debian system; the build type keeps the choice of
# optimisation and debug information, and the folder stays out of the flags so that worktrees share
# the compiler cache. The sanitizer and fuzz builds bring their own checks, which
# fortification would hide.
find_program(K5_DPKG_BUILDFLAGS dpkg-buildflags)
if(K5_DPKG_BUILDFLAGS AND NOT CMAKE_CROSSCOMPILING AND NOT K5_SANITIZE AND NOT K5_FUZZ
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
                    "DEB_CXXFLAGS_MAINT_STRIP=-g -O2" ${K5_DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(debian_${kind} UNIX_COMMAND "${flags}")
    endforeach()
    add_compile_options(${debian_CPPFLAGS} ${debian_CXXFLAGS})
    add_link_options(${debian_LDFLAGS})
endif()
