// What the catalogue check must find: texts looked up by context, from a
// literal, a mark or an array of names, that the catalogue beside lacks
// (the lines marked "lacks"), and those it holds, which pass. Read by the
// check only; never built.
#pragma once
#include <QCoreApplication>
#include <QStringList>

QStringList tagNames()
{
    static const char *const names[] = {"CACHE", "on credit / debit cards"}; // lacks both
    QStringList l;
    for (int n = 0; n < 2; ++n)
        l << QCoreApplication::translate("TagNapDelegate", names[n]);
    return l;
}

QStringList priceTypes()
{
    // An array of the same name further on: its own texts.
    static const char *const names[] = {QT_TRANSLATE_NOOP("TagPriceTypeDelegate", "fixed")};
    return {QCoreApplication::translate("TagPriceTypeDelegate", names[0])};
}

QString texts()
{
    return QCoreApplication::translate("MainWindow", "Close") // held
        + QCoreApplication::translate("MainWindow",
                                      "Not in the "
                                      "catalogue")                 // lacks
        + QCoreApplication::translate("MainWindow", "Two\nlines"); // held
}

const char *const marked = QT_TRANSLATE_NOOP("MainWindow", "Marked, never refreshed"); // lacks
