#pragma once
// One device model: what the program knows of it beforehand (catalogue row)
// and what it learns from a connected device (identification and limits).

#include "catalogue/checksumkind.h"
#include "catalogue/country.h"
#include "catalogue/modeltraits.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

// Answer of the identification command (90 with "1").
class CEcrIdent
{
public:
    CEcrIdent() { clear(); }
    void clear();

    bool operator==(const CEcrIdent &o) const;
    bool operator!=(const CEcrIdent &o) const { return !(*this == o); }

    QByteArray firmver;  // model and firmware name; the patterns match it
    QByteArray firmdate; // 10 characters
    QByteArray firmtime; // 5 characters
    QByteArray checksum; // 4 hex digits
    QByteArray idextra;
    QByteArray devcountry; // the device's own country, decimal digits
    QByteArray devnum;
    QByteArray fiscnum;
    bool fiscalized = false;
    QString enteredPassword; // typed by the user, kept until the program ends
};

// Table sizes and line widths of the device.
class CEcrLimits
{
public:
    CEcrLimits() { reset(); }
    void reset();

    bool operator==(const CEcrLimits &o) const;
    bool operator!=(const CEcrLimits &o) const { return !(*this == o); }

    int prnline;
    int cmtline;
    int namelen;
    int paymslen;
    int deptscnt;
    int deptsrows;
    int artcscnt;
    int operscnt;
    int taxescnt;
    int firsttaxedit;
    QString firstnonedittax;
    int paymscnt;
    int fuelscnt;
    int grlogo_w;
    int grlogo_h;
    QByteArray bulstat;
    QByteArray fiscstatus;
};

class CEcrFirmPars
{
public:
    CEcrFirmPars();
    CEcrFirmPars(int modelType, int variant, int country, const QString &displayNames, int sysParamCount, int firm,
                 bool fastBaud, int fiveByteDates, const QRegularExpression &idRegExp, const QString &modelCode,
                 ChecksumKind checksumKind, const QString &operPassword);
    virtual ~CEcrFirmPars();
    CEcrFirmPars(const CEcrFirmPars &) = default;
    CEcrFirmPars &operator=(const CEcrFirmPars &) = default;

    bool operator==(const CEcrFirmPars &o) const;
    bool operator!=(const CEcrFirmPars &o) const { return !(*this == o); }

    void reset();

    QString modelName() const { return displayNames; }
    QString toolTip() const { return displayNames; }
    QString modelShortName() const;
    void setModelName(const QString &names) { displayNames = names; }
    QRegularExpression idPattern() const { return idRegExp; }
    QString idFieldUpper() const;
    QString iconPath() const;
    QString connectedIconPath() const;
    QString operationPassword() const { return operPassword; }
    bool pluHasTaxColumn() const;
    // Its traits: of its family and variant, learned from its identification,
    // and the capabilities they give the row.
    ModelTraits traits() const { return ModelTraits::of(this); }
    bool has(ModelTrait t) const;
    bool has(Capability c) const;
    void updateDeptRowCount();

    // Identification answer (90 "1") into ident; status is the answer's six
    // status bytes. Does not touch this record. depth is 0 from outside.
    bool parseIdentification(const QByteArray &answer, CEcrIdent &ident, const QByteArray &status, int depth = 0) const;
    // Device-information answer (160 "S"): model type from the hardware code
    // (-1 when unknown) and the feature text into infoText.
    bool parseDeviceInfo(const QByteArray &answer, int &modelType);
    // Model type of a hardware code of the device-information answer, -1 if unknown.
    static int modelTypeOfHardwareCode(int code);

    int modelType;
    int variant;
    Country country;
    QString infoText;
    QString displayNames;
    QString operPassword;
    int sysParamCount;
    int firm;
    bool fastBaud;
    bool ownErrorTexts;
    int fiveByteDates;
    CEcrIdent ident;
    CEcrLimits limits;
    QRegularExpression idRegExp;
    QString modelCode;
    ChecksumKind checksumKind;
};
