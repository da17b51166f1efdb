// The window manager's whisper windows by name, the chat window's recent whisper names, the
// numbered sub chat windows and Esc for the chat edits.
#include <algorithm>

#include "context/client_context.h"
#include "context/options.h"
#include "context/party_friends.h"
#include "context/play_wave.h"
#include "context/player_name.h"
#include "context/state_resets.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "res/resource_cache.h"
#include "ui/rect_info.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/community/chat_windows.h"
#include "ui/windows/community/new_chat_msgs.h"
#include "ui/windows/community/whisper_msgs.h"

namespace {

// kWhisperCascade is both the step between whisper windows and the margin kept free at the right
// and bottom of the screen.
constexpr int kWhisperW = 280, kWhisperH = 120, kWhisperCascade = 17;
constexpr int kLookalikeFriendMsg = 917, kLookalikeMemberMsg = 919;
constexpr uint32_t kWhisperWarningColour = 0xFFFF;
constexpr int kSubChatW = 300, kSubChatH = 95;
constexpr int kParkedEditX = -100;

// Null when there is no chat window or when the window under that id is of another class; callers
// have to test for it.
UINewChatWnd* WhisperChatWindow() {
    return dynamic_cast<UINewChatWnd*>(g_windowMgr.GetWindow(window_ids::kChatWnd));
}

}  // namespace

// Returns 1 only when a new window was made. A null name or a name that already has a window gives
// 0, and OnWhisperReceived relies on this to tell a new conversation from a running one.
int UIWindowMgr::OpenWhisperWnd(const char* name, const char* suffix) {
    if (!name || m_whisperWnds.count(name)) return 0;
    auto* window = new UIWhisperWnd;
    window->Create(kWhisperW, kWhisperH);
    AddWindow(window);
    // The saved place may be missing. The window is still made and shown then, but the cascade
    // below is skipped.
    WndInfo* info = m_rectInfo.Find("WHISPERWNDINFO");
    window->SendMsg(nullptr, kMsgApplyLayout, reinterpret_cast<intptr_t>(info), 0, 0, 0);
    window->SetShow(1);
    window->m_name = name;
    window->m_title = suffix ? std::string(name) + "  (" + suffix + ")  *^_^*" : std::string(name);
    // Each further window steps down and right from the saved place, or from the corner when the
    // step would leave the screen.
    const int d = kWhisperCascade * int(m_whisperWnds.size());
    // The new window is not registered yet, so the first one has a step of 0 and keeps the saved
    // place, while the third has 34. With a saved x of 200, a width of 280 and a screen 800 wide,
    // 200 + 34 + 280 = 514 is below 783 and fits. If neither the saved place nor the corner leaves
    // room, the window is not moved.
    if (d > 0 && info) {
        const int w = GetScreenWidth() - kWhisperCascade, h = GetScreenHeight() - kWhisperCascade;
        if (info->x + d > 0 && info->x + d + info->w < w && info->y + d > 0 && info->y + d + info->h < h)
            window->Move(info->x + d, info->y + d);
        else if (d + info->w < w && d + info->h < h)
            window->Move(d, d);
    }
    // Registering comes after the cascade, whose step is the number of windows already registered.
    RegisterWhisperWnd(name, window);
    AddWhisperName(name);
    return 1;
}

// Returns false for a null name and for the player's own name, otherwise true, even when no window
// took the line.
bool UIWindowMgr::OnWhisperReceived(const char* name, const char* text, uint32_t colour) {
    if (!name) return false;
    const std::string sender = name;
    const CClientContext& context = g_clientContext;
    const bool isFriend = context.PartyFriends().HasFriendName(sender);
    bool opened = false;
    if (isFriend) {
        // For friends only the friend option decides; the general whisper option is not asked.
        if (context.Options().m_isShowWhisperWnd_Friend)
            opened = OpenWhisperWnd(name, GetMsgStr(msg_texts::kFriendText)) == 1;
    } else if (context.Options().m_isShowWhisperWnd) {
        const char* suffix = nullptr;
        if (context.StateResets().IsMemberOrMasterName(sender)) {
            suffix = "GuildMember";
        } else {
            // A name that passes for a friend's or a guild mate's is pointed out before it opens.
            const int warning = context.PartyFriends().IsLookalikeFriendName(sender)  ? kLookalikeFriendMsg
                                : context.StateResets().IsLookalikeMemberName(sender) ? kLookalikeMemberMsg
                                                                                      : 0;
            // This does not depend on a window being opened, so the warning comes with each
            // whisper from such a name. A likeness to a friend is tested before one to a guild
            // member.
            if (warning)
                SendText(window_mgr_msgs::kMgrChatLine, GetMsgStr(warning), kWhisperWarningColour, 0, 0);
        }
        opened = OpenWhisperWnd(name, suffix) == 1;
    }
    // Only a window opened by this whisper makes a sound; further lines to an open window do not.
    // The option is asked only when the first sound file does not exist.
    if (opened) {
        const char* newMessageSound = "..\\..\\BGM\\Msg_NewMsg.wav";
        if (CResourceCache::GetInstance().IsExist((std::string("wav\\") + newMessageSound).c_str()))
            PlayWave(newMessageSound);
        else if (context.Options().m_isPlayWhisperOpenSound)
            PlayWave("버튼소리.wav");
    }
    // Whispers under the player's own name end here. A window may have been opened above, but the
    // text is not passed to it.
    if (sender == g_clientContext.PlayerName().GetPlayerName()) return false;
    if (context.Options().m_isShowWhisperWnd && opened) AddWhisperName(sender);
    // The window is looked up by name instead of relying on opened, so a window from earlier gets
    // the line too, whatever the options say now.
    auto it = m_whisperWnds.find(sender);
    if (it != m_whisperWnds.end()) {
        it->second->SendText(nullptr, MsgNo(WhisperMsg::kLine), text, colour, 2, 0);
        BringToFront(it->second);
    }
    return true;
}

void UIWindowMgr::RegisterWhisperWnd(const std::string& name, UIWindow* window) {
    // emplace keeps an existing entry, so registering a name twice does not replace its first
    // window.
    m_whisperWnds.emplace(name, window);
}

// The map holds plain pointers that are used without a further check, so an entry must not outlive
// its window.
void UIWindowMgr::ForgetWhisperWnd(const std::string& name) { m_whisperWnds.erase(name); }

void UIWindowMgr::NotifyWhisperWnd(const std::string& name) {
    auto it = m_whisperWnds.find(name);
    if (it != m_whisperWnds.end()) it->second->SendMsg(nullptr, MsgNo(WhisperMsg::kPick), 0, 0, 0, 0);
}

// The names are stored in the chat window itself; without one the name is not kept. A name already
// listed keeps its position.
void UIWindowMgr::AddWhisperName(const std::string& name) {
    UINewChatWnd* chat = WhisperChatWindow();
    if (!chat) return;
    std::vector<std::string>& names = chat->m_whisperNames;
    if (std::find(names.begin(), names.end(), name) != names.end()) return;
    // The size before the push tells whether the whole list was shown: with 5 of 5 names shown, a
    // sixth makes it 6, while 3 of 5 stays 3.
    const int before = int(names.size());
    names.push_back(name);
    // A list shown whole stays shown whole; one scrolled short stays as it was.
    if (chat->m_shownWhisperNames >= before) chat->m_shownWhisperNames = int(names.size());
}

void UIWindowMgr::SelectOrAddListText(const std::string& name) {
    UINewChatWnd* chat = WhisperChatWindow();
    if (!chat) return;
    AddWhisperName(name);
    const std::vector<std::string>& names = chat->m_whisperNames;
    // The name is certain to be found, since AddWhisperName has either met it in this list or
    // appended it.
    const auto index = std::find(names.begin(), names.end(), name) - names.begin();
    chat->SendMsg(nullptr, MsgNo(NewChatMsg::kPick), index, 0, 0, 0);
}

// If the index already has a window, that window is only shown again; the position and size passed
// in then have no effect.
UISubChatHisWnd* UIWindowMgr::MakeSubChatWnd(int index, int x, int y, int w, int h) {
    // Only -1 for both coordinates asks for the default place, which steps with the index: index 2
    // gives 120, 140.
    if (x == -1 && y == -1) x = 100 + 10 * index, y = 100 + 20 * index;
    const int sw = GetScreenWidth(), sh = GetScreenHeight();
    if (w == 0 || w > sw) w = kSubChatW;
    if (h == 0 || h > sh) h = kSubChatH;
    // count comes first because operator[] alone would insert an empty entry for an unknown index.
    auto* window = static_cast<UISubChatHisWnd*>(m_subChatWnds.count(index) ? m_subChatWnds[index] : nullptr);
    if (!window) {
        window = new UISubChatHisWnd;
        window->m_index = index;
        window->Create(w, h);
        // A window placed beyond the right edge is set against it: x 900 with width 300 on a
        // screen 800 wide becomes 500.
        window->Move(x > sw ? sw - w : x, y > sh ? 100 : y);
        AddWindow(window);
        m_subChatWnds[index] = window;
    }
    window->SetShow(1);
    return window;
}

// The windows above the deleted one move down one index and learn it.
void UIWindowMgr::DeleteSubChatWnd(int index) {
    auto it = m_subChatWnds.find(index);
    if (it == m_subChatWnds.end()) return;
    RemoveWindow(it->second);
    m_subChatWnds.erase(it);
    // The map is walked in ascending order, so the windows keep their sequence: after index 1 of 0
    // to 3 goes, 0, 2, 3 become 0, 1, 2. A second map avoids changing keys during the walk.
    std::map<int32_t, UIWindow*> renumbered;
    for (const auto& [old, window] : m_subChatWnds) {
        const int32_t next = int32_t(renumbered.size());
        if (auto* sub = dynamic_cast<UISubChatHisWnd*>(window)) sub->m_index = next;
        renumbered[next] = window;
    }
    m_subChatWnds = std::move(renumbered);
}

// True means a chat edit took the Esc; on false the caller still has the key to deal with.
bool UIWindowMgr::PassEscToChatEdit() {
    UINewChatWnd* chat = WhisperChatWindow();
    UIWindow* focus = m_focusEdit;
    // An edit parked at this x position does not count as being typed in, even while it has the
    // focus.
    if (!chat || !focus || focus->m_x == kParkedEditX) return false;
    UIWindow* target = nullptr;
    if (chat->m_inputPanel && focus->IsChildOf(chat->m_inputPanel))
        target = chat;
    else if (auto* sub = dynamic_cast<UISubChatHisWnd*>(focus->GetRoot()))
        target = sub;
    if (!target) return false;
    // Esc travels as kMsgEnter with a first value of 1, and the focused edit is named as the
    // sender.
    target->SendMsg(focus, kMsgEnter, 1, 0, 0, 0);
    return true;
}
