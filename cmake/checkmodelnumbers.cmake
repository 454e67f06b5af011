# Fails on a model decided by its number: a family, variant, edition or the
# five-byte-date flag compared with a number (`modelType == 5`,
# `c.variant() != 9`, `firm == 1`, `12 == variant`, `fiveByteDates == 1`), a
# list of numbers tested against one (`isOneOf(type...` is caught by name:
# `isOneOf(c.modelType(), {4, 7})`), a switch on one, and the number tests
# that are gone (`isVariant(13)`, `isFamily(2)`). The numbers stay in the
# catalogue's rows (modelcatalogue.cpp) and its trait table (modeltraits.cpp).
#
# Outside the catalogue (MODEL_CATALOGUE) it fails as well on a model asked
# which family or variant it is: a family, variant or learned trait named
# (`ModelTrait::OrbixSx`, a `ModelTrait` value), the traits' names included
# (catalogue/modeltraitlist.h; without it the compiler knows none of them),
# and a model's name compared with a text (`modelName() == QLatin1String("...")`,
# `deviceName.contains(QLatin1String("Quorin ...")`). Code asks a capability
# (`has(Capability::CommissionTaxes)`, catalogue/capability.h), and an edition
# by name (`isFirm(Firm::Qel)`).
#
# No model (-1) is not a number of a model.
#
# cmake -DMODEL_SOURCES=<dir>,<dir>... [-DMODEL_ROWS=<file>,<file>...] [-DMODEL_CATALOGUE=<dir>]
#       -P checkmodelnumbers.cmake

cmake_policy(SET CMP0057 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/countrynumbers.cmake)

set(_mn_ident "[A-Za-z0-9_]*([Mm]odelType|[Vv]ariant|[Ff]irm|[Ff]iveByteDates)(\\(\\))?")
# A model's names, and a text they are compared with (texts are emptied first).
set(_mn_names "[A-Za-z0-9_]*([Mm]odelName|displayNames|[Dd]eviceName)(\\(\\))?")
set(_mn_text "(QLatin1String|QStringLiteral|QString)?\\(?[ \t]*u?\"\"")
set(_mn_number "([0-9]+|-[02-9]|-1[0-9])")

string(REPLACE "," ";" dirs "${MODEL_SOURCES}")
string(REPLACE "," ";" rows "${MODEL_ROWS}")
set(found "")
set(asked "")
foreach(dir IN LISTS dirs)
  file(GLOB_RECURSE files "${dir}/*.cpp" "${dir}/*.h")
  foreach(f IN LISTS files)
    if(f IN_LIST rows)
      continue()
    endif()
    file(READ "${f}" content)
    if(NOT content MATCHES "[Mm]odelType|[Vv]ariant|[Ff]irm|isFamily|ModelTrait|modeltraitlist|[Mm]odelName|displayNames|[Dd]eviceName")
      continue()
    endif()
    set(traits_asked TRUE)
    string(FIND "${f}" "${MODEL_CATALOGUE}/" at)
    if(MODEL_CATALOGUE AND at EQUAL 0)
      set(traits_asked FALSE)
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
      elseif(traits_asked
             AND (code MATCHES "(^|[^A-Za-z0-9_])ModelTrait([^A-Za-z0-9_]|$)"
                  OR line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]catalogue/modeltraitlist\\.h"
                  OR code MATCHES "${_mn_names}[ \t]*(==|!=)[ \t]*${_mn_text}"
                  OR code MATCHES "${_mn_names}\\.(contains|startsWith|endsWith)\\(${_mn_text}"))
        string(STRIP "${line}" shown)
        list(APPEND asked "${f}:${number}: ${shown}")
      endif()
    endforeach()
  endforeach()
endforeach()

set(report "")
country_number_report(report
  "Models decided by their number; ask a capability (has(Capability::CommissionTaxes)) or name the edition (isFirm(Firm::Qel))"
  ${found})
country_number_report(report
  "Models asked which family, variant or name they are outside the catalogue; ask a capability (has(Capability::CommissionTaxes))"
  ${asked})
if(report)
  message(FATAL_ERROR "${report}")
endif()
message(STATUS "No model is decided by its number, nor asked for its family outside the catalogue")
