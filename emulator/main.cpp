// Serves our emulated fiscal device on a pseudo-terminal until SIGINT, SIGTERM or SIGHUP.
// The first line on stdout is the port it serves.

#include "catalogue/modelcatalogue.h"
#include "emulator/catalogueidentity.h"
#include "emulator/emulator.h"
#include "emulator/playeddevice.h"
#include "emulator/refusals.h"

#include <QCommandLineParser>
#include <QStringList>

#include <csignal>
#include <cstdio>

namespace {

// Reads an optional whole number into value. An option that was not given counts as success and
// leaves value untouched, so the caller's initial value serves as the default; a bad one prints
// its allowed range and also leaves value as it was.
bool intOption(const QCommandLineParser &parser, const QString &name, int low, int high, int &value)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const int parsed = parser.value(name).toInt(&ok);
    // A text that is no number, or one too large for an int, parses as 0 with ok false. Since 0
    // lies within the range of every option read here, the range test alone would accept "abc" for
    // a checksum.
    if (!ok || parsed < low || parsed > high) {
        std::fprintf(stderr, "ledvar-emulator: --%s must be a number from %d to %d\n", qPrintable(name), low, high);
        return false;
    }
    value = parsed;
    return true;
}

// The feature word of the device information, in hexadecimal as the device
// sends it: 0009 is a battery and a GPRS modem.
bool featureOption(const QCommandLineParser &parser, int &value)
{
    const QString name = QStringLiteral("features");
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const uint parsed = parser.value(name).toUInt(&ok, 16);
    // The parse is unsigned, so "-1" fails through ok, while "10000" parses as 65536 and fails the
    // upper bound. "0081" gives 129. What passes fits an int, so the cast below keeps its value.
    if (!ok || parsed > 0xFFFF) {
        std::fprintf(stderr, "ledvar-emulator: --features must be a hexadecimal word from 0 to FFFF\n");
        return false;
    }
    value = int(parsed);
    return true;
}

} // namespace

// Runs in a fixed order: read the options, block the signals, set up the device, add the refusals,
// start it, print the port, wait. It returns 2 for a bad option or a failed setup, 1 when the
// start fails, and 0 after help or a stop signal.
int main(int argc, char *argv[])
{
    // The list is built by hand because no QCoreApplication is created here to supply it. The
    // program name stays in front, as the parser takes the first entry for it and not for an
    // option.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serves an emulated fiscal device on a pseudo-terminal."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("link"), QStringLiteral("Make a symbolic link to the port at <path>."),
                      QStringLiteral("path")});
    parser.addOption({QStringLiteral("checksum"), QStringLiteral("Checksum kind 0, 1 or 2."), QStringLiteral("kind")});
    parser.addOption({QStringLiteral("row"),
                      QStringLiteral("Be the device of catalogue row <n> (default: the first Bulgarian row)."),
                      QStringLiteral("n")});
    parser.addOption({QStringLiteral("country"),
                      QStringLiteral("Report country <id> in the identification (default: the row's)."),
                      QStringLiteral("id")});
    parser.addOption({QStringLiteral("features"),
                      QStringLiteral("Report feature word <hex> in the device information (default: 0001, a "
                                     "battery; 0009 adds a GPRS modem, 0081 WiFi)."),
                      QStringLiteral("hex")});
    // The default that takes effect is the initial value of baud further down, because intOption
    // returns early for an option that was not given. Keep the two equal.
    parser.addOption({QStringLiteral("baud"), QStringLiteral("Pace the line at <rate> baud (0: unpaced)."),
                      QStringLiteral("rate"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("fm-image"),
                      QStringLiteral("Serve the fiscal-memory dump <file> (default: generated records)."),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("firmware"),
                      QStringLiteral("Report firmware <name> in the identification (default: the row's; "
                                     "\"Orbix ONL01AZ_EUR\" with a Bulgarian Orbix row reaches the euro firmware's "
                                     "dialogs)."),
                      QStringLiteral("name")});
    parser.addOption({QStringLiteral("refuse"),
                      QStringLiteral("Refuse the requests of command CMD whose data begins with DATA, with a device "
                                     "error code 1..127, syntax, invalid or not-allowed; may be given again "
                                     "(e.g. 188:R48=not-allowed, 149:P40=61)."),
                      QStringLiteral("CMD[:DATA]=STATUS")});
    parser.addOption({QStringLiteral("no-jumper"),
                      QStringLiteral("Play a device without its service jumper: it refuses the reset of passwords, "
                                     "the communication settings and the service date and annual service writes "
                                     "in its current mode.")});
    parser.addOption({QStringLiteral("gsm-error"),
                      QStringLiteral("The modem's error code <n> in the answer to 194 \"T\" (default: 0)."),
                      QStringLiteral("n")});
    // parse() only records errors and the help request, whereas process() would print and exit by
    // itself. Both cases are therefore handled here, with this program's own message prefix and
    // exit codes.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "ledvar-emulator: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    // -1 lies outside the accepted range of checksum, country, features and gsm-error, so it can
    // only mean "not given". Baud and row start from usable values instead.
    int checksum = -1;
    int baud = 0;
    int row = defaultCatalogueRow();
    int country = -1;
    int features = -1;
    int gsmError = -1;
    // The chain stops at the first bad option, so one message is printed per run. Rows count from
    // 0, hence the catalogue's size less one as the highest.
    if (!featureOption(parser, features) || !intOption(parser, QStringLiteral("gsm-error"), 0, 255, gsmError)
        || !intOption(parser, QStringLiteral("checksum"), 0, 2, checksum)
        || !intOption(parser, QStringLiteral("country"), 0, 65535, country)
        || !intOption(parser, QStringLiteral("baud"), 0, 4000000, baud)
        || !intOption(parser, QStringLiteral("row"), 0, int(modelCatalogue().size()) - 1, row))
        return 2;
    // Block the stop signals before the device thread starts, so that only
    // sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    // A new thread inherits this mask. A stop signal that arrives during the setup stays pending
    // and ends sigwait at once, so it is not lost.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Emulator emulator;
    PlayedDeviceOptions options;
    options.row = row;
    options.checksum = checksum;
    options.country = country;
    options.features = features;
    // Kept apart from the name itself, so that an empty name given on purpose can be told from no
    // option at all.
    options.ownFirmware = parser.isSet(QStringLiteral("firmware"));
    options.firmware = parser.value(QStringLiteral("firmware")).toLatin1();
    options.gsmError = gsmError;
    options.serviceJumper = !parser.isSet(QStringLiteral("no-jumper"));
    options.baud = baud;
    options.fiscalMemoryImage = parser.value(QStringLiteral("fm-image"));
    PlayedDevice played;
    QString playError;
    if (!playDevice(emulator, options, &played, &playError)) {
        std::fprintf(stderr, "ledvar-emulator: %s\n", qPrintable(playError));
        return 2;
    }
    // Over every area's answers, so any request can be refused.
    for (const QString &rule : parser.values(QStringLiteral("refuse"))) {
        QString error;
        // The rules are installed in the order of the command line. The first one refused ends the
        // program before the port is started.
        if (!installRefusal(emulator, rule, &error)) {
            std::fprintf(stderr, "ledvar-emulator: %s\n", qPrintable(error));
            return 2;
        }
    }

    QString error;
    if (!emulator.start(parser.value(QStringLiteral("link")), &error)) {
        std::fprintf(stderr, "ledvar-emulator: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s\n", qPrintable(emulator.portPath()));
    // Into a pipe, stdout is fully buffered. Without the flush, a program reading the port's name
    // would wait while this one sleeps in sigwait.
    std::fflush(stdout);

    int received = 0;
    // Sleeps until one of the three blocked signals is pending and takes it without a handler
    // running. Which one came makes no difference, so the stop below runs as ordinary code on the
    // main thread.
    sigwait(&stopSignals, &received);
    emulator.stop();
    return 0;
}
