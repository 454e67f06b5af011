#pragma once
// A count field's validator: nothing, or a whole number from bottom to top.
// What QIntValidator would take as a start (a zero, a lone sign, a number
// above the top) is refused, so the keystroke that would make it is not
// taken.

#include <QValidator>

class QIntValidator;

class IntValidate : public QValidator
{
    Q_OBJECT
public:
    // Equal bounds leave the whole int range.
    IntValidate(int bottom, int top, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

private:
    int m_bottom;
    int m_top;
    QIntValidator *m_intValidator;
};
