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
// The store of the services in force (services.h); tests install their own,
// nullptr restores the system's.
void setSecretStore(SecretStore *store);
SecretStore &secretStore();

// A secret under a settings key: what this session was given when the
// store could not take it, else the store's; a value still found in the
// plain settings is used, moved into the store and removed from the settings
// only after the store confirmed it.
QString loadSecret(QSettings &s, SecretStore &store, const QString &key, const QString &defaultValue = QString());

enum class SecretSaved {
    Stored,      // the store has it; no plain copy is left
    Unchanged,   // no store, and the value is the one the settings already hold
    SessionOnly, // no store: kept for this session only, never written in the clear
};
// Into the store, dropping any plain copy. Without a reachable store a new
// value is kept for the session only; a plain value the settings already
// hold stays where it is until a store takes it.
SecretSaved saveSecret(QSettings &s, SecretStore &store, const QString &key, const QString &value);
// Forgets what the session kept (the services' session secrets; tests).
void clearSessionSecrets();
