#pragma once
// The rows of a table view that wraps its texts, each as high as its text
// needs at the column's width, as the header's ResizeToContents makes them;
// but only the rows in view are measured, before the view paints them. So a
// listing of tens of thousands of rows costs the rows on the screen, not a
// text layout of every row whenever rows come in or the width changes.
// The view scrolls by rows, so rows out of view that keep an older height
// move nothing in view.

#include <QObject>

class QTableView;

class RowsFittedInView : public QObject
{
public:
    // Watches the view's viewport; the view owns it.
    explicit RowsFittedInView(QTableView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitRowsInView();

    QTableView *m_view;
    QObject *m_viewport; // compared only, never called
    bool m_fitting = false;
};
