#pragma once
// Where a device dialog's status label stands: the label wraps its text at
// the area's width, so a long answer never widens the window, and the area
// asks for the height the text needs but settles for one line, scrolling
// the rest, so it never takes the room of the fields around it.

#include <QScrollArea>

class QLabel;

class StatusArea : public QScrollArea
{
public:
    // Takes the label's place in its layout; null when the label stands in
    // no layout (nothing to give way to then).
    static StatusArea *around(QLabel *label);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // How much higher the area would be to show its text whole.
    int missingHeight() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit StatusArea(QLabel *label);
    int textHeight(int width) const;

    QLabel *m_label;
    int m_width = -1;
};
