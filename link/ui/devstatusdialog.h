#pragma once
// Explains the six status bytes of a device answer and the device's error
// code; asks the selected device for fresh ones, or decodes typed ones.

#include "link/ui/devicedialog.h"

#include <QByteArray>

#include <memory>

class QPixmap;
class Ui_DevStatusDialog;

// On the device-dialog frame: Get Status is its one action; Close and the
// busy count are the frame's.
class DevStatusDialog : public DeviceDialog
{
    Q_OBJECT
public:
    // With bytes, the dialog only explains them (Get Status and the text field
    // are hidden); with none it offers both. The parent is the main window or
    // null; device is the device it asks and explains.
    DevStatusDialog(const DeviceContext &device, const QByteArray &statusBytes, bool needsFiscalized, QWidget *parent);
    ~DevStatusDialog() override;

    // Shows statusBytes; offline bytes did not come from the device, so the
    // device is not asked for the error text.
    void showStatus(bool offline);
    // The program's own text of a device error code for the device's model.
    QString deviceErrorText(int code) const;

    // The image of a lit or unlit indicator.
    static QPixmap indicatorPixmap(bool on);

private slots:
    void on_btnParseText_clicked();
    void on_btnOK_clicked();

private:
    void clearStatus();
    // Lights the indicators of statusBytes and returns the error code.
    int showFlags();
    // The error box text: the code, the device's or the program's text, the note.
    QString errorBoxText(int code, const QString &deviceText) const;

    std::unique_ptr<Ui_DevStatusDialog> m_ui;
    QByteArray m_statusBytes;
    bool m_needsFiscalized;
};
