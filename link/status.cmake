# The status bits, the device error texts and the status dialog.
target_sources(link PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/statusbits.cpp ${CMAKE_CURRENT_LIST_DIR}/statusbits.h
  ${CMAKE_CURRENT_LIST_DIR}/deviceerror.cpp ${CMAKE_CURRENT_LIST_DIR}/deviceerror.h
  ${CMAKE_CURRENT_LIST_DIR}/devstatus.cpp ${CMAKE_CURRENT_LIST_DIR}/devstatus.h)

if(TARGET link_ui)
  target_sources(link_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/devstatusform.cpp ${CMAKE_CURRENT_LIST_DIR}/devstatusform.h
    ${CMAKE_CURRENT_LIST_DIR}/devstatusdialog.cpp ${CMAKE_CURRENT_LIST_DIR}/devstatusdialog.h)
endif()
