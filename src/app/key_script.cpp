// Steps of a key script, run one at a time as the message queue is pumped.
#include "app/key_script.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include "app/key_script_world.h"
#include "app/mode.h"
#include "app/mode_host.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/window_inject.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

CStaticObject<CKeyScript> g_keyScriptObject;
constinit CKeyScript& g_keyScript = g_keyScriptObject.Object();

namespace {

using Kind = CKeyScript::Step::Kind;

KeyScriptWorldHooks g_keyScriptWorldHooks;

bool IsClick(Kind kind) { return kind == Kind::ClickCell || kind == Kind::ClickActor; }

bool IsGesture(Kind kind) { return kind == Kind::ClickWindow || kind == Kind::Drag; }

// The shown descendant of the window with that id, or null.
UIWindow* FindShownControl(UIWindow* window, int id) {
    for (UIWindow* child : window->m_children) {
        if (!child->m_show) continue;
        if (child->m_id == id) return child;
        if (UIWindow* found = FindShownControl(child, id)) return found;
    }
    return nullptr;
}

}  // namespace

void SetKeyScriptWorldHooks(const KeyScriptWorldHooks& hooks) { g_keyScriptWorldHooks = hooks; }
const KeyScriptWorldHooks& GetKeyScriptWorldHooks() { return g_keyScriptWorldHooks; }

bool CKeyScript::Parse(const std::string& script, std::string& error) {
    m_steps.clear();
    m_next = 0;
    m_waiting = false;
    m_clickPhase = 0;
    m_gesturePhase = 0;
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

bool CKeyScript::IsReached(const Step& step) {
    const CMode* mode = g_modeHost.m_curMode;
    const KeyScriptWorldHooks& world = g_keyScriptWorldHooks;
    int32_t x = 0, y = 0;
    switch (step.kind) {
        case Kind::WaitWindow: return g_windowMgr.GetWindow(step.number) != nullptr;
        case Kind::WaitMode:
            return mode && g_modeHost.m_isModeRunning && g_modeHost.m_curModeNumber == step.number;
        case Kind::WaitState: return mode && mode->m_curState == step.number;
        case Kind::WaitBox: return (g_windowMgr.m_modalWnd != nullptr) == (step.number != 0);
        case Kind::WaitTime: return platform::NowMs() - m_waitStart >= static_cast<uint32_t>(step.number);
        case Kind::WaitFrames: return m_framesWaited >= step.number;
        case Kind::WaitActor: return world.holdsActor && world.holdsActor(step.actorId);
        case Kind::WaitEffect: return world.carriesEffect && world.carriesEffect(step.actorId, step.number);
        case Kind::WaitStill: return world.sceneStill && world.sceneStill();
        case Kind::WaitCell:
            return world.playerCell && world.playerCell(x, y) && x == step.cellX && y == step.cellY;
        case Kind::MoveCell:
        case Kind::ClickCell:
            return world.cellOnScreen && world.cellOnScreen(step.cellX, step.cellY, m_aimX, m_aimY);
        case Kind::MoveActor:
        case Kind::ClickActor:
            return world.actorOnScreen && world.actorOnScreen(step.actorId, m_aimX, m_aimY);
        case Kind::MoveWindow:
        case Kind::ClickWindow:
        case Kind::Drag: return WindowPointOnScreen(step.from, m_aimX, m_aimY);
        default: return true;
    }
}

bool CKeyScript::WindowPointOnScreen(const Step::WindowPoint& point, int& x, int& y) const {
    UIWindow* window = g_windowMgr.GetWindow(point.window);
    if (!window || !window->m_show) return false;
    UIWindow* target = point.control < 0 ? window : FindShownControl(window, point.control);
    if (!target) return false;
    int sx = point.control < 0 ? point.x : target->m_w / 2,
        sy = point.control < 0 ? point.y : target->m_h / 2;
    target->ClientToScreen(&sx, &sy);
    // A control put out of sight is not there to be clicked.
    if (sx < 0 || sy < 0 || sx >= g_windowMgr.GetScreenWidth() || sy >= g_windowMgr.GetScreenHeight())
        return false;
    x = sx;
    y = sy;
    return true;
}

void CKeyScript::Fail(const std::string& why) {
    const CMode* mode = g_modeHost.m_curMode;
    platform::log::Printf(platform::log::Category::Script, platform::log::Level::Error,
                          "key script line %d: %s (mode %d, state %d)", m_steps[m_next].line, why.c_str(),
                          g_modeHost.m_curModeNumber, mode ? mode->m_curState : -1);
    m_steps.resize(m_next);
    platform::InjectClose();
}

bool CKeyScript::Perform(const Step& step) {
    switch (step.kind) {
        case Kind::Key: return platform::InjectKey(step.text);
        case Kind::Hold: return platform::InjectKeyDown(step.text);
        case Kind::Release: return platform::InjectKeyUp(step.text);
        case Kind::Text: return platform::InjectText(step.text);
        case Kind::Close: return platform::InjectClose();
        case Kind::Wheel: return platform::InjectWheel(step.number);
        case Kind::MoveCell:
        case Kind::MoveActor:
        case Kind::ClickCell:
        case Kind::ClickActor:
        case Kind::MoveWindow:
        case Kind::ClickWindow:
        case Kind::Drag: return platform::InjectPointerMove(m_aimX, m_aimY);
        default: return true;
    }
}

// A click's press and release come together, a frame after the pointer arrived: the mouse keeps each
// button change for a read of its own, so the game sees the button go down and come up on its next two
// reads. Held across a frame instead, a click on a slow frame would last long enough to count as a
// held button (a walk repeated toward the pointer). The press aims again: a camera still following
// the player has moved since the pointer arrived.
void CKeyScript::ContinueClick(const Step& step) {
    const auto button =
        step.secondary ? platform::PointerButton::Secondary : platform::PointerButton::Primary;
    if (IsReached(step) && !platform::InjectPointerMove(m_aimX, m_aimY)) return Fail("cannot click");
    if (!platform::InjectPointerButton(button, true) || !platform::InjectPointerButton(button, false))
        return Fail("cannot click");
    m_clickPhase = 0;
    m_waiting = false;
    ++m_next;
}

// Each part of a window step waits until the game has read the pointer input before it: a press read
// before the pointer arrived would land elsewhere, and a drag's release read before its move would drop
// where it was picked up. The step ends once its last part has been read too.
void CKeyScript::ContinueGesture(const Step& step) {
    if (platform::InjectedPointerPending()) {
        if (platform::NowMs() - m_waitStart >= step.limitMs) Fail("the pointer input is never read");
        return;
    }
    const auto button =
        step.secondary ? platform::PointerButton::Secondary : platform::PointerButton::Primary;
    const auto click = [button] {
        return platform::InjectPointerButton(button, true) && platform::InjectPointerButton(button, false);
    };
    bool injected = true;
    const int phase = m_gesturePhase++;
    if (step.kind == Kind::ClickWindow && phase == 1) {
        injected = click() && (!step.doubled || click());
    } else if (step.kind == Kind::Drag && phase == 1) {
        injected = platform::InjectPointerButton(button, true);
    } else if (step.kind == Kind::Drag && phase == 2) {
        if (!WindowPointOnScreen(step.to, m_aimX, m_aimY)) {
            --m_gesturePhase;  // the drop's window may open only once the drag has begun
            if (platform::NowMs() - m_waitStart >= step.limitMs) Fail("the drop point is not on screen");
            return;
        }
        injected = platform::InjectPointerMove(m_aimX, m_aimY);
    } else if (step.kind == Kind::Drag && phase == 3) {
        injected = platform::InjectPointerButton(button, false);
    } else {
        m_gesturePhase = 0;
        m_waiting = false;
        ++m_next;
        return;
    }
    if (!injected) Fail("cannot move or press the pointer");
}

void CKeyScript::Advance() {
    if (IsDone()) return;
    const Step& step = m_steps[m_next];
    if (m_clickPhase > 0) return ContinueClick(step);
    if (m_gesturePhase > 0) return ContinueGesture(step);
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
    if (!Perform(step))
        return Fail(step.text.empty() ? "cannot inject the input" : "cannot type " + step.text);
    if (IsClick(step.kind)) {
        m_clickPhase = 1;
        return;
    }
    if (IsGesture(step.kind)) {
        m_gesturePhase = 1;
        return;
    }
    m_waiting = false;
    ++m_next;
}
