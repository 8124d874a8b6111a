// The closed standard descriptors taken up by /dev/null, lowest first: open() returns the lowest
// free descriptor, so each one closed is filled in its turn.
#include "StandardStreams.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

void openClosedStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int null = open("/dev/null", O_RDWR);
        if (null < 0)
            return; // nothing to fill it with: the program goes on as it was started
        if (null != fd) {
            dup2(null, fd);
            close(null);
        }
    }
}
