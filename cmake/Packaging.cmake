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

set(ZAKRESOMAT_MAINTAINER "Zakresomat contributors <zakresomat@example.org>" CACHE STRING
    "The package's maintainer, as \"Name <address>\"")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zakresomat)
# CPack's default keeps three parts of the version; the program has four.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zakresomat contributors")
set(CPACK_PACKAGE_CONTACT ${ZAKRESOMAT_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL https://${ZAKRESOMAT_URL})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "range calculator for 2.4 GHz wireless links")
# The first paragraph in English, the second in Polish; CPack indents the
# lines and marks the blank one as Debian's control file wants.
set(CPACK_PACKAGE_DESCRIPTION [=[
Zakresomat tells the people who plan and install 2.4 GHz (IEEE 802.11b)
wireless links how far a link reaches. From both ends of the link, each a
radio device, a coaxial cable with its length and an antenna, it computes
the distances at 11, 5, 2 and 1 Mb, the optimal range, the maximum range at
a stable 1 Mb and the loss on cable and connector. It draws the ranges
against the cable length of one end, tells how high both antennas must
stand to keep the Fresnel zone clear, holds an information sheet for each
of seven antennas and prints its result window. The program speaks Polish;
the command zakresomat-calc gives the same results to scripts.

Zakresomat pomaga projektować i instalować łącza bezprzewodowe 2,4 GHz
(IEEE 802.11b). Na podstawie opisu obu końców łącza (urządzenie radiowe,
kabel koncentryczny – typ i długość – oraz antena) oblicza zasięg przy
prędkościach 11, 5, 2 i 1 Mb, zasięg optymalny, maksymalny zasięg przy
stabilnej prędkości 1 Mb oraz straty na kablu i złączu. Pokazuje zasięgi
w zależności od długości kabla po jednej stronie i wysokość anten potrzebną
do odsłonięcia strefy Fresnela, zawiera karty katalogowe siedmiu anten
i drukuje okno wyników. Program ma polski interfejs, a polecenie
zakresomat-calc udostępnia te same obliczenia skryptom.]=])

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
# dpkg-shlibdeps (dpkg-dev) computes the dependencies on Qt, MPFR and GMP
# from the programs themselves.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not libraries, so no computation finds them: the fonts the windows are
# laid out in (widgets/fonts.cpp) where the system lacks Verdana and
# MS Sans Serif, and Qt's own Polish texts (app/startup.cpp), without which
# the print dialog and the message boxes speak English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-liberation2, qt6-translations-l10n")
# Debian ships programs stripped.
set(CPACK_STRIP_FILES ON)

include(CPack)
