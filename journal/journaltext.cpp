/*
 * Turns the device's journal bytes into a file's text, piece by piece as they arrive, through
 * three JournalFormat classes. Pieces can end anywhere, so each class keeps state between calls of
 * take; an object serves one read and must be fed in order. The short and Baltic formats cut the
 * stream into lines with CrLfLines and then choose what to keep, while the extended one passes the
 * text on whole. The mark functions give the translated closing lines of a read that ended early.
 */
#include "journal/journaltext.h"

#include "catalogue/devicecodec.h"
#include "link/sdhelper.h"

#include <QCoreApplication>
#include <QStringList>

namespace jrn {

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");
const QByteArray crlf("\r\n");

// Lines that end in CR LF out of pieces that end anywhere; what follows the
// last CR LF waits for the next piece, and is not a line at the end.
class CrLfLines
{
public:
    // A CR at the end of a piece stays in m_pending, so a split CR LF is still found: "ab\r" hands
    // out nothing, then "\ncd" hands out "ab\r\n" and keeps "cd".
    template <class Each> void take(const QByteArray &bytes, Each each)
    {
        m_pending += bytes;
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = m_pending.indexOf(crlf, from);
            if (at < 0)
                break;
            each(m_pending.mid(from, at + 2 - from));
            from = at + 2;
        }
        m_pending.remove(0, from);
    }
    void clear() { m_pending.clear(); }

private:
    QByteArray m_pending;
};

QByteArray upToNul(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}

class ShortText : public JournalFormat
{
public:
    ShortText(const ShortLayout &layout, TextDecoder decode)
        : m_layout(layout), m_decode(std::move(decode)), m_helper(layout.lineWidth)
    {
        if (layout.dashesBefore > 0)
            m_dashes = QByteArray(layout.dashesBefore, '-') + '\n';
    }
    QByteArray leading() const override { return utf8Mark; }
    QByteArray text(const QString &text) const override { return text.toUtf8(); }

    QByteArray take(const QByteArray &bytes) override
    {
        QByteArray rest = bytes;
        if (!m_dashes.isEmpty()) {
            // The dashes may begin in a piece already written: everything
            // before them goes, that piece's lines too.
            const QByteArray seen = m_carry + bytes;
            const qsizetype at = seen.indexOf(m_dashes);
            if (at >= 0) {
                // Until the run is found, lines are written as usual, so a journal without it
                // keeps them. restart reports that the output given so far is void, and m_lines
                // drops its half line for the same reason.
                restart = true;
                m_lines.clear();
                rest = seen.mid(at + m_dashes.size());
                m_dashes.clear();
                m_carry.clear();
            } else {
                // Taken from seen, not bytes, so a run spread over several small pieces still
                // joins up. One byte less than the pattern is enough, since a full one would have
                // been found: 5 bytes for 5 dashes and the line feed.
                m_carry = seen.right(m_dashes.size() - 1);
            }
        }
        QByteArray out;
        m_lines.take(rest, [&](const QByteArray &line) { out += kept(line); });
        return out;
    }

private:
    // True only if the marker's first occurrence is at position; an earlier one makes the test
    // fail.
    bool at(const QString &line, const QString &marker, int position) const { return line.indexOf(marker) == position; }
    QByteArray kept(const QByteArray &bytes)
    {
        QString line = m_decode(upToNul(bytes));
        if (at(line, QStringLiteral("D\t"), 1)) {
            if (!m_layout.documentHeaders)
                return QByteArray();
            line.remove(0, 3);
            m_helper.formatDocHeader(line);
            return line.toUtf8();
        }
        // The CR LF stays on the line. With the default layout "001N 12Milk" has "N " at 3 and
        // leaves "Milk"; with Romania's, "1N\tMilk" has "N\t" at 1 and leaves the same.
        if (at(line, m_layout.textMarker, m_layout.markerAt) || at(line, m_layout.totalMarker, m_layout.markerAt))
            return line.mid(m_layout.cut).toUtf8();
        if (at(line, m_layout.blockMarker, m_layout.markerAt)) {
            line.remove(0, m_layout.cut);
            m_helper.formatOutputLine(line);
            return line.toUtf8();
        }
        return QByteArray();
    }

    ShortLayout m_layout;
    TextDecoder m_decode;
    CSdHelper m_helper;
    CrLfLines m_lines;
    QByteArray m_dashes; // still looked for
    QByteArray m_carry;  // the last bytes, where the dashes may begin
};

class ExtendedText : public JournalFormat
{
public:
    ExtendedText(TextDecoder decode, const QStringList &markers, const QString &rangeName)
        : m_decode(std::move(decode)), m_rangeName(rangeName)
    {
        for (const QString &m : markers)
            m_markers << m.toLatin1();
    }
    QByteArray leading() const override { return utf8Mark; }
    QByteArray text(const QString &text) const override { return text.toUtf8(); }
    QByteArray take(const QByteArray &bytes) override
    {
        // The search runs on the raw bytes and ends for good at the first marker. The one byte
        // carried over joins a two-byte marker split between pieces.
        if (!m_structured) {
            const QByteArray seen = m_last + bytes;
            for (const QByteArray &m : m_markers)
                m_structured = m_structured || seen.contains(m);
            m_last = bytes.right(1);
        }
        return m_decode(bytes).toUtf8();
    }
    // Final only once the whole journal has gone through take, since a later piece may still bring
    // a marker.
    QByteArray header() const override
    {
        if (m_structured)
            return QByteArray();
        return "===ERRORS_IN_DATA_FORMAT_STRUCTURE_FOR_" + m_rangeName.toUtf8() + "===\n";
    }

private:
    TextDecoder m_decode;
    QString m_rangeName;
    QList<QByteArray> m_markers;
    QByteArray m_last;
    bool m_structured = false;
};

class BalticText : public JournalFormat
{
public:
    explicit BalticText(const DeviceCodec *codec) : m_codec(codec ? codec : latin1DeviceCodec()) {}
    QByteArray text(const QString &text) const override { return m_codec->fromUnicode(text); }
    QByteArray take(const QByteArray &bytes) override
    {
        QByteArray out;
        m_lines.take(bytes, [&](const QByteArray &line) {
            // The first document line only switches writing on. A later one with its first TAB at
            // 2 is written like any other line: "1N\tPiens" gives "Piens".
            if (!m_writing) {
                m_writing = line.indexOf("D\t") == 1;
                return;
            }
            if (line.indexOf('\t') == 2)
                out += line.mid(3);
        });
        return out;
    }

private:
    const DeviceCodec *m_codec;
    CrLfLines m_lines;
    bool m_writing = false;
};

QString mark(const char *text)
{
    return QStringLiteral("\n\n") + QCoreApplication::translate("EjtReadDialog2", text) + QStringLiteral("!!!\n");
}

} // namespace

ShortLayout shortLayoutRomania()
{
    ShortLayout l;
    l.textMarker = QStringLiteral("N\t");
    l.totalMarker = QStringLiteral("T\t");
    l.blockMarker = QStringLiteral("B\t");
    l.markerAt = 1;
    l.cut = 3;
    l.documentHeaders = false;
    return l;
}

std::unique_ptr<JournalFormat> shortText(const ShortLayout &layout, TextDecoder decode)
{
    return std::make_unique<ShortText>(layout, std::move(decode));
}

std::unique_ptr<JournalFormat> extendedText(TextDecoder decode, const QStringList &markers, const QString &rangeName)
{
    return std::make_unique<ExtendedText>(std::move(decode), markers, rangeName);
}

std::unique_ptr<JournalFormat> balticText(const DeviceCodec *codec)
{
    return std::make_unique<BalticText>(codec);
}

QString stoppedMark()
{
    return mark(QT_TRANSLATE_NOOP("EjtReadDialog2", "Reading EJT from device stopped."));
}

QString failedMark()
{
    return mark(QT_TRANSLATE_NOOP("EjtReadDialog2", "Reading EJT from device failed."));
}

namespace {
// One literal for cutShortText and cutShortMark, so both look up the same translation. The macro
// only marks it for extraction and translates nothing.
const char *const cutShort =
    QT_TRANSLATE_NOOP("EjtReadDialog2", "The journal came without its end line and may be incomplete.");
} // namespace

QString cutShortText()
{
    return QCoreApplication::translate("EjtReadDialog2", cutShort);
}

QString cutShortMark()
{
    return mark(cutShort);
}

} // namespace jrn
