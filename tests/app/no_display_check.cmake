# The window program where Qt cannot start its platform: without a display,
# one line on standard error and status 1, not Qt's advice to reinstall and
# an abort; where the display works but the platform fails otherwise, a line
# that says so, then Qt's own messages, which name the cause.
#   cmake -DPROGRAM=<zakresomat> [-DXCB_PLUGIN=<libqxcb.so>] [-DXVFB_RUN=<xvfb-run>]
#         -DWORK=<folder> -P no_display_check.cmake

# Runs the program with `env` added to an environment without a display or
# platform of its own, under `launcher` (may be empty); it must end with
# status 1, print nothing on standard output, and on standard error begin
# with the line `first` and then hold `reason` (regular expressions both),
# or where `reason` is empty, hold that line alone.
function(check name launcher env first reason)
  execute_process(
    COMMAND ${launcher} ${CMAKE_COMMAND} -E env --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            --unset=QT_PLUGIN_PATH ${env} ${PROGRAM}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(reason STREQUAL "")
    set(expected "^${first}\n$")
  else()
    set(expected "^${first}\n.*${reason}")
  endif()
  if(NOT status STREQUAL "1" OR NOT out STREQUAL "" OR NOT err MATCHES "${expected}")
    message(FATAL_ERROR "${name}: status ${status}, standard error:\n${err}\n"
                        "expected status 1, the line\n${first}\nand later\n${reason}")
  endif()
  message(STATUS "${name}:\n${err}")
endfunction()

set(noDisplay "zakresomat: no graphical display to show the window on")
check("DISPLAY unset" "" --unset=DISPLAY "${noDisplay} \\(DISPLAY is not set\\)" "")
check("DISPLAY pointing at nothing" "" DISPLAY=:97
      "${noDisplay} \\(Qt could not start on DISPLAY=:97\\)" "")

set(failed "zakresomat: Qt could not start its platform")
check("a platform that does not exist" "" QT_QPA_PLATFORM=nosuchplatform
      "${failed} \\(QT_QPA_PLATFORM=nosuchplatform\\)\\. Qt said:"
      "Could not find the Qt platform plugin \"nosuchplatform\"")

# A user whose display works, but whose xcb plugin lacks a library (as
# without libxcb-icccm4): a copy of the plugin that needs a library no
# system has, found first on QT_PLUGIN_PATH. The name of the missing
# library must reach the user.
if(XCB_PLUGIN)
  set(plugins ${WORK}/broken_plugins)
  file(REMOVE_RECURSE ${plugins})
  file(MAKE_DIRECTORY ${plugins}/platforms)
  # The same length, so that the library's tables stay where they are.
  execute_process(COMMAND sed "s/libQt6XcbQpa\\.so\\.6/libzkmissing.so.6/" ${XCB_PLUGIN}
                  OUTPUT_FILE ${plugins}/platforms/libqxcb.so RESULT_VARIABLE status)
  file(STRINGS ${plugins}/platforms/libqxcb.so renamed REGEX "libzkmissing")
  if(NOT status EQUAL 0 OR NOT renamed)
    message(FATAL_ERROR "could not make the broken copy of ${XCB_PLUGIN}")
  endif()
  set(launcher "")
  if(XVFB_RUN)
    set(launcher ${XVFB_RUN} -a -s "-screen 0 640x480x24")
  else()
    message(STATUS "xvfb-run is missing (sh tools/deps.sh): the broken plugin is tried "
                   "without a display, where it fails the same way")
  endif()
  check("a display, and a platform plugin that lacks a library" "${launcher}"
        "QT_QPA_PLATFORM=xcb;QT_PLUGIN_PATH=${plugins}"
        "${failed} \\(QT_QPA_PLATFORM=xcb\\)\\. Qt said:"
        "libzkmissing\\.so\\.6: cannot open shared object file")
endif()
