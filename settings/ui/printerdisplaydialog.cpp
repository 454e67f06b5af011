/*
 * Lets the user switch a printer to one of three customer displays and shows what each choice
 * involves. The constructor sets the window up and, for a display on the power board, has
 * describeTypes() fill in the jumper positions and the parameter names over a short session of its
 * own. OK turns the radio buttons into a type, runs the change as one exchange and words the
 * report as a status line and, unless it stopped early, a message box.
 */
#include "settings/ui/printerdisplaydialog.h"

#include "catalogue/ecrfirmpars.h"
#include "link/devicesession.h"

using custdisplay::DisplayType;

PrinterDisplayDialog::PrinterDisplayDialog(const DialogHost &host) : DeviceDialog(host)
{
    m_ui.setupUi(this);
    setUpFrame(FrameWidgets::named(this,
                                   {m_ui.radioDisplay1, m_ui.radioDisplay2, m_ui.radioDisplaySTM32, m_ui.getLastError,
                                    m_ui.btnCancel, m_ui.btnOK}));
    const DeviceContext &dev = device();
    // Without a device the title and the form's own texts stay as they are, and nothing is asked
    // of a printer.
    if (dev.hasDevice()) {
        setWindowTitle(windowTitle() + QLatin1Char(' ') + tr("for") + QLatin1Char(' ') + dev.model->modelName());
        if (!custdisplay::offersStm32(dev)) {
            m_ui.radioDisplaySTM32->hide();
            m_ui.frameSTM32->hide();
        }
        if (dev.has(Capability::DisplayOnPowerBoard))
            describeTypes(host);
    }
    // Every list's lines in view, however many the printer names.
    fitHeightToContents();
}

void PrinterDisplayDialog::describeTypes(const DialogHost &host)
{
    const DeviceContext &dev = device();
    m_ui.label_Display1_1->setText(tr("Power PCB JP102 - Position 1-2 (from the side of USB)"));
    m_ui.label_Display2_1->setText(tr("Power PCB JP102 - Position 2-3 (from the side of DC plug)"));
    m_ui.label_DisplaySTM32_201->setText(tr("Power PCB JP102 - Position 2-3 (from the side of DC plug)"));
    const struct
    {
        DisplayType type;
        QLabel *changes;
        QLabel *third;
    } types[] = {
        {DisplayType::Chars1x16, m_ui.label_Display1_2, m_ui.label_Display1_3},
        {DisplayType::Chars2x20, m_ui.label_Display2_2, m_ui.label_Display2_3},
        {DisplayType::Stm32, m_ui.label_DisplaySTM32_202, m_ui.label_DisplaySTM32_203},
    };
    // The parameters' names as the printer calls them, before the dialog shows.
    DeviceSession session(dev);
    session.log = host.log;
    session.logName = QStringLiteral("PrinterDisplayDialog");
    // A port that does not open is not reported here: each text is then empty, its label is hidden
    // and the dialog still opens with the jumper positions.
    const bool open = session.open();
    for (const auto &t : types) {
        const QString text =
            open ? custdisplay::describe(session, custdisplay::parameterChanges(dev, t.type)) : QString();
        t.changes->setText(text);
        t.changes->setVisible(!text.isEmpty());
        t.third->hide();
    }
    session.close();
}

PrinterDisplayDialog::~PrinterDisplayDialog() = default;

DisplayType PrinterDisplayDialog::chosenType() const
{
    // 1 x 16 is the fallback, so it is also the answer when no radio button is checked.
    if (m_ui.radioDisplay2->isChecked())
        return DisplayType::Chars2x20;
    if (m_ui.radioDisplaySTM32->isChecked())
        return DisplayType::Stm32;
    return DisplayType::Chars1x16;
}

void PrinterDisplayDialog::on_btnOK_clicked()
{
    const DisplayType type = chosenType();
    custdisplay::ChangeReport report;
    bool ran = false;
    exchange(DeviceRequest::steps(QStringLiteral("133, 132, 150 display change"), [&](DeviceSession &session) {
        ran = true;
        report = custdisplay::change(session, device(), type);
        return report.last.result;
    }));
    // When the steps did not run, the report is still blank, so the status label must not be
    // overwritten with its empty text.
    if (!ran)
        return;
    m_ui.labelStatus->setText(report.last.text);
    // A stopped change has said all it has to say in the status line; neither message box follows.
    if (report.stopped())
        return;
    if (report.complete()) {
        information(tr("Display change completed successfully.\n\nPlease, check again jumpers,\nrestart printer,\nand "
                       "plugin the new display."));
        return;
    }
    // The refusals are listed one per line, followed by whether the parameters went through,
    // because a change can be incomplete in either state.
    const QString written = report.parametersWritten ? tr("The system parameters were written.")
                                                     : tr("The system parameters were not all written.");
    critical(tr("The display change was not completed:") + QStringLiteral("\n\n")
             + report.refusals.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + written);
}
