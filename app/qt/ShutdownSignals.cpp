// The self-pipe: the handler writes one byte to a pipe, which is all that is safe to do inside a
// signal handler; a socket notifier on the pipe's other end hands the news to the event loop.
// SA_RESTART keeps the signal from breaking the system calls it interrupts. The previous
// dispositions come back when the object goes, so a later signal acts as it would without us.
#include "ShutdownSignals.h"

#include <QSocketNotifier>

#include <utility>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array Handled{SIGINT, SIGTERM, SIGHUP};

int signalPipe[2] = {-1, -1};
struct sigaction previousActions[Handled.size()];

void onSignalArrived(int signal)
{
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    // A full pipe already holds a wake-up, so a failed write loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

bool makePipe()
{
    if (::pipe(signalPipe) != 0)
        return false;
    for (const int fd : signalPipe) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    return true;
}

void closePipe()
{
    for (int& fd : signalPipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

} // namespace

ShutdownSignals::ShutdownSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent)
    , m_onSignal(std::move(onSignal))
{
    if (signalPipe[0] >= 0 || !makePipe())
        return;

    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ShutdownSignals::drain);

    struct sigaction action = {};
    action.sa_handler = onSignalArrived;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Handled.size(); ++i)
        ::sigaction(Handled[i], &action, &previousActions[i]);
}

ShutdownSignals::~ShutdownSignals()
{
    if (!m_notifier)
        return;
    for (std::size_t i = 0; i < Handled.size(); ++i)
        ::sigaction(Handled[i], &previousActions[i], nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    closePipe();
}

void ShutdownSignals::drain()
{
    // Several signals before the loop got round to us still mean one request to close.
    char bytes[64];
    bool any = false;
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0)
        any = true;
    if (any && m_onSignal)
        m_onSignal();
}
