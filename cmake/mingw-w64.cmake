# 64-bit Windows with Debian's mingw-w64, the thread model that has std::thread.
#   cmake --preset windows    (or: make windows)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KVG_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER ${KVG_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KVG_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${KVG_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# One .exe that runs on a bare Windows: the C++ runtime and the threads are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
