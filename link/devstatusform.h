#pragma once
// The form of the device status dialog: six boxes of status bytes (five of
// flags, one for the error code), the status line and the buttons.

class QDialog;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

class Ui_DevStatusDialog
{
public:
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    QGridLayout *gridLayout_7 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QFrame *frame_2 = nullptr;
    QGridLayout *gridLayout_6 = nullptr;
    // groupBoxes[X] is groupBoxX; flagLayouts[X] its grid (none for byte 3).
    QGroupBox *groupBoxes[6] = {};
    QGridLayout *flagLayouts[6] = {};
    // Indicator check_XY and caption label_XY of byte X bit Y (Y 0..6, X not 3).
    QLabel *checks[6][7] = {};
    QLabel *captions[6][7] = {};
    QVBoxLayout *verticalLayout_2 = nullptr;
    QLabel *label = nullptr;
    QTextEdit *editErrorCode = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QLabel *labelStatus = nullptr;
    QLabel *lineSynCount = nullptr;
    QFrame *frame = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLineEdit *lineTextToBeParsed = nullptr;
    QPushButton *btnParseText = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnOK = nullptr;
};

namespace Ui {
using DevStatusDialog = Ui_DevStatusDialog;
}
