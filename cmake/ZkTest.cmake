find_package(GTest REQUIRED)
include(GoogleTest)

# A Polish locale of the tests' own, built from glibc's locale sources
# (Debian's `locales`), so that the cases of a Polish system (',' as the
# decimal separator) run whether or not the machine has pl_PL installed.
set(ZK_TEST_LOCPATH ${PROJECT_BINARY_DIR}/locale)
find_program(ZK_LOCALEDEF localedef)
if(ZK_LOCALEDEF AND EXISTS /usr/share/i18n/locales/pl_PL)
  add_custom_command(OUTPUT ${ZK_TEST_LOCPATH}/pl_PL.UTF-8/LC_NUMERIC
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZK_TEST_LOCPATH}
    COMMAND ${ZK_LOCALEDEF} -i pl_PL -f UTF-8 ${ZK_TEST_LOCPATH}/pl_PL.UTF-8
    COMMENT "Building the tests' pl_PL.UTF-8 locale" VERBATIM)
  add_custom_target(zk_test_locale ALL DEPENDS ${ZK_TEST_LOCPATH}/pl_PL.UTF-8/LC_NUMERIC)
endif()

# zk_add_test(name SOURCES a.cpp ... LIBS zakresomat::calc ... [WIDGETS] [QTEST] [POLISH_LOCALE])
#   WIDGETS        the test drives real Qt widgets, so it runs on the offscreen platform.
#   QTEST          a Qt Test program (QTEST_MAIN) rather than a GoogleTest one.
#   POLISH_LOCALE  the test finds pl_PL.UTF-8 among the tests' own locales (LOCPATH).
function(zk_add_test name)
  cmake_parse_arguments(ZK "WIDGETS;QTEST;POLISH_LOCALE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ZK_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set(env "")
  if(ZK_WIDGETS)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  if(ZK_POLISH_LOCALE)
    list(APPEND env "LOCPATH=${ZK_TEST_LOCPATH}")
  endif()
  if(ZK_WIDGETS OR ZK_QTEST)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  if(ZK_QTEST)
    target_link_libraries(${name} PRIVATE ${ZK_LIBS} Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
  else()
    target_link_libraries(${name} PRIVATE ${ZK_LIBS} GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${env}")
  endif()
endfunction()
