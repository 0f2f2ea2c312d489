# Cross-building for Windows x86-64 with Debian's mingw-w64 (the posix thread flavour, for std::thread).
# Use: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_PREFIX_PATH=<Qt for mingw-w64>/prefix
#            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(K5_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${K5_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${K5_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${K5_MINGW_TRIPLE}-windres)

# Programs (moc, rcc) come from the host; libraries, headers and packages from the target's root and the
# prefixes handed in with CMAKE_PREFIX_PATH.
set(CMAKE_FIND_ROOT_PATH /usr/${K5_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
