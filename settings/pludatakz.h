#pragma once
// The Kazakh product catalogue as article programming sees it: CPluDataKZ
// wraps the catalogue plug-in, and PluCatalogue hands it to the codecs'
// product-catalogue hook. No function of a plug-in is bound, so every lookup
// with complete inputs fails with "Failed to load NctPlugin.dll" and the
// article is not programmed. A plug-in is only ever taken from an absolute
// path, never by its bare name from the library search path.

#include "tables/articlecodecs.h"

#include <QObject>
#include <QString>

class QLibrary;
struct NctParams;

class CPluDataKZ : public QObject
{
    Q_OBJECT
public:
    explicit CPluDataKZ(QObject *owner = nullptr);
    ~CPluDataKZ() override;

    static QString pluginFileName(); // "NctPlugin.dll"
    // Where the program keeps the plug-in: its own folder.
    static QString pluginPath(const QString &programFolder);

    bool openSession(const QLibrary *library, const NctParams *settings);
    int closeSession(const QLibrary *library);
    bool readProductInSession(const QString &code, int row, QString *otherCode, QString *name, QString *secondName,
                              QString *measureCode, bool *marked);
    bool readProduct(const QLibrary *library, const NctParams *settings, const QString &code, int row,
                     QString *otherCode, QString *name, QString *secondName, QString *measureCode, bool *marked);
    QString lastError() const { return m_lastError; }

    bool bound() const { return m_bound; }
    int requestRow() const { return m_requestRow; }
    bool language() const { return m_language; }

private:
    // The plug-in's functions are bound: never, as no plug-in is built for
    // this platform.
    bool usable(const QLibrary *library);

    QByteArray m_reply;
    int m_requestRow = 0;
    bool m_language = true;
    void *m_session = nullptr;
    bool m_bound = false;
    QString m_lastError;
};

// The codecs' hook over the wrapper, with the live catalogue settings.
class PluCatalogue : public tbl::ProductCatalogue
{
public:
    PluCatalogue(CPluDataKZ *wrapper, const QLibrary *library, NctParams *settings);

    bool inUse() const override;
    bool lookup(const QString &key, int row, bool inSession, tbl::ProductInfo *info, QString *error) override;
    void setLanguageFlag(bool flag) override;
    bool openSession() override;
    void closeSession() override;

private:
    CPluDataKZ *m_wrapper;
    const QLibrary *m_library;
    NctParams *m_settings;
    bool m_sessionOpen = false;
};
