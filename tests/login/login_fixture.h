// What the login tests share: a login mode as the current mode, numbered message texts ("m<N>"),
// recorded boxes and web pages, and the packets a peer received.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "login/login_mode.h"
#include "support/kept_values.h"
#include "support/packet_splitter.h"
#include "support/scripted_peer.h"
#include "support/test_env.h"
#include "writers/login_server_script.h"

namespace login_test {

using Peer = testing_support::ScriptedPeer;

using testing_support::SplitPackets;
// The little-endian fields of a packet.
uint32_t U32(const std::string& packet, size_t at);
uint16_t U16(const std::string& packet, size_t at);
// A fixed-width text field up to its first NUL.
std::string Text(const std::string& packet, size_t at, size_t width);

class LoginTest : public testing::Test {
protected:
    // The message table the tests read: text n is "m<n>".
    static void LoadTestMessages();
    void SetUp() override;
    void TearDown() override;

    CLoginMode::Dispatch Dispatch(const std::string& packet);
    std::vector<std::string> BoxTexts() const;
    // Connects the one connection to the peer as a fresh leg, ids scrambled by the seed.
    void Connect(const Peer& peer, uint32_t state = 0, uint32_t multiplier = 0, uint32_t increment = 0);
    // Runs the mode's poll until done() holds; false after twenty seconds.
    bool PollUntil(const std::function<bool()>& done);

    testing_support::BoxRecorder m_boxes{platform::BoxAnswer::Ok};
    std::vector<std::string> m_pages;  // web pages opened
    CLoginMode m_mode;
    testing_support::KeptValues m_kept;  // the service, the mode host and what the tests set
};

// A peer that plays one leg of the scripted login servers.
inline std::unique_ptr<Peer> Serve(LoginServerScript::Leg leg, const LoginScriptSettings& settings) {
    auto script = std::make_shared<LoginServerScript>(leg, settings);
    return std::make_unique<Peer>(std::vector<Peer::Step>{
        Peer::Serve([script](std::string_view bytes) { return script->Feed(bytes); })});
}

}  // namespace login_test
