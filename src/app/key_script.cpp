// Steps of a key script, run one at a time as the message queue is pumped.
#include "app/key_script.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/mode.h"
#include "app/mode_host.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/window_inject.h"
#include "ui/window_mgr.h"

CStaticObject<CKeyScript> g_keyScriptObject;
constinit CKeyScript& g_keyScript = g_keyScriptObject.Object();

namespace {

constexpr uint32_t kKeyScriptDefaultLimitMs = 30000;

using Kind = CKeyScript::Step::Kind;

bool KeyScriptWaitKind(const std::string& what, Kind& kind) {
    if (what == "window")
        kind = Kind::WaitWindow;
    else if (what == "mode")
        kind = Kind::WaitMode;
    else if (what == "state")
        kind = Kind::WaitState;
    else if (what == "box")
        kind = Kind::WaitBox;
    else if (what == "time")
        kind = Kind::WaitTime;
    else if (what == "frames")
        kind = Kind::WaitFrames;
    else
        return false;
    return true;
}

// The step of one line without its comment; false when it is none.
bool ParseKeyScriptLine(const std::string& text, CKeyScript::Step& step) {
    std::istringstream words(text);
    std::string verb;
    words >> verb;
    if (verb == "close") {
        step.kind = Kind::Close;
        return true;
    }
    if (verb == "key" || verb == "text") {
        step.kind = verb == "key" ? Kind::Key : Kind::Text;
        std::getline(words >> std::ws, step.text);
        while (!step.text.empty() && (step.text.back() == ' ' || step.text.back() == '\r'))
            step.text.pop_back();
        return !step.text.empty();
    }
    std::string what, limitText, extra;
    if (verb != "wait" || !(words >> what) || !KeyScriptWaitKind(what, step.kind) || !(words >> step.number))
        return false;
    long long limit = kKeyScriptDefaultLimitMs;
    if (words >> limitText) {
        char* end = nullptr;
        limit = std::strtoll(limitText.c_str(), &end, 10);
        if (*end != '\0') return false;
    }
    if (words >> extra || limit <= 0 || limit > UINT32_MAX ||
        ((step.kind == Kind::WaitFrames || step.kind == Kind::WaitTime) && step.number < 0))
        return false;
    step.limitMs = static_cast<uint32_t>(limit);
    return true;
}

}  // namespace

bool CKeyScript::Parse(const std::string& script, std::string& error) {
    m_steps.clear();
    m_next = 0;
    m_waiting = false;
    std::istringstream lines(script);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        Step step;
        step.line = number;
        if (!ParseKeyScriptLine(line, step)) {
            error = "line " + std::to_string(number) + " cannot be read: " + line;
            m_steps.clear();
            return false;
        }
        m_steps.push_back(std::move(step));
    }
    return true;
}

bool CKeyScript::Load(const char* fileName) {
    std::ifstream in(fileName, std::ios::binary);
    std::ostringstream text;
    std::string error = "cannot be opened";
    if (in && (text << in.rdbuf(), Parse(text.str(), error))) return true;
    platform::log::Printf(platform::log::Category::Script, platform::log::Level::Error, "key script %s: %s",
                          fileName, error.c_str());
    // Nothing to run: the client quits at its first pump rather than wait for keys never typed.
    m_steps = {Step{}};
    return false;
}

bool CKeyScript::IsReached(const Step& step) const {
    const CMode* mode = g_modeHost.m_curMode;
    switch (step.kind) {
        case Kind::WaitWindow: return g_windowMgr.GetWindow(step.number) != nullptr;
        case Kind::WaitMode:
            return mode && g_modeHost.m_isModeRunning && g_modeHost.m_curModeNumber == step.number;
        case Kind::WaitState: return mode && mode->m_curState == step.number;
        case Kind::WaitBox: return (g_windowMgr.m_modalWnd != nullptr) == (step.number != 0);
        case Kind::WaitTime: return platform::NowMs() - m_waitStart >= static_cast<uint32_t>(step.number);
        case Kind::WaitFrames: return m_framesWaited >= step.number;
        default: return true;
    }
}

void CKeyScript::Fail(const std::string& why) {
    const CMode* mode = g_modeHost.m_curMode;
    platform::log::Printf(platform::log::Category::Script, platform::log::Level::Error,
                          "key script line %d: %s (mode %d, state %d)", m_steps[m_next].line, why.c_str(),
                          g_modeHost.m_curModeNumber, mode ? mode->m_curState : -1);
    m_steps.resize(m_next);
    platform::InjectClose();
}

void CKeyScript::Advance() {
    if (IsDone()) return;
    const Step& step = m_steps[m_next];
    if (!m_waiting) {
        m_waiting = true;
        m_waitStart = platform::NowMs();
        m_framesWaited = 0;
    } else {
        ++m_framesWaited;
    }
    if (!IsReached(step)) {
        if (step.kind != Kind::WaitFrames && step.kind != Kind::WaitTime &&
            platform::NowMs() - m_waitStart >= step.limitMs)
            Fail("still waiting after " + std::to_string(step.limitMs) + " ms");
        return;
    }
    bool done = true;
    if (step.kind == Kind::Key) done = platform::InjectKey(step.text);
    if (step.kind == Kind::Text) done = platform::InjectText(step.text);
    if (step.kind == Kind::Close) done = platform::InjectClose();
    if (!done) return Fail("cannot type " + step.text);
    m_waiting = false;
    ++m_next;
}
