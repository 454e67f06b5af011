/*
 * Draws a receipt from the journal text and the code data a device answered. codeFromAnswer picks
 * the content and kind of the code, encode turns it into an image of one pixel per module, and
 * render places that image among the journal lines on a canvas. cutOut and save then take the used
 * part of the canvas. The ReceiptCode passes through these steps and its valid flag stops
 * encoding, while the style and the device's profile choose the branches.
 */
#include "service/receiptpicture.h"

#include "catalogue/devicecontext.h"
#include "catalogue/ecrfirmpars.h"
#include "link/resultcodes.h"
#include "link/sdhelper.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <cerrno>

#include <dmtx.h>
#include <qrencode.h>

namespace svc {

namespace {

// Required length of the Data Matrix content in characters; encode reads them in pairs, so 334
// characters become 167 bytes.
constexpr int dataMatrixLength = 334;

QFont courier(int points, int weight)
{
    // The layout counts columns in widths of one letter, so the hint asks for another typewriter
    // font where this one is missing.
    QFont f(QStringLiteral("Courier New"), points);
    f.setStyleHint(QFont::TypeWriter);
    f.setWeight(QFont::Weight(weight));
    return f;
}

// A wide font's letter spacing: lowered in fives until m letters fit the
// text width, down to 45 at the lowest.
int spacingFor(int start, int charWidth, int m, int textWidth, bool divideFirst)
{
    int spacing = start;
    auto tooWide = [&] {
        // The place of the integer division changes the result: for 17 letters of width 10 at 115
        // percent, dividing first gives 19 * 10 = 190, dividing last gives 195.
        return divideFirst ? (m * spacing / 100) * charWidth >= textWidth : charWidth * m * spacing / 100 >= textWidth;
    };
    // With start 130, width 10, 17 letters, a text width of 200 and the division last, the widths
    // are 221, 212, 204 and 195, so 115 is returned.
    while (tooWide()) {
        spacing -= 5;
        if (spacing <= 45)
            break;
    }
    return spacing;
}

} // namespace

ReceiptPicture::ReceiptPicture(const DeviceContext &device, Style style) : m_device(device), m_style(style) {}

bool ReceiptPicture::fiscalQr() const
{
    return m_device.profile().receiptPicture == ReceiptPictureKind::FiscalQr;
}

bool ReceiptPicture::itemsDataMatrix() const
{
    return m_device.profile().receiptPicture == ReceiptPictureKind::ItemsDataMatrix;
}

void ReceiptPicture::fail(const QString &text)
{
    // The first text wins: a later step that fails because of an earlier one does not hide the
    // cause.
    if (m_error.isEmpty())
        m_error = text;
}

ReceiptCode ReceiptPicture::codeFromAnswer(const QByteArray &answer)
{
    ReceiptCode code;
    QByteArray rest = answer;
    // The QR content is what follows the last comma, the Data Matrix content the field before it:
    // from "P,ABC,1" the first takes "1" and the second "ABC".
    const int last = rest.lastIndexOf(',');
    if (m_style == Style::Console && itemsDataMatrix()) {
        // With fewer than two commas the content ends up empty and fails the length check.
        rest = last < 0 ? QByteArray() : rest.left(last);
        const int before = rest.lastIndexOf(',');
        code.content = before < 0 ? QByteArray() : rest.mid(before + 1);
        code.kind = ReceiptCode::DataMatrix;
        code.valid = code.content.size() == dataMatrixLength;
        if (!code.valid)
            fail(tr("Invalid Data for Data Matrix Code. Length: ") + QString::number(code.content.size()));
        return code;
    }
    code.content = last < 0 ? answer : answer.mid(last + 1);
    code.kind = ReceiptCode::Qr;
    code.valid = true;
    // A sale only clears the valid flag here and leaves no error text.
    if (m_style == Style::Sale) {
        // Only a fiscal QR's data is checked.
        if (fiscalQr() && (code.content.isEmpty() || code.content == "F" || code.content.contains("XXXXX")))
            code.valid = false;
        return code;
    }
    if (fiscalQr()) {
        if (code.content.isEmpty() || code.content == "F") {
            fail(tr("Invalid Data for QR Code. Length: ") + QString::number(code.content.size()));
            code.valid = false;
        }
        // valid stays true, so encode gives no image and no error, and the console can still write
        // the content as text.
        if (code.content.contains("XXXXX"))
            code.kind = ReceiptCode::None;
    }
    return code;
}

QImage ReceiptPicture::encode(ReceiptCode &code)
{
    if (!code.valid)
        return QImage();
    if (code.kind == ReceiptCode::Qr) {
        // The string ends at its first NUL byte. Version 1 is only the smallest size to try, as
        // the library takes a larger one for longer data; the last argument keeps lower-case
        // letters.
        QRcode *qr = QRcode_encodeString(code.content.constData(), 1, QR_ECLEVEL_M, QR_MODE_8, 1);
        if (!qr) {
            code.valid = false;
            fail(tr("Invalid Input Data"));
            return QImage();
        }
        QImage image(qr->width, qr->width, QImage::Format_Mono);
        image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        // The lowest bit of a module tells dark from light, the other bits its role in the symbol.
        // Masked, it is the index into the color table, 1 being black.
        for (int y = 0; y < qr->width; ++y)
            for (int x = 0; x < qr->width; ++x)
                image.setPixel(x, y, qr->data[y * qr->width + x] & 1);
        QRcode_free(qr);
        return image;
    }
    if (code.kind != ReceiptCode::DataMatrix)
        return QImage();
    QByteArray bytes;
    // Two hexadecimal digits make one byte: "4A2b" gives 0x4A and 0x2B. One bad pair drops the
    // whole code.
    for (int i = 0; i + 1 < code.content.size(); i += 2) {
        bool ok = false;
        const int value = code.content.mid(i, 2).toInt(&ok, 16);
        if (!ok) {
            failAnyway(QStringLiteral("Invalid Data for Matrix Code"));
            code.valid = false;
            return QImage();
        }
        bytes += char(value);
    }
    DmtxEncode *enc = dmtxEncodeCreate();
    if (!enc) {
        code.valid = false;
        fail(tr("Invalid Input Data"));
        return QImage();
    }
    // Base 256 takes bytes of any value, and the automatic size lets the library choose a square
    // that holds them.
    dmtxEncodeSetProp(enc, DmtxPropScheme, DmtxSchemeBase256);
    dmtxEncodeSetProp(enc, DmtxPropSizeRequest, DmtxSymbolSquareAuto);
    QImage image;
    if (dmtxEncodeDataMatrix(enc, int(bytes.size()), reinterpret_cast<unsigned char *>(bytes.data())) == DmtxPass) {
        const int rows = enc->region.symbolRows;
        const int cols = enc->region.symbolCols;
        image = QImage(cols, rows, QImage::Format_Mono);
        image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        // libdmtx counts rows from the bottom.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                image.setPixel(c, rows - 1 - r,
                               (dmtxSymbolModuleStatus(enc->message, enc->region.sizeIdx, r, c) & DmtxModuleOnRGB) ? 1
                                                                                                                   : 0);
    } else {
        code.valid = false;
        fail(tr("Invalid Input Data"));
    }
    // Runs after success and failure alike. The image has its own pixels by now and does not
    // depend on the encoder.
    dmtxEncodeDestroy(&enc);
    return image;
}

// Walks the journal once with k as the current text row: a branch draws at row k and moves k on by
// the rows it used, from which cutOut gets the height. On a failed or empty read it returns early,
// with at most the code on the canvas.
ReceiptPicture::Drawing ReceiptPicture::render(quint16 result, const QByteArray &journal, const QImage &code,
                                               const ReceiptCode &receiptCode, const QSize &label,
                                               const QString &receiptName)
{
    Drawing d;
    // Without a model 32 columns are assumed. A narrower device also gets 32 columns, but p keeps
    // the device's own value for the choices below.
    const int p = m_device.model ? m_device.model->limits.prnline : 32;
    d.columns = qMax(32, p);
    const QFont text = courier(12, QFont::Normal);
    const QFontMetrics tm(text);
    d.lineHeight = tm.height();
    d.charWidth = tm.horizontalAdvance(QLatin1Char('X'));
    const int h = d.lineHeight;
    const int c = d.charWidth;
    const int W = d.columns * c;
    // Never narrower than the receipt, whatever the label.
    const int width = qMax(label.width(), (d.columns + 2) * c);
    // The canvas does not grow with the journal; what falls below its bottom edge is clipped.
    const int height = qMax(1, m_style == Style::Console ? label.height() * 3 : label.height());
    d.canvas = QImage(width, height, QImage::Format_RGB32);
    d.canvas.fill(Qt::white);
    // Centers the text area: with 32 columns of width 10 and the least canvas width of 340, L is
    // 10, one column of margin on each side.
    const int L = (width - W) / 2;
    const int X = p <= 32 ? L + c : p <= 47 ? L + 3 * c : L + 9 * c;

    QPainter painter(&d.canvas);
    painter.setPen(Qt::black);
    // About half the columns, for example 17 of 32: the number of wide letters that have to fit
    // into one line.
    const int m = d.columns / 2 + 1;
    QFont wide = courier(13, QFont::Black);
    wide.setStretch(150);
    wide.setLetterSpacing(
        QFont::PercentageSpacing,
        spacingFor(p > 32 ? 130 : 120, QFontMetrics(wide).horizontalAdvance(QLatin1Char('X')), m, W, false));
    QFont title = courier(14, QFont::Black);
    title.setStretch(150);
    {
        const int w = QFontMetrics(title).horizontalAdvance(QLatin1Char('X'));
        title.setLetterSpacing(QFont::PercentageSpacing,
                               (m * 130 / 100) * w < W ? 130 : spacingFor(130, w, m, W, true));
    }

    const bool qr = m_style == Style::Sale || receiptCode.kind == ReceiptCode::Qr;
    QImage picture;
    // Fast scaling keeps the modules plain black and white, where smoothing would blur their
    // edges.
    if (!code.isNull())
        picture = code.scaled(qr ? W / 3 : W / 2, qMax(1, label.height()), Qt::KeepAspectRatio, Qt::FastTransformation);
    const int pw = picture.isNull() ? 0 : picture.width();
    const int ph = picture.isNull() ? 0 : picture.height();
    QImage sign;
    if (fiscalQr())
        sign = fiscalSign().scaled(4 * c, 40, Qt::KeepAspectRatio, Qt::FastTransformation);

    // A reference into the result, so the early returns also hand back the rows counted so far.
    int &k = d.lines;
    // codeDrawn keeps finalCode from placing the code again, topDone does the same for the "FISCAL
    // BON" line.
    bool codeDrawn = false;
    bool topDone = false;
    auto drawSign = [&](int y) {
        if (!sign.isNull())
            painter.drawImage(X, y, sign);
    };
    auto codeBlock = [&]() {
        if (!picture.isNull())
            painter.drawImage(L + (W - pw) / 2, k * h, picture);
        codeDrawn = true;
        // Reserves the picture's full rows and two more: a height of 90 with rows of 18 takes 7.
        // Without a picture the two rows are still used.
        k += 2 + ph / h;
        topDone = true;
        if (m_style == Style::Sale || !sign.isNull()) {
            if (p > 32)
                k += 2;
        }
        drawSign(int((k - 0.3) * h));
    };
    // For the console only: places the code at the end if no journal line has done so. Valid
    // content without an image is written as text instead.
    auto finalCode = [&]() {
        if (m_style == Style::Sale || codeDrawn)
            return;
        if (!picture.isNull()) {
            painter.drawImage(L + (W - pw) / 2, k * h, picture);
        } else if (receiptCode.valid && !receiptCode.content.isEmpty()) {
            painter.setFont(text);
            painter.drawText(L, k * h, QString::fromLatin1(receiptCode.content));
        }
        k += 2 + ph / h;
    };
    auto plainLine = [&](const QString &line) {
        painter.setFont(text);
        // The y of drawText is the baseline, so text at row k stands above k * h, while an image
        // drawn at that y hangs below it.
        painter.drawText(L, k * h, line);
        ++k;
    };

    // A stopped read shows nothing, not even a code that was already encoded.
    if (result == ResultUserBreak || result == ResultBusy || result == ResultPortRemoved) {
        fail(tr("Reading EJT from device stopped."));
        return d;
    }
    if (result == ResultOk && journal.isEmpty()) {
        finalCode();
        fail(resultText(ResultEmpty));
        return d;
    }
    if (result != ResultOk) {
        finalCode();
        // A status result keeps the picture and sets no error text.
        if (result == ResultStatus)
            d.keep = true;
        else
            fail(resultText(result));
        return d;
    }

    int from = 0;
    // Starting at 2 means that a line break at the very beginning does not end a line.
    int search = 2;
    while (true) {
        const int end = journal.indexOf("\r\n", search);
        // Text after the last line break is not drawn.
        if (end < 0)
            break;
        const QByteArray bytes = journal.mid(from, end + 2 - from);
        from = end + 2;
        search = end + 2;
        if (bytes.isEmpty())
            continue;
        const QString line = m_device.decode(bytes);
        QString tag;
        for (const char *t : {"N ", "T ", "B "}) {
            // The tag has to be at index 3, with no earlier match in the line. In "001N   TOTAL"
            // it is "N ", and the text from index 7, "TOTAL", is printed.
            if (line.indexOf(QLatin1String(t)) == 3) {
                tag = QLatin1String(t);
                break;
            }
        }
        if (tag.isEmpty())
            continue;
        QString printable = line.size() > 6 ? line.mid(7) : QString();
        printable.remove(QStringLiteral("\r\n"));
        if (tag == QLatin1String("N ")) {
            if ((fiscalQr() || m_style == Style::Sale) && line.contains(QLatin1String("FISCAL QR CODE"))) {
                codeBlock();
            } else if (m_style == Style::Console && itemsDataMatrix() && line.contains(QLatin1String(" item"))) {
                const int at = k;
                plainLine(printable);
                // Puts the row back, so the picture begins right under the baseline of the text
                // just drawn instead of a row further down.
                k = at;
                codeBlock();
            } else {
                const int equals = line.indexOf(QLatin1String("== "));
                // A line with "== " starting at index 0 to 10 is left out and takes up no row.
                if (equals >= 0 && equals <= 10)
                    continue;
                plainLine(printable);
            }
        } else if (tag == QLatin1String("T ")) {
            plainLine(printable);
        } else if (line.contains(tr("FISCAL BON"))) {
            // If no earlier line placed the code, it goes in front of this title, starting one row
            // higher than in codeBlock.
            if (m_style == Style::Console && !topDone) {
                if (!picture.isNull())
                    painter.drawImage(L + (W - pw) / 2, (k - 1) * h, picture);
                codeDrawn = true;
                k += 2 + ph / h;
                if (!sign.isNull()) {
                    if (p > 32)
                        k += 2;
                    drawSign(int(((k - 1) - 0.3) * h));
                }
            }
            const int y0 = int((k - 0.9f) * h);
            painter.setFont(title);
            // A QRect made from two points includes both of them, hence the 1 taken off at the
            // right and bottom.
            painter.drawText(QRect(QPoint(X + 4 * c, y0), QPoint(L + W - 1, y0 + h - 1)),
                             Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, tr("FISCAL  BON"));
            topDone = true;
            ++k;
        } else if (line.contains(tr("Welcome again!"))) {
            const int y0 = int((k - 0.7f) * h);
            painter.setFont(wide);
            painter.drawText(QRect(QPoint(L, y0), QPoint(L + W - 1, y0 + h - 1)),
                             Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, tr("Welcome  again!"));
            ++k;
        } else {
            QFont bold = courier(12, QFont::DemiBold);
            const int textWidth = QFontMetrics(bold).horizontalAdvance(printable);
            const bool tall = line.contains(tr("VALID UNTIL "));
            // Text grows upwards from its baseline, so the triple height needs an extra row above.
            if (tall)
                ++k;
            // Empty text would divide by zero in the scale; it still uses up its row.
            if (textWidth > 0) {
                painter.save();
                painter.setFont(bold);
                // Moving before scaling keeps the offset in canvas pixels. The scale then fills
                // the line: a text 200 wide is stretched by 1.6 to reach 320, and one wider than
                // the line is squeezed.
                painter.translate(L, k * h);
                painter.scale(double(W) / textWidth, tall ? 3.0 : 1.0);
                painter.drawText(0, 0, printable);
                painter.restore();
            }
            ++k;
        }
    }
    // Checked before finalCode, which moves k itself and would make an empty receipt look filled.
    if (k <= 1)
        fail(tr("There is no data in the device for receipt") + QLatin1Char(' ') + receiptName);
    finalCode();
    d.keep = m_style == Style::Console || k > 1;
    return d;
}

QImage ReceiptPicture::cutOut(const Drawing &d)
{
    const int width = (d.columns + 2) * d.charWidth;
    // Takes the text area and a column on each side from the middle: for 32 columns of width 10 on
    // a canvas of 500, 340 pixels from x 80.
    const int x = (d.canvas.width() - width) / 2;
    // At least one pixel row and at most the canvas height, however many rows were counted.
    const int height = qBound(1, d.lines * d.lineHeight, qMax(1, d.canvas.height()));
    return d.canvas.copy(x, 0, width, height).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

bool ReceiptPicture::save(const Drawing &d, const QString &fileName)
{
    // A successful call need not reset errno, so an old value could be reported. It is read right
    // after the save, before building the message can change it.
    errno = 0;
    if (cutOut(d).save(fileName, "PNG"))
        return true;
    const int error = errno;
    fail(tr("Failed to save receipt to an image") + QStringLiteral(" (Error %1): ").arg(error) + fileName);
    return false;
}

QString receiptName(int number)
{
    // Pads to six digits, 42 giving "N000042"; a longer number is not cut.
    return QStringLiteral("N%1").arg(number, 6, 10, QLatin1Char('0'));
}

QByteArray receiptJournalRequest(const DeviceContext &device, int number, bool sale)
{
    const bool euro = device.has(Capability::Online) && device.has(Capability::EuroFirmware);
    const QByteArray n = QByteArray::number(number);
    // The euro form goes before the sale form. For receipt 7 the results are "R13,7,7,1",
    // "R21,7,7,1" or "R1,7,7,1".
    return (euro ? QByteArray("R13") : sale ? QByteArray("R21") : QByteArray("R1")) + ',' + n + ',' + n + ",1";
}

QString receiptFileBase(const QString &folder, const DeviceContext &device)
{
    QString base = folder;
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')) && !base.endsWith(QLatin1Char('\\')))
        base += QLatin1Char('/');
    if (const CEcrFirmPars *model = device.model) {
        // The first identifier that is not empty names the file. The result has the form
        // "folder/id_name_" for the caller to complete, or "folder/_" without a model.
        const QByteArray id = !model->ident.devnum.isEmpty() ? model->ident.devnum
            : !model->ident.fiscnum.isEmpty()                ? model->ident.fiscnum
                                                             : model->limits.bulstat;
        QString name = model->modelShortName();
        name.remove(QStringLiteral(" (AZ)"));
        base += safeFileNamePart(QString::fromLatin1(id)) + QLatin1Char('_') + safeFileNamePart(name);
    }
    base += QLatin1Char('_');
    return base.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QImage fiscalSign()
{
    QImage sign(60, 40, QImage::Format_RGB32);
    sign.fill(Qt::white);
    QPainter painter(&sign);
    painter.setPen(QPen(Qt::black, 2));
    const QPolygon outline({{4, 10},
                            {14, 4},
                            {30, 6},
                            {44, 3},
                            {56, 9},
                            {54, 20},
                            {57, 30},
                            {44, 36},
                            {28, 34},
                            {14, 37},
                            {3, 28},
                            {6, 19}});
    painter.drawPolygon(outline);
    QFont f(QStringLiteral("Courier New"), 12);
    f.setStyleHint(QFont::TypeWriter);
    f.setBold(true);
    painter.setFont(f);
    painter.drawText(sign.rect(), Qt::AlignCenter, QStringLiteral("BG"));
    // Painting has to end before the image is converted and the painter's device goes away.
    painter.end();
    return sign.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

} // namespace svc
