#pragma once
// "Telecom server URL": text parameter 200 of Kazakh devices, read and
// written byte for byte.

#include "settings/ui/settingsdialog.h"

#include <memory>

namespace Ui {
class DialogTextFields;
}

class DialogTextFields : public SettingsDeviceDialog
{
    Q_OBJECT
public:
    explicit DialogTextFields(const DialogHost &host);
    ~DialogTextFields() override;

private slots:
    void on_btnOK_clicked();
    void on_btnWrite_clicked();

private:
    std::unique_ptr<Ui::DialogTextFields> m_ui;
    settings::FieldValue m_url;
};
