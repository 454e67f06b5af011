#pragma once
// The form of the fiscal-memory reports window: the range choice with its
// fields, the Romanian reading kinds, destination and format, the output
// folder, the status line and the buttons. Which of them are shown or enabled
// is the window's business, not the form's.

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDialog;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QTextEdit;
class QVBoxLayout;

class Ui_FmRepDatesDialog
{
public:
    // Builds the tree, sets the texts and connects on_<name>_clicked slots.
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    QVBoxLayout *verticalLayout_4 = nullptr;
    QFrame *frameTop = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QGridLayout *gridLayout = nullptr;

    QGroupBox *groupBox_ReadingType = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QRadioButton *radioNumber = nullptr;
    QRadioButton *radioDate = nullptr;
    QRadioButton *radioMonth = nullptr;
    QRadioButton *radioTemplate = nullptr;

    QFrame *frame_Numbers = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QLabel *label = nullptr;
    QLineEdit *editFrom = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *editTo = nullptr;

    QFrame *frame_DateTime = nullptr;
    QHBoxLayout *horizontalLayout_7 = nullptr;
    QLabel *label_3 = nullptr;
    QDateEdit *dateBeg = nullptr;
    QLabel *label_4 = nullptr;
    QDateEdit *dateEnd = nullptr;

    QFrame *frame_Month = nullptr;
    QHBoxLayout *horizontalLayout_8 = nullptr;
    QComboBox *comboMonth = nullptr;
    QComboBox *comboYear = nullptr;

    QFrame *frame_Template = nullptr;
    QHBoxLayout *horizontalLayout_9 = nullptr;
    QComboBox *comboTemplate = nullptr;

    // The fixed lead and the expanding tail of the four range rows, in the
    // order numbers, dates, month, template.
    QSpacerItem *rangeLeadSpacers[4] = {};
    QSpacerItem *rangeTailSpacers[4] = {};

    QGroupBox *groupBox_Romania = nullptr;
    QHBoxLayout *horizontalLayout_Romania = nullptr;
    QRadioButton *radioSimple = nullptr;
    QRadioButton *radioSHA = nullptr;
    QRadioButton *radioXML = nullptr;
    QRadioButton *radioSDcard = nullptr;

    QHBoxLayout *horizontalLayout_ReadingType = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QRadioButton *radioPrintOnDevice = nullptr;
    QRadioButton *radioReadToFile = nullptr;
    // Between destination and format; the window shrinks it for some countries.
    QSpacerItem *readingTypeSpacer = nullptr;
    QHBoxLayout *horizontalLayout_10 = nullptr;
    QRadioButton *radioShort = nullptr;
    QRadioButton *radioFull = nullptr;

    QCheckBox *checkPrintPaymentsData = nullptr;
    QFrame *lineOutput = nullptr;
    QLabel *Label_FilePath = nullptr;
    QFrame *frameFmDir = nullptr;
    QHBoxLayout *horizontalLayout_6 = nullptr;
    QLineEdit *editDir = nullptr;
    QPushButton *btnDir = nullptr;
    QPushButton *pushButtonOpenDir = nullptr;

    QFrame *frameStatus = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QSpacerItem *statusSpacer = nullptr;
    QLineEdit *labelTitle = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QLabel *labelStatus = nullptr;
    QLabel *lineSynCount = nullptr;
    QPushButton *getLastError = nullptr;
    QProgressBar *progressBar = nullptr;

    QTextEdit *lineEditResult = nullptr;

    QFrame *frameButtons = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QSpacerItem *buttonsSpacer = nullptr;
    QPushButton *btnStop = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnOK = nullptr;

    QButtonGroup *buttonGroupNumberDate = nullptr;
    QButtonGroup *buttonGroupRomania = nullptr;
    QButtonGroup *buttonGroup_ReadingDestination = nullptr;
    QButtonGroup *buttonGroupTypeReading = nullptr;
};

namespace Ui {
using FmRepDatesDialog = Ui_FmRepDatesDialog;
}
