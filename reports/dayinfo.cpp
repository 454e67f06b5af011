/*
 * Asks the device for the day's figures and splits its comma-separated answer into text fields.
 * The setup step settles how many payments there are and what they are called. The read needs that
 * count too, because nothing but the count tells where the payment sums end and the last Z record
 * begins. Parsing fills the result from front to back, so a short answer still gives the fields
 * before the break.
 */
#include "reports/dayinfo.h"

#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"
#include "link/answerfields.h"
#include "link/devicesession.h"
#include "reports/reportrun.h"
#include "tables/paymentcodecs.h"
#include "tables/taxcodecs.h"

#include <QCoreApplication>

namespace rep {

namespace {

// Cuts the field at its first NUL: "12", NUL, "9" gives "12". A field without one is kept whole.
QString latin1UpToNul(const QByteArray &bytes)
{
    const int nul = int(bytes.indexOf('\0'));
    return QString::fromLatin1(nul < 0 ? bytes : bytes.left(nul));
}

bool twoDigits(const QByteArray &text, int at, int *value)
{
    bool ok = false;
    *value = text.mid(at, 2).toInt(&ok);
    return ok;
}

} // namespace

DayInfoSetup readDayInfoSetup(DeviceSession &session, const ReportDevice &device)
{
    DayInfoSetup out;
    if (!device.model) {
        out.result = ResultApplication;
        return out;
    }
    tbl::RowCodecs codecs;
    codecs.setContextSource([device] { return device; });
    codecs.setFindingsSink([&out](const DeviceFindings &found) { out.learned.merge(found); });
    // Only a row that does not know its payment count yet asks the device.
    CEcrLimits limits = device.model->limits;
    if (limits.paymscnt < 1)
        out.result = tbl::readTableSizes(codecs, session, &limits);
    // A failed size read does not end the setup: the count held in limits is still clamped to
    // 0..50 and its names are read, while the failure stays in result.
    out.paymentCount = qBound(0, limits.paymscnt, maxDayInfoPayments);
    for (int i = 0; i < out.paymentCount; ++i)
        out.paymentNames << tbl::readPaymentName(codecs, session, i);
    return out;
}

QString dayInfoPaymentLabel(int payment, const QString &name)
{
    if (name.isEmpty())
        return QCoreApplication::translate("DayInfoDialog", "Sum Payment") + QLatin1Char(' ')
            + QString::number(payment + 1);
    return QCoreApplication::translate("DayInfoDialog", "Sum") + QLatin1Char(' ') + name;
}

DayInfo parseDayInfoAnswer(QByteArray answer, int paymentCount)
{
    DayInfo info;
    QByteArray field;
    auto next = [&answer, &field]() { return takeField(answer, ',', field, true); };
    for (int i = 0; i < paymentCount; ++i) {
        if (!next())
            return info;
        info.payments << latin1UpToNul(field);
    }
    if (!next())
        return info;
    info.lastZRecord = latin1UpToNul(field);
    if (!next())
        return info;
    info.nextDocument = latin1UpToNul(field);
    // Without a "," here the rest of the answer is the invoice number, and the date stays invalid.
    if (!next()) {
        info.nextInvoice = latin1UpToNul(printablePrefix(answer));
        return info;
    }
    info.nextInvoice = latin1UpToNul(field);
    const QByteArray date = next() ? field : printablePrefix(answer);
    int day = 0, month = 0, year = 0;
    if (date.size() < 6 || !twoDigits(date, 0, &day) || !twoDigits(date, 2, &month) || !twoDigits(date, 4, &year))
        return info;
    // "150325" gives 15 March 2025. Digits that name no real day, such as "310225", give an
    // invalid QDate.
    info.serviceDate = QDate(2000 + year, month, day);
    return info;
}

DayInfoRead readDayInfo(DeviceSession &session, int paymentCount)
{
    DayInfoRead out;
    const DeviceOutcome got = session.run(dayInfoRequest());
    out.result = got.result;
    if (got.answered()) {
        out.parsed = true;
        out.info = parseDayInfoAnswer(got.answer, paymentCount);
    }
    return out;
}

} // namespace rep
