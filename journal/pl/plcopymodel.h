#pragma once
// What the Polish journal viewer knows of a reports folder: the card
// catalogue (cash registers, each with its SD cards) and the journal copies
// (one daily-report period each, with its documents and their printed
// lines). The two readers fill it; the search, the reports and the window
// read it. Widget-free.

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One SD card of a cash register, as the catalogue lists it: twelve texts.
struct EjtCardRecordPL
{
    QString ecrId;         // unique number of the cash register
    QString vatNumber;     // the owner's NIP
    QString firstReportNo; // decimal digits
    QString lastReportNo;
    QString reportCount;
    QString firstDate; // "dd.MM.yyyy"
    QString lastDate;
    QString turnover; // shown as stored
    QString cardNo;
    QString cid;
    QString status;
    QString copyFolder; // where the card's copies lie, below the reports folder

    void clear() { *this = EjtCardRecordPL(); }
};

// A cash register and its cards, in catalogue order.
struct EjtEcrEntryPL
{
    QString ecrId;
    QList<EjtCardRecordPL> cards;

    void clear() { *this = EjtEcrEntryPL(); }
};

struct EjtLinePL
{
    QString text;
    bool marked = false; // the item search found it

    void clear() { *this = EjtLinePL(); }
};

class DeviceCodec;

// The printed lines of a document as its copy file holds them: their bytes
// in the device's code page one after the other, decoded when asked for, so
// that a folder of copies takes about the room of its files. The documents
// of one copy share one piece of bytes and one list of line ends.
class PlLines
{
public:
    class const_iterator
    {
    public:
        const_iterator(const PlLines *lines, qsizetype i) : m_lines(lines), m_i(i) {}
        EjtLinePL operator*() const { return m_lines->at(m_i); }
        const_iterator &operator++()
        {
            ++m_i;
            return *this;
        }
        bool operator!=(const const_iterator &o) const { return m_i != o.m_i; }

    private:
        const PlLines *m_lines;
        qsizetype m_i;
    };

    PlLines() = default;
    // count lines of bytes, in codec's code page (Latin-1 without one): the
    // first from start up to ends[first], each next one up to the next end.
    PlLines(const DeviceCodec *codec, const QByteArray &bytes, const QList<quint32> &ends, qsizetype first,
            qsizetype count, quint32 start)
        : m_codec(codec), m_bytes(bytes), m_ends(ends), m_first(first), m_count(count), m_start(start)
    {
    }

    qsizetype size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    // A line's text up to its first NUL byte.
    QString text(qsizetype i) const;
    // Its bytes in the device's code page, up to the first NUL.
    QByteArrayView bytes(qsizetype i) const;
    bool marked(qsizetype i) const { return i < m_marks.size() && m_marks.at(i); }
    void setMarked(qsizetype i, bool on);
    bool hasMarks() const { return !m_marks.isEmpty(); }
    void clearMarks() { m_marks.clear(); }
    EjtLinePL at(qsizetype i) const { return EjtLinePL{text(i), marked(i)}; }
    QList<EjtLinePL> toList() const;
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }
    void clear() { *this = PlLines(); }

private:
    const DeviceCodec *m_codec = nullptr;
    QByteArray m_bytes;
    QList<quint32> m_ends; // where each line ends in m_bytes
    qsizetype m_first = 0; // this document's first line in m_ends
    qsizetype m_count = 0;
    quint32 m_start = 0; // where its first line begins
    QList<bool> m_marks; // empty until a line is marked
};

// Bits of EjtDocumentPL::kindFlags.
namespace EjtKind {
constexpr int fiscal = 0x40; // a fiscal document
constexpr int table = 0x10;  // with a tax-rate table
constexpr int kindMask = 0x0F;
// The kinds the viewer tells apart.
constexpr int receipt = 1;
constexpr int changeReport = 2;
constexpr int dailyReport = 3;
constexpr int cmosReset = 5;
constexpr int currencyChange = 8;

inline int of(int flags)
{
    return flags & kindMask;
}
inline bool isDailyReport(int flags)
{
    return of(flags) == dailyReport && (flags & fiscal);
}
inline bool isRateTable(int flags)
{
    return of(flags) == changeReport && (flags & table);
}
} // namespace EjtKind

struct EjtDocumentPL
{
    int kindFlags = -1;
    int number = -1;
    QDateTime dateTime; // the device's wall clock
    PlLines lines;      // in printed order

    // The date stays, as the device's documents keep theirs.
    void clear()
    {
        kindFlags = -1;
        number = -1;
        lines.clear();
    }
};

// One copy file: the documents of one daily-report period.
struct EjtCopyPL
{
    int reportNo = -1;
    QDateTime reportDate; // of the daily report
    QList<EjtDocumentPL> documents;
    QString note;
    bool sha1Ok = false; // the copy passed its SHA-1 check
    // What of the file was not read (a document not whole, a value that is
    // no number), one line each for the window to name.
    QStringList unread;

    void clear()
    {
        reportNo = -1;
        documents.clear();
        note.clear();
        sha1Ok = false;
        unread.clear();
    }
};

// One matched sale line of the excise listing.
struct EjtSearchItemPL
{
    int documentNumber = -1;
    QString itemName;
    QString label; // report, receipt, date and item name
    double quantity = 0;
    double price = 0;
    QString taxLetter;
    QString rate = QStringLiteral("0"); // "A 23", "A SP.ZW."
    QString currency;

    void clear() { *this = EjtSearchItemPL(); }
};

// The marker of tax-exempt sales on Polish printouts.
inline const QString &exemptSaleMarkerPL()
{
    static const QString marker = QStringLiteral("SP.ZW.");
    return marker;
}
