#include "link/ui/statusarea.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>

namespace {

// The layout that holds the widget itself, among the nested ones.
QLayout *holderOf(QLayout *layout, QWidget *w)
{
    if (layout->indexOf(w) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout *inner = layout->itemAt(i)->layout()) {
            if (QLayout *found = holderOf(inner, w))
                return found;
        }
    }
    return nullptr;
}

// A row is no higher than its lowest member lets it be: a button of fixed
// height beside the status stands centred instead, so the row can take the
// status's lines.
void letRowGrow(QLayout *row, QWidget *area)
{
    const int at = row->indexOf(area);
    auto *grid = qobject_cast<QGridLayout *>(row);
    auto *box = qobject_cast<QBoxLayout *>(row);
    if (box && (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop))
        return;
    int areaRow = 0, column = 0, rows = 0, columns = 0;
    if (grid)
        grid->getItemPosition(at, &areaRow, &column, &rows, &columns);
    for (int i = 0; i < row->count(); ++i) {
        QLayoutItem *item = row->itemAt(i);
        if (i == at || (item->alignment() & Qt::AlignVertical_Mask) || item->maximumSize().height() >= QLAYOUTSIZE_MAX)
            continue;
        if (grid) {
            int r = 0;
            grid->getItemPosition(i, &r, &column, &rows, &columns);
            if (r > areaRow || r + rows <= areaRow)
                continue;
        }
        item->setAlignment(item->alignment() | Qt::AlignVCenter);
        // The item keeps its sizes until its widget says they changed.
        if (QWidget *w = item->widget())
            w->updateGeometry();
        else
            item->invalidate();
    }
    row->invalidate();
}

// Wrapped, the text asks for less width than on one line: the row's spare
// width goes to it before the buttons beside it. A label beside it (a count
// said later) keeps its share.
void takeSpareWidth(QLayout *row, QWidget *area)
{
    QSizePolicy policy = area->sizePolicy();
    if (policy.horizontalPolicy() != QSizePolicy::Preferred)
        return;
    for (int i = 0; i < row->count(); ++i)
        if (qobject_cast<QLabel *>(row->itemAt(i)->widget()))
            return;
    policy.setHorizontalPolicy(QSizePolicy::Expanding);
    area->setSizePolicy(policy);
}

} // namespace

StatusArea *StatusArea::around(QLabel *label)
{
    QWidget *parent = label ? label->parentWidget() : nullptr;
    if (!parent || !parent->layout())
        return nullptr;
    auto *area = new StatusArea(label);
    QLayoutItem *was = parent->layout()->replaceWidget(label, area);
    if (!was) {
        delete area;
        return nullptr;
    }
    delete was;
    if (QLayout *row = holderOf(parent->layout(), area)) {
        letRowGrow(row, area);
        takeSpareWidth(row, area);
    }
    area->setWidget(label);
    // The label keeps the look it had in the form, not a filled page's.
    label->setAutoFillBackground(false);
    return area;
}

StatusArea::StatusArea(QLabel *label) : QScrollArea(label->parentWidget()), m_label(label)
{
    setObjectName(label->objectName() + QStringLiteral("Area"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    // The label's place in the form: how it takes width and its stretch.
    QSizePolicy policy = label->sizePolicy();
    policy.setHeightForWidth(false);
    setSizePolicy(policy);
    setMinimumWidth(label->minimumWidth());
    setMaximumWidth(label->maximumWidth());
    setMaximumHeight(label->maximumHeight());
    label->setMaximumHeight(QWIDGETSIZE_MAX);
    label->setWordWrap(true);
    viewport()->setAutoFillBackground(false);
    viewport()->installEventFilter(this);
}

int StatusArea::textHeight(int width) const
{
    const int h = m_label->hasHeightForWidth() ? m_label->heightForWidth(width) : m_label->sizeHint().height();
    return qMax(h, m_label->minimumHeight());
}

QSize StatusArea::sizeHint() const
{
    const int frame = 2 * frameWidth();
    const int width = m_width > 0 ? m_width : m_label->sizeHint().width();
    return QSize(m_label->sizeHint().width() + frame, textHeight(width) + frame);
}

QSize StatusArea::minimumSizeHint() const
{
    const int frame = 2 * frameWidth();
    const int line = qMax(m_label->minimumHeight(), m_label->minimumSizeHint().height());
    return QSize(m_label->minimumSizeHint().width() + frame, qMin(sizeHint().height(), line + frame));
}

int StatusArea::missingHeight() const
{
    if (!isVisible())
        return 0;
    return qMax(0, textHeight(viewport()->width()) - viewport()->height());
}

bool StatusArea::eventFilter(QObject *watched, QEvent *event)
{
    // A new text asks its parent, the viewport, for room: the area asks its
    // layout and fits the label to the text again.
    if (watched == viewport() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        QEvent request(QEvent::LayoutRequest);
        QScrollArea::event(&request);
    }
    return QScrollArea::eventFilter(watched, event);
}

void StatusArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // The height the text needs follows the width it wraps at.
    if (viewport()->width() != m_width) {
        m_width = viewport()->width();
        updateGeometry();
    }
}
