#pragma once
// The device's position (communication parameters 70, longitude, and 71,
// latitude), kept as whole ten-thousandths of a degree. The dialog shows
// degrees with four fixed decimals; what it takes back is checked by one rule,
// so "51,1471" is 51.1471 and a box that cannot be read is never written as 0.

#include "settings/settingsexchange.h"

#include <QString>

namespace settings {

constexpr int longitudeParameter = 70;
constexpr int latitudeParameter = 71;
// The longest text the boxes show and take: "-123.4567".
constexpr int geoMaxLength = 9;

// Degrees as the device keeps them into the text shown ("511471" -> "51.1471",
// "-1234567" -> "-123.4567"); false for an answer that is not a whole number.
bool geoDegreesText(const QByteArray &deviceValue, QString *text);
// The rule of the boxes: an optional "-", up to three digits and up to four
// decimals after "." or ","; blanks around are allowed.
QString geoPattern();
// The text into ten-thousandths of a degree; false when the text breaks the rule.
bool geoDeviceValue(const QString &text, qint64 *value);

struct GeoValues
{
    FieldValue longitude;
    FieldValue latitude;
};

// R70, then R71 unless the first was stopped; a failed read leaves "---".
FieldOutcome readGeolocation(DeviceSession &session, GeoValues *values);
// What Set refuses before the port is opened ("" to go on): nothing read or
// typed, or a box that breaks the rule.
QString geoWriteRefusal(const GeoValues &values, const QString &getCaption, QString *field);
// P70, then P71 only after a 0; only the boxes that were read or typed.
FieldOutcome writeGeolocation(DeviceSession &session, const GeoValues &values);

} // namespace settings
