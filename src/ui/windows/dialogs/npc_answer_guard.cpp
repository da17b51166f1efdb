// The shared NPC answer guard, kept in the window states so it outlives both windows.
#include "ui/windows/dialogs/npc_answer_guard.h"

#include <cstdint>

#include "context/client_context.h"
#include "context/window_states.h"
#include "ui/ui_input_port.h"

namespace {

constexpr uint32_t kNpcAnswerGapMs = 300;

}  // namespace

bool TakeNpcAnswer() {
    CWindowStates& states = g_clientContext.WindowStates();
    const uint32_t now = g_uiInput.Now();
    // Unsigned, so the clock's wrap keeps the gap right.
    if (states.m_npcAnswered && now - states.m_npcAnswerTime < kNpcAnswerGapMs) return false;
    states.m_npcAnswered = true;
    states.m_npcAnswerTime = now;
    return true;
}
