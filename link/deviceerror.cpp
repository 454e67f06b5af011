/*
 * Turns a device's numeric error code into text for the user, with the selected model deciding
 * which wording applies. deviceErrorWords is the core: it undoes the rotation of codes that some
 * models use, looks in the shared table, lets a country table replace the text and translates it.
 * deviceErrorText builds on it and puts a short Romanian text in front for models that have those.
 * errorTextInAnswer stands apart: it cuts the device's own text out of an answer and uses no
 * table. The tables are constant, so the calls share no changing state.
 */
#include "link/deviceerror.h"

#include "catalogue/countryprofile.h"
#include "catalogue/ecrfirmpars.h"

#include <QCoreApplication>

namespace {

// text has to be marked with the context DevStatusDialog: QT_TRANSLATE_NOOP only marks the literal
// for extraction, and deviceErrorWords looks the translation up later under that context. romanian
// may be null, which deviceErrorText takes as no short text; text is used without a test.
struct ErrorRow
{
    int code;
    const char *text;     // translated, context DevStatusDialog
    const char *romanian; // short display text of Romanian model type 0, not translated
};

// Codes missing here, up to 200, read "Error".
const ErrorRow errorRows[] = {
    {1, QT_TRANSLATE_NOOP("DevStatusDialog", "This operation will lead to overflow"), " - DEPASIRE"},
    {2, QT_TRANSLATE_NOOP("DevStatusDialog", "Incorrect Tax Link"), nullptr},
    {3, QT_TRANSLATE_NOOP("DevStatusDialog", "You are not authorized to do more transactions in this receipt"),
     " - MAXIM VANZ BON"},
    {4, QT_TRANSLATE_NOOP("DevStatusDialog", "You are not authorized to make more payments in this receipt"),
     " - NR.MAX.PLATI"},
    {5, QT_TRANSLATE_NOOP("DevStatusDialog", "Try to make sale registration with zero amount"), " - VALOARE ZERO"},
    {6, QT_TRANSLATE_NOOP("DevStatusDialog", "Attempt to a sale registration after a payment has been started"),
     " - INCEPE PLATA"},
    {7, QT_TRANSLATE_NOOP("DevStatusDialog", "You are not authorized for choosen operation"), " - OPER.INTERZISA"},
    {8, QT_TRANSLATE_NOOP("DevStatusDialog", "Tax Link Disabled"), nullptr},
    {9, QT_TRANSLATE_NOOP("DevStatusDialog", "Invoice No unlimited"), nullptr},
    {10, QT_TRANSLATE_NOOP("DevStatusDialog", "Wrong Date/Time"), nullptr},
    {11, QT_TRANSLATE_NOOP("DevStatusDialog", "More than one decimal point has been entered"), " - MULTE PUNCTE."},
    {12, QT_TRANSLATE_NOOP("DevStatusDialog", "Too many plus/minus"), nullptr},
    {13, QT_TRANSLATE_NOOP("DevStatusDialog", "Plus/Minus incorrect position"), nullptr},
    {14, QT_TRANSLATE_NOOP("DevStatusDialog", "Incorrect Symbol - For example, barcode which include not only digits"),
     " - SIMBOL GRESIT"},
    {15, QT_TRANSLATE_NOOP("DevStatusDialog", "Too many symbols after the decimal point than acceptable"),
     " - MULTE PUNCTE"},
    {16, QT_TRANSLATE_NOOP("DevStatusDialog", "Too many symbol have been entered than acceptable"),
     " - MULTE SIMBOLURI"},
    {19,
     QT_TRANSLATE_NOOP("DevStatusDialog",
                       "Try to exit sale register mode, when fiscal receipt is opened, but there is no payment"),
     " - BON DESCHIS"},
    {20, QT_TRANSLATE_NOOP("DevStatusDialog", "In this case, you have pressed the wrong key"), " - TASTA INCORECTA"},
    {21, QT_TRANSLATE_NOOP("DevStatusDialog", "The value is out of the acceptable range"), " - VAL.INCORECTA"},
    {22, QT_TRANSLATE_NOOP("DevStatusDialog", "Operation mark-up or discount is forbidden"), " - OPER.INTERZISA"},
    {23, QT_TRANSLATE_NOOP("DevStatusDialog", "Operation 'VOID' is impossible"), " - ANULARE INTERZ."},
    {24, QT_TRANSLATE_NOOP("DevStatusDialog", "Attempt  to make deep void to non-existing transaction"),
     " - OPERATIE GRESITA"},
    {25, QT_TRANSLATE_NOOP("DevStatusDialog", "Attempt to make payment before receipt is opened"),
     " - OPERATIE GRESITA"},
    {26, QT_TRANSLATE_NOOP("DevStatusDialog", "Attempt to sale a PLU with a quantity bigger than its stock"),
     " - NU E STOC"},
    {27, QT_TRANSLATE_NOOP("DevStatusDialog", "Incorrect communication between ECR and electronic scales"),
     " - EROARE BALANTA"},
    {29, QT_TRANSLATE_NOOP("DevStatusDialog", "Empty Name"), nullptr},
    {30, QT_TRANSLATE_NOOP("DevStatusDialog", "Fiscal memory is full"), " - MF PLINA"},
    {31, QT_TRANSLATE_NOOP("DevStatusDialog", "Fiscal memory is almost full"), nullptr},
    {41, QT_TRANSLATE_NOOP("DevStatusDialog", "Incorrect barcode (wrong control sum)"), " - CODBARE INCORECT)"},
    {42, QT_TRANSLATE_NOOP("DevStatusDialog", "Attempt to make a sale registration or report with zero barcode"),
     " - CODBARE ZERO"},
    {43, QT_TRANSLATE_NOOP("DevStatusDialog", "Attempt to program PLU with a weight type barcode"),
     " - INTERZIS CODBARE"},
    {44, QT_TRANSLATE_NOOP("DevStatusDialog", "Attempt to sale or report with a non-programmed barcode"),
     " - CODBARE NEPROG."},
    {45, QT_TRANSLATE_NOOP("DevStatusDialog", "Attempt to program an already existing barcode"), " - CODBARE EXISTENT"},
    {46, QT_TRANSLATE_NOOP("DevStatusDialog", "Weight barcode total"), nullptr},
    {47, QT_TRANSLATE_NOOP("DevStatusDialog", "Same name"), nullptr},
    {50, QT_TRANSLATE_NOOP("DevStatusDialog", "Not found"), nullptr},
    {51, QT_TRANSLATE_NOOP("DevStatusDialog", "SHA1 incorrect string"), nullptr},
    {52, QT_TRANSLATE_NOOP("DevStatusDialog", "Currency name not programmed"), nullptr},
    {53, QT_TRANSLATE_NOOP("DevStatusDialog", "Header not programmed"), nullptr},
    {54, QT_TRANSLATE_NOOP("DevStatusDialog", "Tax rates not programmed"), nullptr},
    {55, QT_TRANSLATE_NOOP("DevStatusDialog", "Chip not exists"), nullptr},
    {60, QT_TRANSLATE_NOOP("DevStatusDialog", "SD Card not empty"), nullptr},
    {61, QT_TRANSLATE_NOOP("DevStatusDialog", "Incorrect SD Card"), " - EROARE CARD"},
    {62, QT_TRANSLATE_NOOP("DevStatusDialog", "SD Card - File not found"), nullptr},
    {63, QT_TRANSLATE_NOOP("DevStatusDialog", "SD Card - Can't open file"), nullptr},
    {64, QT_TRANSLATE_NOOP("DevStatusDialog", "SD Card - Not Rewrite"), nullptr},
    {65, QT_TRANSLATE_NOOP("DevStatusDialog", "SD Card - Write Error"), nullptr},
    {66, QT_TRANSLATE_NOOP("DevStatusDialog", "Incorrect Password"), nullptr},
    {68, QT_TRANSLATE_NOOP("DevStatusDialog", "Certificate not entered"), nullptr},
    {70, QT_TRANSLATE_NOOP("DevStatusDialog", "Fiscal memory does not exist"), " - FM NU EXISTA"},
    {71, QT_TRANSLATE_NOOP("DevStatusDialog", "!!! Incorrect data in FM !!!!"), " - INLOCUIRE FM"},
    {72, QT_TRANSLATE_NOOP("DevStatusDialog", "!!! Error in FM record !!!!"), " - EROARE INREG.FM"},
    {73, QT_TRANSLATE_NOOP("DevStatusDialog", "!!! Error FM size !!!!"), nullptr},
    {74, QT_TRANSLATE_NOOP("DevStatusDialog", "!!! FM size changed !!!!"), nullptr},
    {75, QT_TRANSLATE_NOOP("DevStatusDialog", "Error"), nullptr},
    {76, QT_TRANSLATE_NOOP("DevStatusDialog", "Need server info"), nullptr},
    {78, QT_TRANSLATE_NOOP("DevStatusDialog", "End command received"), nullptr},
    {79, QT_TRANSLATE_NOOP("DevStatusDialog", "Daily report same date"), nullptr},
    {80, QT_TRANSLATE_NOOP("DevStatusDialog", "Overflow min"), nullptr},
    {81, QT_TRANSLATE_NOOP("DevStatusDialog", "The daily financial report is overflowed"), " - DEPAS.RAP.ZILN."},
    {82, QT_TRANSLATE_NOOP("DevStatusDialog", "More than 24 hours from first receipt without issuing daily Z report"),
     " - DEPASIT 24h"},
    {83, QT_TRANSLATE_NOOP("DevStatusDialog", "The report by operators is overflowed"), " - DEPAS.RAP.OPER."},
    {84, QT_TRANSLATE_NOOP("DevStatusDialog", "The report by PLU's is overflowed"), " - DEPAS.RAP.ART."},
    {85, QT_TRANSLATE_NOOP("DevStatusDialog", "Periodic report overflow"), nullptr},
    {86, QT_TRANSLATE_NOOP("DevStatusDialog", "Current date is greater than service one"), " - LOCKED"},
    {88, QT_TRANSLATE_NOOP("DevStatusDialog", "The EJT is overflowed"), " - DEPAS.JE"},
    {89, QT_TRANSLATE_NOOP("DevStatusDialog", "Overflow Max"), nullptr},
    {90, QT_TRANSLATE_NOOP("DevStatusDialog", "Periodic Z-Report needed"), nullptr},
    {91, QT_TRANSLATE_NOOP("DevStatusDialog", "Have to issue daily Z report before executing the requested operation"),
     " - NECESAR RAP.ZILN"},
    {92,
     QT_TRANSLATE_NOOP("DevStatusDialog",
                       "Have to issue Z report by operators before executing the requested operation"),
     " - NECESAR RAP.OPER"},
    {93,
     QT_TRANSLATE_NOOP("DevStatusDialog",
                       "Have to issue Z report by PLU/articles before executing the requested operation"),
     " - NECESAR RAP.ART."},
    {95,
     QT_TRANSLATE_NOOP("DevStatusDialog",
                       "Have to issue Z report by category before executing the requested operation"),
     nullptr},
    {96, QT_TRANSLATE_NOOP("DevStatusDialog", "EJT not empty"), nullptr},
    {97, QT_TRANSLATE_NOOP("DevStatusDialog", "It is forbidden to change the value of this field"),
     " - MODIF.INTERZISA"},
    {98, QT_TRANSLATE_NOOP("DevStatusDialog", "SAM not active"), nullptr},
    {99, QT_TRANSLATE_NOOP("DevStatusDialog", "SAM different"), nullptr},
    {100, QT_TRANSLATE_NOOP("DevStatusDialog", "SAM not exist"), nullptr},
    {101, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal Not Enough Space"), nullptr},
    {102, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal Timeout"), nullptr},
    {103, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal Different"), nullptr},
    {104, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal Wrong Answer"), nullptr},
    {107, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal SIM Card Locked"), nullptr},
    {108, QT_TRANSLATE_NOOP("DevStatusDialog", "Incorect Password"), nullptr},
    {109,
     QT_TRANSLATE_NOOP("DevStatusDialog", "Have to issue manual transfer before executing the requested operation."),
     nullptr},
    {110, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal SIM Card Different"), nullptr},
    {111, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal Server Communication"), nullptr},
    {112, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal Server No Permit"), nullptr},
    {113, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal Server Incorrect Data"), nullptr},
    {114, QT_TRANSLATE_NOOP("DevStatusDialog", "FTP File Exist"), nullptr},
    {115, QT_TRANSLATE_NOOP("DevStatusDialog", "Vantor Need"), nullptr},
    {116, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal Is Not Empty"), nullptr},
    {117, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal Operator ID Communication"), nullptr},
    {118, QT_TRANSLATE_NOOP("DevStatusDialog", "Operation Forbidden"), nullptr},
    {120, QT_TRANSLATE_NOOP("DevStatusDialog", "Value Not Entered"), nullptr},
    {121, QT_TRANSLATE_NOOP("DevStatusDialog", "Incorrect FTP Settings"), nullptr},
    {122, QT_TRANSLATE_NOOP("DevStatusDialog", "DRAVK Get Near"), nullptr},
    {123, QT_TRANSLATE_NOOP("DevStatusDialog", "SD Card Wrong"), nullptr},
    {124, QT_TRANSLATE_NOOP("DevStatusDialog", "SD Card Changed"), nullptr},
    {125, QT_TRANSLATE_NOOP("DevStatusDialog", "SD Card Not Exist"), nullptr},
    {126, QT_TRANSLATE_NOOP("DevStatusDialog", "SD Card Full"), nullptr},
    {127, QT_TRANSLATE_NOOP("DevStatusDialog", "SD Card Empty"), nullptr},
    {200, QT_TRANSLATE_NOOP("DevStatusDialog", "No paper"), " - Lipsa hartie"},
};

// Also the text for codes below 0 or above 200, which are not looked up at all: 300 reads "Error".
const char *const genericError = QT_TRANSLATE_NOOP("DevStatusDialog", "Error");

// Three codes mean something else on the devices of Costa Rica and Ethiopia.
struct CountryRow
{
    int code;
    const char *text;
};

// These replace the text found in errorRows; codes not listed keep theirs. So 76 reads "No SIM
// card" instead of "Need server info". A code added here must lie in 1 to 200, since the rows are
// consulted only in that range.
const CountryRow annualServiceRows[] = {
    {75, QT_TRANSLATE_NOOP("DevStatusDialog", "Annual service")},
    {76, QT_TRANSLATE_NOOP("DevStatusDialog", "No SIM card")},
    {79, QT_TRANSLATE_NOOP("DevStatusDialog", "Send server data")},
};

bool usesAnnualServiceTexts(Country country)
{
    // The choice hangs on a fact in the country profile, not on a list of countries here, so a
    // country given that fact gets these texts with no change to this code.
    return countryProfile(country).has(CountryFact::AnnualService);
}

// Returns the first row with the code, so the rows need no order, but a second row for the same
// code would never be found. Null means the code has no row, as for 17 or 28, and callers must
// test for it. The pointer leads into a constant table and stays valid.
const ErrorRow *findRow(int code)
{
    for (const ErrorRow &row : errorRows) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

// The QEL 2007 with CRC-16 frames in these countries reports its codes rotated
// by three bits within seven.
bool reportsRotatedCodes(const CEcrFirmPars &model)
{
    // The tables are keyed by plain codes, so deviceErrorWords asks this before it looks anything
    // up.
    return model.has(Capability::RotatedErrorCodes);
}

// Turns the low seven bits left by three places: the low four bits move up to bits 3 to 6 and the
// next three come down to bits 0 to 2. So 57 (0111001) gives 57 * 8 = 456, masked to 72, and 57 /
// 16 = 3, together 75 (1001011). Higher bits are lost, so the result lies in 0 to 127.
int unrotated(int code)
{
    return ((code * 8) & 0x78) | ((code / 16) & 7);
}

} // namespace

// Puts the short Romanian text, if there is one, before the words, with a blank line between.
// Untranslated, code 30 on a model with these texts and plain codes gives " - MF PLINA", two line
// breaks and "Fiscal memory is full". Without a short text the result starts with the two line
// breaks.
QString deviceErrorText(int code, const CEcrFirmPars *selected)
{
    QString result;
    if (selected && selected->has(Capability::RomanianErrorTexts) && code <= 200) {
        if (const ErrorRow *row = findRow(code); row && row->romanian)
            result = QString::fromLatin1(row->romanian);
    }
    const QString words = deviceErrorWords(code, selected);
    // Code 0 has no words, and then no line breaks are added either, so a caller gets an empty
    // string when there is no error.
    if (words.isEmpty())
        return result;
    return result + QStringLiteral("\n\n") + words;
}

// Empty for no error, otherwise one translated text. The order matters: undo the rotation, test
// for zero, take the table's text, then let the country's text replace it. A null selected skips
// both steps that depend on the model.
QString deviceErrorWords(int code, const CEcrFirmPars *selected)
{
    // Must come before the zero test and both lookups, which work with plain codes. The result may
    // itself be 0: 128 has its low seven bits clear and then counts as no error.
    if (selected && code > 0 && reportsRotatedCodes(*selected))
        code = unrotated(code);
    if (code == 0)
        return QString();

    const char *text = genericError;
    if (code > 0 && code <= 200) {
        if (const ErrorRow *row = findRow(code))
            text = row->text;
        if (selected && usesAnnualServiceTexts(selected->country)) {
            for (const CountryRow &row : annualServiceRows) {
                if (row.code == code)
                    text = row.text;
            }
        }
    }
    // Translated on each call, so a change of language shows in the next text. With no translation
    // installed, the English literal itself comes back.
    return QCoreApplication::translate("DevStatusDialog", text);
}

// Cuts the device's own text for the code out of the answer. For code 66, "66,Wrong" followed by a
// zero byte gives "Wrong". Null means the code was not found, while an empty but non-null array
// means the code is there with no text after it.
QByteArray errorTextInAnswer(int code, const QByteArray &answer)
{
    // The comma ends the number, so 10 does not match the start of "100,".
    const QByteArray key = QByteArray::number(code) + ',';
    const qsizetype at = answer.indexOf(key);
    if (at < 0)
        return QByteArray();
    QByteArray text = answer.mid(at + key.size());
    const qsizetype zero = text.indexOf('\0');
    // What follows the first zero byte is not part of the text; an answer without one is used to
    // its end.
    if (zero >= 0)
        text.truncate(zero);
    // Null is kept for a code that was not found, so a text with nothing in it is made empty but
    // non-null.
    if (text.isNull())
        text = QByteArray("");
    return text;
}
