// Hot keys: the script's behaviour for the pending key, what each behaviour does, the chat macros,
// showing the four optional windows and hiding the whole interface.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "context/chat_macros.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/lua_data_files.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "context/shortcut_slots.h"
#include "context/slash_commands.h"
#include "context/window_ids.h"
#include "core/lua_host.h"
#include "core/mode_msgs.h"
#include "data/guild_info.h"
#include "ui/replay_window_msgs.h"
#include "ui/ui_map_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/ui_world_port.h"
#include "ui/window.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/new_chat_msgs.h"
#include "ui/windows/community/new_chat_wnd.h"
#include "ui/windows/community/shortcut_msgs.h"
#include "ui/windows/status/basic_info_wnd.h"

namespace {

// The two values differ only in their top byte, 0xFF against 0xAA. Behaviour 113 compares the
// stored colour with the first one to learn which step of its cycle comes next.
constexpr uint32_t kMiniMapOpaque = 0xFFFFFFFF, kMiniMapTranslucent = 0xAAFFFFFF;
constexpr int kHideAllCommand = 181;

// A guild id of 0 means the player has no guild.
bool PlayerHasGuild() { return g_guildInfoObject.Object().m_guildId != 0; }

// clang-format off
struct HotKeyCommand { int behaviour, command; };
// Behaviours answered by sending a command number to the basic info window, so 103 sends it
// command 320. The tables are searched before the switch in ProcessWindowHotKey, so a behaviour
// listed here never reaches a case there.
constexpr HotKeyCommand kBasicInfoCommands[] = {
    {100, 161}, {101, 154}, {102, 155}, {103, 320}, {106, 173}, {107, 206}, {109, 153}};
struct HotKeyToggle { int behaviour, id; };
// Behaviours that open or close a window by its id, so 111 toggles window 87. The basic info
// window must exist, although it takes no part in the toggle.
constexpr HotKeyToggle kBasicInfoToggles[] = {
    {108, 140}, {111, 87}, {114, 86}, {115, 112}, {123, 88}, {128, 68}, {137, 184}};
// clang-format on

int32_t* HotLayoutField(UIRectInfo& info, const char* record, const char* field) {
    // The result points into the layout itself, so writing through it changes what is saved. It is
    // null when the record or the field is missing, and callers have to check for that.
    WndInfo* entry = info.Find(record);
    return entry ? entry->Field(field) : nullptr;
}

}  // namespace

// Gives the behaviour number for m_pendingKey and m_pendingModifier, or -1 for none. The script is
// asked first; the Shift fallback runs only when the script fails or has no answer, so a script
// binding wins over a skill slot.
int UIWindowMgr::GetHotKeyBehavior() {
    int behaviour = -1;
    if (!CallLuaFunction(g_clientContext.LuaDataFiles().m_luaHost.get(), "GetBehaviorOfHotKey", "dd>d",
                         m_pendingKey, m_pendingModifier, &behaviour))
        behaviour = -1;
    if (behaviour != -1) return behaviour;
    // Shift with a shortcut row's key uses the skill in that slot.
    if (m_pendingModifier != int32_t(platform::VK_SHIFT) || m_isChatInputActive || IsEditFocusedOutsideChat())
        return -1;
    // The loop index is used for both the hot key list and m_shortcutSlots, so the smaller of the
    // two sizes bounds it.
    const int listSize =
        std::min(g_clientContext.ChatMacros().GetOriginalHotKeyListSize(0), CShortcutSlots::kShortcutSlots);
    // A slot whose kind is 0 is empty and is passed over, so a later slot with the same key can
    // still match. The slot index is itself a behaviour number, which ProcessHotKey reads as a
    // shortcut slot when it is 0 to 35.
    for (int i = 0; i < listSize; ++i)
        if (g_clientContext.ChatMacros().GetHotKey(0, i).first == m_pendingKey &&
            g_clientContext.ShortcutSlots().m_shortcutSlots[i].kind != 0)
            return i;
    return -1;
}

// Runs the behaviour of the pending key and tells whether the key was consumed. Only result 4 of
// TranslateImeKey means that a key is pending; for the others the pending fields are not looked
// at.
bool UIWindowMgr::ProcessHotKey(int translateResult) {
    if (translateResult != 4) return false;
    const int b = GetHotKeyBehavior();
    if (b == -1) return false;
    // This stands before every branch, so a behaviour refused during playback has no effect at all
    // and the key counts as not consumed.
    if (g_uiReplay.IsReplayPlayback() && !IsHotKeyAllowedInReplay(b)) return false;
    // Behaviours 0 to 35 are four rows of nine slots, sent as column and then row: 20 gives column
    // 2 (20 % 9) and row 2 (20 / 9). The key is consumed even when there is no shortcut bar.
    if (b >= 0 && b <= 35) {
        if (UIWindow* bar = GetWindow(window_ids::kShortCutWnd))
            bar->SendMsg(nullptr, MsgNo(ShortcutMsg::kUse), b % 9, b / 9, 0, 0);
        return true;
    }
    if (b >= 200 && b <= 209) {
        RunChatMacro(b - 200);
        return true;
    }
    if (b >= 210 && b <= 219) {
        OnServiceHotKey(b);
        return true;
    }
    // Each of the three returns false only for a behaviour it does not know, so the first one that
    // knows it ends the search, even if it could do nothing.
    return ProcessWindowHotKey(b) || ProcessModeHotKey(b) || ProcessReplayHotKey(b);
}

// The behaviours that open, close or command windows of the basic info window's family.
bool UIWindowMgr::ProcessWindowHotKey(int b) {
    UIWindow* basic = GetWindow(window_ids::kBasicInfoWnd);
    for (const HotKeyCommand& entry : kBasicInfoCommands) {
        if (entry.behaviour != b) continue;
        // Without the basic info window the command is dropped, but the key still counts as
        // consumed.
        if (basic) basic->SendMsg(nullptr, kMsgCommand, entry.command, 0, 0, 0);
        return true;
    }
    for (const HotKeyToggle& entry : kBasicInfoToggles) {
        if (entry.behaviour != b) continue;
        if (basic) ToggleWindow(entry.id);
        return true;
    }
    switch (b) {
        case 104:
        case 105: {
            if (!basic) return true;
            int32_t* radio = HotLayoutField(m_rectInfo, "MESSENGERGROUPWNDINFO", "RADIO");
            // 104 stands for tab 0 and 105 for tab 1. If tab 0 is stored, 105 counts as a change:
            // the tab is stored first and the window is then made anew. Pressing 105 again finds
            // the same tab and closes the window. Without a stored field each press counts as a
            // change.
            const int32_t tab = b - 104;
            const bool changed = !radio || *radio != tab;
            if (radio) *radio = tab;
            if (GetWindow(window_ids::kMessengerGroupWnd) && !changed) {
                DeleteWindow(window_ids::kFriendsWnd);
            } else {
                DeleteWindow(window_ids::kFriendsWnd);
                MakeWindow(window_ids::kFriendsWnd);
            }
            return true;
        }
        case 110:
            if (basic) ToggleWindow(PlayerHasGuild() ? window_ids::kGuildWnd : window_ids::kGuildHelperWnd);
            return true;
        case 116: ToggleAllWindows(); return true;
        case 117:
            if (UIWindow* bar = GetWindow(window_ids::kShortCutWnd)) {
                // Sends the stored SHOW value along with the resize, or 0 when the layout has no
                // such field.
                const int32_t* shown = HotLayoutField(m_rectInfo, "SHORTCUTWNDINFO", "SHOW");
                bar->SendMsg(nullptr, MsgNo(ShortcutMsg::kResize), 3, shown ? *shown : 0, 0, 0);
            }
            return true;
        case 118:
            // ShowWindow writes the new flag back to m_chatWndShow, so the next press turns it the
            // other way.
            if (basic) ShowWindow(window_ids::kChatWnd, !m_rectInfo.m_chatWndShow);
            return true;
        case 119:
            if (UIWindow* chat = GetWindow(window_ids::kChatWnd)) {
                if (chat->m_show) {
                    chat->SendMsg(nullptr, MsgNo(NewChatMsg::kStep), 0, 0, 0, 0);
                    // Read after kStep has been sent, so a change the chat window makes to the
                    // flag while stepping counts here. While chat input is active the window stays
                    // shown.
                    if (!m_isChatInputActive) chat->SetShow(0);
                } else {
                    chat->SetShow(1);
                }
            }
            return true;
        case 122:
            if (UIWindow* memorial = GetWindow(window_ids::kMemorialDunWnd))
                memorial->SetShow(!memorial->m_show);
            else
                MakeWindow(window_ids::kMemorialDunWnd);
            return true;
        case 124:
        case 125: {
            // An id of -1 means there is no such companion; the key is then consumed without
            // opening anything.
            const bool has = b == 124 ? g_clientContext.Companions().m_homunId != -1
                                      : g_clientContext.Companions().m_mercId != -1;
            if (basic && has) ToggleWindow(b == 124 ? window_ids::kHomunInfoWnd : window_ids::kMerInfoWnd);
            return true;
        }
        case 129:
            if (basic && g_clientContext.PartyFriends().GetPartyMemberCount() > 0)
                ToggleWindow(window_ids::kPartySettingWnd);
            return true;
        case 131:
            // With the focus in an edit outside the chat nothing happens, so typing there is not
            // interrupted.
            if (basic && m_bCanSetChatMode && GetWindow(window_ids::kChatWnd) &&
                (IsChatEditFocused() || !m_focusEdit)) {
                if (auto* chat = dynamic_cast<UINewChatWnd*>(GetWindow(window_ids::kChatWnd)))
                    chat->ToggleChatInput();
                // The focus is looked up again here because ToggleChatInput may have changed it;
                // Enter goes to whichever edit has it now.
                if (m_focusEdit) m_focusEdit->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
            }
            return true;
        case 132:
            if (auto* info = dynamic_cast<UIBasicInfoWnd*>(basic)) {
                info->m_buttonsShown = !info->m_buttonsShown;
                info->SendMsg(nullptr, kMsgRefresh, 0, 0, 0, 0);
            }
            return true;
        case 133:
        case 134: MakeWindow(b == 133 ? 168 : 169); return true;
        case 138:
            if (UIWindow* buttons = GetWindow(window_ids::kButtonsOfBasicWnd))
                buttons->SendMsg(nullptr, kMsgCommand, 357, 0, 0, 0);
            return true;
        case 142:
            // An open navigation window gets its own close button's command instead of being
            // deleted from here, so it closes the way a click on that button would.
            if (UIWindow* navigation = GetWindow(window_ids::kNavigationWnd))
                navigation->SendMsg(nullptr, kMsgCommand, kIdCloseButton, 0, 0, 0);
            else
                MakeWindow(window_ids::kNavigationWnd);
            return true;
        default: return false;
    }
}

// The behaviours that ask the mode, the world or the client context.
bool UIWindowMgr::ProcessModeHotKey(int b) {
    switch (b) {
        case 112: g_uiMode.SendModeMsg(mode_msgs::kTalkType, 22, 0, 0, 0); return true;
        // Steps through three states: opaque, translucent, closed. An opaque map turns
        // translucent; the next press deletes the window and leaves the colour translucent; the
        // press after that finds nothing to delete, so it makes the window and sets it opaque
        // again.
        case 113: {
            if (GetWindow(window_ids::kWorldMapWnd) || !g_uiMap.IsMiniMapShown()) return true;
            // A reference into the saved layout, so the chosen state is kept with it.
            uint32_t& colour = m_rectInfo.m_miniMapColor;
            if (colour == kMiniMapOpaque) {
                colour = kMiniMapTranslucent;
            } else if (!DeleteWindow(window_ids::kMinimapZoomWnd)) {
                MakeWindow(window_ids::kMinimapZoomWnd);
                colour = kMiniMapOpaque;
            }
            return true;
        }
        case 120: g_uiMode.SendModeMsg(mode_msgs::kTogglePlayerGauge, 0, 0, 0, 0); return true;
        case 121: g_uiMode.SendModeMsg(mode_msgs::kScreenShot, 0, 0, 0, 0); return true;
        case 126:
            if (g_clientContext.Companions().m_homunId != -1) {
                g_clientContext.PlayerStatus().ClearHomunInfo();
                g_uiWorld.WorldAction(kWorldStopHomunculus);
            }
            return true;
        case 127:
            if (g_clientContext.Companions().m_mercId != -1) {
                g_clientContext.PlayerStatus().ClearMercenaryInfo();
                g_uiWorld.WorldAction(kWorldStopMercenary);
            }
            return true;
        // Flips the switch between 0 and 1; this relies on it holding no other value.
        case 135: m_keyContext.hideAllSwitch = 1 - m_keyContext.hideAllSwitch; return true;
        default: return false;
    }
}

// Handles 139 to 141 for the replay control window. Outside playback, or without that window,
// these keys are consumed and do nothing.
bool UIWindowMgr::ProcessReplayHotKey(int b) {
    if (b < 139 || b > 141) return false;
    UIWindow* control = GetWindow(window_ids::kReplayControlWnd);
    if (!g_uiReplay.IsReplayPlayback() || !control) return true;
    // 139 picks 359 while the replay is held and 360 while it runs. The choice is made before the
    // command is sent, since the command may change the held state.
    const int command = b == 139 ? (g_uiReplay.IsReplayHeld() ? 359 : 360) : b == 140 ? 363 : 364;
    control->SendMsg(nullptr, kMsgCommand, command, 0, 0, 0);
    if (b == 139) control->SendMsg(nullptr, MsgNo(ReplayControlMsg::kSwapPlayPause), 0, 0, 0, 0);
    return true;
}

// Sends macro n as if it had been typed: a slash command goes to the mode with its parsed
// arguments, other text goes out as chat. An n outside the stored macros is ignored.
void UIWindowMgr::RunChatMacro(int n) {
    if (n < 0 || n >= int(g_clientContext.ChatMacros().m_chatMacros.size())) return;
    const std::string text = g_clientContext.ChatMacros().m_chatMacros[size_t(n)];
    if (!text.empty() && text[0] == '/') {
        if (!g_clientContext.ChatMacros().ReqEmotionByMsgStr(text.c_str())) {
            int talkType = 0;
            TalkArgs args;
            const int offset =
                g_clientContext.SlashCommands().ParseSlashCommand(text.c_str(), talkType, args.text);
            // Type 3 is not run as a command; the whole text, slash included, goes on as a chat
            // line below.
            if (talkType != 3) {
                // The offset is clamped to the text because substr throws when it starts past the
                // end. An offset of 3 in a text of 10 characters keeps the last 7, and a negative
                // one keeps the whole text.
                m_chatText = text.substr(std::min(text.size(), size_t(std::max(offset, 0))));
                // The message carries the address of a local, so args is valid only until this
                // call returns. m_chatText has to be set before it.
                g_uiMode.SendModeMsg(mode_msgs::kTalkType, talkType, reinterpret_cast<intptr_t>(&args), 0, 0);
                return;
            }
        }
    }
    m_chatText = text;
    const UIKeyContext& context = m_keyContext;
    // Target 2 needs a guild and target 1 needs a party; when the group is missing the line goes
    // to public chat.
    const int msg = context.chatTarget == 2 && PlayerHasGuild() ? mode_msgs::kGuildChat
                    : context.chatTarget == 1 && g_clientContext.PartyFriends().GetPartyMemberCount() > 0
                        ? mode_msgs::kPartyChat
                        : mode_msgs::kPublicChat;
    g_uiMode.SendModeMsg(msg, 0, 0, 0, 0);
}

// Shows or hides one of the four optional windows, making it where needed. False means an unknown
// id or an item count window that could not be made; a request that playback suppresses still
// gives true.
bool UIWindowMgr::ShowWindow(int id, int flag) {
    UIWindow* window = nullptr;
    switch (id) {
        case window_ids::kChatWnd:
            // A playback shows the chat only when the recording kept it.
            if (g_uiReplay.IsReplayPlayback() && !g_uiReplay.IsReplayChatShown()) return true;
            m_rectInfo.m_chatWndShow = flag;
            window = GetWindow(window_ids::kChatWnd) ? GetWindow(window_ids::kChatWnd)
                                                     : MakeWindow(window_ids::kChatWnd);
            if (window) window->SetShow(flag);
            break;
        case window_ids::kItemDropCntWnd:
            // True when the window is there: each caller goes on to tell it what the amount is for.
            if (!(window = MakeWindow(window_ids::kItemDropCntWnd))) return false;
            // This window returns from inside its case, so hiding it does not reach the StoreInfo
            // call at the end.
            if (window->m_show != flag) window->SetShow(flag);
            if (flag == 1) BringToFront(window);
            return true;
        case window_ids::kShortCutWnd:
            if (g_uiReplay.IsReplayPlayback() && !g_uiReplay.IsReplayShortcutShown()) return true;
            // The flag is stored before the window is made, so the layout already holds the new
            // value while MakeWindow runs.
            if (int32_t* shown = HotLayoutField(m_rectInfo, "SHORTCUTWNDINFO", "SHOW")) *shown = flag;
            window = MakeWindow(window_ids::kShortCutWnd);
            if (window) window->SetShow(flag);
            // The quick slot window follows the shortcut bar. It is raised here and the bar after
            // the switch, so the bar is the last one brought to the front.
            if (UIWindow* quick = MakeWindow(window_ids::kQuickSlotWnd)) {
                quick->SetShow(flag);
                flag == 1 ? BringToFront(quick) : quick->StoreInfo();
            }
            break;
        case window_ids::kSkillDescribeWnd:
            m_skillDescribeWndShow = flag;
            window = GetWindow(window_ids::kSkillDescribeWnd);
            // Hiding never makes this window; it is made only when it is to be shown.
            if (!window && flag == 1) window = MakeWindow(window_ids::kSkillDescribeWnd);
            if (window) window->SetShow(flag);
            break;
        default: return false;
    }
    // Only a flag of exactly 1 raises the window; any other value stores its info.
    if (window) flag == 1 ? BringToFront(window) : window->StoreInfo();
    return true;
}

// Steps through m_hideAll. At 0 it records the ids of the shown windows and moves to 1. At 1 it
// first closes windows outside the record, and hides the interface and moves to 2 only when none
// was closed. At 2 it first clears away windows opened meanwhile, and otherwise shows the recorded
// ones and goes back to 1.
void UIWindowMgr::ToggleAllWindows() {
    UIWindow* basic = GetWindow(window_ids::kBasicInfoWnd);
    const auto announce = [basic] {
        if (basic) basic->SendMsg(nullptr, kMsgCommand, kHideAllCommand, 0, 0, 0);
    };
    // The basic info window and its button strip are left out of the hiding and of the clearing at
    // state 2.
    const auto isFixed = [](const UIWindow* w) {
        return w->m_id == window_ids::kBasicInfoWnd || w->m_id == window_ids::kButtonsOfBasicWnd;
    };
    // A copy, because ShowWindow in the last loop can make windows and change their order, which
    // would disturb a walk over m_drawList itself.
    const std::list<UIWindow*> windows = m_drawList;
    if (m_hideAll == 0) {
        // The basic window's closing hides the shortcut bars; they come back with the rest.
        std::vector<int> bars;
        for (int id : {window_ids::kShortCutWnd, window_ids::kQuickSlotWnd})
            if (const UIWindow* bar = GetWindow(id); bar && bar->m_show) bars.push_back(id);
        announce();
        // A record that already has entries is kept as it is.
        if (m_hideAllShown.empty()) {
            for (UIWindow* w : windows)
                if (w->m_show) m_hideAllShown[w->m_id] = 1;
            for (int id : bars) m_hideAllShown[id] = 1;
        }
        m_hideAll = 1;
        return;
    }
    bool handled = false;
    if (m_hideAll == 1) {
        // Untracked windows that are shown join the record first, so the next loop does not close
        // them.
        for (UIWindow* w : windows)
            if (w->m_show && IsUntrackedId(w->m_id)) m_hideAllShown[w->m_id] = 1;
        // Looking up an id that is not in the map enters it with 0, which means not recorded. The
        // |= still calls DeleteWindow for each such window after one has been closed.
        for (UIWindow* w : windows)
            if (w->m_show && m_hideAllShown[w->m_id] == 0) handled |= DeleteWindow(w->m_id);
        // When something was closed the state stays at 1, so hiding the rest takes another press.
        if (handled) return announce();
        for (UIWindow* w : windows)
            if (!isFixed(w)) w->SetShow(0);
        DeleteWindow(window_ids::kMinimapZoomWnd);
        g_uiWorld.WorldAction(kWorldHideInterface);
        m_hideAll = 2;
        return;
    }
    for (UIWindow* w : windows) {
        if (!w->m_show || isFixed(w)) continue;
        handled = true;
        // A recorded window is only hidden, because it has to come back later; one opened since
        // the hiding is closed for good.
        if (m_hideAllShown[w->m_id] == 1)
            w->SetShow(0);
        else
            DeleteWindow(w->m_id);
    }
    if (handled) return announce();
    for (UIWindow* w : windows) {
        if (m_hideAllShown[w->m_id] != 1) continue;
        // The shortcut bar's saved layout follows it.
        if (w->m_id == window_ids::kShortCutWnd)
            ShowWindow(window_ids::kShortCutWnd, 1);
        else
            w->SetShow(1);
    }
    MakeWindow(window_ids::kMinimapZoomWnd);
    g_uiWorld.WorldAction(kWorldShowInterface);
    // Back to 1 and not 0: the record stays, and the next press starts at the closing and hiding
    // step.
    m_hideAll = 1;
}
