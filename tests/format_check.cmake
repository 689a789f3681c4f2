# Every C++ source that git tracks keeps the format of .clang-format:
# clang-format --dry-run -Werror names each place that drifted. Outside a git
# checkout (an unpacked release), the sources found under the project stand in.
#   cmake -DCLANG_FORMAT=<program> -DGIT=<program> -DSOURCE=<project> -P format_check.cmake
if(NOT CLANG_FORMAT)
  message("SKIPPED: clang-format is not installed (tools/deps.sh installs it)")
  return()
endif()
set(sources "")
if(GIT AND EXISTS "${SOURCE}/.git")
  execute_process(COMMAND "${GIT}" ls-files -- "*.cpp" "*.h" WORKING_DIRECTORY "${SOURCE}"
                  OUTPUT_VARIABLE listed OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status)
  if(status EQUAL 0)
    string(REPLACE "\n" ";" sources "${listed}")
  endif()
endif()
if(NOT sources)
  file(GLOB_RECURSE sources RELATIVE "${SOURCE}" "${SOURCE}/*.cpp" "${SOURCE}/*.h")
  list(FILTER sources EXCLUDE REGEX "^build/")
endif()
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run -Werror ${sources}
                WORKING_DIRECTORY "${SOURCE}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "these sources drifted from .clang-format; "
                      "run clang-format -i on them")
endif()
