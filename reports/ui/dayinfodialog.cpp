/*
 * Shows the device's figures for the current day, with one row for each payment type. The
 * constructor opens a session of its own to learn the payment count and names, builds the rows and
 * closes the session again. The OK button then asks for the figures and fills the fields. The
 * payment count links both steps, because the answer is split by it.
 */
#include "reports/ui/dayinfodialog.h"

#include "catalogue/ecrfirmpars.h"
#include "catalogue/oneof.h"
#include "reports/dayinfo.h"
#include "reports/reportrun.h"

#include <QHBoxLayout>
#include <QLabel>

DayInfoDialog::DayInfoDialog(const DialogHost &host) : DeviceDialog(host)
{
    setupUi(this);
    FrameWidgets widgets = FrameWidgets::named(this, {btnOK});
    widgets.close = nullptr; // Close stops a running read as well
    const DeviceContext &dev = device();
    if (dev.has(CountryFact::NoNextInvoiceNumber)) {
        label_NextInvoiceNo->hide();
        editNextInvoiceNo->hide();
    }
    // Leaves before the code that uses dev.model; the dialog then has its fixed fields and no
    // payment rows.
    if (!dev.hasDevice()) {
        setUpFrame(widgets, Sizing::Designed);
        return;
    }
    const bool service = dev.has(CountryFact::DayInfoServiceDate) && dev.has(Capability::NextServiceDate);
    label_Service->setVisible(service);
    dateService->setVisible(service);

    // The device's own payment count and names, before the dialog shows.
    btnOK->setEnabled(false);
    // The catalogue's count serves until the device gives its own, and remains if the port does
    // not open. It is held between 0 and the maximum, so a negative count becomes 0.
    m_paymentCount = qBound(0, dev.model->limits.paymscnt, rep::maxDayInfoPayments);
    DeviceSession session(dev);
    session.log = host.log;
    session.logName = QStringLiteral("DayInfoDialog");
    if (session.open()) {
        rep::DayInfoSetup setup;
        // The step fills setup by reference, so its values may be used only after run() has
        // returned.
        session.run(DeviceRequest::steps(QStringLiteral("128, 151 payment names"), [&](DeviceSession &steps) {
            setup = rep::readDayInfoSetup(steps, dev);
            return setup.result;
        }));
        session.close();
        learn(setup.learned);
        m_paymentCount = setup.paymentCount;
        // value(i) gives an empty name when fewer names than payments came back, so each payment
        // still gets a row and a label.
        for (int i = 0; i < setup.paymentCount; ++i)
            addPaymentRow(rep::dayInfoPaymentLabel(i, setup.paymentNames.value(i)));
    }

    setUpFrame(widgets, Sizing::Designed);
    if (host.window) {
        DpiScale screen;
        DpiScale &dpi = host.dpi ? *host.dpi : screen;
        // Each payment row adds 25 to the height, up to that of the main window. A form 400 high
        // with 5 payments asks for 525, but gets 500 if the window is 500 high; scaling comes
        // after that.
        const int height =
            m_paymentCount < 1 ? size().height() : qMin(size().height() + 25 * m_paymentCount, host.window->height());
        resize(dpi.scaleX(size().width()), dpi.scaleY(height));
    }
    btnOK->setEnabled(true);
}

void DayInfoDialog::addPaymentRow(const QString &label)
{
    // A row like the fixed ones below it: no frame, no margins, the
    // dialog's font (a style sheet that hid a group box's frame took it).
    auto *box = new QWidget(this);
    // The dialog owns the box, and the box owns its layout, label and field, so nothing here needs
    // deleting.
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto *name = new QLabel(label, box);
    name->setMinimumWidth(200);
    auto *value = new QLineEdit(box);
    value->setReadOnly(true);
    row->addWidget(name, 0, Qt::AlignLeft);
    row->addWidget(value, 0, Qt::AlignLeft);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_Payments->addWidget(box, 0, Qt::AlignTop);
    // The order of adding is the order of the payments, and showAnswer relies on it. The list only
    // points to the fields.
    m_paymentEdits << value;
}

void DayInfoDialog::on_btnCancel_clicked()
{
    // The running read is stopped before the dialog closes.
    stop();
    reject();
}

void DayInfoDialog::on_btnOK_clicked()
{
    DeviceRequest request = rep::dayInfoRequest();
    request.answered = [this](quint16 result, const QByteArray &answer) {
        // On any other result the fields keep what they showed, since they are cleared only in
        // showAnswer.
        if (result == ResultOk || result == ResultStatus)
            showAnswer(answer);
    };
    exchange(request);
}

void DayInfoDialog::showAnswer(const QByteArray &answer)
{
    editZRecords->clear();
    editNextDocNo->clear();
    editNextInvoiceNo->clear();
    // Qt shows this text in place of a date only while the field stands at its minimum date.
    dateService->setSpecialValueText(QStringLiteral("-"));
    // The answer is split by the count the rows were built for.
    const rep::DayInfo info = rep::parseDayInfoAnswer(answer, m_paymentCount);
    // Both limits are needed: the answer may hold fewer payments than there are rows, and there
    // are no rows at all when the port did not open during construction.
    for (int i = 0; i < info.payments.size() && i < m_paymentEdits.size(); ++i)
        m_paymentEdits.at(i)->setText(info.payments.at(i));
    editZRecords->setText(info.lastZRecord);
    editNextDocNo->setText(info.nextDocument);
    editNextInvoiceNo->setText(info.nextInvoice);
    if (info.serviceDate.isValid())
        dateService->setDate(info.serviceDate);
}
