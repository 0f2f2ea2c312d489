# What the Windows build takes beside its own sources.
#
# Qt: Debian has none for mingw-w64, so the build unpacks the Qt cross-built from Debian's and upstream's
# sources (scripts/windows-qt makes it again) into the build folder, once its checksum is found right. A Qt given with CMAKE_PREFIX_PATH is used as it stands.
# With Print Support, so that the window prints the flight sheet on Windows too.
set(K5_WINDOWS_QT_ARCHIVE "${PROJECT_SOURCE_DIR}/../shared/windows/qt-6.4.2-mingw-w64-x86_64-print.tar.xz"
    CACHE FILEPATH "Qt 6.4.2 with Print Support cross-built for Windows x86-64 with mingw-w64")
set(K5_WINDOWS_QT_SHA256 bd570e79ef2a56dc2edc616c9341b82f0fce2b59c78aa46287bed99aaebf7dac)

if(NOT CMAKE_PREFIX_PATH)
    set(unpacked "${PROJECT_BINARY_DIR}/qt-windows")
    if(NOT EXISTS "${unpacked}/${K5_WINDOWS_QT_SHA256}")
        if(NOT EXISTS "${K5_WINDOWS_QT_ARCHIVE}")
            message(FATAL_ERROR "No Qt for Windows: ${K5_WINDOWS_QT_ARCHIVE} is missing "
                                "(scripts/windows-qt builds it)")
        endif()
        file(SHA256 "${K5_WINDOWS_QT_ARCHIVE}" sum)
        if(NOT sum STREQUAL K5_WINDOWS_QT_SHA256)
            message(FATAL_ERROR "${K5_WINDOWS_QT_ARCHIVE}: sha256 ${sum}, expected ${K5_WINDOWS_QT_SHA256}")
        endif()
        file(REMOVE_RECURSE "${unpacked}")
        file(ARCHIVE_EXTRACT INPUT "${K5_WINDOWS_QT_ARCHIVE}" DESTINATION "${unpacked}")
        # Marks a complete unpacking of this very archive.
        file(TOUCH "${unpacked}/${K5_WINDOWS_QT_SHA256}")
    endif()
    set(CMAKE_PREFIX_PATH "${unpacked}/prefix")
endif()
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
# winpthread's.
set(K5_WINDOWS_DLL_FOLDERS "${CMAKE_PREFIX_PATH}/bin" "${stdcxx_folder}" "${pthread_folder}")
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
