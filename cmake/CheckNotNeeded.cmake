# Fails when the program names LIBRARY among the libraries it needs at start (its dynamic
# section), e.g. one it loads only when a feature is first used.
# Run with: cmake -DREADELF=<readelf> -DPROGRAM=<binary> -DLIBRARY=<soname prefix> -P CheckNotNeeded.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${READELF} --dynamic ${PROGRAM} OUTPUT_VARIABLE dynamic
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT dynamic MATCHES "\\(NEEDED\\)")
  message(FATAL_ERROR "Could not read the libraries ${PROGRAM} needs")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]*\\]" needed "${dynamic}")
foreach(entry IN LISTS needed)
  if(entry MATCHES "\\[${LIBRARY}")
    message(FATAL_ERROR "${PROGRAM} needs ${LIBRARY} at start: ${entry}")
  endif()
endforeach()
