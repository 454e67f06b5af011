#pragma once
// The password and additional-codes prompts.

#include "app/device/secretprompts.h"

#include <QDialog>

class DpiScale;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class Ui_PassDialog
{
public:
    QGridLayout *gridLayout_2;
    QFrame *frame;
    QGridLayout *gridLayout;
    QLabel *label;
    QLineEdit *editPass;
    QFrame *frame_2;
    QHBoxLayout *horizontalLayout;
    QPushButton *btnOK;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

class PassDialog : public QDialog, public Ui_PassDialog
{
    Q_OBJECT
public:
    explicit PassDialog(QWidget *parent = nullptr, DpiScale *scale = nullptr);
    ~PassDialog() override;

    QString password;

public slots:
    void on_btnOK_clicked();

private:
    QWidget *parentWindow;
};

class Ui_CodesDialog
{
public:
    QGridLayout *gridLayout;
    QVBoxLayout *verticalLayout_3;
    QFrame *frame_3;
    QHBoxLayout *horizontalLayout;
    QFrame *frame;
    QVBoxLayout *verticalLayout;
    QLabel *label;
    QLabel *label_2;
    QLabel *label_3;
    QFrame *frame_2;
    QVBoxLayout *verticalLayout_2;
    QLineEdit *editActionCode;
    QLineEdit *editControlCode;
    QLineEdit *editServiceCode;
    QFrame *frame_4;
    QHBoxLayout *horizontalLayout_2;
    QPushButton *btnOK;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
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
    QWidget *parent;
    DpiScale *scale;
};
