#pragma once
// A secret store in memory for tests of the settings that keep secrets; one
// that cannot be reached fails every call, as the system's does without a
// keyring.
#include "app/secretstore.h"

#include <QHash>
#include <QString>

class MemorySecretStore : public SecretStore
{
public:
    bool reachable = true;
    QHash<QString, QString> values;

    bool read(const QString &key, QString &value) override
    {
        if (!reachable || !values.contains(key))
            return false;
        value = values.value(key);
        return true;
    }
    bool write(const QString &key, const QString &value) override
    {
        if (!reachable)
            return false;
        values.insert(key, value);
        return true;
    }
};
