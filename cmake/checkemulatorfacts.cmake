# Fails when the emulated device borrows the facts it is there to check: an
# emulator source that includes the fiscal-memory parsers, the journal
# readers or the report readers (its records, journals and report texts are
# written by code of its own; the link's frames and command names it may
# share), or a production source that includes the tests' record builders.
#
# cmake -DEMULATOR=<dir> -DPRODUCTION=<dir>,<dir>... -P checkemulatorfacts.cmake

function(_includes_of dir pattern out)
  file(GLOB_RECURSE files "${dir}/*.h" "${dir}/*.cpp")
  set(hits "")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${pattern})/")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      list(APPEND hits "${file}: ${line}")
    endforeach()
  endforeach()
  set(${out} "${hits}" PARENT_SCOPE)
endfunction()

_includes_of("${EMULATOR}" "fiscalmemory|journal|reports" borrowed)
string(REPLACE "," ";" production "${PRODUCTION}")
set(builders "")
foreach(dir IN LISTS production)
  _includes_of("${dir}" "testsupport" hits)
  list(APPEND builders ${hits})
endforeach()

set(faults "")
foreach(hit IN LISTS borrowed)
  string(APPEND faults "\n  the emulator borrows a reader's facts: ${hit}")
endforeach()
foreach(hit IN LISTS builders)
  string(APPEND faults "\n  a production source includes a test builder: ${hit}")
endforeach()
if(faults)
  message(FATAL_ERROR "The emulated device keeps facts of its own:${faults}")
endif()
message(STATUS "The emulated device keeps facts of its own")
