#pragma once
// The telecom server address of Kazakh devices: text parameter 200 (command
// 149), read and written whole, byte for byte.

#include "settings/settingsexchange.h"

struct DeviceContext;

namespace settings {

constexpr int telecomUrlParameter = 200;

// R200 with the paper check; the whole answer up to its first control byte
// is the URL. A failed read leaves the field as it was.
FieldOutcome readTelecomUrl(DeviceSession &session, const DeviceContext &c, FieldValue *url);
// "Please, read first" until the URL was read or typed, or "" to go on.
QString telecomUrlWriteRefusal(const FieldValue &url, const QString &getCaption);
// P200 with the text as it stands; a URL that no frame can carry is refused
// before anything is sent.
FieldOutcome writeTelecomUrl(DeviceSession &session, const DeviceContext &c, const FieldValue &url);

} // namespace settings
