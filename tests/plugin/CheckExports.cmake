# cmake -DLIBRARY=<file> -DNM=<nm> -DOBJDUMP=<objdump> -P CheckExports.cmake
# Fails unless the library exports the two entry points and nothing else.

if(LIBRARY MATCHES "\\.dll$")
  execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table[^\n]*(\n\t[^\n]+)*" text "${text}")
  string(REGEX REPLACE "\\[Ordinal[^\n]*" "" text "${text}\n")
else()
  execute_process(COMMAND ${NM} --dynamic --defined-only ${LIBRARY}
    OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
endif()

# Each line ends in a name.
string(REGEX MATCHALL "[^ \t\n]+\n" names "${text}")
list(TRANSFORM names STRIP)
if(NOT names STREQUAL "ZIV_130_DriverInit;ZIV_130_QRX")
  message(FATAL_ERROR "${LIBRARY} exports: ${names}")
endif()
