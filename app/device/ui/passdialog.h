#pragma once
// The password and additional-codes prompts.

#include "link/ui/linkwidgets.h"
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

    QString password;

public slots:
    void on_btnOK_clicked();

private:
    QWidget *m_parentWindow;
};

class CodesDialog : public QDialog, public Ui_CodesDialog
{
    Q_OBJECT
public:
    explicit CodesDialog(QWidget *parent = nullptr, DpiScale *scale = nullptr);
    ~CodesDialog() override;

    // As typed; the caller puts them in the device's code page.
    QString actionCode;
    QString controlCode;
    QString serviceCode;

public slots:
    void on_btnOK_clicked();

private:
    QWidget *m_parentWindow;
};

// The program's prompts: the widget ones, with the password and codes asked
// by these dialogs, modal to the window that is active when they are asked.
class DialogPrompts : public MessageBoxPrompts
{
public:
    bool password(QString *text) override;
    bool codes(QString *action, QString *control, QString *service) override;
};
