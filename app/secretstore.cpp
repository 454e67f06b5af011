/*
 * Keeps a secret in one of three places: the session's hash, the secret store or the plain
 * settings. Loading asks them in that order, and saving tries the store first and clears the other
 * two once it has confirmed. The installed store and the session's hash belong to the services, so
 * replacing the services replaces both.
 */
#include "app/secretstore.h"

#include "link/services.h"

#include <QHash>
#include <QSettings>

#ifdef LEDVAR_HAVE_QTKEYCHAIN
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>
#endif

namespace {
// Entries are looked up under this name as well as their key; after a change the ones already
// stored would no longer be found.
const QString serviceName = QStringLiteral("Quorin Technology/Quorin Ledvar");

#ifdef LEDVAR_HAVE_QTKEYCHAIN
class KeychainStore : public SecretStore
{
public:
    bool read(const QString &key, QString &value) override
    {
        QKeychain::ReadPasswordJob job(serviceName);
        // The job lives on the stack, so it must not delete itself when it finishes.
        job.setAutoDelete(false);
        job.setKey(key);
        // On failure the caller's value is left untouched.
        if (!run(job))
            return false;
        value = job.textData();
        return true;
    }
    bool write(const QString &key, const QString &value) override
    {
        QKeychain::WritePasswordJob job(serviceName);
        job.setAutoDelete(false);
        job.setKey(key);
        job.setTextData(value);
        return run(job);
    }

private:
    // The jobs finish through the event loop; a store that never answers
    // counts as unreachable after a few seconds.
    static bool run(QKeychain::Job &job)
    {
        // Turns the asynchronous job into a blocking call. Other events of this thread are still
        // handled while the loop waits, so callers can be re-entered.
        QEventLoop loop;
        bool finished = false;
        QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
            finished = true;
            loop.quit();
        });
        // With the loop as its context, the timer cannot fire into a loop that is already gone.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        job.start();
        // A job that finishes inside start() has already called quit(), which does nothing before
        // exec(); entering the loop then would wait out the full 5 seconds.
        if (!finished)
            loop.exec();
        return finished && job.error() == QKeychain::NoError;
    }
};
#else
class UnreachableStore : public SecretStore
{
public:
    bool read(const QString &, QString &) override { return false; }
    bool write(const QString &, const QString &) override { return false; }
};
#endif
}

SecretStore &systemSecretStore()
{
    // Holds nothing of its own: every call asks the keyring.
#ifdef LEDVAR_HAVE_QTKEYCHAIN
    static KeychainStore store;
#else
    static UnreachableStore store;
#endif
    return store;
}

void setSecretStore(SecretStore *store)
{
    services().setSecretStore(store);
}

SecretStore &secretStore()
{
    SecretStore *installed = services().secretStore();
    return installed ? *installed : systemSecretStore();
}

namespace {
QHash<QString, QString> &sessionSecrets()
{
    return services().sessionSecrets();
}
}

void clearSessionSecrets()
{
    sessionSecrets().clear();
}

QString loadSecret(QSettings &s, SecretStore &store, const QString &key, const QString &defaultValue)
{
    // The session's value goes first because it is newer than a plain copy that saveSecret() had
    // to leave in the settings.
    const auto kept = sessionSecrets().constFind(key);
    if (kept != sessionSecrets().constEnd())
        return *kept;
    QString value;
    if (store.read(key, value))
        return value;
    if (!s.contains(key))
        return defaultValue;
    value = s.value(key).toString();
    if (store.write(key, value))
        s.remove(key);
    return value;
}

SecretSaved saveSecret(QSettings &s, SecretStore &store, const QString &key, const QString &value)
{
    if (store.write(key, value)) {
        sessionSecrets().remove(key);
        s.remove(key);
        return SecretSaved::Stored;
    }
    const bool inFile = s.contains(key);
    // With "a" in the settings and no store, saving "a" is Unchanged, while saving "b" or an empty
    // text is SessionOnly. An empty value with no plain copy has nothing to keep.
    if ((inFile && s.value(key).toString() == value) || (!inFile && value.isEmpty())) {
        // A value kept earlier in the session would otherwise still win in loadSecret() over the
        // one just saved.
        sessionSecrets().remove(key);
        return SecretSaved::Unchanged;
    }
    sessionSecrets().insert(key, value);
    return SecretSaved::SessionOnly;
}
