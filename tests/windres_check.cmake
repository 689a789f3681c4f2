# Compiles a program's configured resource (cmake/WindowsProgram.cmake) with
# MinGW's windres, as a Windows build would, and reads the compiled resource
# back to check what Windows will show and read: the version information,
# the icon and the manifest.
#   cmake -DWINDRES=<tool or empty> -DRC=<name.rc> -DNAME=<program> -DVERSION=<a.b.c.d>
#         -DOUT=<file.res> -P windres_check.cmake
if(NOT WINDRES)
  message("SKIPPED: x86_64-w64-mingw32-windres not found; install the Debian package binutils-mingw-w64-x86-64")
  return()
endif()

# windres preprocesses with MinGW's gcc by default; the host's cpp does as
# well, since the file includes no Windows header.
set(preprocess --preprocessor=cpp --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED)
execute_process(
  COMMAND ${WINDRES} ${preprocess} -i ${RC} -O res -o ${OUT}
  RESULT_VARIABLE compiled ERROR_VARIABLE errors)
if(NOT compiled EQUAL 0)
  message(FATAL_ERROR "windres could not compile ${RC}:\n${errors}")
endif()

execute_process(COMMAND ${WINDRES} -i ${OUT} -O rc
                RESULT_VARIABLE decompiled OUTPUT_VARIABLE text ERROR_VARIABLE errors)
if(NOT decompiled EQUAL 0)
  message(FATAL_ERROR "windres could not read back the resource:\n${errors}")
endif()

string(REPLACE "." ", " numbers "${VERSION}")
set(expected
  "FILEVERSION ${numbers}"
  "PRODUCTVERSION ${numbers}"
  "BLOCK \"041504E2\""
  "VALUE \"FileDescription\", \"Zakresomat"
  "VALUE \"FileVersion\", \"${VERSION}\""
  "VALUE \"ProductVersion\", \"${VERSION}\""
  "VALUE \"Translation\", 0x415, 1250"
  "LANGUAGE 21, 1"
  "RT_GROUP_ICON"
  "\"\\020\\020\\000\\000\""   # a 16 x 16 image in the icon
  "\"\\040\\040\\000\\000\""   # and a 32 x 32 one
  "VALUE \"OriginalFilename\", \"${NAME}.exe\""
  "1 24 /* RT_MANIFEST */"
  "name=\"\"Zakresomat.${NAME}\"\" version=\"\"${VERSION}\"\""
  "Microsoft.Windows.Common-Controls"
  "PerMonitorV2"
)
foreach(line IN LISTS expected)
  string(FIND "${text}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the compiled resource lacks: ${line}\n--- it reads ---\n${text}")
  endif()
endforeach()
message(STATUS "${NAME}.rc compiles and carries version ${VERSION}, Polish, code page 1250, the icon and the manifest")
