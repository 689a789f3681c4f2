# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads, which
# std::thread and std::async need), used by the `windows` preset.
#
# The target's libraries are built once by tools/windows/prefix.sh into a
# cache outside the checkout, ${XDG_CACHE_HOME:-~/.cache}/zakresomat/mingw-w64:
#   gmp-mpfr/  GMP and MPFR, static, MPFR thread-safe
#   geographiclib/  GeographicLib, static
#   json/      nlohmann's JSON headers
#   qt/        Qt for MinGW, unless -DQT_MINGW_PREFIX=<prefix> names another
# -DZAKRESOMAT_WINDOWS_CACHE=<folder> moves the cache.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Read again by every try_compile, which sees only the variables named here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZAKRESOMAT_WINDOWS_CACHE QT_MINGW_PREFIX)
if(NOT ZAKRESOMAT_WINDOWS_CACHE)
  if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(ZAKRESOMAT_WINDOWS_CACHE "$ENV{XDG_CACHE_HOME}/zakresomat/mingw-w64")
  else()
    set(ZAKRESOMAT_WINDOWS_CACHE "$ENV{HOME}/.cache/zakresomat/mingw-w64")
  endif()
endif()
if(NOT QT_MINGW_PREFIX)
  set(QT_MINGW_PREFIX "${ZAKRESOMAT_WINDOWS_CACHE}/qt")
endif()

# Libraries, headers and packages come from the target's folders alone;
# programs (moc, rcc, windres) from this machine.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${ZAKRESOMAT_WINDOWS_CACHE}/gmp-mpfr"
    "${ZAKRESOMAT_WINDOWS_CACHE}/geographiclib" "${ZAKRESOMAT_WINDOWS_CACHE}/json"
    "${QT_MINGW_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the target's .pc files and never this machine's: on a
# multiarch Debian it would otherwise hand over the Linux libmpfr.so.
set(ENV{PKG_CONFIG_LIBDIR} "${ZAKRESOMAT_WINDOWS_CACHE}/gmp-mpfr/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# A Qt built for another system runs its build tools from this machine's Qt
# of the same version (Debian's qt6-base-dev).
set(QT_HOST_PATH /usr)
execute_process(COMMAND dpkg-architecture -qDEB_HOST_MULTIARCH
                OUTPUT_VARIABLE host_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(host_multiarch)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${host_multiarch}/cmake)
endif()
