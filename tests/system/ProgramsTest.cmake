# Runs rvlhost and the example program as a user would.

file(REMOVE_RECURSE ${FOLDER})
file(COPY ${EXAMPLE} DESTINATION ${FOLDER})

# expect(RUN <command>... [STATUS <n>] [OUTPUT <text> | OUTPUT_MATCHES <regex>] [ERRORS <regex>])
# What is not named must be 0 or empty.
function(expect)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "STATUS;OUTPUT;OUTPUT_MATCHES;ERRORS" "RUN")
  execute_process(COMMAND ${EMULATOR} ${arg_RUN} WORKING_DIRECTORY ${FOLDER}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT DEFINED arg_STATUS)
    set(arg_STATUS 0)
  endif()
  if(NOT DEFINED arg_ERRORS)
    set(arg_ERRORS "^$")
  endif()
  if(DEFINED arg_OUTPUT_MATCHES AND output MATCHES "${arg_OUTPUT_MATCHES}")
    set(arg_OUTPUT "${output}")
  endif()
  if(NOT status STREQUAL arg_STATUS OR NOT output STREQUAL "${arg_OUTPUT}"
     OR NOT errors MATCHES "${arg_ERRORS}")
    message(NOTICE "${output}${errors}")
    message(SEND_ERROR "The above, with status ${status}, was not expected of: ${arg_RUN}")
  endif()
endfunction()

expect(RUN ${RVLHOST} weather.csv --rows 3 OUTPUT [[
Group weather

  Channel      Type       Rows
  Time         DT_DATE       6
  Temperature  DT_DOUBLE     6
  Pressure     DT_DOUBLE     6
  Humidity     DT_LONG       6
  Sky          DT_STRING     6

  Time                 Temperature  Pressure  Humidity  Sky
  2024-05-17 06:00:00          8.4   1013.25        91  fog
  2024-05-17 08:00:00         11.9    1013.6        78  overcast
  2024-05-17 10:00:00         16.2                  61  partly cloudy
]])

# A name of several scripts with a sign that parameter strings escape, and an awkward value of each
# type. The text holds "ü" in the ANSI code page, and the character that starts terminal commands.
string(ASCII 252 27 awkward)
file(WRITE "${FOLDER}/Опыт & 測定 😀.csv"
  "t,x,s\n2024-12-31T23:59:59.1,100000,${awkward}\n2025-01-01T00:00:10.000001,1e-30,b\n")
expect(RUN ${RVLHOST} "Опыт & 測定 😀.csv" OUTPUT [[
Group Опыт & 測定 😀

  Channel  Type       Rows
  t        DT_DATE       2
  x        DT_DOUBLE     2
  s        DT_STRING     2

  t                                x  s
  2024-12-31 23:59:59.1       100000  ü�
  2025-01-01 00:00:10.000001   1e-30  b
]])

file(WRITE ${FOLDER}/names.txt "Ann|7\nBo|11\n")
expect(RUN ${RVLHOST} --rows 0
  "<filename>names.txt</filename><delimiter>|</delimiter><startrow>0</startrow>" OUTPUT [[
Group names

  Channel  Type       Rows
  Ch0      DT_STRING     2
  Ch1      DT_LONG       2
]])

expect(RUN ${RVLHOST} missing.csv STATUS 1
  ERRORS "^rvlhost: error 80 \\(the file cannot be opened\\): .*with autodetect!\n$")
expect(RUN ${RVLHOST} "<model>other</model>" STATUS 1
  ERRORS "^rvlhost: error 42 \\(wrong model\\)\n$")

expect(RUN ${RVLHOST} --help OUTPUT_MATCHES "^Usage: rvlhost .*--rows N")
foreach(arguments "" "a;b" "a;--rows" "a;--rows;-1" "a;--rows;1x" "--fast")
  expect(RUN ${RVLHOST} ${arguments} STATUS 2 ERRORS "^Usage: rvlhost")
endforeach()

expect(RUN ${READ_COLUMN} weather.csv Pressure OUTPUT "5 values in 6 rows, mean 1012.2\n")
expect(RUN ${READ_COLUMN} missing.csv Pressure STATUS 1 ERRORS "^error 80\n$")
