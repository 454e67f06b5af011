/*
 * Answers an emulated device's fiscal memory commands from an image held in memory. The installed
 * handlers share one EmulatedFiscalMemory, whose mutex guards the image, its size, the password,
 * the signed files and the list of accepted reports. A block read goes through blockAnswer to
 * bytesAt; a report command has its range read by readRange and is then answered with signed
 * files, streamed lines or a bare "P". Report contents are made up from the range and not read
 * from the image. Handlers look at the state when a command arrives, so the setters take effect
 * after installation too.
 */
#include "emulator/fiscalmemory/fmemulator.h"

#include "emulator/devicestate.h"
#include "emulator/emulator.h"
#include "emulator/replies.h"
#include "link/commands.h"

#include <QDate>
#include <QFile>
#include <QMutexLocker>

namespace {
// A report names at most this many reports or days: the rest of a wide range is summed up.
constexpr int kMostItems = 400;

// Reads day, month and two-digit year, all in this century: "050324" gives 5 March 2024. An
// impossible day such as "310224" comes back as an invalid QDate, which readRange turns into a
// refusal.
QDate reportDate(const QByteArray &text)
{
    if (text.size() != 6)
        return QDate();
    bool ok = false;
    text.toInt(&ok);
    if (!ok)
        return QDate();
    return QDate(2000 + text.mid(4, 2).toInt(), text.mid(2, 2).toInt(), text.left(2).toInt());
}

bool byNumber(int command)
{
    return command == cmd::FmReportDetailedByNumber || command == cmd::FmReportSummaryByNumber;
}

// The range of a report command, or false when the device cannot read it.
bool readRange(int command, const QList<QByteArray> &fields, qint64 *first, qint64 *last)
{
    if (fields.size() < 2)
        return false;
    // Both kinds of range end up as plain integers, report numbers or Julian days, so callers can
    // count and step through them the same way.
    if (byNumber(command)) {
        bool ok1 = false, ok2 = false;
        *first = fields.at(0).toLongLong(&ok1);
        *last = fields.at(1).toLongLong(&ok2);
        // Report numbers start at 1, and a range of a single report is allowed.
        return ok1 && ok2 && *first >= 1 && *last >= *first;
    }
    const QDate from = reportDate(fields.at(0));
    const QDate to = reportDate(fields.at(1));
    if (!from.isValid() || !to.isValid() || to < from)
        return false;
    *first = from.toJulianDay();
    *last = to.toJulianDay();
    return true;
}

// Turns an item of readRange's range back into text, so command must be the one the range was read
// with.
QByteArray itemName(int command, qint64 item)
{
    if (byNumber(command))
        return QByteArray::number(item);
    return QDate::fromJulianDay(item).toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
}

QByteArray markedLine(int n, const QByteArray &text)
{
    return QByteArray::number(n).rightJustified(7, '0') + "\tN\t" + text + "\r\n";
}

// A signed file of some kilobytes whose bytes include the framing's own
// characters, so that its transfer needs escapes.
QByteArray signedFile(quint64 number)
{
    // The number is part of the contents, so files of different reports differ while the same
    // report gives the same bytes each time.
    QByteArray bytes = "0\x82\x13\x37" + QByteArray::number(number) + "~|}";
    // The length varies with the number as well: 3 gives 5900 bytes, 7 gives 5000 again.
    for (int i = 0; bytes.size() < 5000 + int(number % 7) * 300; ++i)
        bytes.append(char((i * 31 + int(number)) & 0xFF));
    return bytes;
}
}

void EmulatedFiscalMemory::setMemorySize(qint64 bytes)
{
    QMutexLocker lock(&m_mutex);
    // At least one whole block always fits, so address 0 stays readable whatever size is asked
    // for.
    m_size = qBound<qint64>(blockBytes, bytes, largestMemory);
}

qint64 EmulatedFiscalMemory::memorySize() const
{
    QMutexLocker lock(&m_mutex);
    return m_size;
}

void EmulatedFiscalMemory::setImage(const QByteArray &bytes)
{
    QMutexLocker lock(&m_mutex);
    // An image that is too long is cut here, where loadImage refuses it; the memory size stays as
    // it was.
    m_written = bytes.left(largestMemory);
}

QByteArray EmulatedFiscalMemory::image() const
{
    QMutexLocker lock(&m_mutex);
    return m_written;
}

// On failure the earlier image and size are kept, and error may be null.
bool EmulatedFiscalMemory::loadImage(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.size() > largestMemory) {
        if (error)
            *error = QStringLiteral("larger than 16 MiB");
        return false;
    }
    // The file is read before the lock is taken, so handlers don't wait for the disk.
    const QByteArray bytes = file.readAll();
    QMutexLocker lock(&m_mutex);
    // The size grows by doubling from its present value and never shrinks: with 1 MiB set, an
    // image of 3 MiB leads to 4 MiB.
    m_written = bytes;
    // The smallest memory that holds the image, as the device's own would.
    while (m_size < qint64(m_written.size()) + 160 && m_size < largestMemory)
        m_size *= 2;
    return true;
}

// Bytes past the end of the image read as 0xFF, also when a block is only partly written. The
// address must not be negative; blockAnswer checks that before calling.
QByteArray EmulatedFiscalMemory::bytesAt(qint64 address, int count) const
{
    QMutexLocker lock(&m_mutex);
    QByteArray out(count, '\xFF');
    if (address < m_written.size()) {
        const int have = int(qMin<qint64>(count, m_written.size() - address));
        memcpy(out.data(), m_written.constData() + address, size_t(have));
    }
    return out;
}

// The request number is compared with a count that runs on from earlier block reads; it is not
// restarted here.
void EmulatedFiscalMemory::setShortBlockAt(int request, int missingDigits)
{
    QMutexLocker lock(&m_mutex);
    m_shortAt = request;
    m_shortBy = missingDigits;
}

void EmulatedFiscalMemory::setPassword(const QByteArray &p)
{
    QMutexLocker lock(&m_mutex);
    m_password = p;
}

QByteArray EmulatedFiscalMemory::lastPassword() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastPasswordSeen;
}

void EmulatedFiscalMemory::setSignedFiles(const QList<QPair<quint64, QByteArray>> &files,
                                          const SignedTransferShape &shape)
{
    QMutexLocker lock(&m_mutex);
    m_signedFiles = files;
    m_signedShape = shape;
    // From now on the given list replaces the generated files, even when it is empty.
    m_customSigned = true;
}

QList<EmulatedFmReport> EmulatedFiscalMemory::reports() const
{
    QMutexLocker lock(&m_mutex);
    return m_seen;
}

QList<QByteArray> EmulatedFiscalMemory::reportLines(int command, const QByteArray &from, const QByteArray &to)
{
    QList<QByteArray> fields = {from, to};
    qint64 first = 0, last = 0;
    if (!readRange(command, fields, &first, &last))
        return {};
    const bool summary = command == cmd::FmReportSummaryByNumber || command == cmd::FmReportSummaryByDate;
    QList<QByteArray> lines;
    int n = 0;
    lines << markedLine(++n, summary ? "FISCAL MEMORY REPORT - SUMMARY" : "FISCAL MEMORY REPORT");
    lines << markedLine(++n, "FROM " + itemName(command, first) + " TO " + itemName(command, last));
    // The heading above names the full range, but the loop stops after kMostItems: 1 to 1000 lists
    // reports 1 to 400.
    const qint64 shown = qMin<qint64>(last, first + kMostItems - 1);
    for (qint64 item = first; item <= shown; ++item) {
        lines << markedLine(++n, (byNumber(command) ? "DAILY REPORT " : "DAY ") + itemName(command, item));
        if (!summary)
            lines << markedLine(++n, "TOTAL            " + QByteArray::number(item % 1000) + ".00");
    }
    // A line the device does not mark: the report file leaves it out.
    lines << QByteArray("------------------------------------------\r\n");
    lines << markedLine(++n, "END OF REPORT");
    return lines;
}

// The data is one leading character and a hexadecimal address; the answer repeats the address,
// then a comma and the block in hex digits. When ok is false the result is empty and the caller
// refuses the command.
QByteArray EmulatedFiscalMemory::blockAnswer(const QByteArray &data, bool *ok)
{
    *ok = false;
    const QByteArray hex = data.mid(1);
    bool parsed = false;
    const qint64 address = hex.toLongLong(&parsed, 16);
    int missing = 0;
    {
        // The lock ends with this inner block because bytesAt takes the same mutex itself.
        QMutexLocker lock(&m_mutex);
        // Refused requests count too, which matters when choosing the number for setShortBlockAt.
        ++m_requests;
        // The address must be written just as the device would write it: "1F" passes, while "1f"
        // and "001F" are refused.
        if (!parsed || hex.isEmpty() || hex != QByteArray::number(address, 16).toUpper())
            return QByteArray();
        // The block must lie wholly inside the memory; one that would run over its end is refused,
        // not shortened.
        if (address < 0 || address + blockBytes > m_size)
            return QByteArray();
        if (m_requests == m_shortAt)
            missing = m_shortBy;
    }
    *ok = true;
    QByteArray block = bytesAt(address, blockBytes).toHex().toUpper();
    // What is cut are hex digits, two to a byte, so an odd number leaves half a byte at the end.
    // The bound keeps the cut between nothing and the whole block.
    block.chop(qBound(0, missing, int(block.size())));
    return hex + ',' + block;
}

void installFiscalMemoryHandlers(Emulator &emulator, const std::shared_ptr<EmulatedFiscalMemory> &memory)
{
    // The handlers hold the emulator by plain pointer, so it must outlive them, but they share
    // ownership of the memory.
    Emulator *device = &emulator;
    emulator.setHandler(cmd::DeviceInfo, [device, memory](const QByteArray &data) {
        if (!data.startsWith('F')) {
            // This handler takes the whole command, so requests without the leading F are passed
            // on to the built-in reply.
            const QByteArray status = normalizedStatus(device->status());
            return builtInReply(device->state(), cmd::DeviceInfo, data, status);
        }
        bool ok = false;
        EmulatorReply reply;
        reply.data = memory->blockAnswer(data, &ok);
        return ok ? reply : refused(*device, EmulatorStatus::syntaxError);
    });
    emulator.setHandler(cmd::FmReportPassword, [device, memory](const QByteArray &data) {
        QMutexLocker lock(&memory->m_mutex);
        // Noted before the check, so lastPassword also shows a rejected one. With an empty
        // password set, any is accepted.
        memory->m_lastPasswordSeen = data;
        if (!memory->m_password.isEmpty() && data != memory->m_password)
            return wrongPassword(*device);
        EmulatorReply reply;
        reply.data = "P";
        return reply;
    });
    for (const int command : {cmd::FmReportDetailedByNumber, cmd::FmReportSummaryByNumber, cmd::FmReportDetailedByDate,
                              cmd::FmReportSummaryByDate}) {
        emulator.setHandler(command, [device, memory, command](const QByteArray &data) {
            const QList<QByteArray> fields = data.split(',');
            qint64 first = 0, last = 0;
            const bool toPc = device->afterTextToPc();
            // A refused command returns before it is recorded, so reports() lists accepted ones
            // only.
            if (!readRange(command, fields, &first, &last))
                return refused(*device, EmulatorStatus::syntaxError);
            const QList<QByteArray> options = fields.mid(2);
            EmulatedFmReport report;
            report.command = command;
            report.data = data;
            EmulatorReply reply;
            reply.data = "P";
            // The order decides when several apply: SignRep goes before SDCard, and both before
            // streaming to the PC.
            if (options.contains("SignRep")) {
                report.output = EmulatedFmReport::Signed;
                reply.signedTransfer = true;
                // Held for this branch only; the lock is taken again below to record the report.
                QMutexLocker lock(&memory->m_mutex);
                if (memory->m_customSigned) {
                    reply.signedFiles = memory->m_signedFiles;
                    reply.signedShape = memory->m_signedShape;
                } else {
                    const qint64 count = qMin<qint64>(last - first + 1, 5);
                    // Files of a range by number carry the report numbers, so 10 to 20 gives files
                    // 10 to 14. By date the items are Julian days, so the files are numbered from
                    // 1 instead.
                    for (qint64 i = 0; i < count; ++i)
                        reply.signedFiles.append(
                            {quint64(byNumber(command) ? first + i : i + 1), signedFile(quint64(first + i))});
                }
            } else if (options.contains("SDCard")) {
                report.output = EmulatedFmReport::SdCard;
            } else if (toPc) {
                report.output = EmulatedFmReport::Streamed;
                reply.streamMode = 1;
                reply.streamItems = EmulatedFiscalMemory::reportLines(command, fields.at(0), fields.at(1));
            }
            QMutexLocker lock(&memory->m_mutex);
            memory->m_seen.append(report);
            return reply;
        });
    }
}
