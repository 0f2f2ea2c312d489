# What the Windows build takes beside its own sources.
#
# Qt: Debian has none for mingw-w64, so the build unpacks the Qt cross-built from Debian's and upstream's
# sources (scripts/windows-qt makes it again) into the build folder, once its checksum is found right. A Qt given with CMAKE_PREFIX_PATH is used as it stands.
# With Print Support, so that the window prints the flight sheet on Windows too.
set(K5_WINDOWS_QT_ARCHIVE "${PROJECT_SOURCE_DIR}/../shared/windows/qt-6.4.2-mingw-w64-x86_64-print.tar.xz"
    CACHE FILEPATH "Qt 6.4.2 with Print Support cross-built for Windows x86-64 with mingw-w64")
set(K5_WINDOWS_QT_SHA256 bd570e79ef2a56dc2edc616c9341b82f0fce2b59c78aa46287bed99aaebf7dac)

# k5_unpack_checked(ARCHIVE SHA256 FOLDER MISSING): ARCHIVE unpacked into FOLDER once its sha256 is
# found to be SHA256; MISSING says what is missing when the archive is not there.
function(k5_unpack_checked archive sha256 folder missing)
    if(EXISTS "${folder}/${sha256}")
        return()
    endif()
    if(NOT EXISTS "${archive}")
        message(FATAL_ERROR "${missing}: ${archive} is missing")
    endif()
    file(SHA256 "${archive}" sum)
    if(NOT sum STREQUAL sha256)
        message(FATAL_ERROR "${archive}: sha256 ${sum}, expected ${sha256}")
    endif()
    file(REMOVE_RECURSE "${folder}")
    file(ARCHIVE_EXTRACT INPUT "${archive}" DESTINATION "${folder}")
    # Marks a complete unpacking of this very archive.
    file(TOUCH "${folder}/${sha256}")
endfunction()

if(NOT CMAKE_PREFIX_PATH)
    k5_unpack_checked("${K5_WINDOWS_QT_ARCHIVE}" ${K5_WINDOWS_QT_SHA256} "${PROJECT_BINARY_DIR}/qt-windows"
                      "No Qt for Windows (scripts/windows-qt builds it)")
    set(CMAKE_PREFIX_PATH "${PROJECT_BINARY_DIR}/qt-windows/prefix")
endif()

# PostgreSQL's client library for the station network: Debian has no libpq or OpenSSL for mingw-w64
# either, so the build unpacks the pair cross-built from Debian 12's sources (libpq 15.18 with
# OpenSSL 3.0.20; ../shared/windows/README.md says how) once its checksum is found right, and points
# CMake's FindPostgreSQL at it: find_package(PostgreSQL) then finds it as it finds Debian's on Linux.
set(K5_WINDOWS_PQ_ARCHIVE "${PROJECT_SOURCE_DIR}/../shared/windows/libpq-15.18-openssl-3.0.20-mingw-w64-x86_64.tar.xz"
    CACHE FILEPATH "PostgreSQL's libpq 15.18 with OpenSSL 3.0.20 cross-built for Windows x86-64 with mingw-w64")
set(K5_WINDOWS_PQ_SHA256 f0a1f95e505ccf5ff7d9a6b20739b63a6e1acff1c7e0e3b749257b2ddcc7b56d)
k5_unpack_checked("${K5_WINDOWS_PQ_ARCHIVE}" ${K5_WINDOWS_PQ_SHA256} "${PROJECT_BINARY_DIR}/pq-windows"
                  "No libpq for Windows")
set(K5_WINDOWS_PQ "${PROJECT_BINARY_DIR}/pq-windows/prefix")
# Given as found: the find root (the mingw-w64 sysroot) would otherwise hide the build folder.
set(PostgreSQL_INCLUDE_DIR "${K5_WINDOWS_PQ}/include" CACHE PATH "")
set(PostgreSQL_TYPE_INCLUDE_DIR "${K5_WINDOWS_PQ}/include/postgresql/server" CACHE PATH "")
set(PostgreSQL_LIBRARY "${K5_WINDOWS_PQ}/lib/libpq.a" CACHE FILEPATH "")
# libpq.dll with OpenSSL's libssl-3-x64.dll and libcrypto-3-x64.dll, which it loads.
set(K5_WINDOWS_PQ_DLLS "${K5_WINDOWS_PQ}/bin/libpq.dll" "${K5_WINDOWS_PQ}/bin/libssl-3-x64.dll"
    "${K5_WINDOWS_PQ}/bin/libcrypto-3-x64.dll")

# Qt's programs (moc, rcc, uic) are the host's own.
file(GLOB host_qt_info /usr/lib/*/cmake/Qt6HostInfo)
if(NOT host_qt_info)
    message(FATAL_ERROR "The host's Qt tools are missing (Debian: qt6-base-dev, qt6-base-dev-tools)")
endif()
list(GET host_qt_info 0 host_qt_info)
get_filename_component(host_qt_cmake "${host_qt_info}" DIRECTORY)
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR "${host_qt_cmake}" CACHE PATH "")

# The Windows programs run here under Wine in a Wine prefix of the build's own, finding the Qt and mingw
# DLLs through WINEPATH: the test suites (ctest) and the test discovery after each build.
find_program(K5_WINE64 wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(K5_WINESERVER wineserver PATHS /usr/lib/wine NO_DEFAULT_PATH)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE K5_MINGW_STDCXX OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE K5_MINGW_PTHREAD OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(stdcxx_folder "${K5_MINGW_STDCXX}" DIRECTORY)
get_filename_component(pthread_folder "${K5_MINGW_PTHREAD}" DIRECTORY)
# The folders that hold the DLLs every Windows program here needs: Qt's, libstdc++'s and libgcc's,
# winpthread's, libpq's with OpenSSL's.
set(K5_WINDOWS_DLL_FOLDERS "${CMAKE_PREFIX_PATH}/bin" "${stdcxx_folder}" "${pthread_folder}" "${K5_WINDOWS_PQ}/bin")
if(K5_WINE64 AND K5_WINESERVER)
    set(K5_WINEPREFIX "${PROJECT_BINARY_DIR}/wine")
    list(TRANSFORM K5_WINDOWS_DLL_FOLDERS PREPEND "Z:" OUTPUT_VARIABLE wine_path)
    set(K5_WINE_RUN "${PROJECT_BINARY_DIR}/wine-run")
    file(CONFIGURE OUTPUT "${K5_WINE_RUN}" @ONLY CONTENT [=[#!/bin/sh
# Runs a Windows program of this build under Wine, in the build's own Wine prefix.
# K5_WINEPATH, when set, replaces the search path for DLLs (empty: the program's own folder alone).
export WINEPREFIX="@K5_WINEPREFIX@" WINEDEBUG="${WINEDEBUG:--all}" WINEPATH="${K5_WINEPATH-@wine_path@}"
# No prompts to install Wine's .NET and browser engine when the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
# The prefix's server, started apart from the program's streams: one that a program started would keep
# them open after the program ends (and dump its objects there), so a caller reading them never sees
# their end. It stays 10 s after the last program; while one runs, this start fails quietly.
"@K5_WINESERVER@" -p10 </dev/null >/dev/null 2>&1 || true
exec "@K5_WINE64@" "$@"
]=])
    file(CHMOD "${K5_WINE_RUN}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
         WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${K5_WINE_RUN}")
endif()

# nlohmann/json is headers alone, but Debian's package hands its users the whole of /usr/include, the
# Linux C library's headers included: the Windows build takes a copy of its headers alone.
find_path(K5_NLOHMANN_JSON_HEADERS nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(K5_NLOHMANN_JSON_HEADERS)
    file(COPY "${K5_NLOHMANN_JSON_HEADERS}/nlohmann" DESTINATION "${PROJECT_BINARY_DIR}/json-headers")
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
    target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${PROJECT_BINARY_DIR}/json-headers")
endif()

# SQLite for the programming history: Debian's libsqlite3 is built for Linux, so the Windows programs
# compile in SQLite's amalgamation, made from Debian's source package sqlite3 (scripts/common.sh,
# k5_windows_sqlite).
set(K5_SQLITE_AMALGAMATION "" CACHE PATH "The folder holding SQLite's sqlite3.c and sqlite3.h")
if(NOT EXISTS "${K5_SQLITE_AMALGAMATION}/sqlite3.c" OR NOT EXISTS "${K5_SQLITE_AMALGAMATION}/sqlite3.h")
    message(FATAL_ERROR "No SQLite for Windows: '${K5_SQLITE_AMALGAMATION}' holds no sqlite3.c and sqlite3.h "
                        "(scripts/test --windows and scripts/package --windows make them)")
endif()
enable_language(C)
add_library(k5sqlite3 STATIC "${K5_SQLITE_AMALGAMATION}/sqlite3.c")
target_include_directories(k5sqlite3 SYSTEM PUBLIC "${K5_SQLITE_AMALGAMATION}")
# SQLite's own code is not held to the project's warnings.
target_compile_options(k5sqlite3 PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS k5sqlite3)
