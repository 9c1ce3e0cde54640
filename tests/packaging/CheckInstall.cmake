# Installs the build into a staging folder and checks that every file is in its place.
# Run: cmake -DBUILD_DIR=... -DSTAGE=... -DICON_SIZES="16;32" -P CheckInstall.cmake
file(REMOVE_RECURSE "${STAGE}")
set(ENV{DESTDIR} "${STAGE}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix /usr
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed: ${result}")
endif()

set(id com.larkspiresoftwares.zelvane)
set(expected
  usr/bin/zelvane
  usr/share/man/man1/zelvane.1.gz
  usr/share/doc/zelvane/copyright
  usr/share/doc/zelvane/changelog.gz
  usr/share/lintian/overrides/zelvane
  usr/share/applications/${id}.desktop
  usr/share/metainfo/${id}.metainfo.xml
  usr/share/mime/packages/${id}.xml
  usr/share/icons/hicolor/scalable/apps/${id}.svg)
foreach(size IN LISTS ICON_SIZES)
  list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()

set(missing "")
foreach(path IN LISTS expected)
  if(NOT EXISTS "${STAGE}/${path}")
    list(APPEND missing ${path})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "missing from the installation: ${missing}")
endif()
file(GLOB_RECURSE installed RELATIVE "${STAGE}" "${STAGE}/*")
list(LENGTH expected wanted)
list(LENGTH installed got)
if(NOT got EQUAL wanted)
  message(FATAL_ERROR "unexpected files installed: ${installed}")
endif()
message(STATUS "installation holds all ${got} files")
