// The guardian process and the program's end of its pipe. The pipe is a socket pair used one
// way, so that writing to a guardian that has gone fails with an error instead of raising
// SIGPIPE in the program. The program's end is close-on-exec, so that no process the program
// starts keeps the guardian waiting.
//
// The child is a copy of the program from before QApplication existed; it uses nothing of Qt,
// and leaves with _exit so that no atexit handler or static destructor of that copy runs.
#include "ScreenGuardian.h"

#if defined(VEDARIS_HAVE_X11)

#include "GuardianMessages.h"
#include "LayoutTransition.h"
#include "XRandrConnection.h"

#include <X11/Xlib.h>

#include <cerrno>
#include <csignal>
#include <memory>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int programEnd = -1;

// The guardian's own process name, so that `killall vedaris`, `pkill vedaris` or `pgrep -x
// vedaris` find the program alone and a kill meant for it leaves the guardian to restore the
// screen: capitalised, because those tools match names case-sensitively and pkill matches any
// part of one.
constexpr char GuardianName[] = "Vedaris-guard";
static_assert(sizeof GuardianName <= 16, "a process name has 15 characters at most");

// The X server has gone: there is no screen left to restore.
int serverLost(Display*)
{
    _exit(0);
}

// Lets go of everything inherited that could keep something else waiting (the program's
// output pipes, sockets, files) and of the working directory; keeps only the pipe.
void detach(int pipe)
{
    close_range(3, static_cast<unsigned>(pipe) - 1, 0);
    close_range(static_cast<unsigned>(pipe) + 1, ~0U, 0);
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        for (int fd = 0; fd <= 2; ++fd)
            dup2(null, fd);
        if (null > 2 && null != pipe)
            close(null);
    }
    if (chdir("/") != 0) {
        // Staying where it was started only keeps that directory in use a little longer.
    }
}

[[noreturn]] void guard(int pipe)
{
    // Started with its standard descriptors closed, the program may have got the pipe among them.
    if (pipe <= 2) {
        const int moved = fcntl(pipe, F_DUPFD, 3);
        close(pipe);
        if (moved < 0)
            _exit(0);
        pipe = moved;
    }
    // Ctrl+C in a terminal, kill of the whole process group, logout: the program restores the
    // screen on those itself, and the guardian must live on in case it dies doing so.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        std::signal(signal, SIG_IGN);
    // A kill of the program's process group (kill -9 -PGID) must leave the guardian too.
    setpgid(0, 0);
    prctl(PR_SET_NAME, GuardianName);
    detach(pipe);
    XSetIOErrorHandler(serverLost);

    GuardianInbox inbox;
    std::unique_ptr<XRandrConnection> connection;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(pipe, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        inbox.feed({buffer, static_cast<std::size_t>(count)});
        if (inbox.restored())
            _exit(0);
        // Connected as soon as armed, so that restoring later takes no longer than the requests.
        if (inbox.armedByLastFeed())
            connection = XRandrConnection::open(inbox.pending()->displayName.c_str());
    }
    if (inbox.pending()) {
        // A server that stopped answering must not keep the guardian forever.
        alarm(15);
        if (!connection)
            connection = XRandrConnection::open(inbox.pending()->displayName.c_str());
        if (connection)
            restoreConfiguration(*connection, inbox.pending()->saved, inbox.pending()->left);
    }
    _exit(0);
}

void send(std::string_view message)
{
    while (programEnd >= 0 && !message.empty()) {
        const ssize_t sent = ::send(programEnd, message.data(), message.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0) {
            // The guardian has gone; the program restores the screen itself as always.
            close(programEnd);
            programEnd = -1;
            return;
        }
        message.remove_prefix(static_cast<std::size_t>(sent));
    }
}

} // namespace

void ScreenGuardian::start()
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        guard(ends[1]);
    }
    close(ends[1]);
    if (pid < 0) {
        close(ends[0]);
        return;
    }
    programEnd = ends[0];
}

void ScreenGuardian::arm(std::string_view message)
{
    send(message);
}

void ScreenGuardian::update(std::string_view message)
{
    send(message);
}

void ScreenGuardian::disarm(std::string_view message)
{
    send(message);
    if (programEnd >= 0) {
        close(programEnd);
        programEnd = -1;
    }
}

#else

void ScreenGuardian::start()
{
}

void ScreenGuardian::arm(std::string_view)
{
}

void ScreenGuardian::update(std::string_view)
{
}

void ScreenGuardian::disarm(std::string_view)
{
}

#endif
