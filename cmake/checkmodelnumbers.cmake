# Fails on a model decided by its number: a family, variant or edition
# compared with a number (`modelType == 5`, `c.variant() != 9`, `firm == 1`,
# `12 == variant`), a list of numbers tested against one (`isOneOf(type...`
# is caught by name: `isOneOf(c.modelType(), {4, 7})`), a switch on one, and
# the number tests that are gone (`isVariant(13)`, `isFamily(2)`). A model is
# asked for a named trait (`has(ModelTrait::Tolvi)`, catalogue/modeltraits.h)
# and an edition by name (`isFirm(Firm::Qel)`); the numbers stay in the
# catalogue's rows (modelcatalogue.cpp) and its trait table (modeltraits.cpp).
#
# No model (-1) is not a number of a model.
#
# cmake -DMODEL_SOURCES=<dir>,<dir>... [-DMODEL_ROWS=<file>,<file>...] -P checkmodelnumbers.cmake

cmake_policy(SET CMP0057 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/countrynumbers.cmake)

set(_mn_ident "[A-Za-z0-9_]*([Mm]odelType|[Vv]ariant|[Ff]irm)(\\(\\))?")
set(_mn_number "([0-9]+|-[02-9]|-1[0-9])")

string(REPLACE "," ";" dirs "${MODEL_SOURCES}")
string(REPLACE "," ";" rows "${MODEL_ROWS}")
set(found "")
foreach(dir IN LISTS dirs)
  file(GLOB_RECURSE files "${dir}/*.cpp" "${dir}/*.h")
  foreach(f IN LISTS files)
    if(f IN_LIST rows)
      continue()
    endif()
    file(READ "${f}" content)
    if(NOT content MATCHES "[Mm]odelType|[Vv]ariant|[Ff]irm|isFamily")
      continue()
    endif()
    source_lines(lines "${content}")
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      code_of_line(code "${line}")
      set(hit FALSE)
      if(code MATCHES "(^|[^A-Za-z0-9_])(isVariant|isFamily)\\("
         OR code MATCHES "(^|[^A-Za-z0-9_])${_mn_ident}[ \t]*(==|!=)[ \t]*${_mn_number}([^0-9]|$)"
         OR code MATCHES "(^|[^A-Za-z0-9_.])[0-9]+[ \t]*(==|!=)[ \t]*[A-Za-z0-9_.>()-]*([Mm]odelType|[Vv]ariant|[Ff]irm)"
         OR code MATCHES "isOneOf\\([^,]*([Mm]odelType|[Vv]ariant|[Ff]irm)[^,]*,[ \t]*{[ \t]*-?[0-9]"
         OR code MATCHES "(^|[^A-Za-z0-9_])switch[ \t]*\\([^)]*([Mm]odelType|[Vv]ariant)")
        set(hit TRUE)
      endif()
      if(hit)
        string(STRIP "${line}" shown)
        list(APPEND found "${f}:${number}: ${shown}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(found)
  country_number_text(text ${found})
  message(FATAL_ERROR "Models decided by their number; ask for a named trait (has(ModelTrait::Tolvi)) or name the edition (isFirm(Firm::Qel)):\n  ${text}\n")
endif()
message(STATUS "No model is decided by its number")
