/*
 * Converts a position between the device's whole ten-thousandths and the text of two boxes, and
 * reads and writes both parameters, longitude first. One expression serves as the boxes' pattern
 * and as the parser, so what a box accepts can also be converted. Writing checks every known box
 * before the first request goes out, then stops at the first one that fails.
 */
#include "settings/geolocation.h"

#include "link/commands.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

namespace settings {

namespace {

constexpr const char *context = "GeoLocationDialog";
// The dialog's own context, where the program looks its texts up.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(GeoLocationDialog)
};

QString caption(int parameter)
{
    return parameter == longitudeParameter ? Texts::tr("Longitude") : Texts::tr("Latitude");
}

const QRegularExpression &geoExpression()
{
    static const QRegularExpression re(QStringLiteral("^\\s*(-?)(\\d{1,3})(?:[.,](\\d{0,4}))?\\s*$"));
    return re;
}

void readOne(DeviceSession &session, FieldOutcome &o, int parameter, FieldValue *field)
{
    // Marked as not read first, so any failure below leaves no value from an earlier read
    // standing.
    field->setNotRead();
    session.run(DeviceRequest(cmd::CommParameters, readRequest(parameter)), o);
    QByteArray value;
    QString text;
    if (o.answered() && parameterValue(o.answer, &value) && geoDegreesText(value, &text))
        field->setRead(text);
}

struct GeoBox
{
    // Holds a reference into the GeoValues it was made from, which must outlive it.
    int parameter;
    const FieldValue &value;
};

// Longitude first: the order of the reads and the writes.
std::array<GeoBox, 2> geoBoxes(const GeoValues &values)
{
    return {{{longitudeParameter, values.longitude}, {latitudeParameter, values.latitude}}};
}

} // namespace

bool geoDegreesText(const QByteArray &deviceValue, QString *text)
{
    bool ok = false;
    // The sign is put on apart from the digits, because a whole part of 0 would lose it: "-5"
    // becomes "-0.0005". The magnitude is taken by way of v + 1, as the smallest qint64 has no
    // positive counterpart.
    const qint64 v = deviceValue.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    // Whole numbers all the way: no rounding can move the fourth decimal.
    const quint64 magnitude = v < 0 ? quint64(-(v + 1)) + 1 : quint64(v);
    *text = (v < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 10000) + QLatin1Char('.')
        + QString::number(magnitude % 10000).rightJustified(4, QLatin1Char('0'));
    return true;
}

QString geoPattern()
{
    return geoExpression().pattern();
}

bool geoDeviceValue(const QString &text, qint64 *value)
{
    const QRegularExpressionMatch m = geoExpression().match(text);
    if (!m.hasMatch())
        return false;
    const qint64 whole = m.captured(2).toLongLong();
    // Padded on the right, as these are decimals: "51,5" gives 51 * 10000 + 5000 = 515000, and no
    // decimals give 0.
    const qint64 fraction = m.captured(3).leftJustified(4, QLatin1Char('0')).toLongLong();
    // The minus is applied to the sum, so "-0.5" becomes -5000 although its whole part is 0.
    const qint64 v = whole * 10000 + fraction;
    *value = m.captured(1).isEmpty() ? v : -v;
    return true;
}

FieldOutcome readGeolocation(DeviceSession &session, GeoValues *values)
{
    FieldOutcome o;
    readOne(session, o, longitudeParameter, &values->longitude);
    finish(o, caption(longitudeParameter));
    if (o.result == ResultUserBreak)
        return o;
    // Kept aside because the second read reuses the same outcome.
    const FieldOutcome first = o;
    readOne(session, o, latitudeParameter, &values->latitude);
    finish(o, caption(latitudeParameter));
    // A failed longitude is not hidden behind a good latitude.
    if (o.answered() && !first.answered()) {
        // The count taken after both reads goes with the longitude's failure.
        const int sent = o.sent;
        o = first;
        o.sent = sent;
    }
    return o;
}

QString geoWriteRefusal(const GeoValues &values, const QString &getCaption, QString *field)
{
    field->clear();
    // One known box is enough to go on; an unknown one is passed over here and in the write.
    if (!values.longitude.known && !values.latitude.known)
        return readFirstText(context, getCaption);
    for (const auto &b : geoBoxes(values)) {
        qint64 v = 0;
        if (b.value.known && !geoDeviceValue(b.value.text, &v)) {
            *field = caption(b.parameter);
            return Texts::tr("%1: enter degrees with up to four decimals, for example %2.")
                .arg(*field, b.parameter == longitudeParameter ? QStringLiteral("71.4357") : QStringLiteral("51.1471"));
        }
    }
    return QString();
}

FieldOutcome writeGeolocation(DeviceSession &session, const GeoValues &values)
{
    FieldOutcome o;
    QString field;
    // A bad latitude must be found before the longitude is sent, or the device would be left with
    // half a new position.
    const QString refusal = geoWriteRefusal(values, QString(), &field);
    if (!refusal.isEmpty()) {
        refuse(o, ResultInput, field, refusal);
        return o;
    }
    QString failed;
    for (const auto &b : geoBoxes(values)) {
        if (!b.value.known)
            continue;
        qint64 v = 0;
        // The return value needs no test, as the refusal above has already parsed this text.
        geoDeviceValue(b.value.text, &v);
        if (session.run(DeviceRequest(cmd::CommParameters, writeRequest(b.parameter, QByteArray::number(v))), o) != 0) {
            failed = caption(b.parameter);
            break;
        }
    }
    finish(o, failed);
    return o;
}

} // namespace settings
