#pragma once
// The exports of a journal read: the CSV file of a Bulgarian journal's
// records and the sales ledger of receipt texts for the tax authority.
// Both are written as their rows come, in the device's code page without a
// byte-order mark, and put in place only when whole: an empty or failed
// export leaves a file of that name as it was.

#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <functional>

class DeviceCodec;

namespace jrn {

class ExportFile
{
public:
    ExportFile(const QString &path, const DeviceCodec *codec);
    ~ExportFile(); // an export not committed leaves nothing behind

    bool open();
    void write(const QString &text);
    int rows() const { return m_rows; }
    void countRow() { ++m_rows; }
    // In place when it has rows: "Trying to export empty data." without,
    // "Failed to open file %1 for writing." when it could not be made, and
    // "Failed to write file %1." when writing it failed.
    bool commit(QString *error);

private:
    void writePending();

    QSaveFile m_file;
    const DeviceCodec *m_codec;
    bool m_asciiAsItStands = false;
    QString m_pending; // written in the code page a piece at a time
    int m_rows = 0;
    bool m_opened = false;
    bool m_failed = false;
};

// The CSV file of a Bulgarian read: the fifteen titles in the language of
// the user interface, CR LF, the rows as JournalRecord::toCsvLine makes
// them, and one more CR LF.
class JournalCsv
{
public:
    JournalCsv(const QString &path, const DeviceCodec *codec);
    static QStringList header();
    void add(const QString &row);
    int rows() const { return m_file.rows(); }
    bool commit(QString *error);

private:
    ExportFile m_file;
    bool m_started = false;
};

// The sales ledger: receipts are the texts after each "E R C A", their
// lines split at CR LF; a line a receipt with any of the twelve values.
class SalesLedger
{
public:
    // Each receipt's line of twelve TAB-separated values, as it is done.
    explicit SalesLedger(std::function<void(const QString &line)> line);
    static QString header();
    // The journal's text in pieces that may end anywhere; a NUL ends it.
    void take(const QString &text);
    void finish();

private:
    void handleLine(QStringView line);
    void receiptLine(QStringView line);
    void endReceipt();

    std::function<void(const QString &)> m_emit;
    QString m_pending;
    QString m_fields[12];
    bool m_nameNext = false;
    bool m_totalNext = false;
    bool m_ended = false;
};

// The ledger of the first `length` bytes of a journal file (in the device's
// code page) into its file: false with the message in error.
bool exportSalesLedger(const QString &journalPath, qint64 length, const QString &ledgerPath, const DeviceCodec *codec,
                       QString *error);

} // namespace jrn
