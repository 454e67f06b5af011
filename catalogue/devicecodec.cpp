#include "catalogue/devicecodec.h"
#include "catalogue/countryprofile.h"
#include "catalogue/countryrules.h"
#include "catalogue/ecrfirmpars.h"

#include <QHash>
#include <QTextCodec>

#include <memory>
#include <vector>

DeviceCodec::~DeviceCodec() = default;

QList<QByteArray> DeviceCodec::aliases() const
{
    return {};
}

TableCodec::TableCodec(const QByteArray &name, const QList<QByteArray> &aliases, int mib, const Table &table,
                       char16_t undefinedChar, char unmappedByte)
    : m_name(name), m_aliases(aliases), m_mib(mib), m_table(table), m_undefined(undefinedChar), m_unmapped(unmappedByte)
{
    m_reverse.fill(0);
    // The first position of a code point wins.
    for (int i = int(m_table.size()) - 1; i >= 0; --i)
        if (m_table[i] != 0)
            m_reverse[m_table[i]] = static_cast<unsigned char>(0x80 + i);
}

QString TableCodec::toUnicode(const QByteArray &bytes) const
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            *out++ = QChar(b);
        } else {
            const char16_t u = m_table[b - 0x80];
            *out++ = QChar(u ? u : m_undefined);
        }
    }
    return text;
}

QByteArray TableCodec::fromUnicode(const QString &text) const
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar ch : text) {
        const char16_t unit = substitute(ch.unicode());
        // ASCII, U+0000 included, stays itself: an end of text must reach the
        // device as 0x00, not as a table position that prints.
        if (unit < 0x80)
            *out++ = static_cast<char>(unit);
        else if (m_reverse[unit])
            *out++ = static_cast<char>(m_reverse[unit]);
        else
            *out++ = m_unmapped;
    }
    return bytes;
}

namespace {

using Table = TableCodec::Table;

// windows-1251, 0x80..0xFF; 0x98 is undefined.
constexpr Table cp1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // F8
};

struct Override
{
    unsigned char byte;
    char16_t unit;
};

template <size_t N> Table withOverrides(const Table &base, const Override (&overrides)[N])
{
    Table t = base;
    for (const Override &o : overrides)
        t[o.byte - 0x80] = o.unit;
    return t;
}

const Override moldova[] = {
    {0x82, 0x015E}, {0x84, 0x00C2}, {0x85, 0x0102}, {0x86, 0x00CE}, {0x87, 0x0162}, {0x92, 0x015F},
    {0x94, 0x00E2}, {0x95, 0x0103}, {0x96, 0x00EE}, {0x97, 0x0163}, {0x98, 0x0000},
};

const Override turkmen[] = {
    {0x80, 0x00C4}, {0x81, 0x0147}, {0x82, 0x00D6}, {0x83, 0x00DC}, {0x84, 0x00C7}, {0x85, 0x00DD},
    {0x8E, 0x017D}, {0x90, 0x00E4}, {0x91, 0x0148}, {0x92, 0x00F6}, {0x93, 0x00FC}, {0x94, 0x00E7},
    {0x95, 0x00FD}, {0x98, 0x0000}, {0x9E, 0x017E}, {0xAA, 0x015E}, {0xBA, 0x015F},
};

const Override kz1048[] = {
    {0x8D, 0x049A}, {0x8E, 0x04BA}, {0x9D, 0x049B}, {0x9E, 0x04BB}, {0xA1, 0x04B0}, {0xA2, 0x04B1},
    {0xA3, 0x04D8}, {0xA5, 0x04E8}, {0xAA, 0x0492}, {0xAF, 0x04AE}, {0xB4, 0x04E9}, {0xBA, 0x0493},
    {0xBC, 0x04D9}, {0xBD, 0x04A2}, {0xBE, 0x04A3}, {0xBF, 0x04AF},
};

Table armenianTable()
{
    Table t{};
    for (int b = 0x80; b <= 0x9F; ++b)
        t[b - 0x80] = char16_t(b);
    const char16_t a0[] = {0x00A0, 0xF0A1, 0x00A7, 0x0589, 0x0000, 0x0000, 0x00BB, 0x00AB, 0x2014,
                           0x0000, 0x055D, 0x0000, 0x2010, 0x058A, 0x2026, 0x055C, 0x055B, 0x055E};
    for (int i = 0; i < int(sizeof(a0) / sizeof(a0[0])); ++i)
        t[0x20 + i] = a0[i];
    for (int k = 0; k <= 37; ++k) {
        t[0xB2 + 2 * k - 0x80] = char16_t(0x0531 + k);
        t[0xB3 + 2 * k - 0x80] = char16_t(0x0561 + k);
    }
    t[0xFE - 0x80] = 0x02BC;
    t[0xFF - 0x80] = 0x0587;
    return t;
}

// A standard code page of Qt behind the same interface. A page of one byte a
// character is read and written through tables taken from the codec itself,
// character by character, at the start: a year's journal goes out through
// them, and the codec's own conversion costs far more than a table look-up.
// What the tables do not hold (characters outside the page) still goes
// through the codec, so the bytes are the codec's in every case.
class QtDeviceCodec : public DeviceCodec
{
public:
    explicit QtDeviceCodec(QTextCodec *codec) : m_codec(codec), m_lineEndsAreBytes(cutsAtLineEnds(codec))
    {
        takeTables();
    }
    QByteArray name() const override { return m_codec->name(); }
    QList<QByteArray> aliases() const override { return m_codec->aliases(); }
    int mibEnum() const override { return m_codec->mibEnum(); }
    QString toUnicode(const QByteArray &bytes) const override
    {
        if (!m_tables)
            return m_codec->toUnicode(bytes);
        QString text(bytes.size(), Qt::Uninitialized);
        QChar *out = text.data();
        for (const char b : bytes)
            *out++ = QChar(m_forward[static_cast<unsigned char>(b)]);
        return text;
    }
    QByteArray fromUnicode(const QString &text) const override
    {
        if (!m_tables)
            return m_codec->fromUnicode(text);
        // One byte a unit, but for what the codec writes.
        QByteArray bytes(text.size(), Qt::Uninitialized);
        qsizetype n = 0;
        const QChar *at = text.constData();
        const QChar *const end = at + text.size();
        const qint16 *const reverse = m_reverse.data(); // held apart: the bytes written may alias a member
        while (at < end) {
            char *out = bytes.data() + n;
            for (qint16 byte; at < end && (byte = reverse[at->unicode()]) >= 0; ++at)
                *out++ = static_cast<char>(byte);
            n = out - bytes.constData();
            const QChar *run = at;
            while (at < end && reverse[at->unicode()] < 0)
                ++at;
            // A lead surrogate is judged by the codec with what follows it.
            if (at < end && at > run && at[-1].isHighSurrogate())
                ++at;
            if (at > run) {
                const QByteArray written = m_codec->fromUnicode(run, int(at - run));
                bytes.resize(n);
                bytes += written;
                n = bytes.size();
                bytes.resize(n + (end - at));
            }
        }
        bytes.resize(n);
        return bytes;
    }
    bool lineEndsAreBytes() const override { return m_lineEndsAreBytes; }

private:
    // UTF-8, or a code page whose every byte is a character of its own,
    // '\n' among them; a code page of several bytes a character or with
    // shifts is read whole.
    static bool cutsAtLineEnds(QTextCodec *codec)
    {
        if (codec->mibEnum() == 106)
            return true;
        QByteArray bytes(256, '\0');
        for (int i = 0; i < 256; ++i)
            bytes[i] = char(i);
        const QString text = codec->toUnicode(bytes);
        return text.size() == 256 && text.at(0x0A) == QChar(0x0A);
    }

    // Tables only for a page whose every byte, alone, reads as the same
    // character it reads as among the others, and whose characters the codec
    // writes back as one byte each.
    void takeTables()
    {
        if (!m_lineEndsAreBytes || m_codec->mibEnum() == 106)
            return;
        std::vector<qint16> reverse(0x10000, -1);
        for (int b = 0; b < 256; ++b) {
            const QString one = m_codec->toUnicode(QByteArray(1, char(b)));
            if (one.size() != 1)
                return;
            m_forward[b] = one.at(0).unicode();
        }
        for (int b = 0; b < 256; ++b) {
            const char16_t unit = m_forward[b];
            if (QChar::isSurrogate(unit) || unit == QChar::ReplacementCharacter)
                continue;
            const QByteArray written = m_codec->fromUnicode(QString(QChar(unit)));
            if (written.size() == 1)
                reverse[unit] = static_cast<unsigned char>(written.at(0));
        }
        m_reverse = std::move(reverse);
        m_tables = true;
    }

    QTextCodec *m_codec;
    bool m_lineEndsAreBytes;
    bool m_tables = false;
    std::array<char16_t, 256> m_forward{};
    std::vector<qint16> m_reverse; // -1: written by the codec
};

class Latin1Codec : public DeviceCodec
{
public:
    QByteArray name() const override { return "ISO-8859-1"; }
    int mibEnum() const override { return 4; }
    QString toUnicode(const QByteArray &bytes) const override { return QString::fromLatin1(bytes); }
    QByteArray fromUnicode(const QString &text) const override { return text.toLatin1(); }
};

QList<const DeviceCodec *> ownCodecs()
{
    static const MoldovaCodec moldovaCodec;
    static const GeorgianCodec georgianCodec;
    static const ArmenianCodec armenianCodec;
    static const TurkmenistanCodec turkmenistanCodec;
    static const Kz1048Codec kz1048Codec;
    return {&moldovaCodec, &georgianCodec, &armenianCodec, &turkmenistanCodec, &kz1048Codec};
}

} // namespace

MoldovaCodec::MoldovaCodec() : TableCodec("CP1250-MD", {}, 2250, withOverrides(cp1251, moldova), 0, ' ') {}

char16_t MoldovaCodec::substitute(char16_t unit) const
{
    // Comma-below letters are written as their cedilla forms.
    switch (unit) {
    case 0x0218: return 0x015E;
    case 0x0219: return 0x015F;
    case 0x021A: return 0x0162;
    case 0x021B: return 0x0163;
    default: return unit;
    }
}

// Shares its number with the Moldovan page; codecs are found by name, not number.
TurkmenistanCodec::TurkmenistanCodec() : TableCodec("CP1251-TM", {}, 2250, withOverrides(cp1251, turkmen), 0, ' ') {}

ArmenianCodec::ArmenianCodec() : TableCodec("ARMSCII-X", {}, 2500, armenianTable(), 0, ' ') {}

Kz1048Codec::Kz1048Codec()
    : TableCodec("KZ-1048", {"STRK1048-2002", "RK1048", "csKZ1048"}, 119, withOverrides(cp1251, kz1048), 0xFFFD, '?')
{
}

QString GeorgianCodec::toUnicode(const QByteArray &bytes) const
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0xD0 && b <= 0xF0 ? char16_t(b + 0x1000) : char16_t(b));
    }
    return text;
}

QByteArray GeorgianCodec::fromUnicode(const QString &text) const
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u >= 0x10D0 && u <= 0x10F0)
            *out++ = static_cast<char>(u - 0x1000);
        else if (u < 0x100)
            *out++ = static_cast<char>(u);
        else
            *out++ = ' ';
    }
    return bytes;
}

const DeviceCodec *latin1DeviceCodec()
{
    static const Latin1Codec codec;
    return &codec;
}

namespace {
// The answer for every name asked, misses included, each found once and then
// only read: a context is made for many a device text. GUI thread only, as
// every caller is (the codecs themselves are read-only and may be shared).
struct CodecCache
{
    QHash<QByteArray, const DeviceCodec *> byName;
    QHash<QTextCodec *, std::shared_ptr<QtDeviceCodec>> wrappers; // one for all the names of a Qt codec
};

CodecCache &codecCache()
{
    static CodecCache cache;
    return cache;
}
} // namespace

const DeviceCodec *deviceCodecByName(const QByteArray &name)
{
    QHash<QByteArray, const DeviceCodec *> &byName = codecCache().byName;
    const auto known = byName.constFind(name);
    if (known != byName.constEnd())
        return known.value();

    const DeviceCodec *found = nullptr;
    for (const DeviceCodec *codec : ownCodecs()) {
        if (codec->name() == name || codec->aliases().contains(name)) {
            found = codec;
            break;
        }
    }
    if (!found) {
        if (QTextCodec *qt = QTextCodec::codecForName(name)) {
            std::shared_ptr<QtDeviceCodec> &wrapper = codecCache().wrappers[qt];
            if (!wrapper)
                wrapper = std::make_shared<QtDeviceCodec>(qt);
            found = wrapper.get();
        }
    }
    byName.insert(name, found);
    return found;
}

const DeviceCodec *fixedCountryCodec(Country country)
{
    const char *name = countryProfile(country).fixedCodec;
    return name ? deviceCodecByName(name) : nullptr;
}

const DeviceCodec *deviceCodecFor(Country country, const CEcrFirmPars *selected, int codePageIndex)
{
    if (countryCode(country) < 0)
        return nullptr;
    const char *slotFirmware = countryProfile(country).slotCodePageFirmware;
    const bool bySlot = slotFirmware && selected && selected->ident.firmver.startsWith(slotFirmware);
    if (!bySlot) {
        if (const DeviceCodec *fixed = fixedCountryCodec(country))
            return fixed;
    }
    const DeviceCodec *codec = deviceCodecByName(codecName(codePageIndex).toLatin1());
    return codec ? codec : latin1DeviceCodec();
}
