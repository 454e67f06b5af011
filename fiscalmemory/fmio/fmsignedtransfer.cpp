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
    explicit Transfer(const FmSignedTransfer &in) : in(in) {}

    FmTransferOutcome run()
    {
        rpc = &m_codec;
        rpcBindSerial(rpc, in.link);
        if (linkState().stopRequested()) {
            out.result = ResultUserBreak;
        } else {
            QThread::msleep(ulong(qMax(0, linkTimings().fmStartPauseMs)));
            sinceFrame.start();
            if (in.commandResult != 0)
                out.result = in.commandResult;
            else
                loop();
        }
        rpcDeactivate(rpc);
        // A stop or silence in the middle of a file keeps what came, under a
        // name that says it is incomplete.
        if (file && out.result != ResultFile)
            keepIncomplete();
        file.reset();
        in.link->streamMode = 0;
        if (out.result == 0) {
            // The device's framed answer to the report command follows the transfer.
            in.link->transact(cmd::ListenOnly, QByteArray());
            if (out.bytesWritten == 0)
                out.result = ResultFile;
        }
        return out;
    }

private:
    void loop()
    {
        char buffer[kReadSize];
        while (out.result == 0 && !finished) {
            QCoreApplication::processEvents();
            if (linkState().stopRequested()) {
                out.result = ResultUserBreak;
                break;
            }
            const int got = in.link->readBytes(buffer, kReadSize);
            if (got > 0) {
                qDebug() << "Bytes Read: " << got;
                // The codec ends its feed at a frame's end: a read holding two
                // frames (one that wants no reply, then the next) would lose
                // the second, so it is fed a byte at a time.
                const auto *bytes = reinterpret_cast<const quint8 *>(buffer);
                for (int i = 0; i < got && !finished && out.result == 0; ++i) {
                    rpcFeed(rpc, bytes + i, 1);
                    if (rpc->wait && rpc->wait(rpc, 0))
                        handle();
                }
            }
            if (out.result == 0 && !finished && sinceFrame.elapsed() > linkTimings().fmFrameLimitMs)
                out.result = ResultNoAnswer;
        }
    }

    void reply(quint8 operation)
    {
        const quint8 zero[8] = {};
        rpcSendFrame(rpc, quint8(operation + Reply), zero, nullptr, 0);
    }

    void handle()
    {
        const quint8 operation = rpc->rxCommand[0];
        const char *name = operationName(operation);
        if (!name) {
            // A frame of a code the transfer does not know gets no reply, but
            // the codec must take the next frame, or the transfer stalls.
            rpcResetSegments(rpc);
            return;
        }
        // Every frame renews the limit, data frames too: a long file is no silence.
        sinceFrame.restart();
        qDebug() << name;
        if (in.progress)
            in.progress->setValue(frames);
        const quint64 argument = rpcReceivedArgument(rpc);
        switch (operation) {
        case Write: {
            // Never more than the frame brought, whatever its argument says.
            const qint64 count = qMin<qint64>(qint64(argument), rpc->receive.data.position);
            if (file && count > 0) {
                if (file->write(reinterpret_cast<const char *>(rpc->rxData), count) != count) {
                    fail(file->fileName(), errno);
                    return;
                }
                out.bytesWritten += count;
            }
            reply(operation);
            rpcResetSegments(rpc);
            ++frames;
            break;
        }
        case FileZStart:
        case FileRStart: {
            // A start with a file open closes that one, keeping it.
            if (file && !closeFile())
                return;
            QString partName = in.reportName + QStringLiteral("_Z_") + number4(argument);
            // The frame carries one number; the second of a two-number name is the file's order.
            if (operation == FileRStart)
                partName += QLatin1Char('_') + number4(quint64(out.files.size() + 1));
            setTitle(QStringLiteral("Reading ") + partName + QStringLiteral("..."));
            const QString path = in.baseName + partName + QStringLiteral(".p7b");
            file = std::make_unique<QSaveFile>(path);
            errno = 0;
            if (!file->open(QIODevice::WriteOnly)) {
                fail(path, errno);
                return;
            }
            reply(operation);
            rpcResetSegments(rpc);
            ++frames;
            break;
        }
        case FileZEnd:
        case FileREnd: {
            reply(operation);
            if (file && !closeFile())
                return;
            rpcResetSegments(rpc);
            ++frames;
            break;
        }
        case EndTransfer:
            reply(operation);
            // The end of the transfer closes a file still open, keeping what was written.
            if (file && !closeFile())
                return;
            finished = true;
            ++frames;
            break;
        }
    }

    bool closeFile()
    {
        const QString path = file->fileName();
        const qint64 size = file->size();
        errno = 0;
        if (!file->commit()) {
            file.reset();
            fail(path, errno);
            return false;
        }
        file.reset();
        out.files << path;
        appendTitle(size > 0 ? QStringLiteral(" saved.") : QStringLiteral(" saved empty file."));
        return true;
    }

    void keepIncomplete()
    {
        const QString path = file->fileName();
        QString partial = path;
        partial.insert(partial.size() - int(QStringLiteral(".p7b").size()), QStringLiteral("_incomplete"));
        if (!file->commit())
            return;
        QFile::remove(partial);
        if (QFile::rename(path, partial))
            out.files << partial;
    }

    void fail(const QString &path, int error)
    {
        if (file)
            file->cancelWriting();
        file.reset();
        if (in.openFailed)
            in.openFailed(path, error);
        out.result = ResultFile;
    }

    void setTitle(const QString &text)
    {
        titleText = text;
        if (in.title)
            in.title->setText(titleText);
    }
    void appendTitle(const QString &text) { setTitle(titleText + text); }

    const FmSignedTransfer &in;
    FmTransferOutcome out;
    RpcLink m_codec; // the transfer's own, bound to the link's port
    RpcLink *rpc = nullptr;
    std::unique_ptr<QSaveFile> file;
    QElapsedTimer sinceFrame;
    QString titleText;
    int frames = 1;
    bool finished = false;
};
}

FmTransferOutcome runFmSignedTransfer(const FmSignedTransfer &transfer)
{
    return Transfer(transfer).run();
}
