// The shell's widget-free logic: daily log, settings, secrets, the report
// file writer and the program title.
#include "app/appsettings.h"
#include "app/currentslot.h"
#include "app/secretstore.h"
#include "app/shellrules.h"
#include "app/shellstate.h"
#include "catalogue/servicesettings.h"
#include "link/dailylog.h"
#include "link/prompts.h"
#include "link/sdhelper.h"
#include "link/ui/promptquestions.h"
#include "testsupport/fetchcountry.h"
#include "testsupport/memorysecretstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// The file is read in binary mode, so the byte order mark and CR LF are compared as they are on
// disk. A file that can't be opened gives an empty array, the same as an empty file, so existence
// has to be checked separately.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

using MemoryStore = MemorySecretStore;

// Answers the questions and choosers as a test script says and records
// what was asked.
class ScriptedPrompts : public Prompts
{
public:
    // Answers are used up from the front, one for each question. When none are left, a question
    // gets its own default button, so a test needs to list only the answers that matter to it.
    QList<Button> answers;
    // Questions go to asked and critical messages to told, so a test can check that the user was
    // informed without being asked, or the other way round.
    QStringList asked;
    QStringList told;
    // Left empty, this stands for a chooser the user cancelled.
    QString chosenFile;
    int chooserCalls = 0;
    ChooserRequest chooser; // the last one asked
    Button question(const QString &, const QString &text, Buttons, Button def) override
    {
        asked << text;
        return answers.isEmpty() ? def : answers.takeFirst();
    }
    Button critical(const QString &, const QString &text, Buttons, Button) override
    {
        told << text;
        return Ok;
    }
    QString choose(const ChooserRequest &request) override
    {
        ++chooserCalls;
        chooser = request;
        return chosenFile;
    }
    bool openUrl(const QUrl &) override { return true; }
};

// The names are given as the model shows them, with a line break between several. The line width
// defaults to 32 characters for tests that don't depend on it.
CDeviceSlot slotOf(Country country, const QString &names, int prnline = 32)
{
    CDeviceSlot slot;
    slot.model.country = country;
    slot.model.displayNames = names;
    slot.model.limits.prnline = prnline;
    return slot;
}

} // namespace

// Qt Test calls init() before, and cleanup() after, each test function and each data row. The
// folder, the shell and the prompts are shared by all of them, so whatever a test leaves there, or
// in the process-wide log and session secrets, has to be reset in those two.
class TestAppLogic : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void logIsOffWithoutFolderOrText();
    void logLineFormatAndByteOrderMark();
    void logEmptyExistingFileGetsByteOrderMark();
    void logRotationKeepsNewestThirty_data();
    void logRotationKeepsNewestThirty();
    void dirHasEntriesMatchesWildcard();

    void languageDefaultByCountry_data();
    void languageDefaultByCountry();
    void storedLanguageWins();
    void globalFoldersFillEachOther_data();
    void globalFoldersFillEachOther();
    void deviceParamsDefaultsOnFirstStart();
    void deviceParamsRoundTripWithoutPortName();

    void secretMovesFromPlainSettingsOnlyWhenStored();
    void secretStaysPlainWithoutStore();
    void nctSecretsWithoutStoreAreNotSaved();
    void nctSettingsDefaultsAndRoundTrip();

    void outputLinePadding_data();
    void outputLinePadding();
    void docHeader();
    void formattingNeedsSelectedSlot();
    void saveKeepsMarkedLines();
    void saveWithoutKeptLinesIsEmpty();
    void saveDecodesWithTheSlotsCodePage();
    void saveExistingFileAskedNoThenCancelled();
    void saveExistingFileAskedNoThenOtherFile();
    void saveUnopenableFileTellsUser();
    void safeFileNames_data();
    void safeFileNames();

    void programTitle_data();
    void programTitle();
    void languageCatalogueAndFont_data();
    void languageCatalogueAndFont();

private:
    // One folder serves the whole run; cleanup() empties it instead of making a new one, so tests
    // can reuse names such as s.ini.
    QTemporaryDir m_dir;
    ShellState m_shell;
    ScriptedPrompts m_prompts;
};

void TestAppLogic::init()
{
    QVERIFY(m_dir.isValid());
    m_prompts.answers.clear();
    m_prompts.asked.clear();
    m_prompts.told.clear();
    m_prompts.chosenFile.clear();
    m_prompts.chooserCalls = 0;
    // The prompts are installed as a plain pointer to a member, which cleanup() takes back, so the
    // global pointer doesn't outlast the test that uses it.
    setPrompts(&m_prompts);
    // The log is a single instance for the process. Without a folder it writes nothing, so a test
    // that doesn't ask for logging leaves no log file in the folder; the clock set by an earlier
    // test is dropped as well.
    CDailyLog::instance().setFolder(QString());
    CDailyLog::instance().setClock({});
    m_shell.deviceSlots().clear();
    // Slots count from 1, so 0 means that no device is selected.
    m_shell.setCurrentDeviceSlot(0);
}

void TestAppLogic::cleanup()
{
    // Secrets kept for the session live outside both the settings file and the store, so deleting
    // the files would not remove them and the next test would load them.
    clearSessionSecrets();
    setPrompts(nullptr);
    m_shell.deviceSlots().clear();
    m_shell.setCurrentDeviceSlot(0);
    // NoDotAndDotDot is essential here: with "." and ".." in the list, the recursive removal would
    // be let loose on the folder itself and on its parent.
    for (const QString &name : QDir(m_dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFileInfo fi(m_dir.filePath(name));
        if (fi.isDir())
            QDir(fi.filePath()).removeRecursively();
        else
            QFile::remove(fi.filePath());
    }
}

void TestAppLogic::logIsOffWithoutFolderOrText()
{
    CDailyLog &log = CDailyLog::instance();
    // init() has left the log without a folder, so neither writing nor rotating may create
    // anything. The second half sets a folder and shows that an empty text alone doesn't create a
    // file either.
    log.write(QStringLiteral("nothing"));
    log.rotate();
    QVERIFY(QDir(m_dir.path()).isEmpty());
    log.setFolder(m_dir.path());
    log.write(QString());
    QVERIFY(QDir(m_dir.path()).isEmpty());
}

void TestAppLogic::logLineFormatAndByteOrderMark()
{
    CDailyLog &log = CDailyLog::instance();
    log.setFolder(m_dir.path());
    // A fixed clock makes both the file name, taken from the date, and the time at the start of
    // the line predictable.
    log.setClock([] { return QDateTime(QDate(2026, 3, 4), QTime(7, 8, 9)); });
    // A record must stay on one line: the outer blanks are trimmed and the line break turns into a
    // space, so this text is logged as "a b".
    log.write(QStringLiteral("  a\nb  "));
    log.write(QStringLiteral("Starting ="));
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    // The mark appears once although two records were written. The literal is split after it
    // because a hex escape takes in all the hex digits that follow, and the 0 of "07" would be
    // read as part of \xBF.
    QCOMPARE(readAll(m_dir.filePath("2026-03-04.log")),
             "\xEF\xBB\xBF"
             "07:08:09: "
                 + pid + " a b\n07:08:09: " + pid + " Starting =\n");
}

void TestAppLogic::logEmptyExistingFileGetsByteOrderMark()
{
    QFile f(m_dir.filePath("2026-03-05.log"));
    // The file exists but has no bytes. The mark must therefore depend on the file being empty and
    // not on its being newly created.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    CDailyLog &log = CDailyLog::instance();
    log.setFolder(m_dir.path());
    log.setClock([] { return QDateTime(QDate(2026, 3, 5), QTime(23, 59, 59)); });
    log.write(QStringLiteral("x"));
    QVERIFY(readAll(f.fileName())
                .startsWith("\xEF\xBB\xBF"
                            "23:59:59: "));
}

void TestAppLogic::logRotationKeepsNewestThirty_data()
{
    // The rows sit at the limit of 30, one above it and well above it, so an error of one in the
    // count shows up.
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("remaining");
    QTest::newRow("30 stay") << 30 << 30;
    QTest::newRow("31: oldest goes") << 31 << 30;
    QTest::newRow("35") << 35 << 30;
}

void TestAppLogic::logRotationKeepsNewestThirty()
{
    QFETCH(int, files);
    QFETCH(int, remaining);
    const QDateTime base(QDate(2026, 1, 1), QTime(12, 0));
    for (int i = 0; i < files; ++i) {
        // The number is padded to two digits, so sorting by name gives the same order as sorting
        // by age, and the first name left tells which files were removed.
        QFile f(m_dir.filePath(QStringLiteral("day%1.log").arg(i, 2, 10, QLatin1Char('0'))));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        // The data is flushed before the time is set; otherwise the buffered byte would be written
        // at close() and could replace the file time with the present.
        f.flush();
        QVERIFY(f.setFileTime(base.addDays(i), QFileDevice::FileModificationTime));
        f.close();
    }
    // Neither other files nor folders are touched, however old.
    QFile other(m_dir.filePath("old.txt"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.setFileTime(base.addYears(-5), QFileDevice::FileModificationTime);
    other.close();
    // The folder's name matches the log pattern, so it survives only if rotation looks at files
    // alone.
    QVERIFY(QDir(m_dir.path()).mkdir("folder.log"));

    CDailyLog::instance().setFolder(m_dir.path());
    CDailyLog::instance().rotate();
    const QStringList logs = QDir(m_dir.path()).entryList({"*.log"}, QDir::Files, QDir::Name);
    QCOMPARE(logs.size(), remaining);
    // The oldest files have the lowest numbers. With 35 files, 0 to 4 go and the first one left is
    // day05.log, which is 35 - 30.
    QCOMPARE(logs.first(), QStringLiteral("day%1.log").arg(files - remaining, 2, 10, QLatin1Char('0')));
    QVERIFY(QFile::exists(other.fileName()));
    QVERIFY(QFileInfo(m_dir.filePath("folder.log")).isDir());
}

void TestAppLogic::dirHasEntriesMatchesWildcard()
{
    QVERIFY(!dirHasEntries(m_dir.filePath("missing"), "*"));
    // An existing but empty folder has no match even for "*", so the entries "." and ".." are not
    // counted.
    QVERIFY(!dirHasEntries(m_dir.path(), "*"));
    QFile f(m_dir.filePath("fm.bin"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(dirHasEntries(m_dir.path(), "*.bin"));
    QVERIFY(!dirHasEntries(m_dir.path(), "*.txt"));
}

// Countries are given by number so that the rows can also hold values outside the table. 39 is its
// last entry; 3 and 40 lie outside it and must fall back to language 0.
void TestAppLogic::languageDefaultByCountry_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("language");
    QTest::newRow("Bulgaria") << 6 << 1;
    QTest::newRow("Georgia") << 8 << 0;
    QTest::newRow("Poland") << 4 << 6;
    QTest::newRow("Kazakhstan") << 11 << 8;
    QTest::newRow("Armenia") << 13 << 3;
    QTest::newRow("Austria") << 35 << 10;
    QTest::newRow("Tajikistan, last of the table") << 39 << 8;
    QTest::newRow("Kenya, below the table") << 3 << 0;
    QTest::newRow("Tunisia, above the table") << 40 << 0;
}

void TestAppLogic::languageDefaultByCountry()
{
    const Country country = fetchedCountry("country");
    QFETCH(int, language);
    QSettings s(m_dir.filePath("s.ini"), QSettings::IniFormat);
    QCOMPARE(loadLanguageIndex(s, "X/", country), language);
    // The default is only returned, not stored, so a language found in the settings is one that
    // was saved on purpose.
    QVERIFY(!s.contains("X/LangIndex"));
}

void TestAppLogic::storedLanguageWins()
{
    const QString file = m_dir.filePath("s.ini");
    {
        QSettings s(file, QSettings::IniFormat);
        // The prefix becomes part of the key: the value is read back below as
        // "Bulgaria/LangIndex". Leaving the block destroys the QSettings object, which writes
        // pending changes to the file.
        saveLanguageIndex(s, countryPrefix("Bulgaria", Country::Bulgaria), 4);
    }
    QSettings s(file, QSettings::IniFormat);
    QCOMPARE(s.value("Bulgaria/LangIndex").toInt(), 4);
    // The stored 4 wins over Bulgaria's default of 1. Romania has nothing stored under its own
    // prefix, so it still gets its default, 2.
    QCOMPARE(loadLanguageIndex(s, "Bulgaria/", Country::Bulgaria), 4);
    QCOMPARE(loadLanguageIndex(s, "Romania/", Country::Romania), 2);
}

void TestAppLogic::globalFoldersFillEachOther_data()
{
    QTest::addColumn<QString>("dat");
    QTest::addColumn<QString>("xls");
    QTest::addColumn<QString>("wantDat");
    QTest::addColumn<QString>("wantXls");
    QTest::newRow("only documents") << "/d"
                                    << ""
                                    << "/d"
                                    << "/d";
    QTest::newRow("only exchange") << ""
                                   << "/x"
                                   << "/x"
                                   << "/x";
    QTest::newRow("both stay apart") << "/d"
                                     << "/x"
                                     << "/d"
                                     << "/x";
    QTest::newRow("none") << ""
                          << ""
                          << ""
                          << "";
}

void TestAppLogic::globalFoldersFillEachOther()
{
    QFETCH(QString, dat);
    QFETCH(QString, xls);
    QFETCH(QString, wantDat);
    QFETCH(QString, wantXls);
    QSettings s(m_dir.filePath("s.ini"), QSettings::IniFormat);
    // The data rows use the same file name, so each starts by removing whatever keys QSettings may
    // still hold for it.
    s.clear();
    // An empty value is not written at all, so these rows test a missing key and not a stored
    // empty text.
    if (!dat.isEmpty())
        s.setValue("Bulgaria/Dir/DatFile", dat);
    if (!xls.isEmpty())
        s.setValue("Bulgaria/Dir/XlsFile", xls);
    // This key has no country prefix: the last used folder is common to all countries, unlike the
    // two above.
    s.setValue("LastUsedDir", "/last");
    const GlobalFolders f = loadGlobalParams(s, "Bulgaria/");
    QCOMPARE(f.datFileDir, wantDat);
    QCOMPARE(f.xlsFileDir, wantXls);
    QCOMPARE(f.lastUsedDir, QStringLiteral("/last"));
    // Another country has folders of its own.
    QCOMPARE(loadGlobalParams(s, "Romania/").datFileDir, QString());
}

void TestAppLogic::deviceParamsDefaultsOnFirstStart()
{
    QSettings s(m_dir.filePath("s.ini"), QSettings::IniFormat);
    s.setValue("Bulgaria/Device1/xlsFileName", ""); // a stored empty name is derived again
    CDeviceSlot fast = slotOf(Country::Bulgaria, "QX 01\nQuorin QX");
    loadDeviceParams(s, "Bulgaria/", 1, fast, true, QString());
    // With nothing stored, the flag passed to loadDeviceParams picks the speed: true gives index
    // 11 here, and false gives index 5 for the second slot.
    QCOMPARE(fast.baudIndex, 11);
    QCOMPARE(fast.blueTooth, false);
    QCOMPARE(fast.deviceFileName, QString());
    // The derived name is made of the model's short name and the slot number plus one: QX in slot
    // 1 gives QX2.xls, and QM in slot 2 gives QM3.xls. A folder, if given, is put in front, as in
    // /x/QM3.xls.
    QCOMPARE(fast.xlsFileName, QStringLiteral("QX2.xls"));
    QCOMPARE(fast.codePageIndex, 2);

    CDeviceSlot slow = slotOf(Country::Bulgaria, "QM");
    loadDeviceParams(s, "Bulgaria/", 2, slow, false, "/x");
    QCOMPARE(slow.baudIndex, 5);
    QCOMPARE(slow.xlsFileName, QStringLiteral("/x/QM3.xls"));
}

void TestAppLogic::deviceParamsRoundTripWithoutPortName()
{
    const QString file = m_dir.filePath("s.ini");
    {
        QSettings s(file, QSettings::IniFormat);
        CDeviceSlot slot = slotOf(Country::Romania, "R");
        slot.portName = "ttyUSB3";
        slot.baudIndex = 7;
        slot.blueTooth = true;
        slot.deviceFileName = "/d/r.db";
        slot.xlsFileName = "/x/r.xls";
        saveDeviceParams(s, "Romania/", 3, slot);
    }
    QSettings s(file, QSettings::IniFormat);
    // The port name is written to the file, yet loading leaves it empty in the slot. A stored port
    // is thus not taken for a present connection; the other values come back as saved.
    QCOMPARE(s.value("Romania/Device3/PortName").toString(), QStringLiteral("ttyUSB3"));
    CDeviceSlot back = slotOf(Country::Romania, "R");
    loadDeviceParams(s, "Romania/", 3, back, true, QString());
    QCOMPARE(back.portName, QString());
    QCOMPARE(back.baudIndex, 7);
    QCOMPARE(back.blueTooth, true);
    QCOMPARE(back.deviceFileName, QStringLiteral("/d/r.db"));
    QCOMPARE(back.xlsFileName, QStringLiteral("/x/r.xls"));
    QCOMPARE(back.codePageIndex, 1);
}

void TestAppLogic::secretMovesFromPlainSettingsOnlyWhenStored()
{
    QSettings s(m_dir.filePath("s.ini"), QSettings::IniFormat);
    s.setValue("NCT_ApiKey", "0123abcd");
    MemoryStore store;
    // One load does three things: it returns the plain value, puts it in the store and removes it
    // from the settings. The removal depends on the store having taken the value, or the only copy
    // would be lost.
    QCOMPARE(loadSecret(s, store, "NCT_ApiKey"), QStringLiteral("0123abcd"));
    QVERIFY(!s.contains("NCT_ApiKey"));
    QCOMPARE(store.values.value("NCT_ApiKey"), QStringLiteral("0123abcd"));
    // Next start reads it from the store.
    QCOMPARE(loadSecret(s, store, "NCT_ApiKey"), QStringLiteral("0123abcd"));

    QCOMPARE(saveSecret(s, store, "NCT_ProxyPassword", "pw"), SecretSaved::Stored);
    QVERIFY(!s.contains("NCT_ProxyPassword"));
    QCOMPARE(loadSecret(s, store, "NCT_ProxyPassword"), QStringLiteral("pw"));
}

void TestAppLogic::secretStaysPlainWithoutStore()
{
    QSettings s(m_dir.filePath("s.ini"), QSettings::IniFormat);
    s.setValue("NCT_ApiKey", "0123abcd");
    MemoryStore store;
    // This makes the store behave as unavailable, so the functions under test have to fall back on
    // the settings file and the session.
    store.reachable = false;
    QCOMPARE(loadSecret(s, store, "NCT_ApiKey"), QStringLiteral("0123abcd"));
    QCOMPARE(s.value("NCT_ApiKey").toString(), QStringLiteral("0123abcd"));
    // The plain value already in the file stays until a store takes it.
    QCOMPARE(saveSecret(s, store, "NCT_ApiKey", "0123abcd"), SecretSaved::Unchanged);
    QCOMPARE(s.value("NCT_ApiKey").toString(), QStringLiteral("0123abcd"));
    // A new secret is never written in the clear: this session keeps it.
    QCOMPARE(saveSecret(s, store, "NCT_ApiKey", "ffff"), SecretSaved::SessionOnly);
    QCOMPARE(s.value("NCT_ApiKey").toString(), QStringLiteral("0123abcd"));
    QCOMPARE(saveSecret(s, store, "NCT_ProxyPassword", "pw"), SecretSaved::SessionOnly);
    QVERIFY(!s.contains("NCT_ProxyPassword"));
    // The session's value comes before the file's: the file still holds "0123abcd", but the load
    // gives "ffff", the one entered last.
    QCOMPARE(loadSecret(s, store, "NCT_ApiKey"), QStringLiteral("ffff"));
    QCOMPARE(loadSecret(s, store, "NCT_ProxyPassword"), QStringLiteral("pw"));
    // Once the store is back it takes the session's value.
    store.reachable = true;
    QCOMPARE(saveSecret(s, store, "NCT_ApiKey", "ffff"), SecretSaved::Stored);
    QVERIFY(!s.contains("NCT_ApiKey"));
    // With the session's copy gone and the key absent from the settings, "ffff" can only come from
    // the store.
    clearSessionSecrets();
    QCOMPARE(loadSecret(s, store, "NCT_ApiKey"), QStringLiteral("ffff"));
    QCOMPARE(loadSecret(s, store, "NCT_Missing", "dflt"), QStringLiteral("dflt"));
}

void TestAppLogic::nctSecretsWithoutStoreAreNotSaved()
{
    const QString file = m_dir.filePath("nct-nostore.ini");
    MemoryStore store;
    store.reachable = false;
    NctParams nct;
    ProxySettings proxy;
    nct.ApiKey = "00112233445566778899aabbccddeeff";
    proxy.ProxyPassword = "secret";
    {
        QSettings s(file, QSettings::IniFormat);
        // The returned list names the secrets that could not be stored and last only for this
        // session, so that the caller can warn the user.
        QCOMPARE(saveNctParams(s, store, nct, proxy), QStringList({"NCT_ApiKey", "NCT_ProxyPassword"}));
    }
    QVERIFY(!readAll(file).contains("secret"));
    // Only the start of the key is searched for, so a shortened copy in the file would be noticed
    // too.
    QVERIFY(!readAll(file).contains("00112233"));
    QSettings s(file, QSettings::IniFormat);
    NctParams back;
    ProxySettings backProxy;
    // The file has neither secret and the store is out of reach, so both values come from the
    // session. That is why the session is cleared only after these checks.
    loadNctParams(s, store, back, backProxy);
    QCOMPARE(back.ApiKey, nct.ApiKey);
    QCOMPARE(backProxy.ProxyPassword, QStringLiteral("secret"));
    clearSessionSecrets();
    // Nothing to warn of when nothing new is kept.
    nct.ApiKey.clear();
    proxy.ProxyPassword.clear();
    QCOMPARE(saveNctParams(s, store, nct, proxy), QStringList());
}

void TestAppLogic::nctSettingsDefaultsAndRoundTrip()
{
    const QString file = m_dir.filePath("nct.ini");
    MemoryStore store;
    NctParams nct;
    ProxySettings proxy;
    {
        QSettings s(file, QSettings::IniFormat);
        // An earlier installation kept both secrets in the clear.
        s.setValue("NCT_ApiKey", "00112233445566778899aabbccddeeff");
        s.setValue("NCT_ProxyPassword", "secret");
        // Loading is enough to move both secrets to the store; no save is needed. The file is
        // checked after the block, once the QSettings object has written its changes out.
        loadNctParams(s, store, nct, proxy);
    }
    // These three were not in the file, so they show the defaults: Lang on, proxy port 8080 and
    // the built-in server.
    QCOMPARE(nct.Lang, true);
    QCOMPARE(proxy.ProxyPort, 8080);
    QCOMPARE(nct.NctServer, NctParams::defaultServer());
    QCOMPARE(nct.ApiKey, QStringLiteral("00112233445566778899aabbccddeeff"));
    QCOMPARE(proxy.ProxyPassword, QStringLiteral("secret"));
    QVERIFY(!readAll(file).contains("secret"));
    QVERIFY(!readAll(file).contains("00112233"));

    // The values differ from the defaults, so the round trip can't pass merely because loading
    // fell back on them.
    nct.NctServerIsInUse = true;
    proxy.ProxyAddress = "proxy.lan";
    proxy.ProxyPort = 3128;
    {
        QSettings s(file, QSettings::IniFormat);
        saveNctParams(s, store, nct, proxy);
    }
    QSettings s(file, QSettings::IniFormat);
    // These are the settings that belong in the file. The two secrets are missing from the list on
    // purpose and are checked for absence below.
    const QStringList keys{"NCT_NctServerIsInUse", "NCT_NctServer",     "NCT_ApiKeyUse",    "NCT_Lang",
                           "NCT_UseProxy",         "NCT_ProxyWithAuth", "NCT_ProxyAddress", "NCT_ProxyPort",
                           "NCT_ProxyUsername"};
    for (const QString &k : keys)
        QVERIFY2(s.contains(k), qPrintable(k));
    QVERIFY(!s.contains("NCT_ApiKey"));
    QVERIFY(!s.contains("NCT_ProxyPassword"));
    NctParams back;
    ProxySettings backProxy;
    loadNctParams(s, store, back, backProxy);
    QCOMPARE(back.NctServerIsInUse, true);
    QCOMPARE(backProxy.ProxyAddress, QStringLiteral("proxy.lan"));
    QCOMPARE(backProxy.ProxyPort, 3128);
    QCOMPARE(backProxy.ProxyPassword, QStringLiteral("secret"));
}

void TestAppLogic::outputLinePadding_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("result");
    // Spaces are doubled first, so the two here become four, a run long enough to split at. The
    // two parts take 10 characters, and 22 spaces fill the line to 32; the CR LF is not counted in
    // the width.
    QTest::newRow("split at the run of three") << "TOTAL  12.50\r\n" << 32 << "TOTAL" + QString(22, ' ') + "12.50\r\n";
    // A space at both ends centres the text: 12 - 5 leaves 7 spaces, 3 on the left and 4 on the
    // right.
    QTest::newRow("centred, right takes the odd space") << " TOTAL " << 12 << "   TOTAL    ";
    // Single spaces double to two, which is short of the three needed for a split, so the line
    // stays at 7 characters and is not filled to 32.
    QTest::newRow("words doubled, no run of three") << "A B C" << 32 << "A  B  C";
    QTest::newRow("trailing space keeps left") << "ABC " << 8 << "ABC     ";
    QTest::newRow("leading space keeps right") << " ABC" << 8 << "     ABC";
    // The text alone has 9 characters, more than the width of 8. Nothing is cut, and the three
    // spaces stay doubled to six.
    QTest::newRow("never shortened") << "ABCDEFGH   X" << 8 << "ABCDEFGH      X";
    QTest::newRow("only CR LF") << "\r\n" << 8 << "\r\n";
}

void TestAppLogic::outputLinePadding()
{
    QFETCH(QString, line);
    QFETCH(int, width);
    QFETCH(QString, result);
    CSdHelper helper(width);
    // The line is changed in place, so the expected text is compared with the argument itself.
    helper.formatOutputLine(line);
    QCOMPARE(line, result);
}

void TestAppLogic::docHeader()
{
    CSdHelper helper(20);
    QString text = "123 (null)\r\n";
    helper.formatDocHeader(text);
    // The number is taken and the rest of the line dropped. "=== Bon 123 " has 12 characters, so 8
    // equals signs fill the header to the width of 20, with the line end outside the count.
    QCOMPARE(text, QStringLiteral("=== Bon 123 ========\r\n"));
}

void TestAppLogic::formattingNeedsSelectedSlot()
{
    m_shell.deviceSlots() << slotOf(Country::Bulgaria, "A", 20);
    // A slot exists but none is selected, which gives a line width of 0. With that width both
    // formatters must leave the text as it is.
    m_shell.setCurrentDeviceSlot(0);
    QString header = "123";
    QString line = "A  B";
    CSdHelper none(currentPrinterLineWidth(m_shell));
    none.formatDocHeader(header);
    none.formatOutputLine(line);
    QCOMPARE(header, QStringLiteral("123"));
    QCOMPARE(line, QStringLiteral("A  B"));
    m_shell.setCurrentDeviceSlot(1);
    CSdHelper selected(currentPrinterLineWidth(m_shell));
    QCOMPARE(selected.lineWidth(), 20);
    // Slot 2 lies beyond the single slot in the list, and the width must again be 0 instead of an
    // access past the end.
    m_shell.setCurrentDeviceSlot(2);
    QCOMPARE(CSdHelper(currentPrinterLineWidth(m_shell)).lineWidth(), 0);
}

void TestAppLogic::saveKeepsMarkedLines()
{
    // A line is kept if it has seven characters, a tab, a kind of N, B or Q and another tab, and
    // if it is ended. The kinds differ: B is padded to the width, so "TOTAL  1.00" gets 7 spaces
    // to reach 16, while N is written as it stands. A marker at another position doesn't count.
    static const char raw[] = "1234567\tN\tHeader\r\n"
                              "1234567\tB\tTOTAL  1.00\r\n"
                              "1234567\tQ\tqr-text\r\n"
                              "1234567\tX\tdropped kind\r\n"
                              "12\tN\t4567\tB\tmarker not first\r\n"
                              "123456\tN\tmarker at 6\r\n"
                              "1234567\tN\tcut\0hidden\r\n"
                              "1234567\tN\tlast line without end";
    // The length is given explicitly because the data contains a zero byte, at which a plain C
    // string would end. The - 1 leaves out the literal's own terminator.
    const QByteArray data(raw, sizeof(raw) - 1);
    QString name = m_dir.filePath("report.txt");
    QStringList status;
    CSdHelper helper(16);
    QCOMPARE(helper.saveTextToFile(data, name, m_dir.path(), promptQuestions(), [&](const QString &s) { status << s; }),
             0);
    QCOMPARE(readAll(name),
             QByteArray("\xEF\xBB\xBF"
                        "Header\r\n"
                        "TOTAL       1.00\r\n"
                        "qr-text\r\n"
                        "cut\r\n"));
    QCOMPARE(status, QStringList{"Reading file: " + name});
}

void TestAppLogic::saveDecodesWithTheSlotsCodePage()
{
    QString name = m_dir.filePath("bg.txt");
    const QByteArray data = "1234567\tN\t\xCE\xD2\xD7\xC5\xD2\r\n"; // "ОТЧЕТ" in windows-1251
    CSdHelper latin(16);
    // Without a decoder the bytes are read as Latin-1, so the Cyrillic text comes out as accented
    // letters.
    QCOMPARE(latin.saveTextToFile(data, name, m_dir.path(), promptQuestions()), 0);
    QCOMPARE(readAll(name), QByteArray("\xEF\xBB\xBF") + QString::fromLatin1("\xCE\xD2\xD7\xC5\xD2\r\n").toUtf8());
    m_shell.deviceSlots() << slotOf(Country::Bulgaria, "QX");
    m_shell.deviceSlots().first().codePageIndex = 2;
    // The first save has already created the file, so the second one asks whether to overwrite it.
    m_prompts.answers = {Prompts::Yes};
    CSdHelper cyrillic(16);
    // The decoder asks the shell for its context during the save, so the slot and its code page
    // must be set before saveTextToFile is called.
    cyrillic.setDecoder([this](const QByteArray &bytes) { return m_shell.deviceContext().decode(bytes); });
    QCOMPARE(cyrillic.saveTextToFile(data, name, m_dir.path(), promptQuestions()), 0);
    QCOMPARE(readAll(name), QByteArray("\xEF\xBB\xBF") + QStringLiteral("ОТЧЕТ\r\n").toUtf8());
}

void TestAppLogic::saveWithoutKeptLinesIsEmpty()
{
    QString name = m_dir.filePath("empty.txt");
    CSdHelper helper(16);
    QCOMPARE(helper.saveTextToFile("1234567\tN\tno line end", name, m_dir.path(), promptQuestions()), 0);
    // This check is needed because readAll() returns the same empty array for a missing file. The
    // file is created, but with no kept line it doesn't get a byte order mark either.
    QVERIFY(QFile::exists(name));
    QCOMPARE(readAll(name), QByteArray());
}

void TestAppLogic::saveExistingFileAskedNoThenCancelled()
{
    QString name = m_dir.filePath("exists.txt");
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    CSdHelper helper(16);
    // Given no questions, the writer asks nobody and keeps the file, though
    // the prompts would overwrite it.
    QString unasked = name;
    QCOMPARE(helper.saveTextToFile("1234567\tN\tnew\r\n", unasked, m_dir.path(), Questions()), 201);
    QVERIFY(m_prompts.asked.isEmpty());
    QCOMPARE(m_prompts.chooserCalls, 0);
    QCOMPARE(readAll(name), QByteArray("old"));
    // No leads to the chooser, and since chosenFile is empty that counts as cancelled: the result
    // is 201 and name is emptied, so the caller is not left with a file that was not written.
    // Later checks use f.fileName() for that reason.
    m_prompts.answers = {Prompts::No};
    QCOMPARE(helper.saveTextToFile("1234567\tN\tnew\r\n", name, m_dir.path(), promptQuestions()), 201);
    QCOMPARE(name, QString());
    QCOMPARE(m_prompts.chooserCalls, 1);
    // A save chooser, which confirms overwriting, in the report's folder.
    QCOMPARE(int(m_prompts.chooser.kind), int(ChooserRequest::SaveFile));
    QCOMPARE(m_prompts.chooser.start, m_dir.path());
    QCOMPARE(m_prompts.chooser.filter, QStringLiteral("Text files (*.txt);;All files (*.*)"));
    QCOMPARE(m_prompts.chooser.defaultSuffix, QStringLiteral("txt"));
    QCOMPARE(readAll(f.fileName()), QByteArray("old"));
    QVERIFY(m_prompts.asked.first().startsWith("File " + f.fileName() + " already exists.\n"));
}

void TestAppLogic::saveExistingFileAskedNoThenOtherFile()
{
    QString name = m_dir.filePath("exists.txt");
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    m_prompts.answers = {Prompts::No};
    m_prompts.chosenFile = m_dir.filePath("other.txt");
    CSdHelper helper(16);
    QCOMPARE(helper.saveTextToFile("1234567\tN\tnew\r\n", name, m_dir.path(), promptQuestions()), 0);
    // The name is passed by reference and now holds the file that was really written, which the
    // caller needs for any further use of the report.
    QCOMPARE(name, m_prompts.chosenFile);
    QCOMPARE(readAll(f.fileName()), QByteArray("old"));
    QCOMPARE(readAll(name), QByteArray("\xEF\xBB\xBFnew\r\n"));
    // "Yes" overwrites in place.
    QString again = f.fileName();
    // The single No was used up by the first save, so this question gets its default answer, and
    // that answer overwrites the file.
    QCOMPARE(helper.saveTextToFile("1234567\tN\tnew\r\n", again, m_dir.path(), promptQuestions()), 0);
    QCOMPARE(readAll(again), QByteArray("\xEF\xBB\xBFnew\r\n"));
}

void TestAppLogic::saveUnopenableFileTellsUser()
{
    QString name = m_dir.filePath("missing/folder/r.txt");
    CSdHelper helper(16);
    // Folders missing from the path are not created. The save returns 211, unlike the 201 of a
    // cancelled one, and shows one critical message.
    QCOMPARE(helper.saveTextToFile("1234567\tN\tx\r\n", name, m_dir.path(), promptQuestions()), 211);
    QCOMPARE(m_prompts.told.size(), 1);
    QVERIFY(m_prompts.told.first().startsWith("Failed to open file " + name + " for writing:\n"));
}

void TestAppLogic::safeFileNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("safe");
    QTest::newRow("plain") << "QX 01-A_2.txt"
                           << "QX 01-A_2.txt";
    // Each pair of dots and each slash turns into one underscore, so the two pairs and two slashes
    // before "etc" make four. No part of the text can then lead to another folder.
    QTest::newRow("slash") << "../../etc/passwd"
                           << "____etc_passwd";
    QTest::newRow("backslash and colon") << "a\\b:c"
                                         << "a_b_c";
    QTest::newRow("hidden") << ".profile"
                            << "_profile";
    // The blank has to be trimmed before the first character is examined; the other way round, the
    // result would be ".x", a hidden file.
    QTest::newRow("blank before a leading dot") << " .x"
                                                << "_x";
    QTest::newRow("blanks around") << "  DT 1  "
                                   << "DT 1";
    QTest::newRow("dots after blanks") << " ..x"
                                       << "_x";
    // The length 5 is passed because the text contains a zero byte. The tab and the zero byte each
    // become an underscore.
    QTest::newRow("control") << QString::fromLatin1("a\tb\0c", 5) << "a_b_c";
}

void TestAppLogic::safeFileNames()
{
    QFETCH(QString, text);
    QFETCH(QString, safe);
    QCOMPARE(safeFileNamePart(text), safe);
}

void TestAppLogic::programTitle_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("devnum");
    QTest::addColumn<QByteArray>("fiscnum");
    QTest::addColumn<QString>("tail");
    // The model and number are filled in, yet the tail is empty: without a selected slot they must
    // not reach the title.
    QTest::newRow("no slot") << false << "QX" << QByteArray("DT1") << QByteArray() << "";
    QTest::newRow("model only") << true << "QX" << QByteArray() << QByteArray() << "   QX";
    QTest::newRow("two lines joined") << true << "QX 01\nQuorin QX" << QByteArray() << QByteArray()
                                      << "   QX 01 Quorin QX";
    // The device number is a byte field of 7 that ends at its zero byte, so "DT12" is shown and
    // not the bytes after it. It also wins over the fiscal number, which is used only when the
    // device number is empty.
    QTest::newRow("device number up to zero")
        << true << "QX" << QByteArray("DT12\0xx", 7) << QByteArray("FM9") << "   QX DT12";
    QTest::newRow("fiscal number when no device number")
        << true << "QX" << QByteArray() << QByteArray("FM9") << "   QX FM9";
}

void TestAppLogic::programTitle()
{
    QFETCH(bool, selected);
    QFETCH(QString, model);
    QFETCH(QByteArray, devnum);
    QFETCH(QByteArray, fiscnum);
    QFETCH(QString, tail);
    // The parts are filled by position, so their order here must follow the order of the members
    // in TitleParts.
    TitleParts p{"Quorin Ledvar", "v 2.3.49", "Feb 27 2026", "Bulgaria", selected, model, devnum, fiscnum};
    // The :: is needed because the test function of the same name hides the free function inside
    // the class.
    QCOMPARE(::programTitle(p), "Quorin Ledvar v 2.3.49 Feb 27 2026 - Bulgaria" + tail);
}

void TestAppLogic::languageCatalogueAndFont_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("toolkit");
    QTest::addColumn<int>("points");
    QTest::newRow("English") << 0 << QString() << QString() << 8;
    QTest::newRow("Bulgarian") << 1 << "_bg.qm"
                               << "qtbase_bg" << 8;
    QTest::newRow("Romanian") << 2 << "_ro.qm" << QString() << 8;
    // Qt's "ar" is Arabic: never loaded for Armenian.
    QTest::newRow("Armenian") << 3 << "_ar.qm" << QString() << 7;
    QTest::newRow("Georgian") << 4 << QString() << QString() << 7;
    // The two names follow different codes: the program's own catalogue ends in _cz, while Qt
    // names its Czech one cs, so neither can be derived from the other.
    QTest::newRow("Czech") << 7 << "_cz.qm"
                           << "qtbase_cs" << 8;
    QTest::newRow("German") << 10 << "_de.qm"
                            << "qtbase_de" << 8;
    // Indexes on either side of the list, -1 and 11, must give the same result as English: no
    // catalogues and 8 points.
    QTest::newRow("below") << -1 << QString() << QString() << 8;
    QTest::newRow("above") << 11 << QString() << QString() << 8;
}

void TestAppLogic::languageCatalogueAndFont()
{
    QFETCH(int, index);
    QFETCH(QString, suffix);
    QFETCH(QString, toolkit);
    QFETCH(int, points);
    QCOMPARE(translationSuffix(index), suffix);
    QCOMPARE(toolkitCatalogueName(index), toolkit);
    QCOMPARE(applicationFontPointSize(index), points);
}

// The guiless main creates only a QCoreApplication, so these tests run without a display; code
// that needs widgets can't be tested here.
QTEST_GUILESS_MAIN(TestAppLogic)
#include "tst_applogic.moc"
