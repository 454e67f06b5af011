#pragma once
// The window's views of the country and the model chosen, applied after the
// connection settings (the rules are in app/device/viewrules.h; these only
// apply them): the tabs with their captions, columns, editors, context menus
// and page controls, the row limits, the columns shown, the tax letters and
// the name lengths.

class MainWindow;
class TablePages;

namespace windowviews {

// False, changing nothing, without device slots.
bool createViews(MainWindow &window, TablePages &pages);
void setLimits(MainWindow &window);
void showNeededColumns(MainWindow &window);
void setTaxLetters(MainWindow &window);
void setNamesLimits(MainWindow &window);

} // namespace windowviews
