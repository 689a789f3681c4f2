# Cross build for 64-bit ARM Linux with Debian's cross compiler and the
# arm64 libraries of a multiarch Debian (tools/deps.sh aarch64), so that
# the batch tool can be checked for the same bytes as on x86-64 under
# qemu-user (cli/aarch64_check.sh):
#   cmake -S . -B build/aarch64 --toolchain cmake/aarch64-linux-gnu.cmake \
#     -DZAKRESOMAT_GUI=OFF -DBUILD_TESTING=OFF -DZAKRESOMAT_BENCH=OFF
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Libraries from /usr/lib/aarch64-linux-gnu, never this machine's own.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# Debian's libgeographiclib-dev is for one architecture at a time, and
# installing the arm64 one removes this machine's. Its headers are the same
# for both, so this machine's serve, and the arm64 library is linked by the
# name of its file, which libgeographiclib23:arm64 installs beside any other.
file(GLOB zk_arm64_geographiclib /usr/lib/aarch64-linux-gnu/libGeographicLib.so.[0-9]*)
list(SORT zk_arm64_geographiclib)
if(zk_arm64_geographiclib)
  list(GET zk_arm64_geographiclib 0 zk_arm64_geographiclib)
  set(GeographicLib_LIBRARY "${zk_arm64_geographiclib}" CACHE FILEPATH "GeographicLib for arm64")
endif()
