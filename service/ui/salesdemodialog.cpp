/*
 * Runs a demonstration sale as one device exchange and shows the receipt it reads back. The Sell
 * handler blanks the picture, wraps sell() in a single request and turns the text sell() returns
 * into a status line and a message, where empty text means success. sell() keeps a fixed order:
 * open, sale lines, total, close, then for an eShop sale the code, the receipt number and the
 * journal the picture is drawn from. The sale number moves on once the receipt is closed, before
 * the picture is tried, so a failed picture does not reuse it.
 */
#include "service/ui/salesdemodialog.h"

#include "catalogue/countryrules.h"
#include "catalogue/ecrfirmpars.h"
#include "link/answerfields.h"
#include "link/commands.h"
#include "link/resultcodes.h"
#include "service/receiptpicture.h"

#include <QPixmap>

namespace {
constexpr char receiptOpenBit = 0x08; // status byte 2, bit 3

// Fewer than three status bytes count as no open receipt, so sell() then refuses to go on after
// opening and takes the receipt as closed after closing.
bool receiptOpen(const DeviceOutcome &out)
{
    return out.statusBytes.size() > 2 && (out.statusBytes.at(2) & receiptOpenBit);
}
} // namespace

SalesDemoDialog::SalesDemoDialog(const DialogHost &host) : DeviceDialog(host)
{
    setupUi(this);
    FrameWidgets widgets = FrameWidgets::named(
        this, {comboBox_Sale1, comboBox_Sale2, checkPrintOnDevice, editDir, btnDir, getLastError, btnCancel, btnSell});
    widgets.progress = nullptr;
    setUpFrame(widgets, Sizing::WindowHeightWhenLower);
    // Read with or without a main window, written only with one.
    bindSettings({bind::value(
                      QStringLiteral("/Ejt/LastUsedFolder"), host.window ? host.folders.value(0) : QString(),
                      [this](const QVariant &stored) { editDir->setText(stored.toString()); },
                      [this] { return editDir->text(); }),
                  bind::value(
                      QStringLiteral("/Ejt/LastSellNo"), QStringLiteral("1"),
                      [this](const QVariant &stored) { m_lastSellNo = stored.toInt(); },
                      [this] { return QString::number(m_lastSellNo); }),
                  bind::value(
                      QStringLiteral("/Ejt/LastUsedPrintOnDevice"), QStringLiteral("0"),
                      [this](const QVariant &stored) { checkPrintOnDevice->setChecked(stored.toBool()); },
                      [this] { return checkPrintOnDevice->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); })});
    progressBar->hide();

    // Each price starts with a blank because sell() later splits the entry at its last blank.
    // Names may hold blanks themselves: "Apple Pie 1.39" gives "Apple Pie" and "1.39".
    const struct
    {
        const char *name;
        const char *price;
    } articles[] = {{QT_TR_NOOP("Apple Pie"), " 1.39"}, {QT_TR_NOOP("Bread"), " 2.15"},
                    {QT_TR_NOOP("Cake"), " 15.99"},     {QT_TR_NOOP("Candy"), " 0.39"},
                    {QT_TR_NOOP("Coffee"), " 0.80"},    {QT_TR_NOOP("Ice Cream"), " 1.99"},
                    {QT_TR_NOOP("Juice"), " 0.89"},     {QT_TR_NOOP("Smile"), " 0.01"},
                    {QT_TR_NOOP("Tea"), " 0.60"},       {QT_TR_NOOP("Toy"), " 21.95"}};
    QStringList list{QStringLiteral("-")};
    for (const auto &a : articles)
        list << tr(a.name) + QLatin1String(a.price);
    // The lone "-" sorts before the letters and lands at index 0, which sell() reads as no article
    // chosen.
    list.sort();
    comboBox_Sale1->addItems(list);
    comboBox_Sale2->addItems(list);
    labelImage->setAlignment(Qt::AlignHCenter);
    enableControls(true);
}

void SalesDemoDialog::on_btnDir_clicked()
{
    const QString chosen = chooser().folder(editDir->text());
    // An empty path means the chooser was cancelled; the folder in use stays.
    if (chosen.isEmpty())
        return;
    editDir->setText(chosen);
    setSetting(QStringLiteral("/Ejt/LastUsedFolder"), chosen);
}

QString SalesDemoDialog::uniqueSaleNumber() const
{
    // Without a known model the number starts straight at "-OP01-"; sale 1 ends in
    // "-OP01-0000001".
    const QString number = device().model ? QString::fromLatin1(device().model->ident.devnum) : QString();
    return number + QStringLiteral("-OP01-") + QStringLiteral("%1").arg(m_lastSellNo, 7, 10, QLatin1Char('0'));
}

QString SalesDemoDialog::receiptFileBase() const
{
    return svc::receiptFileBase(editDir->text(), device());
}

void SalesDemoDialog::on_btnSell_clicked()
{
    if (!device().hasDevice() || busy())
        return;
    const bool printOnDevice = checkPrintOnDevice->isChecked();
    QImage white(labelImage->size(), QImage::Format_Mono);
    // In a mono image index 1 is white in Qt's default colour table, so the old receipt is wiped
    // before the new sale starts.
    white.fill(1);
    labelImage->setPixmap(QPixmap::fromImage(white));
    // Emptied first and set again only after a successful save, so lastPicture() cannot name the
    // picture of an earlier sale.
    m_picture.clear();
    QString error;
    bool leftOpen = false;
    DeviceRequest sale = DeviceRequest::steps(QStringLiteral("demonstration sale"), [&](DeviceSession &session) {
        error = sell(session, printOnDevice, &leftOpen);
        return quint16(error.isEmpty() ? ResultOk : ResultApplication);
    });
    const DeviceOutcome out = exchange(sale);
    // If the port did not open, error is still empty and would read below as a successful sale.
    if (!out.opened)
        return;
    if (error.isEmpty()) {
        labelStatus->clear();
        return;
    }
    if (leftOpen)
        error += QLatin1Char('\n') + tr("The fiscal receipt is still open on the device.");
    labelStatus->setText(error);
    critical(error);
}

QString SalesDemoDialog::sell(DeviceSession &session, bool printOnDevice, bool *receiptLeftOpen)
{
    const DeviceContext &dev = device();
    DeviceOutcome out;
    // Every command writes into the same out, so failed() and receiptOpen(out) speak of the
    // command sent last and must be called before the next one. The return value is answered(),
    // which callers take as leave to go on.
    auto send = [&](int command, const QByteArray &data, bool needP, bool checkPaper, int streamMode = 0) {
        DeviceRequest r(command, data);
        r.needP = needP;
        r.checkPaper = checkPaper;
        r.streamMode = streamMode;
        session.run(r, out);
        return out.answered();
    };
    auto failed = [&] { return resultText(out.result, out.statusBytes); };

    if (!printOnDevice) {
        if (!send(cmd::FirmwareInfo, QByteArray(), false, true))
            return failed();
        QByteArray answer = out.answer;
        QByteArray flags;
        // A flag that is no digit counts as 0.
        auto no = [](char c) { return c < '1' || c > '9'; };
        // Two flags are expected in the first field: "10" passes the first test and is refused as
        // not registered. A field of another length refuses nothing.
        if (takeField(answer, ',', flags, true) && flags.size() == 2) {
            if (no(flags.at(0)))
                return tr("Not") + QLatin1Char(' ') + tr("Supports eShop Mode");
            if (no(flags.at(1)))
                return tr("Not") + QLatin1Char(' ') + tr("Registered for Work in eShop mode");
        }
    }
    const QByteArray open = "1,1," + dev.encode(uniqueSaleNumber());
    if (!send(printOnDevice ? cmd::OpenFiscalReceipt : cmd::OpenEShopReceipt, open, false, printOnDevice))
        return failed();
    // An answered command is not enough: the status bits of that answer must show the receipt open
    // before anything is sold.
    if (!receiptOpen(out))
        return tr("The Fiscal Bon isn't Opened");
    *receiptLeftOpen = true;
    const QByteArray tax = dev.encode(taxGroupLabel(dev, 1, false));
    const QComboBox *boxes[] = {comboBox_Sale1, comboBox_Sale2};
    for (int i = 0; i < 2; ++i) {
        // Also covers -1, the index of a box without a selection. With both boxes at "-" no sale
        // line is sent.
        if (boxes[i]->currentIndex() < 1)
            continue;
        const QString text = boxes[i]->currentText();
        const int blank = text.lastIndexOf(QLatin1Char(' '));
        if (blank < 0)
            return tr("The Article's' Price Not Found");
        // The number after the star is the box's position, so the second article is sold twice:
        // Tea in the second box gives "Tea", line feed, tab, the tax label and "0.60*2".
        const QByteArray data = dev.encode(text.left(blank)) + "\n\t" + tax + dev.encode(text.mid(blank + 1)) + '*'
            + QByteArray::number(i + 1);
        if (!send(cmd::SaleLine, data, false, printOnDevice))
            return failed();
    }
    // A failure here returns with receiptLeftOpen still true, which makes the caller add the
    // warning about the open receipt.
    if (!send(cmd::Total, QByteArray(), false, printOnDevice)
        || !send(cmd::CloseFiscalReceipt, QByteArray(), false, printOnDevice))
        return failed();
    if (receiptOpen(out))
        return tr("The Fiscal Bon isn't Closed");
    *receiptLeftOpen = false;
    ++m_lastSellNo;
    setSetting(QStringLiteral("/Ejt/LastSellNo"), QString::number(m_lastSellNo));
    if (printOnDevice)
        return QString();

    svc::ReceiptPicture picture(dev, svc::ReceiptPicture::Style::Sale);
    if (!send(cmd::ReceiptQr, QByteArray(), true, false))
        return failed();
    svc::ReceiptCode code = picture.codeFromAnswer(out.answer);
    if (!send(cmd::LastReceiptNumber, QByteArray(), false, false))
        return failed();
    // toInt() gives 0 for text that is no number, so an unreadable receipt number is refused along
    // with a real 0.
    const int number = out.answer.toInt();
    if (number == 0 || !code.valid)
        return tr("Invalid Input Data");
    // The code is tested before encoding and again after it, so nothing is drawn with a code that
    // is no longer valid.
    const QImage codeImage = picture.encode(code);
    if (!code.valid)
        return tr("Invalid Input Data");
    const QString name = svc::receiptName(number);
    const QString file = receiptFileBase() + name + QStringLiteral(".PNG");
    // The return value is passed over because the cases are told apart by out.result below: a
    // stopped read, an empty journal and a device error each get their own text.
    send(cmd::Journal, svc::receiptJournalRequest(dev, number, true), false, false, 1);
    if (out.result == ResultUserBreak || out.result == ResultBusy || out.result == ResultPortRemoved)
        return tr("Reading EJT from device stopped.");
    if (out.result == ResultOk && out.answer.isEmpty())
        return resultText(ResultEmpty);
    // A journal the device reports an error for is not drawn as a blank receipt.
    if (out.result != ResultOk)
        return failed();
    const svc::ReceiptPicture::Drawing drawing = picture.render(
        out.result, out.answer, codeImage, code, labelImage->size().expandedTo(labelImage->minimumSize()), name);
    if (!picture.error().isEmpty())
        return picture.error();
    // The label gets a mono copy, while save() is handed the drawing as it was rendered.
    labelImage->setPixmap(QPixmap::fromImage(drawing.canvas.convertToFormat(QImage::Format_Mono)));
    if (!picture.save(drawing, file))
        return picture.error();
    m_picture = file;
    return QString();
}
