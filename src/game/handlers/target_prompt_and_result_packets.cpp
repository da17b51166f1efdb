// The prompts to pick an actor for a special action, the shout's name, and the results of taming,
// collecting, item merging, a refused hand-over and an NPC talk cleared.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/msg_string_table.h"
#include "game/game_mode.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/request_sender.h"
#include "net/packet_fields.h"
#include "net/packet_length_table.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace {

constexpr int kPromptTargetingMode = 2;
constexpr int kTamingWnd = 91, kCollectionWnd = 196, kNpcTalkWnd = 16, kMergeWnd = 232;
constexpr int kWheelStopMsg = 80, kClearTalkMsg = 75, kMergeListMsg = 34, kMergedMsg = 60;
constexpr intptr_t kWheelWon = 7, kWheelLost = 3;
constexpr uint32_t kRefusalColour = 255, kMergedColour = 0x64FFFF;
constexpr int kHandOverRefusedMsg = 1950, kMergedMsgText = 2171, kMergeOneKindMsg = 2172,
              kMergeTooManyMsg = 2173;
constexpr uint16_t kMergeCloseRequest = 0x974;
constexpr size_t kShoutNameField = 24, kMergeListHeader = 4;

// The wheel of the taming or collection window stops on the won or the lost frame.
void StopWheel(UIWindow* window, uint8_t result) {
    if (window) window->SendMsg(nullptr, kWheelStopMsg, 1, result ? kWheelWon : kWheelLost, 0, 0);
}

}  // namespace

void CGameMode::SetTargetPrompt(uint32_t skillId, uint32_t attackRange) {
    m_targetSkillId = skillId;
    m_targetSkillExtra = attackRange;
    m_targetSkillLevel = 0;
    m_targetMode = kPromptTargetingMode;
}

// What each prompt asks to be done to the picked actor: its pending skill and range in cells.
void CGameMode::OnTargetPrompt19E(Packet) { SetTargetPrompt(10000, 5); }
void CGameMode::OnTargetPrompt1E4(Packet) { SetTargetPrompt(20000, 5); }
void CGameMode::OnTargetPrompt1F8(Packet) { SetTargetPrompt(20001, 5); }
void CGameMode::OnTargetPrompt8B4(Packet) { SetTargetPrompt(40000, 1); }

// A full-width name keeps its terminator for the shout that reads it.
static_assert(sizeof(CGameMode::m_shoutName) > kShoutNameField);

void CGameMode::OnShoutNameText(Packet p) {
    const std::string name = TextAt(p, 2, kShoutNameField);
    std::memset(m_shoutName, 0, sizeof m_shoutName);
    name.copy(m_shoutName, kShoutNameField);
}

void CGameMode::OnPetTamingResult(Packet p) { StopWheel(g_windowMgr.GetWindow(kTamingWnd), U8At(p, 2)); }

void CGameMode::OnCollectionResult(Packet p) { StopWheel(g_windowMgr.GetWindow(kCollectionWnd), U8At(p, 2)); }

void CGameMode::OnItemHandOverRefused(Packet) {
    handler_chat::Line(GetMsgStr(kHandOverRefusedMsg), kRefusalColour);
}

void CGameMode::OnNpcDialogClear(Packet) {
    if (UIWindow* talk = g_windowMgr.GetWindow(kNpcTalkWnd))
        talk->SendMsg(nullptr, kClearTalkMsg, 0, 0, 0, 0);
}

void CGameMode::OnMergeItemList(Packet p) {
    const size_t count = RecordCount(p, kMergeListHeader, 2);
    if (count == 0) {
        const int length = GetPacketLengthTable().GetLength(kMergeCloseRequest).second;
        PacketBuilder request(kMergeCloseRequest, static_cast<size_t>(std::max(length, 2)));
        SendRequest(request);
        return;
    }
    std::vector<uint16_t> indexes(count);
    for (size_t i = 0; i < count; ++i) indexes[i] = U16At(p, kMergeListHeader + 2 * i);
    if (UIWindow* merge = g_windowMgr.MakeWindow(kMergeWnd))
        merge->SendMsg(nullptr, kMergeListMsg, reinterpret_cast<intptr_t>(indexes.data()),
                       static_cast<intptr_t>(count), 0, 0);
}

void CGameMode::OnMergeItemResult(Packet p) {
    const uint8_t result = U8At(p, 6);
    if (result == 0) {
        handler_chat::Line(GetMsgStr(kMergedMsgText), kMergedColour);
        if (UIWindow* merge = g_windowMgr.GetWindow(kMergeWnd))
            merge->SendMsg(nullptr, kMergedMsg, U16At(p, 2), U16At(p, 4), 0, 0);
    } else if (result == 1 || result == 2) {
        handler_chat::Line(GetMsgStr(result == 1 ? kMergeOneKindMsg : kMergeTooManyMsg), kRefusalColour);
    }
    g_windowMgr.DeleteWindow(kMergeWnd);
}
