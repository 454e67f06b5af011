#include "journal/ui/rowsinview.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

RowsFittedInView::RowsFittedInView(QTableView *view) : QObject(view), m_view(view), m_viewport(view->viewport())
{
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view->viewport()->installEventFilter(this);
}

bool RowsFittedInView::eventFilter(QObject *watched, QEvent *event)
{
    // Only the viewport's own paint: the view may be going away around other events.
    if (watched == m_viewport && event->type() == QEvent::Paint && !m_fitting)
        fitRowsInView();
    return QObject::eventFilter(watched, event);
}

void RowsFittedInView::fitRowsInView()
{
    m_fitting = true;
    QHeaderView *rows = m_view->verticalHeader();
    // The view's own measure of a row, as ResizeToContents asks it.
    const QAbstractItemView *view = m_view;
    const int least = rows->minimumSectionSize(), most = rows->maximumSectionSize();
    // Rows that grow push others out of view, rows that shrink bring others
    // in: measured until the rows in view stay the same.
    for (bool changed = true; changed;) {
        changed = false;
        const int first = m_view->rowAt(0);
        if (first < 0)
            break;
        int last = m_view->rowAt(m_view->viewport()->height() - 1);
        if (last < 0)
            last = m_view->model()->rowCount() - 1;
        for (int row = first; row <= last; ++row) {
            if (rows->isSectionHidden(row))
                continue;
            const int height = qBound(least, view->sizeHintForRow(row), most);
            if (height != rows->sectionSize(row)) {
                rows->resizeSection(row, height);
                changed = true;
            }
        }
    }
    m_fitting = false;
}
