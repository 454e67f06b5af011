#pragma once
// The pieces the pages' strips are built of: the strip's frame under the
// table, a box with one number field, a search box with its two choices,
// a button and a spacer, each placed at the strip's right end.

class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace strip {

// A strip frame added under the page's table. A sized frame takes the
// preferred size policy and no maximum.
QFrame *frame(QWidget *page, const char *name, const char *layoutName, bool sized, int minHeight, QHBoxLayout **layout);
void spacer(QHBoxLayout *strip, int width, bool expanding);
// A box with one line edit; the first box of a strip has margins of its own.
QGroupBox *numberBox(QFrame *frame, QHBoxLayout *strip, const char *name, const char *layoutName, const char *editName,
                     bool first, QLineEdit **edit);

struct SearchBox
{
    QGroupBox *box = nullptr;
    QRadioButton *exact = nullptr;
    QRadioButton *contains = nullptr;
    QLineEdit *edit = nullptr;
};
struct SearchNames
{
    const char *box;
    const char *layout;
    const char *inner;
    const char *innerLayout;
    const char *exact;
    const char *contains;
    const char *edit;
};
// The objects' names of a range strip: its frame, the two number boxes and
// the read button.
struct RangeNames
{
    const char *frame;
    const char *frameLayout;
    const char *beginBox;
    const char *beginLayout;
    const char *beginEdit;
    const char *endBox;
    const char *endLayout;
    const char *endEdit;
    const char *read;
};

SearchBox searchBox(QFrame *frame, QHBoxLayout *strip, const SearchNames &names);
QPushButton *button(QFrame *frame, QHBoxLayout *strip, const char *name);

} // namespace strip
