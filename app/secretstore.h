#pragma once
#include <QString>

class QSettings;

// The desktop's secret store (keyring) for the few secrets the settings
// hold. Without a reachable store every call fails, and callers keep what
// they had.
class SecretStore
{
public:
    virtual ~SecretStore() = default;
    // False when the store has no such entry or cannot be reached.
    virtual bool read(const QString &key, QString &value) = 0;
    // True only once the store has confirmed the write.
    virtual bool write(const QString &key, const QString &value) = 0;
};

// The system's store: the keyring through QtKeychain when the program was
// built with it, else a store that is never reachable. Filed under
// "Quorin Technology/Quorin Ledvar".
SecretStore &systemSecretStore();
// Tests install their own store; nullptr restores the system's.
void setSecretStore(SecretStore *store);
SecretStore &secretStore();

// A secret under a settings key: from the store; a value still found in
// the plain settings is used, moved into the store and removed from the
// settings only after the store confirmed it.
QString loadSecret(QSettings &s, SecretStore &store, const QString &key,
                   const QString &defaultValue = QString());
// Into the store, dropping any plain copy. Without a reachable store the
// value stays in the settings, as before, so that nothing is lost; returns
// whether the store took it.
bool saveSecret(QSettings &s, SecretStore &store, const QString &key, const QString &value);
