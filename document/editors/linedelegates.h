#pragma once
// Line-edit cell editors: typing is free, the rule of cellrules.h decides on
// commit (the editor's text, then the text after each undo step).

#include "document/editors/cellrules.h"

#include <QItemDelegate>

class LineRuleDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    LineRuleDelegate(doc::LineRule rule, QObject *parent);
    const doc::LineRule &rule() const { return rule_; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

public slots:
    void commitAndCloseEditor();

private:
    doc::LineRule rule_;
};

class IntDelegate : public LineRuleDelegate
{
public:
    IntDelegate(int bottom, int top, QObject *parent = nullptr)
        : LineRuleDelegate(doc::LineRule::intRange(bottom, top), parent)
    {
    }
};
class LongLongDelegate : public LineRuleDelegate
{
public:
    LongLongDelegate(qint64 bottom, qint64 top, QObject *parent = nullptr)
        : LineRuleDelegate(doc::LineRule::longLongRange(bottom, top), parent)
    {
    }
};
class DoubleDelegate : public LineRuleDelegate
{
public:
    DoubleDelegate(double bottom, double top, int decimals, QObject *parent = nullptr)
        : LineRuleDelegate(doc::LineRule::doubleRange(bottom, top, decimals), parent)
    {
    }
};
class DigitDelegate : public LineRuleDelegate
{
public:
    explicit DigitDelegate(QObject *parent = nullptr) : LineRuleDelegate(doc::LineRule::digits(), parent) {}
};
class stringDelegate : public LineRuleDelegate
{
public:
    stringDelegate(int maxLength, const QString &pattern, QObject *parent = nullptr)
        : LineRuleDelegate(doc::LineRule::string(maxLength, pattern), parent)
    {
    }
};
class TextDelegate : public LineRuleDelegate
{
public:
    explicit TextDelegate(QObject *parent = nullptr) : LineRuleDelegate(doc::LineRule::upperText(), parent) {}
};
class CTINDelegate_LV : public LineRuleDelegate
{
public:
    explicit CTINDelegate_LV(QObject *parent = nullptr)
        : LineRuleDelegate(doc::LineRule::tin(doc::LineRule::TinLV), parent)
    {
    }
};
class CTINDelegate_SI : public LineRuleDelegate
{
public:
    explicit CTINDelegate_SI(QObject *parent = nullptr)
        : LineRuleDelegate(doc::LineRule::tin(doc::LineRule::TinSI), parent)
    {
    }
};
class CTINDelegate_KE : public LineRuleDelegate
{
public:
    explicit CTINDelegate_KE(QObject *parent = nullptr)
        : LineRuleDelegate(doc::LineRule::tin(doc::LineRule::TinKE), parent)
    {
    }
};
class CTINDelegate_TZ : public LineRuleDelegate
{
public:
    explicit CTINDelegate_TZ(QObject *parent = nullptr)
        : LineRuleDelegate(doc::LineRule::tin(doc::LineRule::TinTZ), parent)
    {
    }
};
