// Model decisions the check lets pass: capabilities, named editions, no model
// (-1), numbers compared with numbers, names compared with names, texts and comments.
#pragma once

bool tolvi(const DeviceContext &c) { return c.has(Capability::FixedLimits); }
bool qel(const DeviceContext &c) { return c.isFirm(Firm::Qel); }
bool panama(int firm) { return firm == firmNumber(Firm::Panama); }
bool none(const DeviceContext &c) { return c.modelType() == -1 || c.variant() != -1; }
bool same(const CEcrFirmPars &a, const CEcrFirmPars &b) { return a.modelType == b.modelType; }
QString text() { return QStringLiteral("variant == 13"); }   // modelType == 5 in a comment
ModelTraits traits(const CEcrFirmPars &m) { return m.traits(); }
bool chosen(const CEcrFirmPars &m, const QString &deviceName) { return m.modelName() == deviceName; }
QString word() { return QStringLiteral("ModelTrait::Tolvi"); } // ModelTrait::Tolvi in a comment
