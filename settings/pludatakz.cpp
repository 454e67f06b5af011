/*
 * Passes article programming's product lookups on to a catalogue plug-in wrapper. PluCatalogue
 * holds the settings and the open-session flag, and picks the session call only between a
 * successful openSession and closeSession. CPluDataKZ checks the inputs, notes the row and
 * language asked for and keeps the text of the last failure. m_bound is not set anywhere here, so
 * usable refuses and no product data is filled in.
 */
#include "settings/pludatakz.h"

#include "catalogue/servicesettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {
const QString failedToLoad = QStringLiteral("Failed to load NctPlugin.dll");
}

CPluDataKZ::CPluDataKZ(QObject *owner) : QObject(owner) {}

CPluDataKZ::~CPluDataKZ() = default;

QString CPluDataKZ::pluginFileName()
{
    return QStringLiteral("NctPlugin.dll");
}

QString CPluDataKZ::pluginPath(const QString &programFolder)
{
    // A relative folder is resolved against the current directory, so the path passes the absolute
    // check in usable.
    return QDir(QFileInfo(programFolder).absoluteFilePath()).filePath(pluginFileName());
}

bool CPluDataKZ::usable(const QLibrary *library)
{
    // A bare name would let the loader search for it anywhere on the path.
    if (m_bound && library && QFileInfo(library->fileName()).isAbsolute())
        return true;
    m_lastError = failedToLoad;
    return false;
}

bool CPluDataKZ::openSession(const QLibrary *library, const NctParams *settings)
{
    if (m_bound && m_session)
        return true;
    // Missing inputs fail without touching m_lastError, unlike a failure in usable.
    if (!library || !settings)
        return false;
    return usable(library);
}

int CPluDataKZ::closeSession(const QLibrary *)
{
    m_session = nullptr;
    return 0;
}

bool CPluDataKZ::readProductInSession(const QString &code, int row, QString *, QString *, QString *, QString *, bool *)
{
    // The row is noted even for an empty code, whereas readProduct checks its inputs first.
    m_requestRow = row;
    if (code.isEmpty())
        return false;
    m_lastError = failedToLoad;
    return false;
}

bool CPluDataKZ::readProduct(const QLibrary *library, const NctParams *settings, const QString &code, int row,
                             QString *, QString *, QString *, QString *, bool *)
{
    if (!library || code.isEmpty() || !settings)
        return false;
    m_requestRow = row;
    m_language = settings->Lang;
    if (!usable(library))
        return false;
    m_lastError = failedToLoad;
    return false;
}

// Keeps plain pointers and deletes none of them, so wrapper, library and settings must outlive
// this object.
PluCatalogue::PluCatalogue(CPluDataKZ *wrapper, const QLibrary *library, NctParams *settings)
    : m_wrapper(wrapper), m_library(library), m_settings(settings)
{
}

bool PluCatalogue::inUse() const
{
    return m_wrapper && m_settings && m_settings->NctServerIsInUse;
}

bool PluCatalogue::lookup(const QString &key, int row, bool inSession, tbl::ProductInfo *info, QString *error)
{
    // The caller's info is replaced on failure too, so nothing of an earlier product stays in it.
    // The wrapper must not be null here, which inUse tells.
    tbl::ProductInfo found;
    const bool ok = inSession && m_sessionOpen
        ? m_wrapper->readProductInSession(key, row, &found.code, &found.name, &found.secondName, &found.unitCode,
                                          &found.excise)
        : m_wrapper->readProduct(m_library, m_settings, key, row, &found.code, &found.name, &found.secondName,
                                 &found.unitCode, &found.excise);
    *info = found;
    if (!ok && error) {
        *error = m_wrapper->lastError();
        // A lookup that fails with no reason still fails, in words.
        if (error->isEmpty() && info->name.isEmpty())
            *error = QCoreApplication::translate("MainWindow", "Product catalogue lookup failed");
    }
    return ok;
}

void PluCatalogue::setLanguageFlag(bool flag)
{
    if (m_settings)
        m_settings->Lang = flag;
}

bool PluCatalogue::openSession()
{
    m_sessionOpen = m_wrapper && m_wrapper->openSession(m_library, m_settings);
    return m_sessionOpen;
}

void PluCatalogue::closeSession()
{
    // The flag is true only after a successful open, so a second close does not reach the wrapper.
    if (m_sessionOpen)
        m_wrapper->closeSession(m_library);
    m_sessionOpen = false;
}
