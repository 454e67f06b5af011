#pragma once
// The floor of a paced exchange: the same request frames written and their
// answers read with plain system calls, no Qt and no link logic, against the
// same device. What the link takes beyond this is ours.

#include "bench/benchfigures.h"

#include <QByteArray>
#include <QList>

#include <chrono>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

namespace bench {

struct BareRun
{
    bool ok = true;
    double seconds = 0;
    double cpu = 0;          // of the thread that ran it
    long long wireBytes = 0; // requests and answers
    int exchanges = 0;
    int lines = 0; // streamed lines

    BareRun &operator+=(const BareRun &o)
    {
        lines += o.lines;
        ok = ok && o.ok;
        seconds += o.seconds;
        cpu += o.cpu;
        wireBytes += o.wireBytes;
        exchanges += o.exchanges;
        return *this;
    }
};

// A second opening of the port the link has open and set up: the link and
// the bare client take turns on the same line, so that both meet the same
// load of the machine.
class BareClient
{
public:
    explicit BareClient(const QByteArray &path) : m_fd(::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {}
    ~BareClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    BareClient(const BareClient &) = delete;
    BareClient &operator=(const BareClient &) = delete;

    // Writes each frame and reads its answer up to the end byte (03), one
    // after the other. The answer to a frame of `streamed` comes as mode 1
    // text lines first: an XON after each, none after the end line.
    BareRun run(const QList<QByteArray> &frames, int streamed = -1)
    {
        std::vector<std::string> requests;
        requests.reserve(size_t(frames.size()));
        for (const QByteArray &f : frames)
            requests.emplace_back(f.constData(), size_t(f.size()));
        BareRun out;
        out.ok = m_fd >= 0;
        char buffer[4096];
        const double cpuStart = threadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        for (const std::string &request : requests) {
            if (!out.ok)
                break;
            if (::write(m_fd, request.data(), request.size()) != ssize_t(request.size())) {
                out.ok = false;
                break;
            }
            out.wireBytes += (long long)request.size();
            // Lines: the bytes since the last line feed; 0x1A opens the stream.
            bool lines = request.size() > 3 && quint8(request[3]) == streamed;
            std::string line;
            bool ended = false;
            while (!ended) {
                pollfd p{m_fd, POLLIN, 0};
                if (::poll(&p, 1, 2000) <= 0) {
                    out.ok = false;
                    break;
                }
                const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
                if (n < 0)
                    continue;
                out.wireBytes += n;
                for (ssize_t i = 0; i < n; ++i) {
                    if (!lines) {
                        ended = ended || buffer[i] == '\x03';
                        continue;
                    }
                    line += buffer[i];
                    if (buffer[i] != '\n')
                        continue;
                    ++out.lines;
                    if (line.size() >= 4 && line.compare(line.size() - 4, 4, "\x1A\x45\r\n") == 0) {
                        lines = false; // the answer frame follows
                    } else if (::write(m_fd, "\x11", 1) == 1) {
                        ++out.wireBytes;
                    } else {
                        out.ok = false;
                    }
                    line.clear();
                }
            }
            if (out.ok)
                ++out.exchanges;
        }
        out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        out.cpu = threadCpuSeconds() - cpuStart;
        return out;
    }

private:
    int m_fd;
};

// "bare client: ... ours against it 1.012 (target <= 1.02)", and the
// processor time of each side an exchange; the ratio of the wall times.
inline double printBare(const BareRun &bare, double ourSeconds, double ourCpu, double target)
{
    const double ratio = bare.seconds > 0 ? ourSeconds / bare.seconds : 0;
    const int n = bare.exchanges > 0 ? bare.exchanges : 1;
    std::printf(
        "bare client, the same %d frames by turns: %.3f s (%lld bytes)%s; ours against it %.3f (target <= %.2f); "
        "processor time an exchange: ours %.1f us, the bare client's %.1f us\n",
        bare.exchanges, bare.seconds, bare.wireBytes, bare.ok ? "" : " FAILED", ratio, target, 1e6 * ourCpu / n,
        1e6 * bare.cpu / n);
    return ratio;
}

} // namespace bench
