# The helpers every CMakeLists.txt of the project builds with. An area's file
# lists its sources and calls:
#   ledvar_add_library(<area> SOURCES ... LIBS ...)         its widget-free logic
#   ledvar_add_library(<area>_ui UI SOURCES ... LIBS ...)   its dialogs and their .ui forms
#   ledvar_add_program(<name> SOURCES ... LIBS ...)         the tool, the emulator, a benchmark
#   ledvar_add_test(<name> SOURCES ... LIBS ...)            a Qt Test executable
# The top-level file ends with ledvar_check_build(), which fails the configure
# when a logic library has QtWidgets in its link closure, when libraries link
# each other in a circle, or when a source file of the areas or the tests
# belongs to no target.

# Every source the helpers build, so the check finds the ones left out.
function(_ledvar_record_sources)
  foreach(source IN LISTS ARGN)
    get_filename_component(source ${source} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY LEDVAR_BUILT_SOURCES ${source})
  endforeach()
endfunction()

# ledvar_add_library(<name> [UI] SOURCES <files...> LIBS <targets...>)
# A static library of one area; its users include its headers from the source
# root. A UI library is named <area>_ui and may use widgets. A dialog's form is
# a Designer file next to the dialog, named after its form class
# (settingsdialog.ui holds Ui_SettingsDialog); AUTOUIC compiles it when a source
# includes "ui_settingsdialog.h", and the library's users see that header,
# since a dialog derives from its form. A logic library may not use widgets,
# so it gets no forms either. An area's UI library whose dialogs have not come
# yet has no sources: it is an interface library that passes its links on.
function(ledvar_add_library name)
  cmake_parse_arguments(L "UI" "" "SOURCES;LIBS" ${ARGN})
  if(L_UI AND NOT name MATCHES "_ui$")
    message(FATAL_ERROR "ledvar_add_library(${name} UI): a library with widgets is named <area>_ui")
  elseif(NOT L_UI AND name MATCHES "_ui$")
    message(FATAL_ERROR "ledvar_add_library(${name}): a library named <area>_ui is declared UI")
  endif()
  if(L_UI AND NOT L_SOURCES)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${L_LIBS})
    set_property(GLOBAL APPEND PROPERTY LEDVAR_LIBRARIES ${name})
    return()
  endif()
  add_library(${name} STATIC ${L_SOURCES})
  _ledvar_record_sources(${L_SOURCES})
  set_property(GLOBAL APPEND PROPERTY LEDVAR_LIBRARIES ${name})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_LIBS})
  if(L_UI)
    get_property(multiConfig GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    if(multiConfig)
      set(generated ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/include_$<CONFIG>)
    else()
      set(generated ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/include)
    endif()
    target_include_directories(${name} PUBLIC ${generated})
  else()
    set_target_properties(${name} PROPERTIES AUTOUIC OFF)
    set_property(GLOBAL APPEND PROPERTY LEDVAR_LOGIC_LIBRARIES ${name})
  endif()
endfunction()

# ledvar_add_program(<name> SOURCES <files...> LIBS <targets...>)
# An executable built with the project: the tool, the emulator, a benchmark.
function(ledvar_add_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  _ledvar_record_sources(${P_SOURCES})
endfunction()

# ledvar_add_test(<name> SOURCES <files...> LIBS <targets...> [TIMEOUT <seconds>])
# A Qt Test executable registered with CTest; widgets run offscreen. It links
# the libraries whose code it tests and the fixtures it uses, nothing more.
function(ledvar_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;LC_ALL=C.UTF-8")
  _ledvar_record_sources(${T_SOURCES})
endfunction()

# ledvar_test_catalogues(<test> <languages...>)
# The program's catalogues of the languages (de, ru, ...) compiled into the
# test as :/catalogues/Ledvar_<language>.qm, for windows seen in them.
function(ledvar_test_catalogues name)
  set(ts)
  foreach(language ${ARGN})
    list(APPEND ts ${CMAKE_SOURCE_DIR}/resources/translations/Ledvar_${language}.ts)
  endforeach()
  qt_add_lrelease(${name} TS_FILES ${ts} QM_FILES_OUTPUT_VARIABLE qm)
  qt_add_resources(${name} "catalogues" PREFIX "/catalogues" BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${qm})
endfunction()

# A link item that is QtWidgets: its target or its library file.
set(LEDVAR_WIDGETS_ITEM "(^|[/:])(lib)?Qt[0-9]*:*Widgets([.]|$)")

# The chain of link items from `target` to the first item that matches
# `pattern` ("a -> b -> Qt6::Widgets"), or "" when its link closure holds
# none. `seen` names the targets already walked without finding it.
function(_ledvar_link_path target pattern seenVar pathVar)
  set(${pathVar} "" PARENT_SCOPE)
  if(NOT TARGET ${target})
    if(target MATCHES "${pattern}")
      set(${pathVar} ${target} PARENT_SCOPE)
    endif()
    return()
  endif()
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    set(target ${aliased})
  endif()
  if(target MATCHES "${pattern}")
    set(${pathVar} ${target} PARENT_SCOPE)
    return()
  endif()
  set(seen ${${seenVar}})
  if(target IN_LIST seen)
    return()
  endif()
  list(APPEND seen ${target})
  set(${seenVar} ${seen} PARENT_SCOPE)
  get_target_property(imported ${target} IMPORTED)
  get_target_property(type ${target} TYPE)
  set(links)
  if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  foreach(item IN LISTS links interface)
    # Keep the names inside $<LINK_ONLY:...> and the like; drop the rest of a
    # generator expression.
    string(REGEX REPLACE "^\\$<[A-Z_]+:([^$<>]+)>$" "\\1" item "${item}")
    if(item MATCHES "[$<>]" OR item STREQUAL "" OR item MATCHES "-NOTFOUND$")
      continue()
    endif()
    _ledvar_link_path(${item} "${pattern}" seen path)
    set(${seenVar} ${seen} PARENT_SCOPE)
    if(path)
      set(${pathVar} "${target} -> ${path}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# Fails the configure, naming them, when logic libraries have QtWidgets in
# their link closure, or when .cpp files of the areas (LEDVAR_AREAS) or of the
# tests belong to no target: a file that a merge brings in without its line in
# a CMakeLists.txt would otherwise go unbuilt, or a test unrun, without a word.
function(ledvar_check_build)
  get_property(logic GLOBAL PROPERTY LEDVAR_LOGIC_LIBRARIES)
  set(faults)
  foreach(library IN LISTS logic)
    set(seen)
    _ledvar_link_path(${library} "${LEDVAR_WIDGETS_ITEM}" seen path)
    if(path)
      string(APPEND faults "\n  logic library '${library}' links QtWidgets: ${path}")
    endif()
  endforeach()
  if(faults)
    message(FATAL_ERROR "Widgets belong in <area>_ui libraries:${faults}")
  endif()

  # Dependencies run one way: a library that its own links lead back to has
  # no place in the order of the areas (and links only by luck of the order).
  get_property(libraries GLOBAL PROPERTY LEDVAR_LIBRARIES)
  foreach(library IN LISTS libraries)
    get_target_property(type ${library} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${library} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${library} LINK_LIBRARIES)
    endif()
    foreach(item IN LISTS links)
      if(NOT TARGET ${item})
        continue()
      endif()
      set(seen)
      _ledvar_link_path(${item} "^${library}$" seen path)
      if(path)
        string(APPEND faults "\n  ${library} -> ${path}")
        break()
      endif()
    endforeach()
  endforeach()
  if(faults)
    message(FATAL_ERROR "Libraries that link each other in a circle:${faults}")
  endif()

  get_property(built GLOBAL PROPERTY LEDVAR_BUILT_SOURCES)
  set(folders ${LEDVAR_AREAS})
  if(LEDVAR_BUILD_TESTS)
    list(APPEND folders tests)
  endif()
  set(patterns)
  foreach(folder IN LISTS folders)
    list(APPEND patterns ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  endforeach()
  file(GLOB_RECURSE sources ${patterns})
  list(REMOVE_DUPLICATES sources)
  foreach(source IN LISTS sources)
    if(NOT source IN_LIST built)
      file(RELATIVE_PATH source ${CMAKE_SOURCE_DIR} ${source})
      string(APPEND faults "\n  ${source}")
    endif()
  endforeach()
  if(faults)
    message(FATAL_ERROR "Sources that no CMakeLists.txt builds:${faults}")
  endif()
endfunction()
