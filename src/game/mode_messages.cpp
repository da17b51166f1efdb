// The mode message operation: one table of 282 rows, message n at index n - 1, each row naming the
// mode's operation and the guards it passes first; numbers without a row go to the base mode.
#include <array>
#include <cstring>
#include <initializer_list>

#include "actor/game_actor.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "data/player_skill_info.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/request_feedback.h"
#include "ui/window_mgr.h"

namespace {

using ModeMsgOp = intptr_t (CGameMode::*)(const ModeMsg&);

// The guards, tested in this order.
enum ModeMsgGuard : int {
    kNoGuard = 0,
    kTradeGuard = 1,     // the trade window is open
    kItemTimeGuard = 2,  // an item request within 2000 ms, or the player is down
    kOutfitGuard = 4,    // the player wears the alternative outfit
    kNameGuard = 8,      // a1 is a name of more than 23 characters
    kMannerGuard = 16,   // the server takes no manner reports
};

struct ModeMsgRow {
    ModeMsgOp op = nullptr;  // null: the base mode
    int guards = kNoGuard;
};

struct ModeMsgEntry {
    int first, last;
    ModeMsgOp op;
    int guards = kNoGuard;
};

constexpr int kTableSize = 282;
using game_ids::kTradeWnd;
constexpr int kTradeOpenMsg = 1699, kOutfitMsg = 1886, kLongNameMsg = 531;
constexpr uint32_t kItemRequestGapMs = 2000;
constexpr size_t kMaxNameLength = 23;
constexpr int kNoMannerServer = 3;

using G = CGameMode;
// The rows by number, ranges where neighbours share an operation.
constexpr ModeMsgEntry kEntries[] = {
    {1, 1, &G::MsgConnectionLost},
    {4, 4, &G::MsgMoveMousePointer},
    {5, 5, &G::MsgHideMousePointer},
    {6, 7, &G::ChatRequest},
    {9, 9, &G::MsgMapName},
    {10, 10, &G::NpcRequest},
    {11, 11, &G::ChatRequest},
    {12, 12, &G::MsgSetActorCell},
    {13, 13, &G::MsgRemoveActorCell},
    {14, 15, &G::ChatRequest},
    {16, 16, &G::ItemRequest, kItemTimeGuard},
    {17, 18, &G::ItemRequest},
    {19, 19, &G::ItemRequest, kTradeGuard | kItemTimeGuard},
    {20, 20, &G::MsgTakeOffItem, kTradeGuard | kItemTimeGuard},
    {21, 21, &G::ItemRequest},
    {22, 23, &G::NpcRequest},
    {24, 24, &G::MsgContextMenu},
    {25, 25, &G::NpcRequest},
    {26, 26, &G::MsgAttackLock},
    {27, 27, &G::ItemRequest, kTradeGuard | kItemTimeGuard},
    {29, 30, &G::NpcRequest},
    {31, 33, &G::ChatRequest},
    {34, 35, &G::ShopRequest},
    {36, 36, &G::ModeMsgNothing},
    {37, 38, &G::ShopRequest},
    {40, 40, &G::ShopRequest},
    {41, 41, &G::MsgTogglePlayerGauge},
    {42, 42, &G::MsgTalkType},
    {43, 48, &G::ChatRoomRequest},
    {49, 54, &G::TradeRequest},
    {55, 57, &G::ItemMoveRequest},
    {58, 59, &G::PartyRequest, kNameGuard},
    {60, 60, &G::PartyRequest},
    {61, 61, &G::CommunityRequest},
    {62, 62, &G::PartyRequest},
    {63, 63, &G::MsgSetPartyMark},
    {64, 64, &G::MsgRemovePartyMark},
    {65, 65, &G::MsgClearPartyMarks},
    {66, 66, &G::ChatRequest},
    {67, 67, &G::SkillRequest},
    {69, 70, &G::SkillRequest, kOutfitGuard},
    {71, 75, &G::SkillRequest},
    {76, 81, &G::ItemMoveRequest},
    {82, 84, &G::VendingRequest},
    {85, 85, &G::ModeMsgNothing},
    {86, 86, &G::SkillRequest},
    {87, 87, &G::ItemRequest, kItemTimeGuard},
    {88, 88, &G::CommunityRequest},
    {89, 89, &G::NpcRequest},
    {90, 90, &G::MsgBgmSwitch},
    {91, 92, &G::ChatRequest},
    {93, 94, &G::SkillRequest},
    {95, 95, &G::MsgPendingSkillKind},
    {96, 96, &G::CommunityRequest},
    {97, 97, &G::MsgPendingSkillLevel},
    {98, 98, &G::ModeMsgNothing},
    {99, 99, &G::NpcRequest},
    {100, 100, &G::MsgShowIllustration},
    {101, 101, &G::MsgWhisperMenu},
    {102, 104, &G::GuildRequest},
    {105, 105, &G::CommunityRequest},
    {106, 106, &G::GuildRequest},
    {107, 107, &G::CommunityRequest},
    {108, 108, &G::GuildRequest},
    {109, 109, &G::CommunityRequest},
    {110, 111, &G::GuildRequest},
    {112, 112, &G::GuildRequest, kNameGuard},
    {113, 113, &G::SkillRequest, kOutfitGuard},
    {114, 114, &G::CommunityRequest},
    {115, 115, &G::GuildRequest},
    {116, 116, &G::ChatRequest},
    {117, 117, &G::ChatRequest, kMannerGuard},
    {118, 119, &G::GuildRequest},
    {120, 120, &G::CommunityRequest},
    {121, 121, &G::ItemRequest},
    {122, 122, &G::MsgShakeCamera},
    {123, 124, &G::ItemRequest},
    {125, 125, &G::CommunityRequest},
    {126, 126, &G::MsgRememberEmblemRequest},
    {127, 128, &G::CommunityRequest},
    {129, 129, &G::ChatRequest},
    {130, 130, &G::ItemRequest},
    {131, 131, &G::SkillRequest},
    {132, 133, &G::ItemMoveRequest},
    {134, 134, &G::ItemRequest},
    {135, 135, &G::MsgShakeAmplitude},
    {136, 137, &G::SkillRequest},
    {138, 138, &G::MsgWalkRequest},
    {139, 139, &G::MsgTurnRequest},
    {140, 140, &G::ChatRequest},
    {141, 141, &G::MsgBackToLogin},
    {142, 144, &G::ChatRequest},
    {145, 145, &G::PartyRequest},
    {146, 147, &G::CommunityRequest},
    {148, 148, &G::SkillRequest},
    {149, 150, &G::CommunityRequest},
    {151, 152, &G::ChatRequest},
    {153, 154, &G::ItemRequest},
    {156, 159, &G::ChatRequest},
    {160, 161, &G::ModeMsgNothing},
    {162, 162, &G::ChatRequest},
    {164, 164, &G::SkillRequest},
    {165, 165, &G::NpcRequest},
    {166, 166, &G::ChatRequest},
    {167, 167, &G::ModeMsgNothing},
    {168, 169, &G::PartyRequest},
    {170, 170, &G::ChatRequest},
    {171, 171, &G::MsgSetGuildMark},
    {172, 172, &G::MsgRemoveGuildMark},
    {173, 173, &G::MsgClearGuildMarks},
    {174, 174, &G::PartyRequest},
    {175, 175, &G::ItemRequest},
    {176, 176, &G::PartyRequest},
    {177, 177, &G::CommunityRequest},
    {178, 179, &G::ChatRequest},
    {180, 180, &G::CommunityRequest},
    {181, 182, &G::ChatRequest},
    {183, 183, &G::ItemRequest},
    {184, 184, &G::ChatRequest},
    {185, 185, &G::CommunityRequest},
    {186, 186, &G::PartyRequest},
    {187, 187, &G::CommunityRequest},
    {188, 188, &G::ChatRequest},
    {190, 192, &G::CommunityRequest},
    {193, 193, &G::MailRequest},
    {194, 195, &G::CommunityRequest},
    {196, 196, &G::MailRequest},
    {197, 197, &G::CommunityRequest},
    {198, 198, &G::MailRequest},
    {199, 204, &G::CommunityRequest},
    {205, 205, &G::MailRequest},
    {206, 207, &G::CommunityRequest},
    {208, 208, &G::ItemRequest},
    {246, 246, &G::ShopRequest},
    {247, 247, &G::CommunityRequest},
    {250, 250, &G::ShopRequest},
    {251, 251, &G::CommunityRequest},
    {253, 253, &G::SkillRequest},
    {254, 254, &G::CommunityRequest},
    {255, 255, &G::ChatRequest},
    {257, 257, &G::SkillRequest},
    {260, 261, &G::CommunityRequest},
    {262, 262, &G::PartyRequest},
    {263, 264, &G::ShopRequest},
    {265, 265, &G::PartyRequest},
    {266, 266, &G::ShopRequest},
    {267, 269, &G::VendingRequest},
    {270, 277, &G::ReplayControl},
    {278, 278, &G::ItemRequest},
    {281, 281, &G::PartyRequest},
    {282, 282, &G::GuildRequest, kNameGuard},
};

constexpr std::array<ModeMsgRow, kTableSize> BuildTable() {
    std::array<ModeMsgRow, kTableSize> table{};
    for (const ModeMsgEntry& entry : kEntries)
        for (int n = entry.first; n <= entry.last; ++n) table[n - 1] = {entry.op, entry.guards};
    return table;
}

constexpr std::array<ModeMsgRow, kTableSize> kTable = BuildTable();

const ModeMsgRow* RowOf(int message) {
    const auto index = static_cast<unsigned>(message) - 1u;
    return index < kTableSize && kTable[index].op ? &kTable[index] : nullptr;
}

bool IsCompanionSkill(uint32_t skill) {
    return (skill >= 8000 && skill <= 8044) || (skill >= 8200 && skill <= 8241) ||
           (skill >= 8400 && skill <= 8442);
}

// The skill a message asks for and whether it waives the outfit test; false without a skill.
bool OutfitTestedSkill(const ModeMsg& m, uint32_t& skill, int& chatKind) {
    switch (m.msg) {
        case 69: skill = static_cast<uint32_t>(m.a1), chatKind = 10; return m.a4 == 0;
        case 70:
            if (!m.a1) return false;
            skill = reinterpret_cast<const SkillUseRecord*>(m.a1)->skillId, chatKind = 0;
            return true;
        case 113:
            if (!m.a1) return false;
            skill = static_cast<uint32_t>(reinterpret_cast<const PlayerSkillInfo*>(m.a1)->m_skillId),
            chatKind = 0;
            return m.a3 == 0;
        default: return false;
    }
}

}  // namespace

bool CGameMode::HasOwnModeMsg(int message) { return RowOf(message) != nullptr; }

intptr_t CGameMode::SendMsg(int message, intptr_t arg1, intptr_t arg2, intptr_t arg3, intptr_t arg4) {
    const ModeMsgRow* row = RowOf(message);
    if (!row) return CMode::SendMsg(message, arg1, arg2, arg3, 0);
    const ModeMsg m{message, arg1, arg2, arg3, arg4};
    return AdmitsModeMsg(m) ? (this->*row->op)(m) : 0;
}

bool CGameMode::AdmitsModeMsg(const ModeMsg& m) {
    const ModeMsgRow* row = RowOf(m.msg);
    const int guards = row ? row->guards : kNoGuard;
    if ((guards & kTradeGuard) && g_windowMgr.GetWindow(kTradeWnd)) {
        ChatLineInRed(kTradeOpenMsg, 0);
        return false;
    }
    if (guards & kItemTimeGuard) {
        // Taking off keeps a clock of its own.
        const uint32_t last = m.msg == 20 ? m_lastTakeOffTime : m_lastItemActionTime;
        if (m_clock() - last < kItemRequestGapMs || m_uiBusyB) return false;
    }
    uint32_t skill = 0;
    int chatKind = 0;
    if ((guards & kOutfitGuard) && OutfitTestedSkill(m, skill, chatKind) && !IsCompanionSkill(skill)) {
        const CGameActor* player = GetPlayer();
        if (player && player->m_altOutfit) {
            ChatLineInRed(kOutfitMsg, chatKind);
            return false;
        }
    }
    if ((guards & kNameGuard) && m.a1 && std::strlen(reinterpret_cast<const char*>(m.a1)) > kMaxNameLength) {
        ModalBoxOf(kLongNameMsg);
        return false;
    }
    return !((guards & kMannerGuard) && g_serviceSettings.serverType == kNoMannerServer);
}
