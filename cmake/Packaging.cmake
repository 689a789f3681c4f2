# How an installation is packed: the release history, files compressed as
# Debian wants them, and the Debian package that `make package` makes with
# cpack (tests/package checks it).

# zk_install_gzipped(<target> FILES <file>... DESTINATION <dir>)
# Compresses each file at build time with gzip -9n (no name, no time stamp,
# so the same file always gives the same bytes) and installs <file>.gz.
find_program(ZK_GZIP gzip REQUIRED)
function(zk_install_gzipped target)
  cmake_parse_arguments(ZK "" "DESTINATION" "FILES" ${ARGN})
  set(compressed "")
  foreach(file IN LISTS ZK_FILES)
    get_filename_component(name ${file} NAME)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
    add_custom_command(OUTPUT ${copy}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy}
      COMMAND ${ZK_GZIP} -9nf ${copy}
      DEPENDS ${file}
      COMMENT "Compressing ${name}" VERBATIM)
    list(APPEND compressed ${copy}.gz)
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${ZK_DESTINATION})
endfunction()

# The release history, newest first, in Debian's changelog format. Its top
# entry is this version; its date is the release date of the AppStream file.
set(changelog ${CMAKE_CURRENT_LIST_DIR}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} top_entry LIMIT_COUNT 1)
file(STRINGS ${changelog} top_trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT top_entry MATCHES "^zakresomat \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "${changelog} has no entry for version ${PROJECT_VERSION} at its top")
endif()
# " -- Name <address>  Thu, 17 Dec 2026 00:00:00 +0000" -> 2026-12-17
if(NOT top_trailer MATCHES "  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "${changelog}: the top entry's date is not \"Thu, 17 Dec 2026 ...\"")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
if(month LESS 10)
  set(month 0${month})
endif()
set(ZAKRESOMAT_RELEASE_DATE ${CMAKE_MATCH_3}-${month}-${CMAKE_MATCH_1})
zk_install_gzipped(changelog FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
