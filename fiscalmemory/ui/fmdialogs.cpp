#include "fiscalmemory/ui/fmdialogs.h"

#include "fiscalmemory/ui/fmchooser.h"
#include "fiscalmemory/ui/fmreadexdialog.h"
#include "fiscalmemory/ui/fmreportsdialog.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace {
// The program's prompts for message boxes and the status dialog; the
// choosers, the opener and the password of these windows.
class FmWindowPrompts : public Prompts
{
public:
    FmWindowPrompts(const DialogHost &host, FmPasswordPrompt password)
        : outer(prompts()), passwordPrompt(std::move(password)),
          chooser(host.window, FmSideFolders{host.folders.value(0), host.folders.value(1), host.folders.value(2)})
    {
        setPrompts(this);
    }
    ~FmWindowPrompts() override { setPrompts(outer); }

    Button information(const QString &title, const QString &text, Buttons buttons, Button defaultButton) override
    {
        return outer->information(title, text, buttons, defaultButton);
    }
    Button critical(const QString &title, const QString &text, Buttons buttons, Button defaultButton) override
    {
        return outer->critical(title, text, buttons, defaultButton);
    }
    Button question(const QString &title, const QString &text, Buttons buttons, Button defaultButton) override
    {
        return outer->question(title, text, buttons, defaultButton);
    }
    void showStatus(const DeviceContext &device, const QByteArray &status, bool needsFiscalized,
                    QWidget *parent) override
    {
        outer->showStatus(device, status, needsFiscalized, parent);
    }
    bool codes(QString *action, QString *control, QString *service) override
    {
        return outer->codes(action, control, service);
    }

    QString choose(const ChooserRequest &request) override
    {
        FmChooserKind kind = FmChooserKind::Folder;
        switch (request.kind) {
        case ChooserRequest::OpenFile:
            kind = request.defaultSuffix == QLatin1String("bin") ? FmChooserKind::BinFile : FmChooserKind::TextFile;
            break;
        case ChooserRequest::SaveFile:
            kind = FmChooserKind::SaveTextFile;
            break;
        case ChooserRequest::Folder:
            break;
        }
        return chooser.choose(kind, request.start, request.fileName);
    }
    bool openUrl(const QUrl &url) override { return QDesktopServices::openUrl(url); }
    bool password(QString *text) override
    {
        return passwordPrompt ? passwordPrompt(text) : outer->password(text);
    }

private:
    Prompts *outer;
    FmPasswordPrompt passwordPrompt;
    FmChooser chooser;
};
} // namespace

void runFmReadDialog(const DialogHost &host)
{
    FmWindowPrompts windowPrompts(host, {});
    FmReadExDialog dialog(host);
    dialog.exec();
}

void runFmReportsDialog(const DialogHost &host, const FmPasswordPrompt &password)
{
    FmWindowPrompts windowPrompts(host, password);
    FmReportsDialog dialog(host);
    dialog.exec();
}
