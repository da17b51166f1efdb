// A scripted server on 127.0.0.1 for network tests: accepts a client, plays its script and
// records every byte the client sends. Every wait is bounded, so the peer always stops by itself.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/connection.h"
#include "platform/clock.h"

namespace testing_support {

class ScriptedPeer {
public:
    // Takes the bytes the client sent since the last call; what to send back.
    using Responder = std::function<std::string(std::string_view)>;
    struct Step {
        enum Kind { Send, Expect, Pause, WaitRelease, Close, Serve, Accept } kind;
        std::string bytes;                 // Send: what to write
        size_t count = 0;                  // Expect: wait until this many bytes have come in all
        int ms = 0;                        // Pause: read nothing for this long
        Responder responder = {};          // Serve: answers everything that comes until the client goes
        std::function<bool()> until = {};  // Serve: ends it early, once its answers are sent
    };
    static Step Send(std::string bytes) { return {Step::Send, std::move(bytes)}; }
    static Step Expect(size_t totalBytes) { return {Step::Expect, {}, totalBytes}; }
    static Step Pause(int ms) { return {Step::Pause, {}, 0, ms}; }
    // Reads nothing until the test calls Release().
    static Step WaitRelease() { return {Step::WaitRelease, {}}; }
    static Step Close() { return {Step::Close, {}}; }
    static Step Serve(Responder responder, std::function<bool()> until = {}) {
        return {Step::Serve, {}, 0, 0, std::move(responder), std::move(until)};
    }
    // Closes the client's end and waits for the next client.
    static Step Accept() { return {Step::Accept, {}}; }

    // Starts listening at once; the script runs on a thread of its own after the client connects.
    explicit ScriptedPeer(std::vector<Step> script, int timeoutMs = 5000);
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    ServerAddress Address() const;
    std::string Received() const;
    size_t ReceivedSize() const;
    // True once the script has run to its end (the peer goes on recording until the client closes).
    bool ScriptDone() const { return m_scriptDone; }
    // False when a step ran out of time.
    bool ScriptOk() const { return m_scriptOk; }
    bool ClientClosed() const { return m_clientClosed; }
    void Release() { m_released = true; }

private:
    void Run(std::vector<Step> script);
    // Waits for the next client while time is left.
    void AcceptClient();
    bool SendAll(const std::string& bytes);
    // Reads what is there, waiting at most waitMs; false when the client has closed.
    bool ReadSome(int waitMs);
    bool TimedOut() const;
    // Feeds the responder until the client closes, until() holds or time runs out.
    bool ServeUntilClosed(const Responder& responder, const std::function<bool()>& until);

    int m_timeoutMs;
    uint32_t m_start = 0;
    platform::net::Socket m_listener = platform::net::kInvalidSocket;
    platform::net::Socket m_client = platform::net::kInvalidSocket;
    uint16_t m_port = 0;
    mutable std::mutex m_mutex;
    std::string m_received;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_scriptDone{false};
    std::atomic<bool> m_scriptOk{true};
    std::atomic<bool> m_clientClosed{false};
    std::atomic<bool> m_released{false};
    std::thread m_thread;
};

// Polls the connection (sleeping 1 ms between polls) until done() holds or timeoutMs passes.
template <class Done>
bool PollUntil(CConnection& connection, Done done, int timeoutMs = 5000) {
    const uint32_t start = platform::NowMs();
    while (!done()) {
        if (platform::NowMs() - start > static_cast<uint32_t>(timeoutMs)) return false;
        connection.Poll();
        platform::SleepMs(1);
    }
    return true;
}

}  // namespace testing_support
