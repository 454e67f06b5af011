#pragma once
// What the window's table commands work with: the document view over the
// form's tables, the row codecs, and the drivers with the window's host.
#include "document/documentview.h"
#include "tables/drivers.h"
#include "tables/ui/drivers_ui.h"
#include "tables/ui/widgetrowtable.h"

#include <memory>

class MainWindow;

struct WindowTransfer
{
    explicit WindowTransfer(MainWindow &window);

    // After the tabs changed: the shown tables again.
    void bind();

    MainWindow &window;
    doc::DocumentView view;
    tbl::RowCodecs codecs;
    std::unique_ptr<tbl::WidgetRowTables> tables;
    tbl::WindowDriverHost host;
    tbl::TableDrivers drivers;
};
