/*
 * Reads and programs the numbered system parameters of a device and explains them to the user. A
 * read asks for the value first and the names second, then picks a caption, an editor and an
 * information text for the row. The caption comes from the device, or else from
 * codecs.fieldCaptions through fieldCaptionIndex; the information text is found by that caption,
 * so the name has to be settled before the lookup. The built-in captions and information tables
 * are constant, and differences between devices come from capabilities and the parameter layout.
 */
#include "tables/paramcodecs.h"

#include "catalogue/ecrfirmpars.h"
#include "catalogue/windowcontext.h"
#include "document/tablelayouts.h"
#include "link/commands.h"
#include "link/devicesession.h"

namespace tbl {

namespace {

// One parameter's caption in both languages, as UTF-8 literals. A text with "###" in it holds two
// alternative captions, which loadFieldCaptions separates; both languages need the mark for the
// choice to work in both.
struct CaptionPair
{
    const char *english;
    const char *bulgarian;
};

// Captions of parameters 1..72; "" where the device has no caption.
const CaptionPair captionPairs[72] = {
    {"Decimal Point", "Десетична точка"},
    {"Header Lines Count", "Брой заглавни редове"},
    {"Footer Lines Count", "Брой рекламни редове"},
    {"", ""},
    {"Write official receipts on the Control Paper", "Запис на служ. бонове в КЛ"},
    {"Printing Options", "Опции за печат"},
    {"Extended print of the Receipt", "Разширен печат на бона"},
    {"Bold Header Lines", "Печат на заглавни редове с двойна ширина"},
    {"Bold Advertising Lines", "Печат на рекламни редове с двойна ширина"},
    {"Enable/Disable definite operations", "Разрешение/Забрана на определени операции"},
    {"Enable/Disable definite payments", "Разрешение/Забрана на определени плащания"},
    {"Logical number of the Fiscal Device", "Номер на фискалното устройство в обекта"},
    {"RA/PO Report", "RA/PO отчет"},
    {"Print EJT###24 hours control", "Печат на ЕКЛ###24 часов контрол"},
    {"Printer Mode###Currency Rate", "Режим на принтера###Курс"},
    {"", ""},
    {"", ""},
    {"Ethernet enabled", "Ethernet активен"},
    {"Print JT", "Печат КЛ"},
    {"", ""},
    {"Print additional data in the Daily Report", "Печат на допълнителни данни в дневния отчет"},
    {"Print zero data in the Repotrs", "Печат на нулеви данни в отчетите"},
    {"Zero some reports along with the Daily Report", "Нулиране на някои отчети заедно с дневния фин. отчет"},
    {"Condensed Print on the Control Paper", "Сбит печат на КЛ"},
    {"Communication Speed of RS1", "Скорост на комуникация по RS1"},
    {"Protocol Type of RS2", "Тип протокол за везни по RS2"},
    {"Print Gpaphical Logo", "Печат на графично лого"},
    {"Interpretation of the Weigh Barcode", "Интерпретация на тегловен баркод"},
    {"Subtotal is obligatory", "Междинната сума е задължителна"},
    {"Enter payment is obligatory", "Тип на плащането е задължителен"},
    {"Permit free price", "Разрешаване на свободна цена"},
    {"Print total sums by Rates", "Печат на обща сума по курс"},
    {"Number to add to [ALT] + Department", "Число, което се добавя към [ALT] + департамент"},
    {"Autocut", "Отрязване на хартията в края на бона"},
    {"Invoice Range - begin", "Диапазон фактури – начало"},
    {"Invoice Range - end", "Диапазон фактури – край"},
    {"Write data to SD Card", "Данни за запис на SD карта"},
    {"Running out of paper sound", "Звуков сигнал за наближаващ край на хартия"},
    {"", ""},
    {"Empty lines after each receipt (feed lines)", "Брой празни редове между боновете"},
    {"Print Contrast", "Контраст на печата"},
    {"Automatic Turn-off time [minutes]", "Време за автоматично изключване [минути]"},
    {"Rows count of the External Display", "Брой редове на външния дисплей"},
    {"Columns count of the External Display", "Брой колони на външния дисплей"},
    {"Communication Speed of RS2 (External Display)", "Скорост на комуникация по RS2 (външен дисплей)"},
    {"Control of the External Display", "Управление на външен дисплей"},
    {"Markup Percent [+%]", "Процентна надбавка [+%]"},
    {"Discount Percent [-%]", "Процентна отстъпка [-%]"},
    {"Display Contrast", "Контраст на екрана"},
    {"Timeout for turn off the display [s]", "Време за изключване на дисплея [с]"},
    {"Cliche lines", "Cliche lines"},
    {"Advert lines", "Advert lines"},
    {"Detailed print", "Detailed print"},
    {"Cliche type", "Cliche type"},
    {"Advert. type", "Advert. type"},
    {"Permit operations", "Permit operations"},
    {"Permit payments", "Permit payments"},
    {"Serial N ETR", "Фабричен № ETR"},
    {"Daily report-type", "Daily report-type"},
    {"Print all", "Печат всичко"},
    {"Daily report-reset", "Daily report-reset"},
    {"Font SD", "Шрифт SD"},
    {"Scales type", "Тип везна"},
    {"Shutdown [minutes]", "Време за автоматично изключване"},
    {"Screen contrast", "Screen contrast"},
    {"Screen shutdown [sec]", "Screen shutdown [sec]"},
    {"Language", "Език"},
    {"Serial N FCR", "Serial N FCR"},
    {"Sum currency", "Sum currency"},
    {"AMEF NR", "AMEF NR"},
    {"Header Lines Type", "Заглавни редове вид"},
    {"Advertising Lines Type", "Рекламни редове вид"},
};

// Turns the pairs into descriptors whose number is the array index plus one, so the order of
// captionPairs is the numbering. Inserting a pair in the middle would shift each caption after it
// to another parameter.
QVector<SysParamDesc> buildNames(bool bulgarian)
{
    QVector<SysParamDesc> v;
    v.reserve(72);
    // Index 0 becomes parameter 1, "Decimal Point", and index 71 becomes parameter 72. The bound
    // 72 is written out here and has to change together with the size of captionPairs.
    for (int i = 0; i < 72; ++i)
        v.append(SysParamDesc(i + 1, QString::fromUtf8(bulgarian ? captionPairs[i].bulgarian : captionPairs[i].english),
                              -1));
    return v;
}

// Caption indices of the parameter numbers of model types 1, 9 and 10.
const int captionTableA[27] = {1,  2,  3,  6,  7,  9,  8,  10, 11, 12, 21, 22, 23, 24,
                               26, 27, 28, 32, 33, 35, 36, 40, 41, 42, 48, 49, 50};
// Indexed by the device's own parameter number, like the table above, with the number in
// captionPairs as the value. Parameter 6 gives caption 71 here but 8 in table A. Entry 0 is 0,
// which loadFieldCaptions leaves empty, so parameter 0 gets no caption.
const int captionTableB[27] = {0,  1,  2,  3,  6,  7,  71, 72, 10, 11, 12, 21, 22, 23,
                               24, 26, 27, 28, 32, 33, 35, 36, 40, 41, 42, 49, 50};

// Gives -1 for an index outside the table, which the callers pass on as "no caption". The array is
// taken by reference with its size, so a table of another length does not compile.
int tableAt(const int (&table)[27], int index)
{
    return index >= 0 && index < 27 ? table[index] : -1;
}

// ---- information texts -----------------------------------------------------

enum class Match { Translated, Upper, Literal };
// Decides whether an information text is shown with "Not used." in front. The text itself still
// appears; notUsed() maps each rule to a device capability or to a fixed answer.
enum class NotUsed { Never, Always, OnKipa, EuroFirmware, OnSelvanSa };
// How composedText builds the text of an entry. Plain translates the entry's own text; SerialFd
// and ZSchedule ignore it, which is why their entries carry a null text; the others choose or
// extend it.
enum class Compose { Plain, OnDravoS, SerialFd, Scales, PcSpeed, DisplaySpeed, ZSchedule };

// One name a parameter may go by and the way it is compared. A null name stands for an unused
// place and matches nothing.
struct InfoName
{
    const char *name;
    Match match;
};

// An information text with up to two names that lead to it. Where two names need different NotUsed
// rules, the table has two entries sharing one text constant instead.
struct InfoEntry
{
    InfoName names[2];
    const char *text;
    Compose compose;
    NotUsed notUsed;
};

// Appended untranslated to the PC and display speed texts. The entries run together without
// separators, each a two-digit code followed by its baud rate in brackets.
const char speedList[] =
    "01 (1200)02 (2400)03 (4800)04 (9600)05 (14400)06 (19200)07 (28800)08 (38400)09 (57600)10 (115200)";

// Marks a literal for the translation tools under the MainWindow context but leaves it
// untranslated in the table. The translation happens at each lookup through MainWindowTexts::tr,
// so the constant tables do not depend on the language in force when they are initialised.
#define N(x) QT_TRANSLATE_NOOP("MainWindow", x)
// One-letter forms of the match modes keep the table rows short. T compares with the translated
// name, U also with its upper-case form, and L with the literal without translation.
constexpr Match T = Match::Translated;
constexpr Match U = Match::Upper;
constexpr Match L = Match::Literal;

// Serves two ways: as the text of the "DET.PRINT" entry, and as the replacement composedText uses
// for "Detailed print" on devices without the three-digit form.
const char bgDetailed[] = N("Enter 2 digits (00 by default). Possible values: 0,1. Positions are [1][2]. [1] Printing "
                            "tax group info at the end of the receipt; [2] Detailed sales printout in the receipt");
// Shared by "Advert. type" and "ADV.TYPE", which stay separate entries because only the first can
// be marked as not used.
const char bgAdvType[] = N("Enter 2 digits (11 by default). Possible values: 0,1. Positions are [1][2]. [1] Whether "
                           "1st advertisement line should be printed with double letter width; [2] Whether 2nd "
                           "advertisement line should be printed with double letter width");
// Shared by the two spellings of the <ALT>+department name, of which only "<ALT>+department" has a
// NotUsed rule. The Kazakh table has a text of its own, since its range goes up to 96 instead of
// 46.
const char bgAltDept[] = N("A number that is added to <ALT>+department (to enable sales by departments greater than 4 "
                           "via the keyboard). Possible values: 4-46");
// Used by both information tables, so a change to the range or the default here changes the
// Bulgarian and the Kazakh explanation alike.
const char bgContrast[] = N("Adjusts print contrast. Enter 1 digit (5 by default). Possible values: 0-9. A higher "
                            "value increases contrast, but also power consumption.");
// Only for the Bulgarian entries, with a range up to 240 minutes; the Kazakh table has its own
// wording with a limit of 60.
const char bgShutdown[] = N("Time (in minutes) after which the FD will shutdown itself if it has not been working (no "
                            "key pressed, no display update, no printing, no communication). Possible values: 0-240. "
                            "If 0, the device won't shutdown off automatically");
// Used by both tables. It names no fixed upper limit, because the number of header lines depends
// on the device.
const char clicheLines[] = N("Number of header lines printed at the top of the receipt. Enter 1 digit. Possible "
                             "values: 0 up to the number of header lines of the device");
// Also shared by both tables, under the name "Cliche type" in each; only the way the name is
// compared differs.
const char clicheType[] =
    N("Enter 1 digit per header line (0 by default). Possible values: 0 (normal print), 1 (double letter width)");
// Shared by both tables as well, so the wording has to hold for Bulgarian and Kazakh devices.
const char printLogo[] = N("Enter 1 digit (0 by default). Possible values: 0 (no graphical logo), 1 (graphical logo "
                           "printed at the top of the receipt)");
// The third setting text that both tables use unchanged, under "Weight barcode"; the Bulgarian
// table also accepts the short form "W.BARCODE".
const char weightBarcode[] = N("Enter 1 digit (0 by default). Possible values: 0 (the barcode carries the weight), 1 "
                               "(the barcode carries the price)");

// Searched from the top, and the first entry with a matching name wins, so two entries whose names
// translate alike would hide the second. An empty {} in second place leaves the name null. A null
// text is allowed only with a Compose value that does not read it. A new entry has to use the name
// as the device or the caption list spells it, or in its translated form.
const InfoEntry bulgarianInfo[] = {
    {{{N("Decimal point"), T}, {N("DEC.POINT"), T}},
     N("Enter 1 digit (2 by default). Possible values: 0 (working with whole numbers), 2 (working with numbers with "
       "two decimal places). Changing this parameter is possible no more than 10 times!"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Decimal point credit"), T}, {}},
     N("Enter 1 digit (2 by default). Possible values: 0 (credit sums in whole numbers), 2 (credit sums with two "
       "decimal places)"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Cliche lines"), U}, {}}, clicheLines, Compose::Plain, NotUsed::Never},
    {{{N("Advert. lines"), T}, {N("ADV.LINES"), T}},
     N("Number of advertisement lines printed at the end of the receipt. Enter 1 digit (2 by default). Possible "
       "values: 0-2"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Print options"), U}, {}},
     N("Enter 1 digit per option (0 by default). Possible values: 0 (option off), 1 (option on)"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Detailed print"), T}, {}},
     N("Enter 3 digits (000 by default). Possible values: 0,1. Positions are [1][2][3]. [1] Printing QR barcode with "
       "additional info; [2] Printing tax group info at the end of the receipt; [3] Detailed sales printout in the "
       "receipt"),
     Compose::OnDravoS,
     NotUsed::Never},
    {{{N("DET.PRINT"), T}, {}}, bgDetailed, Compose::Plain, NotUsed::Never},
    {{{N("Cliche type"), U}, {}}, clicheType, Compose::Plain, NotUsed::Never},
    {{{N("Advert. type"), T}, {}}, bgAdvType, Compose::Plain, NotUsed::EuroFirmware},
    {{{N("ADV.TYPE"), T}, {}}, bgAdvType, Compose::Plain, NotUsed::Never},
    {{{N("Allowed operations"), T}, {N("ALLOWED OPER."), T}},
     N("Enter 1 digit per operation (1 by default). Possible values: 0 (operation forbidden), 1 (operation allowed)"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Allowed payments"), T}, {N("ALLOWED PAYM."), T}},
     N("Enter 1 digit per payment type (1 by default). Possible values: 0 (payment forbidden), 1 (payment allowed)"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Number ECR"), U}, {N("Number Fiscal Printer"), T}}, nullptr, Compose::SerialFd, NotUsed::Always},
    {{{N("Number FUVAS"), T}, {}}, nullptr, Compose::SerialFd, NotUsed::Never},
    {{{N("Daily Z report type"), T}, {N("DAILY REP.-TYPE"), T}},
     N("Enter 1 digit (0 by default). Possible values: 0 (short daily report), 1 (detailed daily report)"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Print all"), U}, {}},
     N("Enter 1 digit (0 by default). Possible values: 0 (print the non-zero data only), 1 (print all data)"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Daily Z report zeroing"), T}, {N("DAILY REP.-ZEROING"), T}},
     N("Enter 1 digit per report (0 by default). Possible values: 0 (the report is not zeroed), 1 (the report is "
       "zeroed with the daily Z report)"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("EJT font"), U}, {}},
     N("Enter 1 digit (0 by default). Possible values: 0 (normal font), 1 (condensed font) of the electronic journal"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Scales type"), U}, {}},
     N("Enter 1 digit (2 by default). Possible values: 0 - RS2 doesn't work with a scale (used for communication "
       "between ECR and PC), 1 - 'BIMKO' protocol, 2 - 'Quorin' protocol"),
     Compose::Scales,
     NotUsed::OnKipa},
    {{{N("Print logo"), U}, {}}, printLogo, Compose::Plain, NotUsed::Never},
    {{{N("Weight barcode"), T}, {N("W.BARCODE"), T}}, weightBarcode, Compose::Plain, NotUsed::Never},
    {{{N("<ALT>+department"), T}, {}}, bgAltDept, Compose::Plain, NotUsed::OnKipa},
    {{{N("<ALT>+DEPART"), T}, {}}, bgAltDept, Compose::Plain, NotUsed::Never},
    {{{N("From N#"), U}, {}},
     N("Start of invoice number range. Enter 10 digits (0000000001 by default)"),
     Compose::Plain,
     NotUsed::OnSelvanSa},
    {{{N("To N#"), U}, {}},
     N("End of invoice number range. Enter 10 digits (0000000000 by default)"),
     Compose::Plain,
     NotUsed::OnSelvanSa},
    {{{"RS1", L}, {"RS1:", L}},
     N("Baud rate for communication with a PC. Enter 2 digits (04 by default). Possible values: 00 (RS1 is not used)"),
     Compose::PcSpeed,
     NotUsed::Never},
    {{{N("Speed display"), T}, {}},
     N("Baud rate for communication with an external display. Enter 2 digits (04 by default). Possible values: 00 "
       "(Fiscal printer does not use an external display)"),
     Compose::DisplaySpeed,
     NotUsed::Never},
    {{{N("RS1 - display"), T}, {}},
     N("Enter 1 digit (0 by default). Possible values: 0 (RS1 works with a PC), 1 (RS1 works with an external "
       "display)"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Feed lines"), U}, {}},
     N("Number of empty lines fed after each receipt. Enter 1 digit (0 by default). Possible values: 0-9"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Display rows"), T}, {}},
     N("Number of rows of the external display. Enter 1 digit (2 by default). Possible values: 1-4"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Display Columns"), T}, {}},
     N("Number of columns of the external display. Enter 2 digits (20 by default). Possible values: 16-40"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Print contrast"), T}, {}}, bgContrast, Compose::Plain, NotUsed::OnKipa},
    {{{N("PRINT CONTR."), T}, {}}, bgContrast, Compose::Plain, NotUsed::Never},
    {{{N("Shutdown [min]"), T}, {}}, bgShutdown, Compose::Plain, NotUsed::OnKipa},
    {{{N("SHUTDOWN[MIN]"), T}, {}}, bgShutdown, Compose::Plain, NotUsed::Never},
    {{{N("Screen contrast"), T}, {}},
     N("Adjusts the screen contrast. Enter 1 digit (5 by default). Possible values: 0-9. A higher value increases the "
       "screen contrast"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Screen shutdown [sec]"), T}, {}},
     N("Time (in seconds) after which the screen is turned off when the device is not used. Possible values: 0-240. If "
       "0, the screen stays on"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Sales display"), T}, {}},
     N("Enter 1 digit (0 by default). Possible values: 0 (the display shows the last sale), 1 (the display shows the "
       "subtotal)"),
     Compose::Plain,
     NotUsed::Never},
    {{{"Autocut", L}, {}},
     N("Enter 1 digit (1 by default). Possible values: 0 (the paper is not cut), 1 (the paper is cut at the end of the "
       "receipt)"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("For parking"), T}, {}},
     N("Enter 1 digit (0 by default). Possible values: 0 (normal sales), 1 (the device works as a parking register)"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Ticket ECR"), T}, {}},
     N("Enter 1 digit (0 by default). Possible values: 0 (normal sales), 1 (the device sells tickets by routes)"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Print errors"), T}, {}},
     N("Enter 1 digit (0 by default). Possible values: 0 (errors are shown on the display only), 1 (errors are also "
       "printed)"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Auto menu"), T}, {}},
     N("Enter 1 digit (0 by default). Possible values: 0 (the device starts in the main menu), 1 (the device starts in "
       "the registration mode)"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Z-report print"), T}, {}}, nullptr, Compose::ZSchedule, NotUsed::Never},
    {{{N("Auto daily Z report type"), T}, {}},
     N("Enter 1 digit (0 by default). Possible values: 0 (short automatic daily report), 1 (detailed automatic daily "
       "report)"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Attributes"), T}, {}},
     N("Enter 1 digit per attribute (0 by default). Possible values: 0 (attribute off), 1 (attribute on)"),
     Compose::Plain,
     NotUsed::Never},
    {{{"GraphLogo N#", L}, {}},
     N("Number of the graphical logo that is printed. Enter 1 digit (0 by default). Possible values: 0-9"),
     Compose::Plain,
     NotUsed::Never},
    {{{"GraphLogo Timeout", L}, {}},
     N("Time (in seconds) between the changes of the graphical logos. Possible values: 0-99. If 0, the logo does not "
       "change"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Route report"), T}, {}},
     N("Enter 1 digit (0 by default). Possible values: 0 (no route report), 1 (the route report is printed with the "
       "daily report)"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Maximum credit"), T}, {}},
     N("The largest sum that may be sold on credit. Enter up to 10 digits (0 by default). If 0, there is no limit"),
     Compose::Plain,
     NotUsed::Never},
};

// The same structure with other defaults and ranges, so an entry must not be merged with its
// Bulgarian namesake without comparing the texts. Advertisement lines, for instance, go from 0 to
// 3 here and from 0 to 2 above. The names are compared in their translated form without an
// upper-case variant, so a device that sends capitals needs a second name or the Upper mode.
const InfoEntry kazakhInfo[] = {
    {{{N("Dec.point"), T}, {}},
     N("Enter 1 digit (0 by default). Possible values: 0 (working with whole numbers), 2 (working with numbers with "
       "two decimal places). Changing this parameter is possible no more than 10 times!"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Cliche lines"), T}, {}}, clicheLines, Compose::Plain, NotUsed::Never},
    {{{N("Adv. lines"), T}, {}},
     N("Number of advertisement lines printed at the end of the receipt. Enter 1 digit (0 by default). Possible "
       "values: 0-3"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Print options"), T}, {}},
     N("Enter 2 digits (00 by default). Possible values: 0,1. Positions are [1][2]. [1] Printing the header lines; [2] "
       "Printing the advertisement lines"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Detailed print"), T}, {}},
     N("Enter 2 digits (01 by default). Possible values: 0,1. Positions are [1][2]. [1] Printing tax group info at the "
       "end of the receipt; [2] Detailed sales printout in the receipt"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Cliche type"), T}, {}}, clicheType, Compose::Plain, NotUsed::Never},
    {{{N("Advert. type"), T}, {}},
     N("Enter 3 digits (000 by default). Possible values: 0,1. Positions are [1][2][3]. Whether the advertisement line "
       "[n] is printed with double letter width"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Allowed operations"), T}, {}},
     N("Enter 1 digit per operation (1 by default). Possible values: 0 (operation forbidden), 1 (operation allowed), "
       "positions in the order of the device's menu"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Allow. paym."), T}, {N("Allowed payments"), T}},
     N("Enter 1 digit per payment type (1 by default). Possible values: 0 (payment forbidden), 1 (payment allowed), "
       "positions in the order of the payment types"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("No ECR"), T}, {N("Number ECR"), T}}, nullptr, Compose::SerialFd, NotUsed::Always},
    {{{N("EJT font"), T}, {}},
     N("Enter 1 digit (1 by default). Possible values: 0 (normal font), 1 (condensed font) of the electronic journal"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Scales type"), T}, {}},
     N("Enter 1 digit (2 by default). Possible values: 0 - RS2 doesn't work with a scale (used for communication "
       "between ECR and PC), 1 - 'CAS' protocol, 2 - 'BIMKO' protocol, 3 - 'Quorin' protocol"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Print logo"), T}, {}}, printLogo, Compose::Plain, NotUsed::Never},
    {{{N("Weight barcode"), T}, {}}, weightBarcode, Compose::Plain, NotUsed::Never},
    {{{N("<ALT>+department"), T}, {}},
     N("A number that is added to <ALT>+department (to enable sales by departments greater than 4 via the keyboard). "
       "Possible values: 4-96"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("<ALT>+department1..4"), T}, {}},
     N("Enter 4 digits (0000 by default). Possible values: 0,1. Positions are [1][2][3][4]. Whether department [n] is "
       "reached with <ALT>"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Feed lines"), T}, {}},
     N("Number of empty lines fed after each receipt. Enter 1 digit (3 by default). Possible values: 0-9"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Print contrast"), T}, {}}, bgContrast, Compose::Plain, NotUsed::Never},
    {{{N("Shutdown [min]"), T}, {}},
     N("Time (in minutes) after which the ECR will shutdown itself if it has not been working. Possible values: 0-60. "
       "If 0, the device won't shutdown off automatically"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Screen contrast [sec]"), T}, {N("Reserved system parameter"), T}},
     N("Adjusts the screen contrast. Enter 1 digit (6 by default). Possible values: 2-7. A higher value increases the "
       "screen contrast"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Screen shutdown [sec]"), T}, {}},
     N("Time (in seconds) after which the screen is turned off when the device is not used. Possible values: 0-255. If "
       "0, the screen stays on"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Printing excise information"), T}, {}},
     N("Enter 1 digit (0 by default). Possible values: 0 (no excise information), 1 (the excise information is printed "
       "in the receipt)"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Protocol version"), T}, {}},
     N("Version of the protocol of the tax server. Enter up to 3 digits as the operator of fiscal data tells"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Connection time [sec]"), T}, {}},
     N("Time (in seconds) the ECR waits for the connection with the server. Possible values: 1-255"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Dispatch time [sec]"), T}, {}},
     N("Time (in seconds) the ECR waits for the data to be sent to the server. Possible values: 1-255"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Receive time [sec]"), T}, {}},
     N("Time (in seconds) the ECR waits for the answer of the server. Possible values: 1-255"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Initialization time GPRS [sec]"), T}, {}},
     N("Time (in seconds) the ECR waits for the GPRS modem to start. Possible values: 1-255"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("OKVED"), T}, {}},
     N("The activity code of the store (OKVED). Enter up to 6 digits"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("choose language"), T}, {}},
     N("Enter 1 digit (0 by default). Possible values: 0 (Russian), 1 (Kazakh) language of the receipt"),
     Compose::Plain,
     NotUsed::Never},
    {{{N("Save PLU data from server to ECR"), T}, {}},
     N("Enter 1 digit (0 by default). Possible values: 0 (the article data of the server are not stored), 1 (the "
       "article data of the server are stored in the ECR)"),
     Compose::Plain,
     NotUsed::Never},
};
#undef N

// Compares whole names, so differences in blanks, full stops or letter case count. Upper mode is
// the one exception: it accepts "PRINT LOGO" next to "Print logo", but not a mixture such as
// "Print Logo".
bool nameMatches(const InfoName &n, const QString &name)
{
    // The unused second name of an entry ends up here; without this test a null pointer would go
    // to tr().
    if (!n.name)
        return false;
    // Literal names such as "RS1" are not marked for translation, so they are compared as written.
    if (n.match == Match::Literal)
        return name == QLatin1String(n.name);
    // The name is translated at the moment of the lookup, so a parameter name in another language
    // than the one tr() returns finds no entry.
    const QString translated = MainWindowTexts::tr(n.name);
    // The capitals are made from the translated name rather than the English one, so the test also
    // works for names in Cyrillic.
    return name == translated || (n.match == Match::Upper && name == translated.toUpper());
}

// Builds the text for one matched entry, translating each part separately so that the fixed pieces
// can be shared. The texts for SerialFd and ZSchedule are written here in full and do not touch
// e.text, which is null for them.
QString composedText(const DeviceContext &c, const InfoEntry &e)
{
    switch (e.compose) {
    case Compose::Plain: return MainWindowTexts::tr(e.text);
    case Compose::OnDravoS:
        // With the capability the entry's own text for three digits is shown; otherwise the
        // two-digit text replaces it, so that the explanation fits the number of positions the
        // device has.
        return MainWindowTexts::tr(c.has(Capability::ThreeDigitDetailedPrint) ? e.text : bgDetailed);
    case Compose::SerialFd:
        return MainWindowTexts::tr("Serial FD number in the store") + QStringLiteral(": ")
            + MainWindowTexts::tr("Enter 2 digits (01 by default). Possible values: 01-99");
    case Compose::Scales:
        // The table text ends with protocol 2. Choice 3 depends on the device and choice 4 is the
        // same for all, so both are added here.
        return MainWindowTexts::tr(e.text) + QStringLiteral(", ")
            + (c.has(Capability::MyPosScales) ? MainWindowTexts::tr("3 - 'myPOS' protocol")
                                              : MainWindowTexts::tr("3 - reserved"))
            + QStringLiteral(", ") + MainWindowTexts::tr("4 - 'CAS' protocol");
    case Compose::PcSpeed:
    // Both speeds get the same list on a new line. The line break survives paramInfoToolTip, which
    // replaces only full stops and semicolons that are followed by a blank.
    case Compose::DisplaySpeed: return MainWindowTexts::tr(e.text) + QLatin1Char('\n') + QLatin1String(speedList);
    case Compose::ZSchedule:
        return MainWindowTexts::tr("Automatic daily Z report schedule") + QStringLiteral(": ")
            + MainWindowTexts::tr(
                   "Hour and minutes for automatic daily Z report (0000 by default).With a value of 0000 and printed "
                   "receipts, at 23:59:59 on the day of the last receipt, the ECR will write a full daily financial "
                   "report in the EJT and in FM and will generate an document for it.With a value of 1705 and printed "
                   "receipts, at 17:05 on the day of the last receipt, the ECR will write a full daily financial "
                   "report in the EJT and in FM and will generate an document for it.");
    }
    // Each value of Compose returns inside the switch. There is no default case, so a compiler
    // that checks enum switches can warn when a new value is left out.
    return QString();
}

// Answers for the connected device, so the same entry can read "Not used." on one model and
// plainly on another. A rule added to the enum needs a case here, or it counts as used.
bool notUsed(const DeviceContext &c, NotUsed rule)
{
    switch (rule) {
    case NotUsed::Never: return false;
    case NotUsed::Always: return true;
    case NotUsed::OnKipa: return c.has(Capability::ReducedParameters);
    case NotUsed::EuroFirmware: return c.has(Capability::EuroFirmware);
    case NotUsed::OnSelvanSa: return c.has(Capability::Ticketing);
    }
    return false;
}

// The table length comes from the array type, so entries can be added without keeping a count. The
// result is empty when no entry has the name, which the caller shows as an empty information cell.
template <size_t N> QString lookUp(const DeviceContext &c, const InfoEntry (&list)[N], const QString &name)
{
    for (const InfoEntry &e : list) {
        // Either name is enough. The search stops at the first hit, because the body returns once
        // this test lets an entry through.
        if (!nameMatches(e.names[0], name) && !nameMatches(e.names[1], name))
            continue;
        const QString text = composedText(c, e);
        // The prefix is translated separately and joined with a blank, so the rest of the text
        // stays readable on devices that ignore the parameter.
        return notUsed(c, e.notUsed) ? MainWindowTexts::tr("Not used.") + QLatin1Char(' ') + text : text;
    }
    return QString();
}

} // namespace

// Both lists are built on the first call and kept until the program ends, so the returned
// reference stays valid and callers need no copy. The initialisation of function statics is
// thread-safe since C++11.
const QVector<SysParamDesc> &sysParamNames(bool bulgarian)
{
    static const QVector<SysParamDesc> english = buildNames(false);
    static const QVector<SysParamDesc> bg = buildNames(true);
    return bulgarian ? bg : english;
}

// Fills the captions for a language, a country and a model, with the parameter number as the
// index. Language index 1 means Bulgarian and any other English. It has to run again when one of
// the three inputs changes, because the choice between double captions is made here and not at
// display time.
void loadFieldCaptions(std::array<QString, 90> &captions, int languageIndex, Country country, ModelTraits model)
{
    // All captions are emptied first, because entries outside the list, such as index 0, are not
    // written below and would keep the text of the previous language or model.
    for (QString &c : captions)
        c.clear();
    for (const SysParamDesc &d : sysParamNames(languageIndex == 1)) {
        // The index goes unchecked into the array, so fieldCaptionCount must not exceed its 90
        // elements.
        if (d.number < 1 || d.number >= fieldCaptionCount)
            continue;
        // "Printer Mode###Currency Rate" splits at 12: left(12) gives "Printer Mode" and mid(15)
        // gives "Currency Rate". A caption without the mark is taken whole.
        const int split = d.text.indexOf(QLatin1String("###"));
        if (split < 0) {
            captions[size_t(d.number)] = d.text;
            continue;
        }
        // The first caption is the default. Parameter 14 switches to the second by country and
        // parameter 15 by model; a "###" in any other caption would always show its first half.
        bool second = false;
        if (d.number == 14)
            second = countryProfile(country).has(CountryFact::SecondParam14Caption);
        else if (d.number == 15)
            second = model.has(Capability::CurrencyRateParameter);
        captions[size_t(d.number)] = second ? d.text.mid(split + 3) : d.text.left(split);
    }
}

// Maps a device parameter number to an index into the caption array. Without either table
// capability the number is used directly. If a device had both capabilities, table A would win.
int fieldCaptionIndex(const DeviceContext &c, int number)
{
    int k = number;
    // Number 5 gives captionTableA[5], which is 9, "Bold Advertising Lines". Numbers from 27 up
    // leave the table and end as -1.
    if (c.has(Capability::ParamCaptionTableA)) {
        k = tableAt(captionTableA, number);
    } else if (c.has(Capability::ParamCaptionTableB)) {
        // Up to the layout's limit the number is looked up directly in table B. Beyond it the
        // caption is the successor of the table A entry one place earlier: a number 10 past the
        // limit takes captionTableA[9], which is 12, and yields 13.
        if (number <= doc::paramLayout(c).secondCaptionsUpTo)
            k = tableAt(captionTableB, number);
        else {
            const int a = tableAt(captionTableA, number - 1);
            // The -1 of tableAt has to be kept apart, since adding one would turn it into the
            // valid index 0.
            k = a < 0 ? -1 : a + 1;
        }
    }
    // The range check covers all three ways above, so a result other than -1 can index the
    // captions without another test.
    return k >= 0 && k < fieldCaptionCount ? k : -1;
}

// Tells which parameters are not asked for at all. Under Unused, numbers 10 to 13 are still read
// between the skipped 8, 9 and 14 to 27; under AllButFirst only number 0 is read.
bool paramSkipped(const DeviceContext &c, int number)
{
    switch (doc::paramLayout(c).skipped) {
    case doc::ParamSkip::None: return false;
    case doc::ParamSkip::Unused: return number == 8 || number == 9 || (number >= 14 && number <= 27);
    case doc::ParamSkip::AllButFirst: return number > 0;
    }
    return false;
}

// Chooses an editor for the value cell by layout and parameter number. The numbers are those of
// the device, not caption indices, so they do not pass through the caption tables.
RowEditor paramRowEditor(const DeviceContext &c, int number)
{
    // The upper bound of ten nines exceeds 32 bits, hence the 64-bit kind. It is given as a
    // double, which holds whole numbers of this size exactly.
    const RowEditor longLong{RowEditor::LongLong, 0, 0, 9999999999.0};
    const RowEditor percent{RowEditor::Double, 2, 0, 99.99};
    switch (doc::paramLayout(c).editors) {
    // This layout sets nothing for the row and returns the default editor; readParamsRow passes an
    // editor to the table only when its kind is not None.
    case doc::ParamEditors::Columns: break;
    case doc::ParamEditors::Moldovan: return number == 27 || number == 28 ? percent : longLong;
    case doc::ParamEditors::MoldovanOnline:
        // The two percentage parameters are 24 and 25 in this layout, against 27 and 28 in the one
        // above, so the cases cannot be joined.
        if (number == 24 || number == 25)
            return percent;
        if (number == 26)
            return RowEditor{RowEditor::Int, 0, 0, 360};
        return longLong;
    case doc::ParamEditors::Polish: return number == 10 ? RowEditor{RowEditor::Double, 6, 0, 999.999999} : longLong;
    }
    return RowEditor();
}

// The layout selects the table, and the name alone selects the entry, so the parameter number
// plays no part. A layout without texts and an unknown name both give an empty string.
QString paramInfoText(const DeviceContext &c, const QString &name)
{
    switch (doc::paramLayout(c).info) {
    case doc::ParamInfo::Bulgarian: return lookUp(c, bulgarianInfo, name);
    case doc::ParamInfo::Kazakh: return lookUp(c, kazakhInfo, name);
    case doc::ParamInfo::None: break;
    }
    return QString();
}

// Breaks a long text into one sentence per line for the tool tip; the cell itself keeps the text
// on one line as far as it has no break of its own.
QString paramInfoToolTip(const QString &info)
{
    QString tip = info;
    // The blank in the pattern keeps points inside numbers or names intact. A semicolon becomes a
    // full stop, so "receipt; [2] Detailed" turns into "receipt." and a new line with "[2]
    // Detailed".
    tip.replace(QLatin1String(". "), QLatin1String(".\n"));
    tip.replace(QLatin1String("; "), QLatin1String(".\n"));
    return tip;
}

// Value, names, programming and count share one command and differ in the first letter of the
// data: R, N, P and C. Parameter 5 is asked for with "R5" and its texts with "N5".
QByteArray paramValueRequest(int number)
{
    return "R" + QByteArray::number(number);
}
QByteArray paramNamesRequest(int number)
{
    return "N" + QByteArray::number(number);
}

// Consumes the answer it is given, so callers that still need the bytes pass a copy. Slot 0 gets
// the number and slot 1 the value.
bool parseParamsAnswer(QByteArray &answer, AnswerFields &fields)
{
    // Emptied before the cut, so that a malformed answer does not leave the values of the previous
    // parameter behind.
    clearFields(fields);
    if (!takeToken(answer, ',', fields[0], true))
        return false;
    // Everything after the first comma belongs to the value, further commas included: "12,0,5"
    // gives "12" and "0,5".
    fields[1] = answer;
    return true;
}

// Splits the answer to an N request at its tabs. The part before the first tab is dropped, the
// next is the name and the remainder the alternative name. Both outputs are emptied first, so they
// are defined on failure too, and the answer is used up on success.
bool parseParamsTexts(QByteArray &answer, const DeviceContext &c, QString *name, QString *alternative)
{
    name->clear();
    alternative->clear();
    QByteArray skipped;
    // Without any tab there is no name to take; the caller then falls back to its own captions.
    if (!takeToken(answer, '\t', skipped, true))
        return false;
    QByteArray first;
    // A single tab means that the device sent one name only. What is left is that name, and the
    // alternative stays empty.
    if (!takeToken(answer, '\t', first, true)) {
        *name = c.decode(answer);
        answer.clear();
        return true;
    }
    *name = c.decode(first);
    *alternative = c.decode(answer);
    answer.clear();
    return true;
}

// Builds the programming data, "P", the number, a comma and the value, so parameter 3 starts with
// "P3,". The value is normalised for the country's decimal comma and put into the device code
// page. On false the output is left untouched.
bool paramProgramData(const DeviceContext &c, uint number, const QString &valueCell, QByteArray *data)
{
    if (number > 0xFFFF)
        return false;
    *data = "P" + QByteArray::number(number) + ',' + c.encode(doc::normaliseDecimalComma(valueCell, c.country));
    return true;
}

// Takes the count from an answer such as "C72", and otherwise returns the model's own count, so
// the caller always has a number to loop over.
int paramCountFromAnswer(quint16 result, const QByteArray &answer, int modelCount)
{
    // Only a result of exactly 0 is accepted. An answer with ResultStatus, which the row reads do
    // accept, falls back to the model count here.
    if (result != 0 || !answer.contains('C'))
        return modelCount;
    bool ok = false;
    // The number is read from the second character, so the C has to stand first: "xC7" leaves
    // "C7", which does not convert. Zero, negative and too large counts are refused as well.
    const int n = answer.mid(1).toInt(&ok);
    return ok && n > 0 && n <= maxSysParamCount ? n : modelCount;
}

// Asks for the count with a bare "C" and leaves the judgement to paramCountFromAnswer, so a failed
// exchange is not reported but answered with the model count.
int readParamsCount(DeviceSession &session, int modelCount)
{
    const quint16 r = RowCodecs::send(session, cmd::SystemParameters, "C");
    return paramCountFromAnswer(r, session.last().answer, modelCount);
}

// Reads one parameter. Without show only the value is fetched and left in codecs.answerFields;
// with show the names are fetched too and the row is filled. A negative row asks for a new line,
// which is appended only if the parameter has a value. The result is that of the value request,
// unless the names request was broken off.
quint16 readParamsRow(RowCodecs &codecs, DeviceSession &session, int number, bool show, int row)
{
    const DeviceContext c = codecs.context();
    RowTable *t = codecs.table(DocTable::Params);
    if (!c.hasDevice() || !t)
        return ResultApplication;
    // Tested before the busy marker, so a skipped parameter sends nothing, leaves its row unmarked
    // and counts as success.
    if (paramSkipped(c, number))
        return ResultOk;
    if (show)
        RowCodecs::markBusy(t, row);

    const quint16 r = RowCodecs::send(session, cmd::SystemParameters, paramValueRequest(number));
    // ResultStatus and ResultNotAllowed go on to the parser, since their answer may still hold a
    // value. Other failures end the row here.
    if (r != 0 && r != ResultStatus && r != ResultNotAllowed) {
        if (show)
            codecs.finishRow(t, row, session, r);
        return r;
    }
    // A copy, because the parser consumes its input.
    QByteArray answer = session.last().answer;
    if (!parseParamsAnswer(answer, codecs.answerFields)) {
        if (show)
            codecs.finishRow(t, row, session, ResultParse);
        return ResultParse;
    }
    if (!show)
        return r;
    codecs.finishRow(t, row, session, r);
    // Decoded before the second exchange, so number and value no longer depend on what the session
    // or the shared fields hold afterwards.
    const QString number0 = c.decode(codecs.answerFields[0]);
    const QString value = c.decode(codecs.answerFields[1]);

    QString name, alternative;
    const quint16 rn = RowCodecs::send(session, cmd::SystemParameters, paramNamesRequest(number));
    // A failed names request is tolerated: both texts stay empty and the caption list supplies the
    // name further down.
    if (rn == 0 || rn == ResultStatus) {
        QByteArray texts = session.last().answer;
        parseParamsTexts(texts, c, &name, &alternative);
    }
    // A break by the user or a removed port must reach the caller even though the value was read;
    // any other failure of the names request is dropped in favour of r.
    const quint16 result = (rn == ResultUserBreak || rn == ResultPortRemoved) ? rn : r;

    // A parameter without a value gets no further cells and no new line, but the result still
    // carries a break from the names request.
    if (value.isEmpty())
        return result;
    // Appended only now, after the empty value has been ruled out, so the table gets no blank
    // lines.
    if (row < 0)
        row = t->addRow();

    // Set before the name is tested below, so a reserved parameter keeps this name and never
    // receives a caption from the list. It also replaces a name that the device sent.
    if (number == doc::paramLayout(c).reserved)
        name = QStringLiteral("Reserved");
    const RowEditor editor = paramRowEditor(c, number);
    if (editor.kind != RowEditor::None)
        t->setRowEditor(row, editor);

    t->setCell(row, ParamCol::Number, number0);
    // The alternative name is written only together with a name from the device or the reserved
    // one. With a caption from the list that cell is left as it was.
    if (!name.isEmpty()) {
        t->setCell(row, ParamCol::AlternativeName, alternative);
    } else {
        // The index is -1 where the model has no caption; the name then stays empty, and neither
        // the name cell nor the information lookup is touched.
        const int k = fieldCaptionIndex(c, number);
        if (k >= 0)
            name = codecs.fieldCaptions[size_t(k)];
    }
    // Stays empty without a name and is still written below, which clears the information and tool
    // tip left in the row by an earlier read.
    QString info;
    if (!name.isEmpty()) {
        t->setCell(row, ParamCol::Name, name);
        info = paramInfoText(c, name);
    }
    t->setCell(row, ParamCol::Value, value);
    t->setCell(row, ParamCol::Info, info);
    t->setToolTip(row, ParamCol::Info, paramInfoToolTip(info));
    // finishRow ran before the names request and, for an appended line, with a row that was still
    // negative. The result cell is therefore written here for the real row with the final result.
    RowCodecs::setResultCell(t, row, session, result);
    return result;
}

// Programs one row through programRow, which calls the lambda with the context, the table and the
// parameter number. The lambda supplies only the data and the command; a number above 65535 is
// refused before anything is sent.
quint16 progParamsRow(RowCodecs &codecs, DeviceSession &session, int row)
{
    return codecs.programRow(session, DocTable::Params, row, true,
                             [&](const DeviceContext &c, RowTable &t, uint number) {
                                 QByteArray data;
                                 // The cast gives both returns the type quint16. Without it the
                                 // lambda's return type could not be deduced, since ResultParse is
                                 // not of that type itself.
                                 if (!paramProgramData(c, number, t.cell(row, ParamCol::Value), &data))
                                     return quint16(ResultParse);
                                 return RowCodecs::send(session, cmd::SystemParameters, data);
                             });
}

} // namespace tbl
