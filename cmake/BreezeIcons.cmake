# The tool-bar, menu, tab and button pictures come from the Breeze icon theme
# as Debian installs it (breeze-icon-theme, scripts/deps.sh), compiled into
# the resources at build time so the program looks the same on any desktop.
#   ledvar_add_breeze_icons(<target> <picture>=<breeze name> ...)
# serves each Breeze icon as ":/icons/<picture>.svg", the name programIcon
# looks up for ":/images/images/<picture>.png".
set(LEDVAR_BREEZE_DIR /usr/share/icons/breeze CACHE PATH "The installed Breeze icon theme")

function(ledvar_add_breeze_icons target)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/breeze)
  set(files)
  foreach(pair IN LISTS ARGN)
    string(REPLACE "=" ";" pair ${pair})
    list(GET pair 0 picture)
    list(GET pair 1 breeze)
    set(found)
    # The 32-dot drawing where the theme has one, else the tool-bar size.
    foreach(size 32 22)
      foreach(kind actions places devices status apps categories)
        if(NOT found AND EXISTS ${LEDVAR_BREEZE_DIR}/${kind}/${size}/${breeze}.svg)
          set(found ${LEDVAR_BREEZE_DIR}/${kind}/${size}/${breeze}.svg)
        endif()
      endforeach()
    endforeach()
    if(NOT found)
      message(FATAL_ERROR "Breeze icon '${breeze}' (for ${picture}) not found under ${LEDVAR_BREEZE_DIR}: "
                          "scripts/deps.sh installs breeze-icon-theme")
    endif()
    configure_file(${found} ${out}/${picture}.svg COPYONLY)
    list(APPEND files ${out}/${picture}.svg)
  endforeach()
  qt_add_resources(${target} "ledvar_breeze" PREFIX "/icons" BASE ${out} FILES ${files})
endfunction()
