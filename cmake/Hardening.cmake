# Debian's hardening flags for the optimised builds (Release, RelWithDebInfo, MinSizeRel), and so
# for the package: fortified libc calls (_FORTIFY_SOURCE, level 3), the strong stack protector,
# format-string checks, a position-independent executable, read-only relocations (RELRO) and
# immediate binding (BIND_NOW). The flags are dpkg-buildflags' own: those it gives with every
# hardening feature on and not with them off, so the build type keeps its optimisation.
# Builds with sanitizers (scripts/sanitize, the fuzz targets) go without: _FORTIFY_SOURCE's
# checked copies of the libc calls would run unseen by AddressSanitizer's own checks.
option(ZELVANE_HARDENING "Build the optimised builds with Debian's hardening flags" ON)
# Whether this build's program is hardened (the package test then holds it to that).
set(ZELVANE_HARDENED OFF)

if(NOT ZELVANE_HARDENING OR ZELVANE_BUILD_FUZZ OR CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags (package dpkg-dev) not found: building without hardening flags")
  return()
endif()

# zelvane_hardening_flags(KIND OUT): what hardening adds to dpkg-buildflags' KIND (CPPFLAGS, ...).
function(zelvane_hardening_flags kind out)
  foreach(state on off)
    set(features +all)
    if(state STREQUAL "off")
      set(features -all)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=${features}
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags_${state} UNIX_COMMAND "${flags}")
  endforeach()
  list(REMOVE_ITEM flags_on ${flags_off})
  set(${out} ${flags_on} PARENT_SCOPE)
endfunction()

zelvane_hardening_flags(CPPFLAGS hardening_cppflags)
# Level 3 where the compiler has it (GCC 12, clang 9; the C library since 2.34): level 2 checks
# only copies whose sizes are known when compiling, of which this program has none, so it
# would protect nothing and hardening-check and lintian would find no fortified call.
if((CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
   OR (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 9))
  list(TRANSFORM hardening_cppflags REPLACE "^-D_FORTIFY_SOURCE=2$" "-D_FORTIFY_SOURCE=3")
endif()
zelvane_hardening_flags(CXXFLAGS hardening_cxxflags)
zelvane_hardening_flags(LDFLAGS hardening_ldflags)
set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
add_compile_options("$<${optimised}:${hardening_cppflags};${hardening_cxxflags}>")
add_link_options("$<${optimised}:${hardening_ldflags}>")
# A position-independent executable whatever the compiler's default (dpkg-buildflags adds no
# flag where the compiler already builds one).
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  set(ZELVANE_HARDENED ON)
endif()
message(STATUS "Hardening (optimised builds): ${hardening_cppflags};${hardening_cxxflags};${hardening_ldflags}")
