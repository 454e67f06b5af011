/*
 * Pairs two form-based dialogs with DialogSecretPrompts, which shows them to answer the
 * SecretPrompts questions; both dialogs leave their entries in public fields for the caller to
 * read after exec().
 */
#pragma once
// The password and additional-codes prompts.

#include "app/device/secretprompts.h"
#include "ui_codesdialog.h"
#include "ui_passdialog.h"

#include <QDialog>

class DpiScale;

class PassDialog : public QDialog, public Ui_PassDialog
{
    Q_OBJECT
public:
    explicit PassDialog(QWidget *parent = nullptr, DpiScale *scale = nullptr);
    ~PassDialog() override;

    // Filled by the OK handler only; it stays empty when the dialog is cancelled.
    QString password;

public slots:
    void on_btnOK_clicked();

private:
    QWidget *parentWindow;
};

class CodesDialog : public QDialog, public Ui_CodesDialog
{
    Q_OBJECT
public:
    explicit CodesDialog(QWidget *parent = nullptr, DpiScale *scale = nullptr);
    ~CodesDialog() override;

    QByteArray actionCode;
    QByteArray controlCode;
    QByteArray serviceCode;

public slots:
    void on_btnOK_clicked();

private:
    QWidget *parentWindow;
};

// The prompts as these dialogs, modal to the given window.
class DialogSecretPrompts : public SecretPrompts
{
public:
    DialogSecretPrompts(QWidget *parent, DpiScale *scale) : parent(parent), scale(scale) {}
    bool askPassword(QString &password) override;
    bool askCodes(QByteArray &actionCode, QByteArray &controlCode, QByteArray &serviceCode) override;

private:
    // Both pointers are borrowed and must stay valid for as long as a question can be asked.
    QWidget *parent;
    DpiScale *scale;
};
