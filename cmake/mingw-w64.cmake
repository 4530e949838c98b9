# Cross-builds the game for 64-bit Windows with Debian's mingw-w64 (the
# -posix compilers, whose libstdc++ has std::thread and friends). Everything is
# linked statically, so the .exe needs only the DLLs every Windows has.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BRENMOOR_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BRENMOOR_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BRENMOOR_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${BRENMOOR_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${BRENMOOR_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
