# The manual page must format without a single warning (groff -man -ww -z prints them only).
# Run: cmake -DGROFF=... -DPAGE=... -P CheckManualPage.cmake
execute_process(COMMAND "${GROFF}" -man -ww -z "${PAGE}" RESULT_VARIABLE result
                ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff (status ${result}):\n${warnings}")
endif()
