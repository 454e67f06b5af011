# Fails when a library below the shell reads the shell's state (ShellState):
# the slot list, the selected slot, the chosen country, edition or language,
# or the shell's device context. The libraries get the device as a
# DeviceContext value.
# Fails as well on a country decided by its number, below the shell and in it
# (countrynumbers.cmake): countries are named or read from their profile row.
#
# cmake -DNM=<nm> -DLIBS=<archive>,<archive>... -DSOURCES=<dir>,<dir>...
#       [-DAPP_LINKS=<chain>,<chain>...]
#       [-DCOUNTRY_NAMES=<country.h> -DCOUNTRY_SOURCES=<dir>,<dir>...] -P checkshellstate.cmake
#
# Three views of the shell's state: what the archives leave to be linked from
# elsewhere (a use that slipped past the headers), the sources' includes of
# the shell's headers, and the libraries' links to the shell's library `app`
# (the configure names each chain, "reports -> app", in APP_LINKS).

include(${CMAKE_CURRENT_LIST_DIR}/countrynumbers.cmake)

# The shell's state is the one ShellState the application owns: any of its
# members (deviceSlots(), currentDeviceSlot(), currentCountry(), currentFirm(),
# languageIndex(), selectedDeviceSlot(), firstSlotCountry(), deviceContext(),
# ...) read from below the shell.
set(shell_symbols "ShellState::[^\n]+")
list(JOIN shell_symbols "|" shell_alternatives)

string(REPLACE "," ";" libs "${LIBS}")
string(REPLACE "," ";" dirs "${SOURCES}")
set(found "")

foreach(lib IN LISTS libs)
  if(NOT EXISTS "${lib}")
    message(FATAL_ERROR "no library ${lib}")
  endif()
  execute_process(COMMAND "${NM}" -C -u "${lib}" OUTPUT_VARIABLE out RESULT_VARIABLE rc ERROR_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${lib}")
  endif()
  string(REGEX MATCHALL "[^\n]*U (${shell_alternatives})\n" hits "${out}")
  foreach(hit IN LISTS hits)
    string(STRIP "${hit}" hit)
    get_filename_component(name "${lib}" NAME)
    list(APPEND found "${name}: ${hit}")
  endforeach()
endforeach()

foreach(dir IN LISTS dirs)
  file(GLOB_RECURSE files "${dir}/*.cpp" "${dir}/*.h")
  foreach(f IN LISTS files)
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"app/")
    foreach(line IN LISTS lines)
      list(APPEND found "${f}: ${line}")
    endforeach()
  endforeach()
endforeach()

string(REPLACE "," ";" app_links "${APP_LINKS}")
foreach(chain IN LISTS app_links)
  list(APPEND found "links the shell: ${chain}")
endforeach()

set(numbers "")
if(COUNTRY_SOURCES)
  string(REPLACE "," ";" country_dirs "${COUNTRY_SOURCES}")
  set(country_files "")
  foreach(dir IN LISTS country_dirs)
    file(GLOB_RECURSE files "${dir}/*.cpp" "${dir}/*.h")
    list(APPEND country_files ${files})
  endforeach()
  country_number_uses(numbers "${COUNTRY_NAMES}" ${country_files})
endif()

set(failures "")
if(found)
  list(JOIN found "\n  " text)
  string(APPEND failures "Libraries below the shell read its state or link it; hand them a DeviceContext:\n  ${text}\n")
endif()
country_number_report(failures
  "Countries decided by their number; name them (Country::Bulgaria) or read a fact of their profile row"
  ${numbers})
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "No library below the shell reads the slot list or the current country; no country is decided by its number")
