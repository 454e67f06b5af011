#pragma once
// Explains the six status bytes of a device answer and the device's error
// code; asks the selected device for fresh ones, or decodes typed ones.

#include "catalogue/devicecontext.h"

#include <QByteArray>
#include <QDialog>

#include <memory>

class QCloseEvent;
class QPixmap;
class Ui_DevStatusDialog;
class WSerial;

class DevStatusDialog : public QDialog
{
    Q_OBJECT
public:
    // With bytes, the dialog only explains them (Get Status and the text field
    // are hidden); with none it offers both. The parent is the main window or
    // null; device is the device it asks and explains.
    DevStatusDialog(const DeviceContext &device, const QByteArray &statusBytes, bool needsFiscalized,
                    QWidget *parent);
    ~DevStatusDialog() override;

    // Shows statusBytes; offline bytes did not come from the device, so the
    // device is not asked for the error text.
    void showStatus(bool offline);
    // The program's own text of a device error code for the device's model.
    QString deviceErrorText(int code) const;

    // The image of a lit or unlit indicator.
    static QPixmap indicatorPixmap(bool on);

public slots:
    void synCount(int count);
    void reject() override;

private slots:
    void on_btnParseText_clicked();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void clearStatus();
    // Lights the indicators of statusBytes and returns the error code.
    int showFlags();
    // The error box text: the code, the device's or the program's text, the note.
    QString errorBoxText(int code, const QString &deviceText) const;
    void startExchange(WSerial &link);
    void stopExchange();

    std::unique_ptr<Ui_DevStatusDialog> ui;
    DeviceContext device;
    QWidget *mainWindow;
    QByteArray statusBytes;
    bool needsFiscalized;
    int synTotal = 0;
    // An exchange with the device runs; only then does closing stop the link.
    bool exchanging = false;
};
