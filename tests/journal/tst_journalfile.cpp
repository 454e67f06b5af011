// A streamed journal into its file through the real link from our device:
// the file's bytes as the journal's, its SHA-1 fed as it was written, no
// file for a journal that did not come or could not be written; the digest
// of known files and the digest file.

#include "journal/filelines.h"
#include "journal/journalfile.h"
#include "journal/journalnames.h"
#include "testsupport/fetchcountry.h"

#include "catalogue/devicecodec.h"
#include "emulator/replies.h"
#include "journal/journalrequests.h"
#include "link/commands.h"
#include "link/devicesession.h"
#include "link/resultcodes.h"
#include "testsupport/devicecontexts.h"
#include "testsupport/devicefixture.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace jrn;

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
}

// The device streams `items` in `mode` to a journal request whose sink is the file.
struct StreamRig
{
    bool start(int mode, const QList<QByteArray> &items)
    {
        if (!fixture.start())
            return false;
        fixture.port.device.setStream(cmd::Journal, mode, items, answered("P"));
        return true;
    }
    DeviceOutcome read(JournalFile &file, int mode)
    {
        DeviceRequest request = receiptJournalRequest(QDate(2024, 3, 1), QDate(2024, 3, 2));
        request.streamMode = mode;
        request.sink = file.sink();
        DeviceSession session(DeviceFixture::onPort(deviceContext(Country::Bulgaria)));
        return session.exchange({request});
    }
    DeviceFixture fixture;
};

const QByteArray bom("\xEF\xBB\xBF");

} // namespace

class TestJournalFile : public QObject
{
    Q_OBJECT

private slots:
    void streamedJournalByteExact_data();
    void streamedJournalByteExact();
    void noJournalNoFile();
    void failedWriteReported();
    void sha1OfKnownFiles_data();
    void sha1OfKnownFiles();
    void digestFile();
    void fileNames_data();
    void fileNames();
    void linesOfAFileInPieces();
};

void TestJournalFile::streamedJournalByteExact_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<QByteArray>>("items");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QByteArray>("expected");
    const QList<QByteArray> lines = {"D\tDOC 1\r\n", "N   \xC0\xE1\xE2 1.00\r\n", "T   TOTAL\r\n"};
    QTest::newRow("text lines into UTF-8")
        << 1 << lines << true
        << bom + "D\tDOC 1\r\n" + QString::fromUtf8("N   \u0410\u0431\u0432 1.00\r\n").toUtf8() + "T   TOTAL\r\n";
    QTest::newRow("text lines as they came") << 1 << lines << false << lines.join();
    const QList<QByteArray> records = {"=== Begin Data ===\r\n", "1;SALE;2.50\r\n", "=== End Data ===\r\n"};
    QTest::newRow("records") << 2 << records << true << bom + records.join();
}

// The file holds the journal, and none of the stream's start byte, end line
// or closing frame; the digest of the file was fed while it was written.
void TestJournalFile::streamedJournalByteExact()
{
    QFETCH(int, mode);
    QFETCH(QList<QByteArray>, items);
    QFETCH(bool, utf8);
    QFETCH(QByteArray, expected);
    StreamRig rig;
    QVERIFY(rig.start(mode, items));
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.txt");
    JournalFile file(path, mode);
    if (utf8)
        file.asUtf8Text(deviceCodecByName("windows-1251"));
    QCOMPARE(rig.read(file, mode).result, quint16(ResultOk));
    QCOMPARE(file.finish(), quint16(ResultOk));
    QCOMPARE(contents(path), expected);
    QByteArray digest;
    QString error;
    QVERIFY(CSha1::fileSha1Hex(path, digest, error));
    QCOMPARE(file.sha1Hex(), digest);
    QCOMPARE(file.sha1Hex(), QCryptographicHash::hash(expected, QCryptographicHash::Sha1).toHex().toUpper());
}

// A journal without a line makes no file; a read the user gives up takes
// its file away; a file the read never opened stays as it was.
void TestJournalFile::noJournalNoFile()
{
    QTemporaryDir dir;
    {
        StreamRig rig;
        QVERIFY(rig.start(1, {}));
        JournalFile file(dir.filePath("empty.txt"), 1);
        file.asUtf8Text(nullptr);
        QCOMPARE(rig.read(file, 1).result, quint16(ResultOk));
        QCOMPARE(file.finish(), quint16(ResultEmpty));
        QVERIFY(!QFile::exists(dir.filePath("empty.txt")));
    }
    {
        StreamRig rig;
        QVERIFY(rig.start(1, {"N   A\r\n"}));
        JournalFile file(dir.filePath("stopped.txt"), 1);
        rig.read(file, 1);
        QVERIFY(QFile::exists(dir.filePath("stopped.txt")));
        file.discard();
        QVERIFY(!QFile::exists(dir.filePath("stopped.txt")));
    }
    QFile old(dir.filePath("old.txt"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an earlier journal");
    old.close();
    {
        JournalFile file(old.fileName(), 1);
        QCOMPARE(file.finish(), quint16(ResultEmpty));
    }
    QCOMPARE(contents(old.fileName()), QByteArray("an earlier journal"));
}

// The file system refuses the journal past its first bytes: the read says
// so, and what was written does not stay as if it were the journal.
void TestJournalFile::failedWriteReported()
{
    StreamRig rig;
    QVERIFY(rig.start(1, {"N   FIRST LINE OF THE JOURNAL\r\n", "N   SECOND LINE OF THE JOURNAL\r\n"}));
    QTemporaryDir dir;
    const QString path = dir.filePath("journal.txt");
    JournalFile file(path, 1);
    rlimit before{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 40;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const DeviceOutcome out = rig.read(file, 1);
    const quint16 result = file.finish();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(out.result, quint16(ResultOk)); // the device sent it all
    QCOMPARE(result, quint16(ResultFile));
    QVERIFY(!file.error().isEmpty());
    QVERIFY(!QFile::exists(path));
    QVERIFY(file.sha1Hex().isEmpty());
}

void TestJournalFile::sha1OfKnownFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("byte-order mark and abc") << bom + "abc" << QByteArray("0BD332E7DBE318A5F1258E1EAE113B2B0E69DBEF");
    QTest::newRow("empty") << QByteArray() << QByteArray("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    // Where the length goes into the last block, or needs a block of its own.
    QTest::newRow("55 bytes") << QByteArray(55, 'a') << QByteArray("C1C8BBDC22796E28C0E15163D20899B65621D65A");
    QTest::newRow("56 bytes") << QByteArray(56, 'a') << QByteArray("C2DB330F6083854C99D4B5BFB6E8F29F201BE699");
    QTest::newRow("64 bytes") << QByteArray(64, 'a') << QByteArray("0098BA824B5C16427BD7A1122A5A442A25EC644D");
    QTest::newRow("65 bytes") << QByteArray(65, 'a') << QByteArray("11655326C708D70319BE2610E8A57D9A5B959D3B");
    QTest::newRow("CR LF kept") << QByteArray("line one\r\nline two\r\n")
                                << QByteArray("CEF873906C12E04CBDF8B94CE13D735DB03D97FE");
}

void TestJournalFile::sha1OfKnownFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, digest);
    QTemporaryDir dir;
    QFile f(dir.filePath("data.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    QByteArray hex;
    QString error;
    QVERIFY(CSha1::fileSha1Hex(f.fileName(), hex, error));
    QCOMPARE(hex, digest);
    QVERIFY(error.isEmpty());

    const QString missing = dir.filePath("missing.txt");
    QByteArray kept("kept");
    QVERIFY(!CSha1::fileSha1Hex(missing, kept, error));
    QCOMPARE(error, QStringLiteral("Could not open file: %1. Error 2.").arg(missing));
    QCOMPARE(kept, QByteArray("kept"));
}

// The digest file holds the forty characters and nothing else.
void TestJournalFile::digestFile()
{
    QTemporaryDir dir;
    const QByteArray hex("0BD332E7DBE318A5F1258E1EAE113B2B0E69DBEF");
    QString error;
    QCOMPARE(writeDigestFile(dir.filePath("digest.txt"), hex, &error), quint16(ResultOk));
    QCOMPARE(contents(dir.filePath("digest.txt")), hex);
    QCOMPARE(writeDigestFile(dir.filePath("no/such/folder/digest.txt"), hex, &error), quint16(ResultFile));
    QVERIFY(!error.isEmpty());
}

void TestJournalFile::fileNames_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QByteArray>("devnum");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("journal");
    QTest::addColumn<QString>("digest");
    QTest::addColumn<QString>("made"); // the folder made before the read
    QTest::newRow("Kenya") << int(Country::Kenya) << QByteArray("QT000123") << "/data/ejt"
                           << "/data/ejt/QT000123_QR-FP55_KE_EJT_2024-03-05_14-30-00_Doc1_to_5.txt"
                           << ""
                           << "";
    // A device text never takes the file out of its folder.
    QTest::newRow("a device number with slashes, dots and a NUL")
        << int(Country::Kenya) << QByteArray("../QT/1\0XY", 10) << "/data/ejt"
        << "/data/ejt/__QT_1_QR-FP55_KE_EJT_2024-03-05_14-30-00_Doc1_to_5.txt"
        << ""
        << "";
    QTest::newRow("a folder ending in a backslash")
        << int(Country::Kenya) << QByteArray("QT000123") << "C:\\ejt\\"
        << "C:/ejt/QT000123_QR-FP55_KE_EJT_2024-03-05_14-30-00_Doc1_to_5.txt"
        << ""
        << "";
    QTest::newRow("Costa Rica: the data and the digest")
        << int(Country::CostaRica) << QByteArray("QT000123") << "/data/ejt"
        << "/data/ejt/QT000123_QR-FP55_CR_EJT_2024-03-05_14-30-00_Doc1_to_5_a.txt"
        << "/data/ejt/QT000123_QR-FP55_CR_EJT_2024-03-05_14-30-00_Doc1_to_5_b.txt"
        << "";
    QTest::newRow("Romania: the range's folder, the fiscal memory number")
        << int(Country::Romania) << QByteArray("QT000123") << "/data/ejt"
        << "/data/ejt/N_000001_000005/02000001.JE"
        << ""
        << "/data/ejt/N_000001_000005";
    QTest::newRow("Estonia: the typed name") << int(Country::Estonia) << QByteArray("QT000123") << "/data/ejt"
                                             << "/data/ejt/typed___name.txt"
                                             << ""
                                             << "";
}

// The journal's files as the read names them, from the device's texts, the
// chosen folder and the range.
void TestJournalFile::fileNames()
{
    const Country country = fetchedCountry("country");
    QFETCH(QByteArray, devnum);
    QFETCH(QString, folder);
    QFETCH(QString, journal);
    QFETCH(QString, digest);
    QFETCH(QString, made);
    CEcrFirmPars model;
    model.ident.devnum = devnum;
    model.ident.fiscnum = "02000001";
    model.ident.devcountry = QByteArray::number(countryCode(country));
    model.setModelName(QStringLiteral("QR-FP55"));
    const DeviceContext device = deviceContext(country, model);
    JournalChoice choice;
    choice.mode = Mode::Number;
    choice.from = 1;
    choice.to = 5;
    const JournalPaths paths = journalPaths(device, folder, QStringLiteral("typed/../name"),
                                            QDateTime(QDate(2024, 3, 5), QTime(14, 30)), journalRead(choice, device));
    QCOMPARE(paths.journal, journal);
    QCOMPARE(paths.digest, digest);
    QCOMPARE(paths.folder, made);
    QCOMPARE(exportPath(QStringLiteral("/a.txt/b_Doc1.txt")), QStringLiteral("/a.txt/b_Doc1.csv"));
    QCOMPARE(copyPath(QStringLiteral("/a.txt/b_Doc1.txt")), QStringLiteral("/a.txt/b_Doc1_.txt"));
}

// A journal read line by line: each line whole and without its line end
// (LF or CR LF), whatever its length against the pieces the file is read
// in, the byte-order mark off the first, the last one without a line end
// too; where the reading stands is the file's place after each line.
void TestJournalFile::linesOfAFileInPieces()
{
    QList<QByteArray> lines;
    QByteArray file = bom;
    quint32 seed = 7;
    const auto nextLength = [&seed] {
        seed = seed * 1103515245 + 12345;
        return int((seed >> 16) % 120);
    };
    // Short lines past several pieces, lines about a piece long, one of many pieces.
    for (qint64 size = 0, i = 0; size < (3 << 20); ++i) {
        lines << QByteArray(nextLength(), char('a' + i % 26));
        size += lines.last().size() + 2;
    }
    for (const int length : {(1 << 18) - 2, (1 << 18) - 1, 1 << 18, (1 << 18) + 1, 5 << 18, 0, 1})
        lines << QByteArray(length, 'x');
    lines << "the last, without a line end";
    QList<qint64> ends;
    for (int i = 0; i < lines.size(); ++i) {
        file += lines.at(i);
        if (i + 1 < lines.size())
            file += i % 3 == 0 ? "\n" : "\r\n";
        ends << file.size();
    }
    QTemporaryDir dir;
    QFile out(dir.filePath("journal.txt"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    QFile in(out.fileName());
    QVERIFY(in.open(QIODevice::ReadOnly));
    FileLines reader(in);
    QCOMPARE(reader.total(), qint64(file.size()));
    QByteArrayView line;
    int read = 0;
    while (reader.next(&line)) {
        QVERIFY2(read < lines.size(), "more lines than the file has");
        if (line != lines.at(read))
            QFAIL(qPrintable(QStringLiteral("line %1: %2 bytes, expected %3")
                                 .arg(read)
                                 .arg(line.size())
                                 .arg(lines.at(read).size())));
        QCOMPARE(reader.done(), ends.at(read));
        ++read;
    }
    QCOMPARE(read, int(lines.size()));
    QVERIFY(!reader.failed());
}

QTEST_MAIN(TestJournalFile)
#include "tst_journalfile.moc"
