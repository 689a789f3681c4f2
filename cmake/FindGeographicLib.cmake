# Finds GeographicLib as the imported target GeographicLib::GeographicLib.
# Debian ships no CMake package of it, only a pkg-config file, whose answer
# guides the search where there is one; the plain search covers the rest
# (the static Windows build of tools/windows/prefix.sh, whose pkg-config
# file is not on the cross build's path). A static GeographicLib needs no
# define for GCC or MinGW: its Config.h says GEOGRAPHICLIB_SHARED_LIB 0,
# which matters to MSVC alone.
#
#   find_package(GeographicLib REQUIRED)
#   target_link_libraries(x PRIVATE GeographicLib::GeographicLib)
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(PC_GeographicLib QUIET geographiclib)
endif()

find_path(GeographicLib_INCLUDE_DIR GeographicLib/Geodesic.hpp
  HINTS ${PC_GeographicLib_INCLUDE_DIRS})
find_library(GeographicLib_LIBRARY GeographicLib HINTS ${PC_GeographicLib_LIBRARY_DIRS})

# The version its Config.h states, which pkg-config may not be there to say.
set(GeographicLib_VERSION "${PC_GeographicLib_VERSION}")
if(NOT GeographicLib_VERSION AND GeographicLib_INCLUDE_DIR
   AND EXISTS "${GeographicLib_INCLUDE_DIR}/GeographicLib/Config.h")
  file(STRINGS "${GeographicLib_INCLUDE_DIR}/GeographicLib/Config.h" version_line
       REGEX "define GEOGRAPHICLIB_VERSION_STRING ")
  string(REGEX REPLACE ".*\"(.*)\".*" "\\1" GeographicLib_VERSION "${version_line}")
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(GeographicLib
  REQUIRED_VARS GeographicLib_LIBRARY GeographicLib_INCLUDE_DIR
  VERSION_VAR GeographicLib_VERSION)
mark_as_advanced(GeographicLib_INCLUDE_DIR GeographicLib_LIBRARY)

if(GeographicLib_FOUND AND NOT TARGET GeographicLib::GeographicLib)
  add_library(GeographicLib::GeographicLib UNKNOWN IMPORTED)
  set_target_properties(GeographicLib::GeographicLib PROPERTIES
    IMPORTED_LOCATION "${GeographicLib_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${GeographicLib_INCLUDE_DIR}")
endif()
