// The scripted loopback peer's thread: accept, play the steps, record until the client goes.
#include "support/scripted_peer.h"

#include <cstdio>

namespace net = platform::net;

namespace testing_support {

// The listener, its port and the start time are set before the thread starts, so a client can
// connect as soon as the constructor returns, and Run reads settled values. Run then accepts one
// client, plays the steps in order and goes on recording what the client sends.
ScriptedPeer::ScriptedPeer(std::vector<Step> script, int timeoutMs) : m_timeoutMs(timeoutMs) {
    m_listener = net::ListenLoopback(m_port);
    m_start = platform::NowMs();
    m_thread = std::thread([this, s = std::move(script)]() mutable { Run(std::move(s)); });
}

// The stop flag makes TimedOut() true, which ends the polling loops; a Pause step still sleeps its
// full length. The join must come before the closes, because Run uses both sockets until it
// returns.
ScriptedPeer::~ScriptedPeer() {
    m_stop = true;
    m_thread.join();
    if (m_client != net::kInvalidSocket) net::Close(m_client);
    if (m_listener != net::kInvalidSocket) net::Close(m_listener);
}

ServerAddress ScriptedPeer::Address() const {
    ServerAddress address{};
    std::snprintf(address.address, sizeof address.address, "127.0.0.1");
    address.port = m_port;
    return address;
}

std::string ScriptedPeer::Received() const {
    std::lock_guard lock(m_mutex);
    return m_received;
}

size_t ScriptedPeer::ReceivedSize() const {
    std::lock_guard lock(m_mutex);
    return m_received.size();
}

// One budget covers the whole script, counted from construction and not from each step: with 5000
// ms, an Expect reached after 4900 ms has 100 ms left.
bool ScriptedPeer::TimedOut() const {
    return m_stop || platform::NowMs() - m_start > static_cast<uint32_t>(m_timeoutMs);
}

bool ScriptedPeer::SendAll(const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        if (TimedOut()) return false;
        // The short poll brings the loop back to TimedOut() every 20 ms, even when the client
        // stops reading. A partial send moves sent on, and the next pass continues from there.
        if (net::PollWritable(m_client, 20) != net::Readiness::Ready) continue;
        const int n = net::Send(m_client, bytes.data() + sent, static_cast<int>(bytes.size() - sent));
        if (n < 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

bool ScriptedPeer::ReadSome(int waitMs) {
    if (m_client == net::kInvalidSocket) return false;
    // Silence also returns true, so callers must look at ReceivedSize() to learn whether bytes
    // came.
    if (net::PollReadable(m_client, waitMs) != net::Readiness::Ready) return true;
    char chunk[65536];
    const int n = net::Recv(m_client, chunk, sizeof chunk);
    if (n <= 0) {
        m_clientClosed = true;
        return false;
    }
    // The lock covers the append alone, so a test calling Received() doesn't wait for a poll.
    std::lock_guard lock(m_mutex);
    m_received.append(chunk, static_cast<size_t>(n));
    return true;
}

bool ScriptedPeer::ServeUntilClosed(const Responder& responder, const std::function<bool()>& until) {
    // Bytes taken in by earlier steps are not fed to the responder. With 10 bytes already recorded
    // and 4 more arriving, it gets substr(10), those 4 bytes, and fed becomes 14. It is also
    // called with an empty view when nothing came.
    size_t fed = ReceivedSize();
    while (!TimedOut()) {
        const bool open = ReadSome(20);
        const std::string received = Received();
        const std::string answer = responder(std::string_view(received).substr(fed));
        fed = received.size();
        if (!answer.empty() && !SendAll(answer)) return false;
        if (!open || (until && until())) return true;
    }
    return false;
}

void ScriptedPeer::AcceptClient() {
    while (m_client == net::kInvalidSocket && !TimedOut()) m_client = net::Accept(m_listener, 20);
}

void ScriptedPeer::Run(std::vector<Step> script) {
    AcceptClient();
    for (const Step& step : script) {
        if (step.kind == Step::Accept) {
            if (m_client != net::kInvalidSocket) net::Close(m_client);
            m_client = net::kInvalidSocket;
            AcceptClient();
        }
        // An Accept step that ran out of time leaves no client, and so fails here like any other
        // step without one.
        bool ok = m_client != net::kInvalidSocket;
        if (ok && step.kind == Step::Send) ok = SendAll(step.bytes);
        // The count is a total since the peer started: Accept doesn't clear m_received, so bytes
        // of earlier clients count too.
        if (ok && step.kind == Step::Expect) {
            while (ok && ReceivedSize() < step.count) ok = !TimedOut() && ReadSome(20);
        }
        if (ok && step.kind == Step::Serve) ok = ServeUntilClosed(step.responder, step.until);
        if (ok && step.kind == Step::Pause) platform::SleepMs(static_cast<uint32_t>(step.ms));
        // m_released is not reset, so once Release() was called a later WaitRelease step passes at
        // once.
        while (ok && step.kind == Step::WaitRelease && !m_released) {
            ok = !TimedOut();
            platform::SleepMs(1);
        }
        if (ok && step.kind == Step::Close) {
            net::Close(m_client);
            m_client = net::kInvalidSocket;
        }
        if (!ok) {
            m_scriptOk = false;
            break;
        }
    }
    // Set after a failed step too, and after m_scriptOk, so a test that sees ScriptDone() can then
    // rely on ScriptOk().
    m_scriptDone = true;
    while (!TimedOut() && ReadSome(20)) {
    }
}

}  // namespace testing_support
