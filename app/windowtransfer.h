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

    // The shown tables again after the tabs changed; the row editors the codecs
    // installed stay while the tabs stay.
    void bind();

    MainWindow &window;
    doc::DocumentView view;
    tbl::RowCodecs codecs;
    std::unique_ptr<tbl::WidgetRowTables> tables;
    tbl::WindowDriverHost host;
    tbl::TableDrivers drivers;

private:
    std::array<qint16, doc::DocTableCount> m_boundTabs{};
    bool m_bound = false;
};
