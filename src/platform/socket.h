// Non-blocking IPv4 TCP sockets, in place of the Winsock calls the connection makes.
#pragma once
#include <cstdint>

namespace platform::net {

using Socket = int;
inline constexpr Socket kInvalidSocket = -1;

// The two error numbers the connection tells apart keep their Winsock values; any other failure
// reports the system's own error number.
inline constexpr int kErrorWouldBlock = 10035;
inline constexpr int kErrorNotConnected = 10057;

struct Ipv4Address {
    uint32_t address = 0;  // network byte order, as the dotted text reads left to right
    uint16_t port = 0;     // host byte order
};

// Start and stop the socket layer; nothing needs starting here, so Startup cannot fail.
bool Startup();
void Cleanup();

// The dotted-decimal text's address; 0xFFFFFFFF when the text is not one, like the call it replaces.
uint32_t ParseIPv4(const char* text);

Socket CreateTcpSocket();
bool SetNonBlocking(Socket s);
// 0 when connected at once; -1 otherwise, with LastError() kErrorWouldBlock while it goes on.
int Connect(Socket s, const Ipv4Address& to);
void Close(Socket s);

enum class Readiness { NotReady, Ready, Failed, ConnectFailed };
// Waits at most timeoutMs (0: just looks). A socket whose connect is under way is neither readable
// nor writable; once the attempt has failed (refused, unreachable), ConnectFailed with LastError().
Readiness PollReadable(Socket s, int timeoutMs = 0);
Readiness PollWritable(Socket s, int timeoutMs = 0);

// The bytes moved, or -1 with LastError(); both may move fewer bytes than asked.
int Send(Socket s, const void* bytes, int length);
int Recv(Socket s, void* bytes, int length);
int LastError();

// A listening socket on 127.0.0.1 for our own test peers, on the wanted port (0: any free one);
// the port is stored back. kInvalidSocket on failure.
Socket ListenLoopback(uint16_t& port, int backlog = 8, uint16_t wanted = 0);
// The accepted connection, or kInvalidSocket when none came within timeoutMs.
Socket Accept(Socket listener, int timeoutMs);
// Sends one UDP datagram to the first IPv4 address of the host name; false when the name does not
// resolve or the datagram could not be sent.
bool SendDatagram(const char* hostName, uint16_t port, const void* bytes, int length);
// Shrinks the kernel's send buffer, so that tests can meet partial writes.
bool SetSendBufferSize(Socket s, int bytes);

}  // namespace platform::net
