/*
 * Passes an empty field or a number QIntValidator finds acceptable, and turns its Intermediate
 * answer into Invalid, so there is no half-typed state.
 */
#include "journal/ui/intvalidate.h"

#include <QIntValidator>

IntValidate::IntValidate(int bottom, int top, QObject *parent)
    : QValidator(parent), m_bottom(bottom), m_top(top), m_intValidator(new QIntValidator(this))
{
    if (bottom != top)
        m_intValidator->setRange(bottom, top);
}

QValidator::State IntValidate::validate(QString &input, int &pos) const
{
    if (m_intValidator->validate(input, pos) == Acceptable)
        return Acceptable;
    return input.isEmpty() ? Acceptable : Invalid;
}
