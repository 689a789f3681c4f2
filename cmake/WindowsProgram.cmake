# zk_windows_program(<target> DESCRIPTION <text>)
# Gives a program what Windows shows of it and reads before it starts: the
# icon, the version information (the project's version, Polish, code page
# 1250) and a manifest (cmake/windows/). The resource is configured on every
# system, so that tests/app can compile it with MinGW's windres; only a
# Windows build links it.
function(zk_windows_program target)
  cmake_parse_arguments(ZK "" "DESCRIPTION" "" ${ARGN})
  set(ZK_RC_NAME ${target})
  set(ZK_RC_FILE ${target}.exe)
  set(ZK_RC_DESCRIPTION ${ZK_DESCRIPTION})
  set(ZK_RC_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  set(windows ${PROJECT_SOURCE_DIR}/cmake/windows)
  configure_file(${windows}/program.manifest.in ${ZK_RC_MANIFEST} @ONLY)
  configure_file(${windows}/program.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  if(WIN32)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    # windres reads the manifest while compiling the resource.
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc APPEND PROPERTY
                 OBJECT_DEPENDS ${ZK_RC_MANIFEST})
  endif()
endfunction()
