# The window program where it has no display to show on: one line on
# standard error and status 1, not Qt's advice to reinstall and an abort.
#   cmake -DPROGRAM=<zakresomat> -P no_display_check.cmake
set(cases
  "DISPLAY unset|--unset=DISPLAY|DISPLAY is not set"
  "DISPLAY pointing at nothing|DISPLAY=:97|Qt could not start on DISPLAY=:97"
  "a platform plugin that is missing|QT_QPA_PLATFORM=nosuchplatform|Qt could not start its platform \"nosuchplatform\"")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 env)
  string(REPLACE "," ";" env "${env}")
  list(GET fields 2 reason)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${env}
            ${PROGRAM}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  set(expected "zakresomat: no graphical display to show the window on (${reason})\n")
  if(NOT status STREQUAL "1" OR NOT err STREQUAL expected OR NOT out STREQUAL "")
    message(FATAL_ERROR "${name}: status ${status}, standard error:\n${err}\nexpected status 1 and:\n${expected}")
  endif()
  message(STATUS "${name}: ${err}")
endforeach()
