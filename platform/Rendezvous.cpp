// How one program finds another's window: each window of ours listens on an abstract Unix
// socket named after the user, its class and its title. The socket dies with its owner, so
// a crashed game never leaves a stale guard behind. Requests from other users are refused.
#include "platform/PlatformState.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

sockaddr_un Address(const std::string& name, socklen_t& length) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // Abstract namespace: a leading zero byte, then the name (not zero-terminated).
    const std::size_t n = std::min(name.size(), sizeof addr.sun_path - 1);
    std::memcpy(addr.sun_path + 1, name.data(), n);
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
    return addr;
}

std::uint64_t Fnv1a(std::string_view text, std::uint64_t h = 1469598103934665603ull) {
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

std::string RendezvousName(const char* className, const char* title) {
    // Class names compare without case, as window classes do; titles exactly.
    std::string lowered(className ? className : "");
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const std::uint64_t h = Fnv1a(title ? title : "", Fnv1a(std::string_view("\x1f"), Fnv1a(lowered)));
    // Programs started with the same KELMORA_WINDOW_SCOPE see only each other's windows: the
    // tests give each of their processes its own, so parallel tests never meet.
    const char* scope = std::getenv("KELMORA_WINDOW_SCOPE");
    char name[160];
    std::snprintf(name, sizeof name, "kelmora-window-%u-%016llx-%.40s", static_cast<unsigned>(::getuid()),
                  static_cast<unsigned long long>(h), scope ? scope : "");
    return name;
}

int OpenRendezvous(const std::string& name) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    socklen_t length = 0;
    sockaddr_un addr = Address(name, length);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), length) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);  // another window of that class and title already holds the name
        return -1;
    }
    return fd;
}

void ServeRendezvous(WindowObject* w) {
    for (;;) {
        const int conn = ::accept4(w->listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (conn < 0) return;
        ucred cred{};
        socklen_t credLength = sizeof cred;
        const bool sameUser = ::getsockopt(conn, SOL_SOCKET, SO_PEERCRED, &cred, &credLength) == 0 &&
                              cred.uid == ::getuid();
        char command = 0;
        pollfd p{conn, POLLIN, 0};
        if (sameUser && ::poll(&p, 1, 100) == 1 && ::read(conn, &command, 1) == 1) {
            if (command == 'R') RaiseLocalWindow(w, false);
            if (command == 'M') RaiseLocalWindow(w, true);
        }
        ::close(conn);
    }
}

bool SendRendezvous(const std::string& name, char command) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    socklen_t length = 0;
    sockaddr_un addr = Address(name, length);
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), length) == 0;
    if (ok) ok = ::write(fd, &command, 1) == 1;
    ::close(fd);
    return ok;
}

}  // namespace platform
