// The actor context menu opened by a secondary-button release over the player's companions or
// another player: which commands it offers and for whom.
#include "actor/game_actor.h"
#include "actor/input_keys.h"
#include "actor/pick_info.h"
#include "app/client_info.h"
#include "app/mouse_input.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/id_classes.h"
#include "context/job_rules.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "context/prohibition_log.h"
#include "context/skill_lists.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "data/guild_info.h"
#include "game/actor_names_and_balloons.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/mode_actor_names.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_walk_and_camera.h"
#include "game/pick_cursor.h"
#include "replay/replay_mgr.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/menu_msgs.h"

namespace {

// Builds the context menu on a release of the secondary button. ProcessActorsUnderMouse first
// tests the frame's input, then offers the rows of the player's own companion, and otherwise goes
// on to the rows for another player. Both paths open a new window, clear m_menuCommands, store the
// actor's id, add rows and finish the window, in that order. The command list and the window's
// text rows grow together through AddMenuRow, so new rows should go through it too.
constexpr int kCompanionPickKind = 4;

struct CompanionRow {
    int command, text;
};
constexpr CompanionRow kHomunRows[] = {{37, 1112}, {38, 1113}, {39, 1114}};
constexpr CompanionRow kMercenaryRows[] = {{40, 1112}, {41, 1114}};
constexpr CompanionRow kPetRows[] = {{33, 596}, {29, 592}, {30, 593}, {32, 595}, {31, 594}};

// The message text with its first "%s" replaced by the name; the text is never used as a format.
std::string MenuText(int message, const std::string& name) {
    std::string text = GetMsgStr(message);
    // Only the first "%s" is replaced, and a text without one comes back unchanged. Because the
    // name is pasted in and not formatted, a "%" inside it stays plain text.
    if (const size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, name);
    return text;
}

// The text's first "%d" replaced by the number, as MenuText does for the name.
std::string FillNumber(std::string text, int number) {
    if (const size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(number));
    return text;
}

// The null test of the pick comes before any use of it, so the caller may dereference the pick
// once this returns true. A release during replay playback, with the primary button or SHIFT held,
// or with the item store window open, gives no menu.
bool MenuOpensThisFrame(const PickInfo* pick, int r) {
    if (GetReplayMgr()->IsPlayingBack() || pick::IsPrimaryHeld() || g_isShiftHeld) return false;
    if (!pick || r != 0) return false;
    // With swapped buttons the left button is the secondary one, so its state is read instead.
    const int secondary = g_mouse.m_buttonsSwapped ? g_mouse.m_leftState : g_mouse.m_rightState;
    if (secondary != MOUSE_RELEASED) return false;
    return !g_windowMgr.GetWindow(window_ids::kItemStoreWnd);
}

// A wide first filter that says nothing about ownership: job 1002 passes by its range alone.
// CompanionRowsOf then decides by id whether the actor is the player's own.
bool IsCompanionPick(const PickInfo& pick) {
    return (pick.job >= 45 && pick.job <= 3999) || CIdClasses::IsHomunOrMercenaryJob(pick.job) ||
           pick.kind == kCompanionPickKind;
}

// The rows of the player's own homunculus, mercenary or pet; empty for any other actor.
std::span<const CompanionRow> CompanionRowsOf(uint32_t id) {
    const CIdClasses& ids = g_clientContext.IdClasses();
    const auto actorId = static_cast<int>(id);
    if (ids.IsMyHomunId(actorId)) return kHomunRows;
    if (ids.IsMyMercenaryId(actorId)) return kMercenaryRows;
    if (ids.IsMyPetId(actorId)) return kPetRows;
    return {};
}

// An open menu is deleted first, so the rows of an earlier actor can't remain in the new one.
UIWindow* OpenMenuWindow() {
    if (g_windowMgr.GetWindow(window_ids::kMenuWnd)) g_windowMgr.DeleteWindow(window_ids::kMenuWnd);
    return g_windowMgr.MakeWindow(window_ids::kMenuWnd);
}

// Must run after the last row is added, since it sends the finish message. The menu is placed one
// pixel right of and below the pointer: a release at (200, 150) puts it at (201, 151).
void ShowMenuWindow() {
    if (UIWindow* menu = g_windowMgr.GetWindow(window_ids::kMenuWnd)) {
        menu->SendMsg(nullptr, MsgNo(MenuMsg::kFinish), 0, 0, 0, 0);
        menu->Move(g_mouse.m_x + 1, g_mouse.m_y + 1);
    }
}

// The command is stored even if the window is missing. Commands and texts are added in the same
// order, so the third text row belongs to the third command.
void AddMenuRow(CGameMode& mode, int command, const std::string& text) {
    mode.Menus().m_menuCommands.push_back(command);
    if (UIWindow* menu = g_windowMgr.GetWindow(window_ids::kMenuWnd))
        menu->SendText(nullptr, MsgNo(MenuMsg::kAddText), text.c_str(), 0, 0, 0);
}

// Adds nothing to m_menuCommands, so a command's place in that list counts text rows only, not
// separators.
void AddMenuSeparator() {
    if (UIWindow* menu = g_windowMgr.GetWindow(window_ids::kMenuWnd))
        menu->SendMsg(nullptr, MsgNo(MenuMsg::kAddSeparator), 0, 0, 0, 0);
}

// The context menu's rows for another player, in order.
void AddPlayerMenuRows(CGameMode& mode, CGameActor& actor, const std::string& name) {
    CClientContext& context = g_clientContext;
    const CPlayerStatus& status = context.PlayerStatus();
    const bool admin = IsAdminAid(status.m_accountId);
    const bool serverType3 = g_serviceSettings.serverType == 3;
    // Membership is looked up by the shown name, not by the actor's id.
    const bool partyMember = context.PartyFriends().GetPartyMemberIdByName(name) != 0;
    const CGuildInfo& guild = g_guildInfoObject.Object();
    if (admin) AddMenuRow(mode, 28, MenuText(msg_texts::kMenuAdminText, name));
    // Either of the bits 2 and 4 in the own effect state drops both rows: state 4 gives 4 & 6 = 4
    // and hides them, while state 1 gives 0 and keeps them.
    if ((status.m_effectState & 6) == 0) {
        AddMenuRow(mode, 42, MenuText(msg_texts::kMenuShowEquipmentText, name));
        AddMenuRow(mode, 4, MenuText(msg_texts::kMenuPartyInviteText, name));
    }
    if (context.PartyFriends().m_isPartyLeader && !partyMember)
        AddMenuRow(mode, 5, MenuText(msg_texts::kMenuPartyExpelText, name));
    const int effectiveJob = context.JobRules().GetEffectiveJob();
    // All conditions must hold: own level 70 or more, own effective job outside 4023 to 4045, the
    // skill flag set, and a party member whose job is below 7 or exactly 23. At level 69 the row
    // is missing.
    if (status.m_baseLevel > 69 && (effectiveJob < 4023 || effectiveJob > 4045) &&
        context.SkillLists().m_hasSkill336 && partyMember && (actor.m_job < 7 || actor.m_job == 23))
        AddMenuRow(mode, 36, MenuText(msg_texts::kMenuMannerText, name));
    // Offered only for an actor with guild id 0, so members of any guild, the own one included,
    // don't get it.
    if (guild.m_guildId && guild.m_inviteRight && actor.GetGuildId() == 0)
        AddMenuRow(mode, 22, MenuText(msg_texts::kGuildInvitedMsg, name));
    // An actor without a guild also passes, since 0 differs from the own guild id. A guild master
    // with invite right therefore sees the invite row and both of these rows for such an actor.
    if (guild.m_guildId && guild.m_isMaster && actor.GetGuildId() != guild.m_guildId) {
        AddMenuSeparator();
        AddMenuRow(mode, 25, MenuText(msg_texts::kMenuGuildAllyText, name));
        AddMenuRow(mode, 26, MenuText(msg_texts::kMenuGuildHostileText, name));
    }
    AddMenuSeparator();
    AddMenuRow(mode, 20, MenuText(msg_texts::kWhisperText, name));
    if (!IsAdminAid(actor.m_gid) && !UIWindowMgr::IsNameListed(name) && !serverType3)
        AddMenuRow(mode, 10, MenuText(msg_texts::kWhisperActMsgAddFriend, name));
    AddMenuSeparator();
    // Exactly one of the two commands is added, depending on whether the name is already listed.
    if (context.PartyFriends().IsListedChatName(name))
        AddMenuRow(mode, 13, MenuText(msg_texts::kMenuTradeText, name));
    else
        AddMenuRow(mode, 12, MenuText(msg_texts::kMenuWhisperText, name));
    // All rows below are for administrators only; for others the menu ends here.
    if (!admin) return;
    AddMenuSeparator();
    AddMenuRow(mode, 44, MenuText(msg_texts::kMenuMailText, name));
    if (!serverType3) {
        AddMenuRow(mode, 23, MenuText(msg_texts::kMenuShortenChatBanText, name));
        AddMenuRow(mode, 24, MenuText(msg_texts::kMenuLengthenChatBanText, name));
        // The count is taken for the target's id and put in place of "%d" in the row's text.
        const int given = g_clientContext.ProhibitionLog().CountProhibitionLogEntries(actor.m_gid);
        AddMenuRow(mode, 35, FillNumber(GetMsgStr(msg_texts::kProhibitionCountText), given));
    }
    // Joins the administrator's own name, the target's id and the target's name, for example "Ann
    // : 150000 (GID) : Bob".
    AddMenuRow(
        mode, 34,
        mode.GetActorName(status.m_accountId) + " : " + std::to_string(actor.m_gid) + " (GID) : " + name);
}

}  // namespace

void ProcessActorsUnderMouse(CGameMode& mode, const PickInfo* pick, int r) {
    if (!MenuOpensThisFrame(pick, r)) return;
    // The pick alone isn't enough: the actor must still be found in the mode before a companion
    // menu is opened for it.
    if (IsCompanionPick(*pick) && mode.FindActor(pick->id)) {
        const std::span<const CompanionRow> rows = CompanionRowsOf(pick->id);
        // Without rows the pick is not the player's own companion, and control falls through to
        // the player path, where the IsPcJob test decides. The companion path returns before the
        // drag test below, so a release after a drag opens its menu as well.
        if (!rows.empty()) {
            OpenMenuWindow();
            mode.Menus().m_menuCommands.clear();
            mode.Menus().m_menuActorId = pick->id;
            for (const CompanionRow& row : rows) AddMenuRow(mode, row.command, GetMsgStr(row.text));
            ShowMenuWindow();
            return;
        }
    }
    CGameActor* player = mode.GetPlayer();
    // The player's own character gets no menu.
    if (player && pick->id == player->m_gid) return;
    const bool admin = IsAdminAid(g_clientContext.PlayerStatus().m_accountId);
    const bool playerCharacter = CIdClasses::IsPcJob(pick->job);
    if (!admin) {
        // A missing record and an empty first name both mean the name isn't known yet;
        // RequestActorName stores an empty record when it sends a request, so finding an entry
        // proves nothing. Administrators skip this test.
        const auto record = mode.Names().m_nameRecords.find(pick->id);
        if (!playerCharacter || record == mode.Names().m_nameRecords.end() || record->second[0].empty())
            return;
    }
    // A secondary drag turns the camera: only a release where the press began opens the menu.
    if (g_mouse.m_x != mode.Walk().m_dragStartX || g_mouse.m_y != mode.Walk().m_dragStartY ||
        !playerCharacter)
        return;
    CGameActor* actor = mode.FindActor(pick->id);
    if (!actor) return;
    const std::string name = ShownActorName(mode, *actor);
    OpenMenuWindow();
    mode.Menus().m_menuCommands.clear();
    mode.Menus().m_menuActorId = pick->id;
    AddPlayerMenuRows(mode, *actor, name);
    ShowMenuWindow();
}
