// The login servers: the account, character and map legs of the login script, each on its own port,
// serving one client at a time and printing every packet taken.
#include <cstdio>
#include <memory>

#include "platform/clock.h"
#include "platform/socket.h"
#include "servers.h"
#include "writers/login_server_script.h"

namespace net = platform::net;

namespace {

struct LegServer {
    LegServer(const char* n, LoginServerScript::Leg l, uint16_t p = 0) : name(n), leg(l), port(p) {}

    const char* name;
    LoginServerScript::Leg leg;
    uint16_t port;
    net::Socket listener = net::kInvalidSocket;
    net::Socket client = net::kInvalidSocket;
    std::unique_ptr<LoginServerScript> script;
    size_t printed = 0;  // log lines printed so far
};

bool SendAll(net::Socket s, const std::string& bytes, uint32_t deadline) {
    size_t sent = 0;
    while (sent < bytes.size() && static_cast<int32_t>(deadline - platform::NowMs()) > 0) {
        if (net::PollWritable(s, 20) != net::Readiness::Ready) continue;
        const int n = net::Send(s, bytes.data() + sent, static_cast<int>(bytes.size() - sent));
        if (n < 0) return false;
        sent += static_cast<size_t>(n);
    }
    return sent == bytes.size();
}

// A line of the log, out at once: whoever reads it follows the run as it goes.
void Say(const LegServer& leg, const char* what) {
    std::printf("%s: %s\n", leg.name, what);
    std::fflush(stdout);
}

void Drop(LegServer& leg) {
    Say(leg, "client gone");
    net::Close(leg.client);
    leg.client = net::kInvalidSocket;
    leg.script.reset();
}

// One look at the leg: a new client, or what its client sent and the script's answers.
void Step(LegServer& leg, const LoginScriptSettings& settings, uint32_t deadline) {
    if (leg.client == net::kInvalidSocket) {
        leg.client = net::Accept(leg.listener, 0);
        if (leg.client == net::kInvalidSocket) return;
        Say(leg, "client connected");
        leg.script = std::make_unique<LoginServerScript>(leg.leg, settings);
        leg.printed = 0;
    }
    if (net::PollReadable(leg.client, 0) != net::Readiness::Ready) return;
    char chunk[4096];
    const int n = net::Recv(leg.client, chunk, sizeof chunk);
    if (n <= 0) return Drop(leg);
    const std::string answers = leg.script->Feed(std::string_view(chunk, static_cast<size_t>(n)));
    const auto& log = leg.script->Log();
    for (; leg.printed < log.size(); ++leg.printed) Say(leg, log[leg.printed].c_str());
    if ((!answers.empty() && !SendAll(leg.client, answers, deadline)) || leg.script->Closing()) Drop(leg);
}

}  // namespace

int RunLoginServer(uint16_t port, uint32_t limitMs) {
    LegServer legs[] = {{"account server", LoginServerScript::Leg::Account, port},
                        {"character server", LoginServerScript::Leg::Character},
                        {"map server", LoginServerScript::Leg::Map}};
    for (LegServer& leg : legs) {
        const uint16_t wanted = leg.port;
        leg.listener = net::ListenLoopback(leg.port, 8, wanted);
        if (leg.listener == net::kInvalidSocket) {
            std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", wanted);
            return 1;
        }
        std::printf("%s on 127.0.0.1:%u\n", leg.name, leg.port);
    }
    LoginScriptSettings settings;
    settings.charPort = legs[1].port;
    settings.mapPort = legs[2].port;
    // One character the demo data can draw, on three slots, and a mist over the map it enters.
    settings.characters = 1;
    settings.slots = 3;
    settings.demoLooks = true;
    settings.demoWeather = true;
    std::printf("account \"demo\", password \"demo\"; serving for %u s\n", limitMs / 1000);
    std::fflush(stdout);
    const uint32_t start = platform::NowMs();
    while (platform::NowMs() - start < limitMs) {
        for (LegServer& leg : legs) Step(leg, settings, start + limitMs);
        platform::SleepMs(5);
    }
    for (LegServer& leg : legs) {
        if (leg.client != net::kInvalidSocket) net::Close(leg.client);
        net::Close(leg.listener);
    }
    return 0;
}
