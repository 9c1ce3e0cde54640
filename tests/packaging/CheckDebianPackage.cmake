# Builds the Debian package, holds it to lintian (any error or warning fails; for a hardened
# build, so does any hardening tag, which lintian gives as information), unpacks it with
# dpkg-deb, holds a hardened build's program to hardening-check and runs the unpacked program's
# command-line modes, which need no display.
# Run: cmake -DCPACK=... -DCPACK_CONFIG=... -DDPKG_DEB=... -DLINTIAN=... -DWORK=...
#            -DVERSION=... [-DHARDENED=ON -DHARDENING_CHECK=...] -P CheckDebianPackage.cmake
file(REMOVE_RECURSE "${WORK}")

execute_process(COMMAND "${CPACK}" --config "${CPACK_CONFIG}" -G DEB -B "${WORK}/out"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB package "${WORK}/out/*.deb")
list(LENGTH package count)
if(NOT result EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack did not make one package (status ${result}):\n${output}")
endif()

execute_process(COMMAND "${LINTIAN}" --fail-on error,warning --display-info "${package}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian refuses the package (status ${result}):\n${output}${errors}")
endif()
if(HARDENED AND output MATCHES "zelvane: hardening-")
  message(FATAL_ERROR "lintian finds the program not hardened:\n${output}")
endif()
message(STATUS "lintian: no error, no warning, no hardening tag")

set(stage "${WORK}/stage")
execute_process(COMMAND "${DPKG_DEB}" -x "${package}" "${stage}" RESULT_VARIABLE result
                ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed (status ${result}): ${errors}")
endif()

# All of Debian's hardening but control-flow protection, which needs a C library whose start
# files carry it (Debian 12's do not, and its dpkg-buildflags does not ask for it).
if(HARDENED)
  if(NOT HARDENING_CHECK)
    message(FATAL_ERROR "hardening-check (package devscripts) is missing; scripts/setup-deps installs it")
  endif()
  execute_process(COMMAND "${HARDENING_CHECK}" --nocfprotection "${stage}/usr/bin/zelvane"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "hardening-check fails (status ${result}):\n${output}${errors}")
  endif()
  message(STATUS "hardening-check: passes")
endif()

# A private home, so that a run that wrongly opens the program's window touches no real
# settings; the time limit ends such a run.
set(home "${WORK}/home")
file(MAKE_DIRECTORY "${home}/runtime")
file(CHMOD "${home}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{HOME} "${home}")
set(ENV{XDG_CONFIG_HOME} "${home}/.config")
set(ENV{XDG_RUNTIME_DIR} "${home}/runtime")
set(ENV{QT_QPA_PLATFORM} offscreen)

# expect_run(EXPECTED_TEXT ARGS...): the unpacked program ends with status 0 and prints a text
# holding EXPECTED_TEXT.
function(expect_run expected)
  execute_process(COMMAND "${stage}/usr/bin/zelvane" ${ARGN} TIMEOUT 20
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  list(JOIN ARGN " " arguments)
  string(FIND "${output}" "${expected}" at)
  if(NOT result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "zelvane ${arguments}: status ${result}, no \"${expected}\" in its output:\n"
                        "${output}${errors}")
  endif()
endfunction()

expect_run("${VERSION}" --version)
# A birth date under Aries.
expect_run("Aries" --reading 1980-03-25)
message(STATUS "the unpacked program runs")
