# CMake toolchain for building the program for 64-bit Windows on Debian with the mingw-w64 cross
# compiler (packages g++-mingw-w64-x86-64-posix and binutils-mingw-w64-x86-64):
#
#   cmake -S <source> -B <build> -DCMAKE_TOOLCHAIN_FILE=tools/mingw/x86_64-w64-mingw32.cmake
#
# The build then uses the toolkit layer's Win32 backend; it needs no Qt.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VEDARIS_MINGW_TRIPLET x86_64-w64-mingw32)

# The posix-thread variant first: only it has std::thread, std::mutex and the rest of the C++
# thread library in Debian's gcc for mingw.
find_program(CMAKE_C_COMPILER NAMES ${VEDARIS_MINGW_TRIPLET}-gcc-posix ${VEDARIS_MINGW_TRIPLET}-gcc)
find_program(CMAKE_CXX_COMPILER NAMES ${VEDARIS_MINGW_TRIPLET}-g++-posix ${VEDARIS_MINGW_TRIPLET}-g++)
find_program(CMAKE_RC_COMPILER NAMES ${VEDARIS_MINGW_TRIPLET}-windres)

# Every program is linked statically against the compiler's runtime (libstdc++, libgcc,
# winpthread), so that it runs with Windows' own DLLs alone.
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -static")

# Windows headers and import libraries live under the triplet's root; the build machine's own
# libraries must never be picked up for the Windows target, its programs (rsvg-convert, the
# image converter, makensis) may.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${VEDARIS_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
