# Finds country decisions made on a number: a country compared with a number
# (`device.country == 31`, `firstSlotCountry() != 9`), a numeric `case` in a
# switch on a country, a list of numbers tested against a country
# (`countryIn({4, 6})`, `isOneOf(c.country, {3, 4})`, `countries[] = {1, 2}`,
# `QList<int>{20, 46}.contains(country)`), a number given as a country
# (`country = 6`, `Country(6)`, `countryProfile(31)`) and a private country
# constant (`constexpr int bulgaria = 6`). A country is named (`Country::
# Bulgaria`) or read as a fact of its profile row.
#
# No country (-1, "< 0", ">= 0") is not a number of a country.
#
# country_number_uses(<out-var> <country.h> <file>...)
# appends "<file>:<line>: <text>" to <out-var> for each use found, the text
# masked for a list; country_number_text(<out-var> <list>) joins them to show.

# Identifiers that hold a country: device.country, ctx.country, country(),
# currentCountry, chosenCountry, firstSlotCountry(), countryId, and the same
# read through a cast (static_cast<int>(device.country), int(c.country)).
set(_cn_ident "[A-Za-z0-9_]*[Cc]ountry(Id|Code)?(\\(\\))?")
set(_cn_country "(${_cn_ident}|(static_cast<int>|int)\\([^()]*[Cc]ountry(\\(\\))?\\))")
# A number other than the no-country sentinels is looked at after the operator.
set(_cn_number "-?[0-9]+")

function(_cn_country_stems header out)
  file(STRINGS "${header}" names REGEX "^[ \t]*[A-Z][A-Za-z]+[ \t]*=[ \t]*[0-9]+,")
  set(stems "")
  foreach(line IN LISTS names)
    string(REGEX REPLACE "^[ \t]*([A-Z][A-Za-z]+).*" "\\1" name "${line}")
    if(name MATCHES "^(Unused|All$)")
      continue()
    endif()
    # The first five letters, either case for the first: kRomania, bulgaria, czechia.
    string(SUBSTRING "${name}" 0 5 stem)
    string(SUBSTRING "${stem}" 0 1 first)
    string(SUBSTRING "${stem}" 1 -1 rest)
    string(TOLOWER "${first}" lower)
    list(APPEND stems "[${first}${lower}]${rest}")
  endforeach()
  list(REMOVE_DUPLICATES stems)
  list(JOIN stems "|" alternatives)
  set(${out} "${alternatives}" PARENT_SCOPE)
endfunction()

# Comparisons and the rest that a single line shows.
function(_cn_line_use line stems out)
  set(hit FALSE)
  if(line MATCHES "${_cn_country}[ \t]*(==|!=|<=|>=|<|>)[ \t]*${_cn_number}")
    string(REGEX MATCH "(==|!=|<=|>=|<|>)[ \t]*-?[0-9]+$" tail "${CMAKE_MATCH_0}")
    string(REGEX REPLACE "[ \t]*-?[0-9]+$" "" op "${tail}")
    string(REGEX MATCH "-?[0-9]+$" value "${tail}")
    # -1, "< 0" and ">= 0" test for no country.
    if(NOT (value STREQUAL "-1" OR (value STREQUAL "0" AND op MATCHES "^(<|>=)$")))
      set(hit TRUE)
    endif()
  endif()
  if(line MATCHES "(^|[^A-Za-z0-9_.])[0-9]+[ \t]*(==|!=)[ \t]*[A-Za-z0-9_.>()-]*[Cc]ountry")
    set(hit TRUE)
  endif()
  if(line MATCHES "countryIn\\({[ \t]*-?[0-9]"
     OR line MATCHES "isOneOf\\([^,]*[Cc]ountry[^,]*,[ \t]*{[ \t]*-?[0-9]"
     OR line MATCHES "[Cc]ountr(y|ies)[A-Za-z0-9_]*(@L@R)?[ \t]*=[ \t]*{[ \t]*-?[0-9]"
     OR line MATCHES "{[ \t]*-?[0-9][0-9, \t]*}\\.contains\\([^)]*[Cc]ountry")
    set(hit TRUE)
  endif()
  # A number given where a country goes; a record's fields start at 0.
  if((line MATCHES "${_cn_ident}[ \t]*=[ \t]*([0-9]+|-[02-9]|-1[0-9])[ \t]*(@S|[,)}])"
      AND NOT line MATCHES "int[ \t]+[A-Za-z0-9_]*[ \t]*=[ \t]*0[ \t]*(@S|,)")
     OR line MATCHES "\\?[ \t]*-?[0-9]+[ \t]*:[ \t]*${_cn_ident}"
     OR line MATCHES "${_cn_ident}[ \t]*<[ \t]*0[ \t]*\\?[ \t]*[0-9]"
     OR line MATCHES "(^|[^A-Za-z0-9_])Country\\([ \t]*[0-9]"
     OR line MATCHES "(^|[^A-Za-z0-9_])(countryProfile|countryName|isCountry)\\([ \t]*[0-9]+[ \t]*\\)")
    set(hit TRUE)
  endif()
  if(stems AND line MATCHES "int[ \t]+k?(${stems})[A-Za-z0-9_]*[ \t]*=[ \t]*[0-9]")
    set(hit TRUE)
  endif()
  set(${out} ${hit} PARENT_SCOPE)
endfunction()

# A source's text as a list, one element a line: list separators and brackets
# masked first (country_number_text shows them again).
function(source_lines out content)
  string(REPLACE "\\" "@B" content "${content}")
  string(REPLACE ";" "@S" content "${content}")
  string(REPLACE "[" "@L" content "${content}")
  string(REPLACE "]" "@R" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# A masked line without its texts and comments, which say nothing of numbers.
function(code_of_line out line)
  string(REGEX REPLACE "\"([^\"@]|@[SLR]|@B.)*\"" "\"\"" code "${line}")
  string(REGEX REPLACE "'([^'@]|@[SLR]|@B.)'" "' '" code "${code}")
  string(REGEX REPLACE "//.*" "" code "${code}")
  set(${out} "${code}" PARENT_SCOPE)
endfunction()

function(country_number_uses out header)
  _cn_country_stems("${header}" stems)
  set(found ${${out}})
  foreach(f IN LISTS ARGN)
    file(READ "${f}" content)
    # Whole-file look first: most files make no country decision at all.
    if(NOT content MATCHES "[Cc]ountr|int[ \t]+k?(${stems})")
      continue()
    endif()
    source_lines(lines "${content}")

    set(number 0)
    set(depth 0)
    # Open switches, innermost last: "<depth at its body>:<1 on a country, else 0>".
    set(switches "")
    set(pending "")
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      code_of_line(code "${line}")
      set(hit FALSE)
      _cn_line_use("${code}" "${stems}" hit)

      if(code MATCHES "(^|[^A-Za-z0-9_])switch[ \t]*\\(")
        if(code MATCHES "switch[ \t]*\\(.*[Cc]ountry")
          set(pending 1)
        else()
          set(pending 0)
        endif()
      endif()
      list(LENGTH switches open)
      if(open GREATER 0 AND code MATCHES "(^|[^A-Za-z0-9_])case[ \t]+-?[0-9]+[ \t]*:")
        list(GET switches -1 innermost)
        if(innermost MATCHES ":1$")
          set(hit TRUE)
        endif()
      endif()
      if(hit)
        string(STRIP "${line}" shown)
        list(APPEND found "${f}:${number}: ${shown}")
      endif()

      # Braces after the line: a switch's body opens at its first "{".
      string(REGEX MATCHALL "[{}]" braces "${code}")
      foreach(b IN LISTS braces)
        if(b STREQUAL "{")
          math(EXPR depth "${depth} + 1")
          if(NOT pending STREQUAL "")
            list(APPEND switches "${depth}:${pending}")
            set(pending "")
          endif()
        else()
          list(LENGTH switches open)
          if(open GREATER 0)
            list(GET switches -1 innermost)
            string(REGEX REPLACE ":.*" "" at "${innermost}")
            if(at EQUAL depth)
              list(REMOVE_AT switches -1)
            endif()
          endif()
          math(EXPR depth "${depth} - 1")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(country_number_text out)
  list(JOIN ARGN "\n  " text)
  string(REPLACE "@S" ";" text "${text}")
  string(REPLACE "@L" "[" text "${text}")
  string(REPLACE "@R" "]" text "${text}")
  string(REPLACE "@B" "\\" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Appends to the variable named by the first argument a heading and the uses
# after it, one a line; nothing when there are no uses. The parameter's name is
# one no caller's report takes, so that reading the caller's text reads its own.
function(country_number_report _cnr_report _cnr_heading)
  if(ARGN)
    country_number_text(_cnr_text ${ARGN})
    set(${_cnr_report} "${${_cnr_report}}${_cnr_heading}:\n  ${_cnr_text}\n" PARENT_SCOPE)
  endif()
endfunction()
