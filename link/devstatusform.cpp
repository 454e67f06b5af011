/*
 * Builds the widgets of the device status dialog in code and gives them their texts. setupUi
 * creates the widgets and layouts, stores them in the form's pointers, has retranslateUi fill in
 * the words and finally connects the dialog's slots by object name. retranslateUi works through
 * the stored pointers, so it can run again later but not before setupUi. Arrays are indexed by
 * status byte and then by bit, and the same two digits end the object names.
 */
#include "link/devstatusform.h"

#include "link/statusbits.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>

namespace {

// The form is no QObject and has no tr of its own; the context here has to equal the one in the
// QT_TRANSLATE_NOOP marks below, or the titles stay untranslated.
QString tr(const char *text)
{
    return QCoreApplication::translate("DevStatusDialog", text);
}

// Where each byte's box sits in the grid of three rows of two.
struct BoxCell
{
    int byte;
    int row;
    int column;
    // Object name of the layout inside the box, not of the grid the box sits in.
    const char *layoutName;
};

// Bytes 0 to 2 run down the left column and 3 to 5 down the right. Each byte must appear once,
// since setupUi makes only the boxes listed here and retranslateUi sets a title on all six.
const BoxCell boxCells[] = {
    {0, 0, 0, "gridLayout"},
    {3, 0, 1, "verticalLayout_2"},
    {1, 1, 0, "gridLayout_2"},
    {4, 1, 1, "gridLayout_4"},
    {2, 2, 0, "gridLayout_3"},
    {5, 2, 1, "gridLayout_5"},
};

// "check_", 4 and 6 give "check_46"; the name is unambiguous because byte and bit are one digit
// each.
QString flagName(const char *prefix, int byte, int bit)
{
    return QStringLiteral("%1%2%3").arg(QLatin1String(prefix)).arg(byte).arg(bit);
}

} // namespace

void Ui_DevStatusDialog::setupUi(QDialog *dialog)
{
    // A name the caller has already given the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DevStatusDialog"));
    dialog->resize(700, 650);
    dialog->setMinimumSize(570, 590);
    dialog->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    QFont font(QStringLiteral("Tahoma"), 9);
    dialog->setFont(font);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/images/images/status.png")));

    gridLayout_7 = new QGridLayout(dialog);
    gridLayout_7->setObjectName(QStringLiteral("gridLayout_7"));
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    frame_2 = new QFrame(dialog);
    frame_2->setObjectName(QStringLiteral("frame_2"));
    frame_2->setFrameShape(QFrame::NoFrame);
    frame_2->setFrameShadow(QFrame::Plain);
    frame_2->setLineWidth(0);
    gridLayout_6 = new QGridLayout(frame_2);
    gridLayout_6->setObjectName(QStringLiteral("gridLayout_6"));
    {
        // setContentsMargins takes all four sides, so the current right and bottom are read first
        // and handed back unchanged.
        int left, top, right, bottom;
        gridLayout_6->getContentsMargins(&left, &top, &right, &bottom);
        gridLayout_6->setContentsMargins(6, 1, right, bottom);
    }

    // Loaded once and shared by all 35 indicators (five bytes of seven bits), which therefore
    // start unlit.
    const QPixmap off(QStringLiteral(":/images/images/cboff.png"));
    for (const BoxCell &cell : boxCells) {
        const int x = cell.byte;
        QGroupBox *box = new QGroupBox(frame_2);
        box->setObjectName(QStringLiteral("groupBox%1").arg(x));
        box->setMinimumSize(260, 160);
        if (x == 0 || x == 3)
            box->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
        groupBoxes[x] = box;
        // Byte 3 carries a number, not flags, so it gets a text box. Its entries in flagLayouts,
        // checks and captions stay null, and code that walks all six bytes has to skip it.
        if (x == 3) {
            verticalLayout_2 = new QVBoxLayout(box);
            verticalLayout_2->setObjectName(QLatin1String(cell.layoutName));
            label = new QLabel(box);
            label->setObjectName(QStringLiteral("label"));
            verticalLayout_2->addWidget(label);
            editErrorCode = new QTextEdit(box);
            editErrorCode->setObjectName(QStringLiteral("editErrorCode"));
            editErrorCode->setReadOnly(true);
            editErrorCode->setAcceptRichText(false);
            editErrorCode->setUndoRedoEnabled(false);
            verticalLayout_2->addWidget(editErrorCode);
        } else {
            QGridLayout *grid = new QGridLayout(box);
            grid->setObjectName(QLatin1String(cell.layoutName));
            flagLayouts[x] = grid;
            // The highest bit comes first: row 0 shows bit 6 and row 6 shows bit 0. Bit 7 gets no
            // row.
            for (int row = 0; row < 7; ++row) {
                const int bit = 6 - row;
                QLabel *check = new QLabel(box);
                check->setObjectName(flagName("check_", x, bit));
                check->setMinimumSize(13, 13);
                check->setMaximumSize(13, 13);
                check->setPixmap(off);
                grid->addWidget(check, row, 0);
                checks[x][bit] = check;
                QLabel *caption = new QLabel(box);
                caption->setObjectName(flagName("label_", x, bit));
                grid->addWidget(caption, row, 1);
                captions[x][bit] = caption;
            }
        }
        gridLayout_6->addWidget(box, cell.row, cell.column);
    }
    verticalLayout->addWidget(frame_2);
    verticalLayout->addItem(new QSpacerItem(547, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));

    groupBox_2 = new QGroupBox(dialog);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    groupBox_2->setMinimumSize(10, 55);
    horizontalLayout_2 = new QHBoxLayout(groupBox_2);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(6);
    {
        int left, top, right, bottom;
        horizontalLayout_2->getContentsMargins(&left, &top, &right, &bottom);
        horizontalLayout_2->setContentsMargins(9, 3, right, bottom);
    }
    // Made without a parent; it belongs to horizontalLayout_2 once addLayout takes it below.
    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(6);
    labelStatus = new QLabel(groupBox_2);
    labelStatus->setObjectName(QStringLiteral("labelStatus"));
    labelStatus->setMinimumHeight(20);
    labelStatus->setFrameShape(QFrame::Panel);
    labelStatus->setFrameShadow(QFrame::Sunken);
    horizontalLayout_3->addWidget(labelStatus);
    lineSynCount = new QLabel(groupBox_2);
    lineSynCount->setObjectName(QStringLiteral("lineSynCount"));
    lineSynCount->setMinimumHeight(20);
    // With the width capped here, what is left of the line goes to labelStatus.
    lineSynCount->setMaximumWidth(120);
    lineSynCount->setFrameShape(QFrame::Panel);
    lineSynCount->setFrameShadow(QFrame::Sunken);
    horizontalLayout_3->addWidget(lineSynCount);
    horizontalLayout_2->addLayout(horizontalLayout_3);
    verticalLayout->addWidget(groupBox_2);

    frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    horizontalLayout = new QHBoxLayout(frame);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    lineTextToBeParsed = new QLineEdit(frame);
    lineTextToBeParsed->setObjectName(QStringLiteral("lineTextToBeParsed"));
    lineTextToBeParsed->setMinimumSize(200, 24);
    horizontalLayout->addWidget(lineTextToBeParsed);
    btnParseText = new QPushButton(frame);
    btnParseText->setObjectName(QStringLiteral("btnParseText"));
    btnParseText->setMinimumHeight(24);
    horizontalLayout->addWidget(btnParseText);
    // The stretch keeps the text field and its button on the left and pushes Close and Get Status
    // to the right edge.
    horizontalLayout->addItem(new QSpacerItem(363, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnCancel = new QPushButton(frame);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setMinimumHeight(24);
    horizontalLayout->addWidget(btnCancel);
    btnOK = new QPushButton(frame);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setMinimumHeight(24);
    // Return pressed in lineTextToBeParsed thus triggers Get Status, not the parsing of the text.
    btnOK->setDefault(true);
    horizontalLayout->addWidget(btnOK);
    verticalLayout->addWidget(frame);

    gridLayout_7->addLayout(verticalLayout, 0, 0);

    // Has to follow the creation of every widget, as it writes through their pointers unchecked.
    retranslateUi(dialog);
    // Ties signals to slots by pattern: the clicked signal of btnOK goes to on_btnOK_clicked. It
    // finds only children that already exist and are named, so it stays last; renaming a button or
    // its slot alone still compiles but leaves the button without effect.
    QMetaObject::connectSlotsByName(dialog);
}

// Besides setting the words it empties labelStatus and lineSynCount, so a call while the dialog is
// in use wipes the status shown there.
void Ui_DevStatusDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(tr("Get Device Status"));
    // The marks only let lupdate find the titles; the array keeps the source texts, and tr looks
    // them up on each call, so a changed language takes effect.
    static const char *const titles[6] = {
        QT_TRANSLATE_NOOP("DevStatusDialog", "Status Byte 0"),
        QT_TRANSLATE_NOOP("DevStatusDialog", "Status Byte 1"),
        QT_TRANSLATE_NOOP("DevStatusDialog", "Status Byte 2"),
        QT_TRANSLATE_NOOP("DevStatusDialog", "Status Byte 3"),
        QT_TRANSLATE_NOOP("DevStatusDialog", "Status Byte 4"),
        QT_TRANSLATE_NOOP("DevStatusDialog", "Status Byte 5"),
    };
    for (int x = 0; x < 6; ++x)
        groupBoxes[x]->setTitle(tr(titles[x]));
    // statusFlagBytes must not contain 3: that byte has no captions, and setText would be called
    // on a null pointer.
    for (int x : statusFlagBytes) {
        for (int bit = 0; bit < 7; ++bit)
            captions[x][bit]->setText(statusFlagCaption(x, bit, -1, nullptr));
    }
    label->setText(tr("Error Code or Overflow"));
    groupBox_2->setTitle(tr("Status"));
    labelStatus->clear();
    lineSynCount->clear();
    btnParseText->setText(tr("Parse Status From Text"));
    btnCancel->setText(tr("Close"));
    btnOK->setText(tr("Get Status"));
}
