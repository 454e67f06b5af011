#pragma once
// The emulated device's fiscal memory and its fiscal-memory reports.
//
// 160 "F" + address (upper-case hex, no leading zeros) answers the address
// text, a comma and the 32 bytes there as 64 hex digits; an address whose
// block does not lie wholly inside the memory is refused (syntax error), so
// the size probes at 16, 8, 4, 2 and 1 MiB fail above the memory's size.
// Every other 160 request ("S") keeps its built-in answer.
//
// Reports: 192 checks the password; a report command right after 153 (the
// emulator's own) streams its text to the PC (mode 1); 73 and 95 take report
// numbers, 94 and 79 dates (ddMMyy), each "from,to" followed by options. ",SignRep"
// answers with a signed report transfer, ",SDCard" writes to the card; any
// other report is printed on the device and only remembered.

#include "emulator/devicestate.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

#include <memory>

class Emulator;

struct EmulatedFmReport
{
    int command = 0;
    QByteArray data;
    enum Output { Printed, Streamed, Signed, SdCard } output = Printed;
};

class EmulatedFiscalMemory
{
public:
    static constexpr int blockBytes = 32;
    static constexpr qint64 largestMemory = 0x1000000;

    // The memory's size in bytes (1 to 16 MiB); what the image does not fill reads as erased.
    void setMemorySize(qint64 bytes);
    qint64 memorySize() const;
    // The written part, from address 0.
    void setImage(const QByteArray &bytes);
    QByteArray image() const;
    // Loads a dump file as the image; false (nothing changed) when it cannot be read.
    bool loadImage(const QString &path, QString *error = nullptr);
    // Bytes from an address, erased (FF) beyond the image.
    QByteArray bytesAt(qint64 address, int count) const;

    // Answer the nth block request (from 1, probes included) this many hex digits short; 0: none.
    void setShortBlockAt(int request, int missingDigits = 2);

    // The password 192 accepts; empty accepts any.
    void setPassword(const QByteArray &password);
    QByteArray lastPassword() const;
    // Lines of the text reports: the device marks each kept line with a
    // tab, N and a tab after seven characters; ends in CR LF.
    static QList<QByteArray> reportLines(int command, const QByteArray &from, const QByteArray &to);
    // The files a signed report sends; by default one a report number or day.
    void setSignedFiles(const QList<QPair<quint64, QByteArray>> &files,
                        const SignedTransferShape &shape = SignedTransferShape());
    QList<EmulatedFmReport> reports() const;

private:
    friend void installFiscalMemoryHandlers(Emulator &, const std::shared_ptr<EmulatedFiscalMemory> &);
    QByteArray blockAnswer(const QByteArray &data, bool *ok);

    mutable QMutex m_mutex;
    qint64 m_size = 0x200000;
    QByteArray m_written;
    int m_requests = 0;
    int m_shortAt = 0;
    int m_shortBy = 2;
    QByteArray m_password;
    QByteArray m_lastPasswordSeen;
    bool m_customSigned = false;
    QList<QPair<quint64, QByteArray>> m_signedFiles;
    SignedTransferShape m_signedShape;
    QList<EmulatedFmReport> m_seen;
};

// Installs 160, 192, 73, 95, 94 and 79 on the emulator, served from memory.
void installFiscalMemoryHandlers(Emulator &emulator, const std::shared_ptr<EmulatedFiscalMemory> &memory);
