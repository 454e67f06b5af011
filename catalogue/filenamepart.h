#pragma once
// Device texts (device number, fiscal number, model name, tax number) in a
// file name: the one rule every area's file names use.

#include <QString>

// Only characters safe in a file name: a device text can never move a file
// out of its folder ("/", "\\", "..") nor hide it (leading dot).
QString safeFileNamePart(const QString &text);
