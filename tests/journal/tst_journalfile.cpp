// A streamed journal into its file through the real link from our device:
// the file's bytes as the journal's, its SHA-1 fed as it was written, no
// file for a journal that did not come or could not be written; the digest
// of known files and the digest file.

#include "journal/journalfile.h"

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
        DeviceSession session(DeviceFixture::onPort(deviceContext(countryCode(Country::Bulgaria))));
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
    QVERIFY(fileSha1Hex(path, &digest, nullptr));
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
    QVERIFY(fileSha1Hex(f.fileName(), &hex, &error));
    QCOMPARE(hex, digest);
    QVERIFY(error.isEmpty());

    const QString missing = dir.filePath("missing.txt");
    QByteArray kept("kept");
    QVERIFY(!fileSha1Hex(missing, &kept, &error));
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

QTEST_MAIN(TestJournalFile)
#include "tst_journalfile.moc"
