/*
 * Builds the display labels and route entries that are kept beside the document's rows, and
 * compares device records. The payment and numbered labels share one "number - text" shape.
 */
#include "document/document.h"

#include "document/doccolumns.h"

#include <QCoreApplication>

namespace doc {

// Lists the fields by hand, so one added to the struct must be added here or a change in it goes
// unnoticed.
bool DeviceRecord::operator==(const DeviceRecord &o) const
{
    return devnum == o.devnum && fiscnum == o.fiscnum && bulstat == o.bulstat && firmver == o.firmver
        && firmdate == o.firmdate && firmtime == o.firmtime && checksum == o.checksum && device == o.device
        && country == o.country && prnline == o.prnline && cmtline == o.cmtline && namelen == o.namelen
        && paymslen == o.paymslen && deptscnt == o.deptscnt && artcscnt == o.artcscnt && operscnt == o.operscnt
        && taxescnt == o.taxescnt && paymscnt == o.paymscnt && fuelscnt == o.fuelscnt && grlogo_w == o.grlogo_w
        && grlogo_h == o.grlogo_h;
}

QString byChoicePaymentLabel()
{
    return QStringLiteral("0 - ") + QCoreApplication::translate("MainWindow", "BY CHOICE");
}

QString numberedLabel(const QString &number, const QString &name)
{
    return QStringLiteral("%1 - %2").arg(number, name);
}

QStringList paymentLabelsFor(const DocRows &payments)
{
    QStringList l{byChoicePaymentLabel()};
    // The stored number counts from zero: 0 with the name CASH becomes "1 - CASH", as 0 is taken
    // by the entry above.
    for (const DocRow &r : payments)
        l.append(numberedLabel(QString::number(cell(r, PaymentCol::Number).toInt() + 1), cell(r, PaymentCol::Name)));
    return l;
}

RouteEntry routeEntryFor(const DocRow &row)
{
    RouteEntry e;
    e.number = cell(row, RouteCol::Number).toInt();
    // Empty cells are skipped, so a station's place in the list can differ from its column.
    for (int c = RouteCol::FirstStation; c <= RouteCol::LastStation; ++c)
        if (!cell(row, c).isEmpty())
            e.stations.append(cell(row, c));
    return e;
}

} // namespace doc
