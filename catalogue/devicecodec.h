#pragma once
// Code pages of the devices' texts. Every text to or from a device passes
// through one of these explicitly; nothing relies on a process-wide codec.

#include "catalogue/country.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

class CEcrFirmPars;
class DeviceCodec
{
public:
    virtual ~DeviceCodec();
    virtual QByteArray name() const = 0;
    virtual QList<QByteArray> aliases() const;
    virtual int mibEnum() const = 0;
    virtual QString toUnicode(const QByteArray &bytes) const = 0;
    // One byte per UTF-16 unit for the program's own code pages.
    virtual QByteArray fromUnicode(const QString &text) const = 0;
    // Whether a text's bytes may be cut after any '\n' byte and the pieces
    // decoded apart to the same text: true of one byte a character and of
    // UTF-8, which is what a long file is read in pieces by.
    virtual bool lineEndsAreBytes() const { return true; }
};

// Bytes below 0x80 are ASCII; 0x80..0xFF come from a table of 128 code points.
class TableCodec : public DeviceCodec
{
public:
    using Table = std::array<char16_t, 128>;

    QByteArray name() const override { return m_name; }
    QList<QByteArray> aliases() const override { return m_aliases; }
    int mibEnum() const override { return m_mib; }
    QString toUnicode(const QByteArray &bytes) const override;
    QByteArray fromUnicode(const QString &text) const override;

    const Table &table() const { return m_table; }

protected:
    // undefinedChar: what a table position of U+0000 decodes to;
    // unmappedByte: what a character outside the page encodes to.
    TableCodec(const QByteArray &name, const QList<QByteArray> &aliases, int mib, const Table &table,
               char16_t undefinedChar, char unmappedByte);
    virtual char16_t substitute(char16_t unit) const { return unit; }

private:
    QByteArray m_name;
    QList<QByteArray> m_aliases;
    int m_mib;
    Table m_table;
    char16_t m_undefined;
    char m_unmapped;
    std::array<unsigned char, 0x10000> m_reverse; // 0: not in the page
};

// windows-1251 with the Romanian letters.
class MoldovaCodec : public TableCodec
{
public:
    MoldovaCodec();

protected:
    char16_t substitute(char16_t unit) const override;
};

// windows-1251 with the Turkmen letters.
class TurkmenistanCodec : public TableCodec
{
public:
    TurkmenistanCodec();
};

// A variant of ARMSCII-8.
class ArmenianCodec : public TableCodec
{
public:
    ArmenianCodec();
};

// The published KZ-1048 (STRK1048-2002); byte 0x98 is undefined.
class Kz1048Codec : public TableCodec
{
public:
    Kz1048Codec();
};

// Latin-1 with the Georgian letters at 0xD0..0xF0.
class GeorgianCodec : public DeviceCodec
{
public:
    QByteArray name() const override { return "Georgian Codec"; }
    int mibEnum() const override { return 2502; }
    QString toUnicode(const QByteArray &bytes) const override;
    QByteArray fromUnicode(const QString &text) const override;
};

// Shared, never-deleted instances. Our own code pages first (by name or alias),
// then the standard ones of Qt; null when neither knows the name.
const DeviceCodec *deviceCodecByName(const QByteArray &name);
const DeviceCodec *latin1DeviceCodec();

// The fixed code page of a country (Armenia, Georgia, Kazakhstan, Moldova,
// Turkmenistan), null for the countries that use a slot's code-page index.
const DeviceCodec *fixedCountryCodec(Country country);

// The code page of a device: the fixed one of its country (a Turkmen device
// whose firmware name starts with "255" excepted), else the slot's code-page
// index. Null without slots (country -1). selected is the selected slot's row,
// null when none is; codePageIndex is of the selected, else the first slot.
const DeviceCodec *deviceCodecFor(Country country, const CEcrFirmPars *selected, int codePageIndex);
