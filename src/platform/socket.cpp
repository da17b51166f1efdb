// Non-blocking IPv4 TCP sockets on POSIX sockets and poll.
#include "platform/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>

namespace platform::net {
namespace {

// Wraps the POSIX calls so that most failures leave a translated error in a per-thread variable,
// which LastError reads on the thread that made the call. A connect that cannot finish at once
// goes into a map shared by all threads under a mutex. The readiness polls, and Accept through
// them, look at that map first and ask the kernel about the wanted events only when no attempt is
// pending or failed. Close drops the socket's entry.
thread_local int t_lastError = 0;

// Sockets whose connect was started but not seen complete, with the error of a failed attempt.
// Such a socket is neither readable nor writable; a failed attempt is reported as such, so a refused
// connection is known at once rather than at its caller's time-out.
struct ConnectState {
    bool failed = false;
    int error = 0;
};
std::mutex g_connectsMutex;
std::map<Socket, ConnectState> g_connects;

// Reads errno, so it must run before any other call that could overwrite it. EINPROGRESS becomes
// 10035, while ECONNREFUSED keeps the system's number. The constant -1 lets Send and Recv return
// the result directly.
int Fail() {
    const int e = errno;
    if (e == EAGAIN || e == EWOULDBLOCK || e == EINPROGRESS || e == EALREADY) {
        t_lastError = kErrorWouldBlock;
    } else if (e == ENOTCONN) {
        t_lastError = kErrorNotConnected;
    } else {
        t_lastError = e;
    }
    return -1;
}

short PollEvents(Socket s, short events, int timeoutMs, bool& failed) {
    pollfd fd{s, events, 0};
    const int n = ::poll(&fd, 1, timeoutMs);
    // poll reports a descriptor that is not open with a positive count and POLLNVAL, not with -1,
    // so it needs its own test.
    failed = n < 0 || (n > 0 && (fd.revents & POLLNVAL));
    if (n < 0) Fail();
    return n > 0 ? fd.revents : 0;
}

enum class ConnectProgress { Done, Pending, Failed };

// Where the socket's connect stands; forgets it once it has completed. A failure sets the last error.
ConnectProgress CheckConnect(Socket s) {
    // The lock stays held across the poll below, which is harmless only because its timeout is 0.
    std::lock_guard lock(g_connectsMutex);
    const auto it = g_connects.find(s);
    // Sockets that never had a pending connect, such as listeners and accepted ones, also take
    // this exit.
    if (it == g_connects.end()) return ConnectProgress::Done;
    if (!it->second.failed) {
        bool failed = false;
        if (!(PollEvents(s, POLLOUT, 0, failed) & (POLLOUT | POLLERR | POLLHUP)))
            return ConnectProgress::Pending;
        int error = 0;
        socklen_t size = sizeof error;
        // Reading SO_ERROR clears it in the kernel, so the value is kept in the map; a second look
        // would otherwise find 0 and take the failed attempt for a connection.
        if (::getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
        if (error == 0) {
            g_connects.erase(it);
            return ConnectProgress::Done;
        }
        it->second = {true, error};
    }
    t_lastError = it->second.error;
    return ConnectProgress::Failed;
}

Readiness PollFor(Socket s, short events, int timeoutMs) {
    // A pending connect answers NotReady at once, whatever timeoutMs is; the timeout applies only
    // to the poll further down.
    switch (CheckConnect(s)) {
        case ConnectProgress::Pending: return Readiness::NotReady;
        case ConnectProgress::Failed: return Readiness::ConnectFailed;
        case ConnectProgress::Done: break;
    }
    bool failed = false;
    const short revents = PollEvents(s, events, timeoutMs, failed);
    if (failed) return Readiness::Failed;
    // Errors and hang-ups count as ready: the following send or recv reports them.
    return (revents & (events | POLLERR | POLLHUP)) ? Readiness::Ready : Readiness::NotReady;
}

sockaddr_in ToSockaddr(const Ipv4Address& a) {
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(a.port);
    // The address is already in network byte order, so only the port is swapped.
    sa.sin_addr.s_addr = a.address;
    return sa;
}

}  // namespace

bool Startup() { return true; }
void Cleanup() {}

uint32_t ParseIPv4(const char* text) { return ::inet_addr(text); }

Socket CreateTcpSocket() {
    const Socket s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    return s < 0 ? (Fail(), kInvalidSocket) : s;
}

bool SetNonBlocking(Socket s) {
    const int flags = ::fcntl(s, F_GETFL);
    // The flags read before are written back with O_NONBLOCK added, so the others survive.
    return flags >= 0 && ::fcntl(s, F_SETFL, flags | O_NONBLOCK) == 0 ? true : (Fail(), false);
}

int Connect(Socket s, const Ipv4Address& to) {
    const sockaddr_in sa = ToSockaddr(to);
    if (::connect(s, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) == 0) return 0;
    // Fail folds EINPROGRESS together with EAGAIN and EALREADY, so the one that means a started
    // attempt is picked out here.
    const bool started = errno == EINPROGRESS;
    Fail();
    if (started) {
        std::lock_guard lock(g_connectsMutex);
        // Overwrites the state of an earlier failed attempt on the same socket.
        g_connects[s] = ConnectState{};
    }
    return -1;
}

void Close(Socket s) {
    {
        // Erased before the descriptor is closed: the system may hand the same number to another
        // thread straight away, and a later erase could remove that new socket's entry.
        std::lock_guard lock(g_connectsMutex);
        g_connects.erase(s);
    }
    ::close(s);
}

Readiness PollReadable(Socket s, int timeoutMs) { return PollFor(s, POLLIN, timeoutMs); }
Readiness PollWritable(Socket s, int timeoutMs) { return PollFor(s, POLLOUT, timeoutMs); }

int Send(Socket s, const void* bytes, int length) {
    // A peer that has gone must give an error result, not end the process with a signal.
    const ssize_t n = ::send(s, bytes, static_cast<size_t>(length), MSG_NOSIGNAL);
    return n < 0 ? Fail() : static_cast<int>(n);
}

int Recv(Socket s, void* bytes, int length) {
    // With a non-zero length, 0 means the peer has closed its sending side; it is not an error.
    const ssize_t n = ::recv(s, bytes, static_cast<size_t>(length), 0);
    return n < 0 ? Fail() : static_cast<int>(n);
}

int LastError() { return t_lastError; }

Socket ListenLoopback(uint16_t& port, int backlog, uint16_t wanted) {
    const Socket s = CreateTcpSocket();
    if (s == kInvalidSocket) return s;
    // Lets the port be bound again while old connections on it still linger in TIME_WAIT.
    const int reuse = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    Ipv4Address loopback{htonl(INADDR_LOOPBACK), wanted};
    sockaddr_in sa = ToSockaddr(loopback);
    socklen_t size = sizeof sa;
    if (::bind(s, reinterpret_cast<const sockaddr*>(&sa), size) != 0 || ::listen(s, backlog) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&sa), &size) != 0) {
        // Runs before the close, which could change errno.
        Fail();
        ::close(s);
        return kInvalidSocket;
    }
    // getsockname has replaced the address in sa, so a wanted port of 0 comes back as the one the
    // system chose.
    port = ntohs(sa.sin_port);
    return s;
}

Socket Accept(Socket listener, int timeoutMs) {
    if (PollReadable(listener, timeoutMs) != Readiness::Ready) return kInvalidSocket;
    // The new socket does not take over the listener's non-blocking mode; a caller that wants it
    // calls SetNonBlocking.
    const Socket s = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    return s < 0 ? (Fail(), kInvalidSocket) : s;
}

bool SetSendBufferSize(Socket s, int bytes) {
    return ::setsockopt(s, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes) == 0;
}

bool SendDatagram(const char* hostName, uint16_t port, const void* bytes, int length) {
    const Socket s = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (s < 0) {
        Fail();
        return false;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    bool sent = false;
    if (::getaddrinfo(hostName, nullptr, &hints, &found) == 0 && found) {
        sockaddr_in to = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
        // The lookup was given no service, so the port has to be filled in on the copy.
        to.sin_port = htons(port);
        sent = ::sendto(s, bytes, static_cast<size_t>(length), 0, reinterpret_cast<sockaddr*>(&to),
                        sizeof to) == length;
        ::freeaddrinfo(found);
    }
    ::close(s);
    return sent;
}

}  // namespace platform::net
