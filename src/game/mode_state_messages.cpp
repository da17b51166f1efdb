// The mode messages that keep the game mode's own state: the lost connection, the ground cursor,
// the actor cells, the attack lock, the player's gauge, the member marks, the music switch, the NPC
// illustration, the whisper menu, the camera shake, the emblem requests and the way to the login mode.
#include <bit>

#include "actor/game_actor.h"
#include "app/mode_host.h"
#include "app/sound_system.h"
#include "app/startup_state.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "game/game_mode.h"
#include "game/mode_actor_names.h"
#include "game/mode_actors_in_view.h"
#include "game/mode_map_marks.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_msg_rows.h"
#include "game/mode_music.h"
#include "game/mode_name_balloons.h"
#include "game/mode_targeting.h"
#include "game/mode_walk_and_camera.h"
#include "game/player_actions.h"
#include "net/connection.h"
#include "ui/controls/gauge.h"
#include "ui/window_mgr.h"
#include "world/view.h"

namespace {

// Carries out the messages that mostly change a value the game mode keeps, and a few that act on
// the connection, the camera, the music or a window. Each operation unpacks its arguments from the
// ModeMsg, writes to one of the mode's state groups and answers 0, except the map name's, which
// answers an address. The rows at the end tie message numbers to these operations, and the table
// of mode messages picks them up from there. Marks, actor cells and emblem requests are only
// stored here, for other code to read.
constexpr int kStayAnswer = 228;
constexpr int kMenuWhisper = 11, kMenuWhisperRequest = 21;
constexpr uint32_t kGuildMarkColour = 0xFFFFA6D2;
constexpr int kGaugeW = 60, kGaugeH = 9;
constexpr int kLongShakeFloorMs = 650;

// A 32-bit argument that carries a float's bits.
float FloatBits(intptr_t value) { return std::bit_cast<float>(static_cast<uint32_t>(value)); }

}  // namespace

intptr_t MsgConnectionLost(CGameMode& mode, const ModeMsg&) {
    // Walking is blocked and the link closed before the box comes up, so both already hold while
    // the player is deciding.
    mode.Walk().m_walkBlocked = 1;
    mode.Walk().m_walkBlockTime = mode.m_clock();
    GetConnection()->Disconnect();
    // Only the answer 228 keeps the player in the map; every other answer goes on to the login by
    // way of the message table.
    if (g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kConnectionLostMsg), 0, 1, 0, 0, "메시지", 280, 120) !=
        kStayAnswer)
        mode.SendMsg(mode_msgs::kBackToLogin, 0, 0, 0, 0);
    return 0;
}

intptr_t MsgMoveMousePointer(CGameMode& mode, const ModeMsg& m) {
    // The coordinates arrive as whole numbers and are converted by value, unlike the shake
    // amplitudes, which carry a float's bits. The cast to 32 bits first keeps a negative number's
    // sign.
    MoveMousePointer(mode, static_cast<float>(static_cast<int32_t>(m.a1)),
                     static_cast<float>(static_cast<int32_t>(m.a2)), m.a3);
    return 0;
}

intptr_t MsgHideMousePointer(CGameMode& mode, const ModeMsg& m) {
    SetMousePointerTarget(mode, m.a1);
    return 0;
}

// Answers the address of the mode's own name and makes no copy, so the caller must cast it back to
// a string and must not free it.
intptr_t MsgMapName(CGameMode& mode, const ModeMsg&) { return reinterpret_cast<intptr_t>(mode.m_mapName); }

intptr_t MsgSetActorCell(CGameMode& mode, const ModeMsg& m) {
    mode.InView().m_actorCells.Set(static_cast<uint32_t>(m.a1), static_cast<uint32_t>(m.a2),
                                   static_cast<uint32_t>(m.a3));
    return 0;
}

intptr_t MsgRemoveActorCell(CGameMode& mode, const ModeMsg& m) {
    mode.InView().m_actorCells.Remove(static_cast<uint32_t>(m.a1));
    return 0;
}

intptr_t MsgAttackLock(CGameMode& mode, const ModeMsg& m) {
    mode.m_attackLock = static_cast<int32_t>(m.a1);
    // Releasing the lock also forgets the hovered and the targeted actor; setting it leaves both
    // as they are.
    if (m.a1 == 0) mode.Targeting().m_hoverActorId = mode.Targeting().m_targetActorId = 0;
    return 0;
}

intptr_t MsgTogglePlayerGauge(CGameMode& mode, const ModeMsg&) {
    // The stored pointer is the toggle's state: set means the gauge is open. It must be cleared
    // along with the removal, or the next toggle would take a removed window for an open one.
    if (mode.Balloons().m_playerGauge) {
        g_windowMgr.RemoveWindow(mode.Balloons().m_playerGauge);
        mode.Balloons().m_playerGauge = nullptr;
        return 0;
    }
    const CPlayerStatus& status = g_clientContext.PlayerStatus();
    auto* gauge = new UIPlayerGage;
    // Health fills the first pair and spell points the second, both as they stand at this moment.
    gauge->SetFirstPair(status.HpValue(), status.MaxHpValue());
    gauge->SetSecondPair(status.SpValue(), status.MaxSpValue());
    gauge->Create(kGaugeW, kGaugeH);
    const CGameActor* player = mode.GetPlayer();
    // Without a player actor the gauge is placed from the screen's origin at a scale of 1.
    const int x = player ? player->m_screenX : 0, y = player ? player->m_screenY : 0;
    const float scale = player ? player->m_scale : 1.0f;
    // 30 is half of kGaugeW and centres the gauge on the player. The drop below the player grows
    // with the screen: 12 pixels at a height of 480, 15 at 600, then times the actor's scale.
    gauge->Move(x - 30,
                y + static_cast<int>(static_cast<float>(g_windowMgr.GetScreenHeight() * 12 / 480) * scale));
    g_windowMgr.AddWindowFront(gauge);
    // Kept so that the next toggle can find the window and remove it.
    mode.Balloons().m_playerGauge = gauge;
    return 0;
}

intptr_t MsgSetPartyMark(CGameMode& mode, const ModeMsg& m) {
    const auto id = static_cast<uint32_t>(m.a1);
    // Sets a new mark or replaces the member's old one. The colour is looked up in the party list
    // now, so a later change there shows only after the next mark message.
    mode.Marks().m_partyMarks[id] = {static_cast<int32_t>(m.a2), static_cast<int32_t>(m.a3),
                                     g_clientContext.PartyFriends().GetPartyMember(id).colour};
    return 0;
}

intptr_t MsgRemovePartyMark(CGameMode& mode, const ModeMsg& m) {
    // Erasing an id that has no mark does nothing, so the message may come twice.
    mode.Marks().m_partyMarks.erase(static_cast<uint32_t>(m.a1));
    return 0;
}

intptr_t MsgClearPartyMarks(CGameMode& mode, const ModeMsg&) {
    mode.Marks().m_partyMarks.clear();
    return 0;
}

intptr_t MsgSetGuildMark(CGameMode& mode, const ModeMsg& m) {
    // Guild members share one fixed colour, so no member lookup is needed as it is for the party.
    mode.Marks().m_guildMarks[static_cast<uint32_t>(m.a1)] = {static_cast<int32_t>(m.a2),
                                                              static_cast<int32_t>(m.a3), kGuildMarkColour};
    return 0;
}

intptr_t MsgRemoveGuildMark(CGameMode& mode, const ModeMsg& m) {
    mode.Marks().m_guildMarks.erase(static_cast<uint32_t>(m.a1));
    return 0;
}

intptr_t MsgClearGuildMarks(CGameMode& mode, const ModeMsg&) {
    mode.Marks().m_guildMarks.clear();
    return 0;
}

intptr_t MsgBgmSwitch(CGameMode& mode, const ModeMsg&) {
    // The message carries no on or off; it follows the option flag, which must therefore be
    // changed before the message is sent. Switching on plays the track the mode has stored.
    if (g_clientContext.GameOptionFlags().m_isBgmOn)
        PlayBgm(mode.Music().m_bgmName, 0);
    else
        StopBgm();
    return 0;
}

intptr_t MsgShowIllustration(CGameMode& mode, const ModeMsg& m) {
    // The position and the name are stored first, so they are in place when the window is made
    // below.
    mode.Marks().m_illustPosition = static_cast<int32_t>(m.a2);
    mode.Marks().m_illustName = m.a1 ? reinterpret_cast<const char*>(m.a1) : "";
    // A name without the ending gets it: "guard" becomes "guard.bmp", while "guard.BMP" stays as
    // it is.
    if (mode.Marks().m_illustName.find(".bmp") == std::string::npos &&
        mode.Marks().m_illustName.find(".BMP") == std::string::npos)
        mode.Marks().m_illustName += ".bmp";
    g_windowMgr.MakeWindow(window_ids::kIllustWnd);
    return 0;
}

intptr_t MsgWhisperMenu(CGameMode& mode, const ModeMsg& m) {
    // The text is copied into the mode, so the sender's string need not outlive the message. The
    // two commands replace those of the menu before.
    mode.Menus().m_menuText = m.a1 ? reinterpret_cast<const char*>(m.a1) : "";
    mode.Menus().m_menuCommands = {kMenuWhisper, kMenuWhisperRequest};
    return 0;
}

intptr_t MsgShakeCamera(CGameMode& mode, const ModeMsg& m) {
    // 1 stays 1, and values from 650 up pass through as they are; anything else, such as 2 or 649,
    // becomes 0.
    const int32_t code = m.a1 == 1 ? 1 : m.a1 >= kLongShakeFloorMs ? static_cast<int32_t>(m.a1) : 0;
    // Without a view the shake is dropped and the message still answers 0.
    if (mode.m_view) mode.m_view->StartShake(1, code, 1.0f, 0.24f, 0.2f);
    return 0;
}

intptr_t MsgShakeAmplitude(CGameMode& mode, const ModeMsg& m) {
    // The arguments hold the bits of floats: 1.0 travels as 0x3F800000, and converting that by
    // value would give about 1065 million instead of 1.
    if (mode.m_view) mode.m_view->SetShakeAmplitude(FloatBits(m.a1), FloatBits(m.a2), FloatBits(m.a3));
    return 0;
}

intptr_t MsgRememberEmblemRequest(CGameMode& mode, const ModeMsg& m) {
    // Requests queue in the order they came; a guild asked for twice is entered twice.
    mode.Names().m_pendingEmblemGuilds.push_back(static_cast<uint32_t>(m.a1));
    return 0;
}

intptr_t MsgBackToLogin(CGameMode& mode, const ModeMsg&) {
    // After a lost connection this comes second to a Disconnect already made, so the one inside
    // ReturnToLoginMode must bear being repeated.
    mode.ReturnToLoginMode();
    return 0;
}

// The map server's connection belongs to the map: the login opens its own.
void CGameMode::ReturnToLoginMode() {
    GetConnection()->Disconnect();
    // Set before the switch, so the value is already there when the login mode takes over.
    g_startupState.firstLoginState = 3;
    g_modeHost.Switch(0, "login.rsw");
}

ModeMsgRows ModeStateMessagesModeMsgRows() {
    // Each row gives a first and a last message number, equal here because every row covers a
    // single message. The array is static because the returned span only points at it.
    static constexpr ModeMsgRow kRows[] = {
        {mode_msgs::kConnectionLost, mode_msgs::kConnectionLost, &MsgConnectionLost},
        {mode_msgs::kMoveMousePointer, mode_msgs::kMoveMousePointer, &MsgMoveMousePointer},
        {mode_msgs::kHideMousePointer, mode_msgs::kHideMousePointer, &MsgHideMousePointer},
        {mode_msgs::kMapName, mode_msgs::kMapName, &MsgMapName},
        {mode_msgs::kSetActorCell, mode_msgs::kSetActorCell, &MsgSetActorCell},
        {mode_msgs::kRemoveActorCell, mode_msgs::kRemoveActorCell, &MsgRemoveActorCell},
        {mode_msgs::kAttackLock, mode_msgs::kAttackLock, &MsgAttackLock},
        {mode_msgs::kTogglePlayerGauge, mode_msgs::kTogglePlayerGauge, &MsgTogglePlayerGauge},
        {mode_msgs::kSetPartyMark, mode_msgs::kSetPartyMark, &MsgSetPartyMark},
        {mode_msgs::kRemovePartyMark, mode_msgs::kRemovePartyMark, &MsgRemovePartyMark},
        {mode_msgs::kClearPartyMarks, mode_msgs::kClearPartyMarks, &MsgClearPartyMarks},
        {mode_msgs::kBgmSwitch, mode_msgs::kBgmSwitch, &MsgBgmSwitch},
        {mode_msgs::kShowIllustration, mode_msgs::kShowIllustration, &MsgShowIllustration},
        {mode_msgs::kWhisperMenu, mode_msgs::kWhisperMenu, &MsgWhisperMenu},
        {mode_msgs::kShakeCamera, mode_msgs::kShakeCamera, &MsgShakeCamera},
        {mode_msgs::kRememberEmblemRequest, mode_msgs::kRememberEmblemRequest, &MsgRememberEmblemRequest},
        {mode_msgs::kShakeAmplitude, mode_msgs::kShakeAmplitude, &MsgShakeAmplitude},
        {mode_msgs::kBackToLogin, mode_msgs::kBackToLogin, &MsgBackToLogin},
        {mode_msgs::kSetGuildMark, mode_msgs::kSetGuildMark, &MsgSetGuildMark},
        {mode_msgs::kRemoveGuildMark, mode_msgs::kRemoveGuildMark, &MsgRemoveGuildMark},
        {mode_msgs::kClearGuildMarks, mode_msgs::kClearGuildMarks, &MsgClearGuildMarks}};
    return kRows;
}
