#include "fiscalmemory/fmio/fmsignedtransfer.h"

#include "link/commands.h"
#include "link/linkfeedback.h"
#include "link/linkstate.h"
#include "link/resultcodes.h"
#include "link/rpclink.h"
#include "link/wserial.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <cerrno>
#include <memory>

namespace {
using namespace cmd::transfer;
constexpr int kReadSize = 512;

const char *operationName(quint8 operation)
{
    switch (operation) {
    case Write: return " RPC_CMD_WRITE ";
    case FileZStart: return " RPC_CMD_FILEZ_START ";
    case FileZEnd: return " RPC_CMD_FILEZ_END ";
    case FileRStart: return " RPC_CMD_FILER_START ";
    case FileREnd: return " RPC_CMD_FILER_END ";
    case EndTransfer: return " RPC_CMD_END_TRANS ";
    default: return nullptr;
    }
}

QString number4(quint64 n)
{
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

class Transfer
{
public:
    explicit Transfer(const FmSignedTransfer &in) : m_in(in) {}

    FmTransferOutcome run()
    {
        m_rpc = &m_codec;
        rpcBindSerial(m_rpc, m_in.link);
        if (linkState().stopRequested()) {
            m_out.result = ResultUserBreak;
        } else {
            QThread::msleep(ulong(qMax(0, linkTimings().fmStartPauseMs)));
            m_sinceFrame.start();
            if (m_in.commandResult != 0)
                m_out.result = m_in.commandResult;
            else
                loop();
        }
        rpcDeactivate(m_rpc);
        // A stop or silence in the middle of a file keeps what came, under a
        // name that says it is incomplete.
        if (m_file && m_out.result != ResultFile)
            keepIncomplete();
        m_file.reset();
        m_in.link->streamMode = 0;
        if (m_out.result == 0) {
            // The device's framed answer to the report command follows the transfer.
            m_in.link->transact(cmd::ListenOnly, QByteArray());
            if (m_out.bytesWritten == 0)
                m_out.result = ResultFile;
        }
        return m_out;
    }

private:
    void loop()
    {
        char buffer[kReadSize];
        while (m_out.result == 0 && !m_finished) {
            QCoreApplication::processEvents();
            if (linkState().stopRequested()) {
                m_out.result = ResultUserBreak;
                break;
            }
            const int got = m_in.link->readBytes(buffer, kReadSize);
            if (got > 0) {
                qDebug() << "Bytes Read: " << got;
                // The codec ends its feed at a frame's end: a read holding two
                // frames (one that wants no reply, then the next) would lose
                // the second, so it is fed a byte at a time.
                const auto *bytes = reinterpret_cast<const quint8 *>(buffer);
                for (int i = 0; i < got && !m_finished && m_out.result == 0; ++i) {
                    rpcFeed(m_rpc, bytes + i, 1);
                    if (m_rpc->wait && m_rpc->wait(m_rpc, 0))
                        handle();
                }
            }
            if (m_out.result == 0 && !m_finished && m_sinceFrame.elapsed() > linkTimings().fmFrameLimitMs)
                m_out.result = ResultNoAnswer;
        }
    }

    void reply(quint8 operation)
    {
        const quint8 zero[8] = {};
        rpcSendFrame(m_rpc, quint8(operation + Reply), zero, nullptr, 0);
    }

    void handle()
    {
        const quint8 operation = m_rpc->rxCommand[0];
        const char *name = operationName(operation);
        if (!name) {
            // A frame of a code the transfer does not know gets no reply, but
            // the codec must take the next frame, or the transfer stalls.
            rpcResetSegments(m_rpc);
            return;
        }
        // Every frame renews the limit, data frames too: a long file is no silence.
        m_sinceFrame.restart();
        qDebug() << name;
        if (m_in.progress)
            m_in.progress->setValue(m_frames);
        const quint64 argument = rpcReceivedArgument(m_rpc);
        switch (operation) {
        case Write: {
            // Never more than the frame brought, whatever its argument says.
            const qint64 count = qMin<qint64>(qint64(argument), m_rpc->receive.data.position);
            if (m_file && count > 0) {
                if (m_file->write(reinterpret_cast<const char *>(m_rpc->rxData), count) != count) {
                    fail(m_file->fileName(), errno);
                    return;
                }
                m_out.bytesWritten += count;
            }
            reply(operation);
            rpcResetSegments(m_rpc);
            ++m_frames;
            break;
        }
        case FileZStart:
        case FileRStart: {
            // A start with a file open closes that one, keeping it.
            if (m_file && !closeFile())
                return;
            QString partName = m_in.reportName + QStringLiteral("_Z_") + number4(argument);
            // The frame carries one number; the second of a two-number name is the file's order.
            if (operation == FileRStart)
                partName += QLatin1Char('_') + number4(quint64(m_out.files.size() + 1));
            setTitle(QStringLiteral("Reading ") + partName + QStringLiteral("..."));
            const QString path = m_in.baseName + partName + QStringLiteral(".p7b");
            m_file = std::make_unique<QSaveFile>(path);
            errno = 0;
            if (!m_file->open(QIODevice::WriteOnly)) {
                fail(path, errno);
                return;
            }
            reply(operation);
            rpcResetSegments(m_rpc);
            ++m_frames;
            break;
        }
        case FileZEnd:
        case FileREnd: {
            reply(operation);
            if (m_file && !closeFile())
                return;
            rpcResetSegments(m_rpc);
            ++m_frames;
            break;
        }
        case EndTransfer:
            reply(operation);
            // The end of the transfer closes a file still open, keeping what was written.
            if (m_file && !closeFile())
                return;
            m_finished = true;
            ++m_frames;
            break;
        }
    }

    bool closeFile()
    {
        const QString path = m_file->fileName();
        const qint64 size = m_file->size();
        errno = 0;
        if (!m_file->commit()) {
            m_file.reset();
            fail(path, errno);
            return false;
        }
        m_file.reset();
        m_out.files << path;
        appendTitle(size > 0 ? QStringLiteral(" saved.") : QStringLiteral(" saved empty file."));
        return true;
    }

    void keepIncomplete()
    {
        const QString path = m_file->fileName();
        QString partial = path;
        partial.insert(partial.size() - int(QStringLiteral(".p7b").size()), QStringLiteral("_incomplete"));
        if (!m_file->commit())
            return;
        QFile::remove(partial);
        if (QFile::rename(path, partial))
            m_out.files << partial;
    }

    void fail(const QString &path, int error)
    {
        if (m_file)
            m_file->cancelWriting();
        m_file.reset();
        if (m_in.openFailed)
            m_in.openFailed(path, error);
        m_out.result = ResultFile;
    }

    void setTitle(const QString &text)
    {
        m_titleText = text;
        if (m_in.title)
            m_in.title->setText(m_titleText);
    }
    void appendTitle(const QString &text) { setTitle(m_titleText + text); }

    const FmSignedTransfer &m_in;
    FmTransferOutcome m_out;
    RpcLink m_codec; // the transfer's own, bound to the link's port
    RpcLink *m_rpc = nullptr;
    std::unique_ptr<QSaveFile> m_file;
    QElapsedTimer m_sinceFrame;
    QString m_titleText;
    int m_frames = 1;
    bool m_finished = false;
};
}

FmTransferOutcome runFmSignedTransfer(const FmSignedTransfer &transfer)
{
    return Transfer(transfer).run();
}
