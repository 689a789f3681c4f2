# `zakresomat --report` from a script, without a display: links made by the
# batch tool, with both sites and without, each report read back as text
# (pdftotext) against what the batch tool itself says of the same file;
# then a bad file, a bad command line and an output that cannot be written.
#   cmake -DPROGRAM=<zakresomat> -DCALC=<zakresomat-calc> -DPDFTOTEXT=<pdftotext>
#         -DPDFINFO=<pdfinfo> -DWORK=<folder> -P report_check.cmake

set(work ${WORK}/report_check)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
# No display and no platform of the user's own; the C locale, so that both
# programs write a decimal point; a runtime folder, as a desktop session
# gives one, or Qt warns of its lack.
set(runtime ${work}/runtime)
file(MAKE_DIRECTORY ${runtime})
file(CHMOD ${runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(env ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
        LC_ALL=C XDG_RUNTIME_DIR=${runtime})

function(run out_status out_err)
  execute_process(COMMAND ${env} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 60)
  set(${out_status} "${status}" PARENT_SCOPE)
  set(${out_err} "${err}" PARENT_SCOPE)
endfunction()

# The report's text, blanks run together, as one line.
function(report_text pdf out)
  execute_process(COMMAND ${PDFTOTEXT} -enc UTF-8 ${pdf} - OUTPUT_VARIABLE text
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pdftotext ${pdf}: status ${status}")
  endif()
  string(ASCII 12 formFeed)
  string(REGEX REPLACE "[ \t\r\n${formFeed}]+" " " text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(expect_in text what name)
  string(FIND "${text}" "${what}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: the report lacks \"${what}\"; its text:\n${text}")
  endif()
endfunction()

# name: the link file made by `zakresomat-calc --save` from the words;
# fields: what the batch tool gives for it and the report must show too.
function(check_report name note words fields absent)
  set(link ${work}/${name}.zakres)
  set(pdf ${work}/${name}.pdf)
  run(status err ${CALC} --save ${link} ${words})
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: zakresomat-calc --save: status ${status}\n${err}")
  endif()
  # A note, which the batch tool does not write.
  file(READ ${link} json)
  string(JSON json SET "${json}" note "\"${note}\"")
  file(WRITE ${link} "${json}")
  execute_process(COMMAND ${env} ${CALC} --link ${link} --format json OUTPUT_VARIABLE row
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: zakresomat-calc --link: status ${status}")
  endif()

  run(status err ${PROGRAM} --report ${pdf} ${link})
  if(NOT status EQUAL 0 OR NOT err STREQUAL "" OR NOT EXISTS ${pdf})
    message(FATAL_ERROR "${name}: zakresomat --report: status ${status}\n${err}")
  endif()
  execute_process(COMMAND ${PDFINFO} ${pdf} OUTPUT_VARIABLE info)
  if(NOT info MATCHES "\nPages: +1\n" OR NOT info MATCHES "Page size: [^\n]*\\(A4\\)")
    message(FATAL_ERROR "${name}: not one A4 page:\n${info}")
  endif()
  report_text(${pdf} text)
  expect_in("${text}" "${note}" ${name})
  expect_in("${text}" "Optymalny zasięg zestawu" ${name})
  foreach(field IN LISTS fields)
    string(JSON value ERROR_VARIABLE missing GET "${row}" ${field})
    if(missing)
      message(FATAL_ERROR "${name}: the batch tool gives no ${field}: ${row}")
    endif()
    expect_in("${text}" "${value}" "${name}, ${field}")
  endforeach()
  foreach(what IN LISTS absent)
    string(FIND "${text}" "${what}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${name}: the report shows \"${what}\", which it cannot know:\n${text}")
    endif()
  endforeach()
  message(STATUS "${name}: ${text}")
endfunction()

set(results rate_11mb rate_5mb rate_2mb rate_1mb out_of_range optimal maximum loss1 loss2)
set(noSites "Bez współrzędnych obu miejsc: długość trasy i azymuty anten nie są znane.")

check_report(sites "Dach hali B do masztu, kanał 6"
             "antenna1=8;antenna2=5;cable2=2;length2=12;name1=Dach hali B;name2=Maszt;lat1=52.2297;lon1=21.0122;lat2=52.2381;lon2=21.0250"
             "${results};path_length;azimuth1;azimuth2;rate_at_distance;fresnel_radius;clearance_height"
             "${noSites}")
report_text(${work}/sites.pdf text)
expect_in("${text}" "Dach hali B" sites)
expect_in("${text}" "Na długości trasy, 1280 m" sites)

# Without sites, the heights stand at the planned distance, as the batch
# tool's: its three distance fields are those of the report.
check_report(planned "Bez miejsc, 1500 m" "antenna1=8;antenna2=8;distance=1500"
             "${results};rate_at_distance;fresnel_radius;clearance_height"
             "Długość trasy;Azymut geograficzny")
report_text(${work}/planned.pdf text)
expect_in("${text}" "${noSites}" planned)
expect_in("${text}" "Na planowanej odległości 1500 m" planned)

# A file that is no link: its message, status 2, and no report.
set(bad ${work}/bad.zakres)
file(WRITE ${bad} "{\"format\": \"zakresomat-link\", \"version\": 2, \"length1\": 41}\n")
run(calcStatus calcErr ${CALC} --link ${bad})
run(status err ${PROGRAM} --report ${work}/bad.pdf ${bad})
string(STRIP "${err}" message)
string(FIND "${calcErr}" "${message}" inCalc)
if(NOT status EQUAL 2 OR message STREQUAL "" OR NOT message MATCHES "^Plik „.*bad\\.zakres”:"
   OR inCalc EQUAL -1 OR EXISTS ${work}/bad.pdf)
  message(FATAL_ERROR "bad file: status ${status}, standard error:\n${err}\n"
                      "expected status 2 and the batch tool's message:\n${calcErr}")
endif()

# A bad command line: the usage, status 2.
foreach(arguments IN ITEMS "--report" "--report;${work}/x.pdf"
                           "--report;${work}/x.pdf;${bad};more")
  run(status err ${PROGRAM} ${arguments})
  if(NOT status EQUAL 2 OR NOT err MATCHES "^usage: zakresomat --report OUT.pdf LINK.zakres\n$")
    message(FATAL_ERROR "arguments ${arguments}: status ${status}, standard error:\n${err}")
  endif()
endforeach()

# An output that cannot be written: the system's reason, status 3 as the
# batch tool's, and nothing left behind.
set(nowhere ${work}/missing/folder/r.pdf)
run(status err ${PROGRAM} --report ${nowhere} ${work}/sites.zakres)
file(GLOB left ${work}/missing*)
if(NOT status EQUAL 3 OR NOT err MATCHES "^Nie można zapisać pliku „${nowhere}”: .+\\.\n$" OR left)
  message(FATAL_ERROR "missing folder: status ${status}, standard error:\n${err}")
endif()

# A device is written to, never replaced by a file of ours: on /dev/full,
# the system's reason and status 3, and the device still a device.
if(EXISTS /dev/full)
  run(status err ${PROGRAM} --report /dev/full ${work}/sites.zakres)
  execute_process(COMMAND test -c /dev/full RESULT_VARIABLE notDevice)
  if(NOT status EQUAL 3 OR NOT err MATCHES "^Nie można zapisać pliku „/dev/full”: .+\\.\n$"
     OR NOT notDevice EQUAL 0)
    message(FATAL_ERROR "/dev/full: status ${status}, standard error:\n${err}")
  endif()
endif()
