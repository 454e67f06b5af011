#pragma once
// The client QR code the device prints on its receipts: whether it prints
// (the first character of system parameter 5), the ordered list of receipt
// fields it holds (command 85) and the comment lines before and after them
// (text parameters 607 and 608, the fields "CLB" and "CLE").

#include "catalogue/devicecontext.h"
#include "settings/settingsexchange.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class DeviceSession;
struct DeviceOutcome;

namespace qr {

extern const QString commentBegin; // "CLB", always the first field
extern const QString commentEnd;   // "CLE", always the last

constexpr int flagParameter = 5;
constexpr int beginParameter = 607;
constexpr int endParameter = 608;

// The combo's entries: code + " - " + the translated description, ordered
// by code.
QStringList catalogueEntries();
// The code of an entry (before its first " - ", or all of it) and its
// description (after it, or "").
QString codeOfEntry(const QString &entry);
QString descriptionOfEntry(const QString &entry);

// The field list. Its edits keep it sound: no code twice, "CLB" first and
// "CLE" last when they stand in it.
class FieldList
{
public:
    const QStringList &codes() const { return m_codes; }
    int size() const { return m_codes.size(); }
    int indexOf(const QString &code) const { return m_codes.indexOf(code); }
    void clear() { m_codes.clear(); }

    // Adds the code: "CLB" first, "CLE" last, any other after `selectedRow`
    // (none: at the end), never after a trailing "CLE". The row it took; -1
    // for an empty code or one already there (*existing its row).
    int add(const QString &code, int selectedRow, int *existing = nullptr);
    // The row's field replaced by the code: "" when done, otherwise the text
    // that says why not (a code already there also gives its row).
    QString apply(int row, const QString &code, int *existing = nullptr);
    void remove(int row);

    // An answer to 85 "R": its codes, comma-separated, each through add, a
    // repeated one choosing the row the next are placed after.
    void setFromAnswer(const QByteArray &answer);
    // 85 "P" and ",code" for each field.
    QByteArray writeData() const;

private:
    QStringList m_codes;
};

// What the dialog shows and may write: each part only once it was read or
// edited, so a failed read never writes an empty template.
struct Template
{
    bool printed = false;
    bool printedKnown = false;
    FieldList fields;
    bool fieldsKnown = false;
    settings::FieldValue begin;
    settings::FieldValue end;
};

// The QR flag of parameter 5's value: at least three characters, "1" first.
bool printedOf(const QByteArray &value);

// Get: 150 "R5", 85 "R", 149 "R607", 149 "R608", ending at the first
// failure; only 0 counts. unsupported: 85 was refused as a command the
// device does not have. The outcome's text is "" after success.
DeviceOutcome read(DeviceSession &session, Template *t, bool *unsupported);
// Why Set sends nothing ("" to go on): nothing was read or typed, or a
// comment line longer than its command carries.
QString writeRefusal(const DeviceContext &device, const Template &t, const QString &getCaption);
// Set: 150 "R5" and "P5," with the first character changed, 85 "P...",
// 149 "P607,..." and "P608,...", each only for what was read or typed.
DeviceOutcome write(DeviceSession &session, const Template &t);

} // namespace qr
