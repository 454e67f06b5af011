ledvar_add_test(test_devstatus_texts SOURCES tst_devstatustexts.cpp LIBS link)
if(TARGET link_ui AND TARGET emulator)
  ledvar_add_test(test_devstatus_dialog SOURCES tst_devstatusdialog.cpp LIBS link_ui emulator)
endif()
