# The folders of src/ include one another in one direction only, from the top down:
#   app -> windows -> promotion -> help -> desktop -> printing
#          windows -> instance -> platform
#                     promotion -> settings -> platform;  promotion -> format;  desktop -> platform
#          windows -> document -> format -> birth -> language -> engine, astronomy
#                                   format -> platform
# A folder may include its own headers and those of the folders listed for it, never one above
# or beside it. Run with: cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
set(below_engine "")
set(below_astronomy "")
set(below_language engine astronomy)
set(below_birth engine astronomy language)
set(below_platform "")
set(below_format engine astronomy language birth platform)
set(below_document engine astronomy language birth platform format)
set(below_settings platform)
set(below_instance platform)
set(below_printing "")
set(below_desktop platform printing)
set(below_help platform printing desktop)
set(below_promotion engine astronomy language birth platform format settings printing desktop
    help)
set(below_windows engine astronomy language birth platform format document settings instance
    printing desktop help promotion)
set(below_app ${below_windows} windows)
set(folders engine astronomy language birth platform format document settings instance printing
    desktop help promotion windows app)

set(faults "")
foreach(folder IN LISTS folders)
  file(GLOB sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp"
       "${SOURCE_DIR}/${folder}/*.h.in")
  set(allowed ${folder} ${below_${folder}})
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      if(line MATCHES "^#include \"([A-Za-z0-9_]+)/")
        if(NOT CMAKE_MATCH_1 IN_LIST allowed)
          file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
          string(APPEND faults "  ${name}: ${line} (${folder} may use: ${allowed})\n")
        endif()
      elseif(line MATCHES "^#include \"[^/]*\\.h\"" AND NOT line MATCHES "_autogen|\\.moc\"")
        file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
        string(APPEND faults "  ${name}: ${line} (name the header's folder)\n")
      endif()
    endforeach()
  endforeach()
endforeach()
file(GLOB stray LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(entry IN LISTS stray)
  if(IS_DIRECTORY "${SOURCE_DIR}/${entry}" AND NOT entry IN_LIST folders)
    string(APPEND faults "  ${entry}/: a folder the layers do not name\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes that go against the layers:\n${faults}")
endif()
