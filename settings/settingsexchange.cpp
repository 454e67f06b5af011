/*
 * Builds the numbered parameter requests, takes values out of answers and words the outcome of an
 * action. An action runs its requests, then calls finish for the last result, or calls refuse when
 * it stops before sending. The size helpers work from the same request builder, so the limit shown
 * to the user matches what is sent.
 */
#include "settings/settingsexchange.h"

#include "link/answerfields.h"

#include <QCoreApplication>

namespace settings {

const QString notReadText = QStringLiteral("---");

QByteArray readRequest(int number)
{
    return 'R' + QByteArray::number(number);
}

QByteArray writeRequest(int number, const QByteArray &value)
{
    return 'P' + QByteArray::number(number) + ',' + value;
}

// Only the first comma separates, so a value may hold commas itself. *value is not touched when
// the function returns false.
bool parameterValue(const QByteArray &answer, QByteArray *value)
{
    QByteArray rest = answer;
    QByteArray number;
    if (!takeField(rest, ',', number, true))
        return false;
    *value = printablePrefix(rest);
    return true;
}

// Success clears the field, so the text stands alone; a failure of "URL" gives "URL: " and the
// trimmed result text. It reads result and statusBytes, so it must follow the request.
void finish(FieldOutcome &outcome, const QString &field)
{
    outcome.field = outcome.result == 0 ? QString() : field;
    const QString text = resultText(outcome.result, outcome.statusBytes);
    outcome.text = outcome.field.isEmpty() ? text : outcome.field + QStringLiteral(": ") + text.trimmed();
}

// The text is stored as given, without the field in front, so finish must not be called
// afterwards: it would replace the text.
void refuse(FieldOutcome &outcome, quint16 result, const QString &field, const QString &text)
{
    outcome.result = result;
    outcome.field = field;
    outcome.text = text;
}

// These texts are looked up in the context of the dialog that asks for them,
// so they stand in the catalogues under each of those contexts.
[[maybe_unused]] const char *const contextTexts[] = {
    QT_TRANSLATE_NOOP("GprsSettingsDialog", "Get"),
    QT_TRANSLATE_NOOP("GprsSettingsDialog", "Please, read first"),
    QT_TRANSLATE_NOOP("GprsSettingsDialog", "button"),
    QT_TRANSLATE_NOOP("GprsSettingsDialog", "%1: the value is too long for one command (at most %2 bytes)"),
    QT_TRANSLATE_NOOP("GeoLocationDialog", "Get"),
    QT_TRANSLATE_NOOP("GeoLocationDialog", "Please, read first"),
    QT_TRANSLATE_NOOP("GeoLocationDialog", "button"),
    QT_TRANSLATE_NOOP("BarcodeScannerSettingsDialog", "Get"),
    QT_TRANSLATE_NOOP("BarcodeScannerSettingsDialog", "Please, read first"),
    QT_TRANSLATE_NOOP("BarcodeScannerSettingsDialog", "button"),
    QT_TRANSLATE_NOOP("DialogTextFields", "Get"),
    QT_TRANSLATE_NOOP("DialogTextFields", "Please, read first"),
    QT_TRANSLATE_NOOP("DialogTextFields", "button"),
    QT_TRANSLATE_NOOP("DialogTextFields", "%1: the value is too long for one command (at most %2 bytes)"),
    QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Get"),
    QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "Please, read first"),
    QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "button"),
    QT_TRANSLATE_NOOP("SpecialQrCodeDialog", "%1: the value is too long for one command (at most %2 bytes)"),
};

// The context is a variable here, so the translation tools cannot collect these strings from the
// calls. A dialog that starts using this function needs its own entries in contextTexts, or its
// texts stay untranslated.
QString readFirstText(const char *context, const QString &getCaption)
{
    const QString button = getCaption.isEmpty() ? QCoreApplication::translate(context, "Get") : getCaption;
    return QCoreApplication::translate(context, "Please, read first") + QStringLiteral(": ")
        + QCoreApplication::translate(context, "button") + QStringLiteral(" '") + button + QStringLiteral("'.");
}

// Measures a request with an empty value: "P48," takes 4 bytes and "P607," takes 5, so the room
// shrinks with longer numbers.
int valueRoom(int number)
{
    return maxCommandData - int(writeRequest(number, QByteArray()).size());
}

QString tooLongText(const char *context, const QString &field, int room)
{
    return QCoreApplication::translate(context, "%1: the value is too long for one command (at most %2 bytes)")
        .arg(field)
        .arg(room);
}

} // namespace settings
