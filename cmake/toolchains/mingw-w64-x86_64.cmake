# Cross-building for 64-bit Windows on Debian with mingw-w64 (packages g++-mingw-w64-x86-64-posix
# and binutils-mingw-w64-x86-64). The -posix compilers use winpthreads, which std::thread and
# std::mutex need, and which Qt for Windows is built with.
#
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
#         -DCMAKE_PREFIX_PATH=$HOME/.cache/wattmark/qt-6.4.2-mingw
#
# Programs (moc, rcc, the compilers) are taken from the build machine; libraries, headers and
# CMake packages only from the Windows side: the mingw-w64 sysroot and the prefixes added to
# CMAKE_FIND_ROOT_PATH or CMAKE_PREFIX_PATH (the Qt for Windows and its static giflib).

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

# The sysroot of the mingw-w64 headers and import libraries, and every prefix given on the
# command line: CMake looks for Windows libraries and packages there only.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config the same way: only the Windows side's .pc files, never the build machine's (whose
# libraries a Windows program cannot link).
set(wattmark_pkg_config_dirs /usr/${MINGW_TRIPLET}/lib/pkgconfig)
foreach(prefix IN LISTS CMAKE_PREFIX_PATH)
    list(APPEND wattmark_pkg_config_dirs ${prefix}/lib/pkgconfig ${prefix}/share/pkgconfig)
endforeach()
list(JOIN wattmark_pkg_config_dirs ":" wattmark_pkg_config_libdir)
set(ENV{PKG_CONFIG_LIBDIR} "${wattmark_pkg_config_libdir}")
set(ENV{PKG_CONFIG_PATH} "")
