#pragma once
// One receipt of the device redrawn as a black-and-white picture: its lines
// as the electronic journal holds them, its fiscal code (a QR code on
// Bulgarian devices, a Data Matrix symbol on Sudanese ones), the fiscal sign
// of Bulgarian receipts and the "FISCAL  BON" title; shown whole and saved
// as a 1-bit PNG cut to the receipt. The command console and the
// demonstration sale draw it, each with its own rules (Style). The first
// failure's text is kept for the caller to show. Widget-free.

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

struct DeviceContext;

namespace svc {

struct ReceiptCode
{
    enum Kind { None, Qr, DataMatrix };
    Kind kind = None;
    QByteArray content; // as the device reported it
    bool valid = false; // an invalid code is not drawn
};

class ReceiptPicture
{
    Q_DECLARE_TR_FUNCTIONS(ReceiptPicture)
public:
    // Console: the country's code, a canvas three label heights tall, the
    // code at the top of the "FISCAL BON" line or after the last line.
    // Sale: always a QR code, a canvas one label tall, the code only where
    // the journal places it.
    enum class Style { Console, Sale };

    ReceiptPicture(const DeviceContext &device, Style style);

    // The first failure's text, empty while all went well.
    const QString &error() const { return m_error; }
    void fail(const QString &text);
    void failAnyway(const QString &text) { m_error = text; }

    // The code after the last comma of the QR read's answer (the one before
    // it on Sudanese devices).
    ReceiptCode codeFromAnswer(const QByteArray &answer);
    // One pixel a module, dark modules black; empty without a valid code.
    QImage encode(ReceiptCode &code);

    struct Drawing
    {
        QImage canvas;     // the whole drawing, white with black
        int lines = 1;     // the line counter after the last line
        bool keep = false; // to be shown and saved
        int columns = 32;
        int charWidth = 0;
        int lineHeight = 0;
    };
    // The journal's answer (its result and bytes, CR LF lines) on a canvas
    // as wide as the label.
    Drawing render(quint16 result, const QByteArray &journal, const QImage &code, const ReceiptCode &receiptCode,
                   const QSize &label, const QString &receiptName);
    // The part saved: one column of margin beside the text, down to the last line.
    static QImage cutOut(const Drawing &drawing);
    // Writes the cut-out as a 1-bit PNG; false (and the error said) when it
    // could not be written.
    bool save(const Drawing &drawing, const QString &fileName);

private:
    bool fiscalQr() const;
    bool itemsDataMatrix() const;

    const DeviceContext &m_device;
    Style m_style;
    QString m_error;
};

// "N" and the receipt number in six digits.
QString receiptName(int number);
// The journal request of one receipt: R1 (R21 for the sale), R13 on
// variant-1 devices with euro firmware; the number twice, then ",1".
QByteArray receiptJournalRequest(const DeviceContext &device, int number, bool sale);
// The folder (as typed), then the device's identifier and model name as
// safe file-name parts, each followed by "_".
QString receiptFileBase(const QString &folder, const DeviceContext &device);
// Our fiscal sign: the country's outline with "BG", 60 x 40, black on white.
QImage fiscalSign();

} // namespace svc
