// Keyboard routing against scripted windows: key translation, hot-key eligibility, the hot-key
// editor, Esc and its boxes, Tab order, hot keys with state, the shortcut grid and the service keys.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "context/chat_macros.h"
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/shortcut_slots.h"
#include "context/window_ids.h"
#include "core/lua_host.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "ui/hot_key_wnd.h"
#include "ui/ui_input_port.h"
#include "ui/ui_map_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/ui_world_port.h"
#include "ui/window_messages.h"
#include "ui_fixture.h"

namespace {

using namespace platform;

// (key, modifier) → behaviour: F1 the talk request, Shift+A and F2 the minimap zoom, F3 hot key 213,
// F4 an answer outside the behaviours; Ctrl with any key the behaviour of the key's number. Hot-key
// list 0 holds Q, W, E and, past the size the script gives, R. Emotions holds the emotion words.
constexpr char kBindings[] =
    "Bindings = { [112] = {[0] = 112}, [65] = {[16] = 112}, [113] = {[0] = 113}, [114] = {[0] = 213}, [115] "
    "= {[0] = 999} }\n"
    "function GetBehaviorOfHotKey(key, modifier)\n"
    "  if modifier == 17 then return key end\n"
    "  local m = Bindings[key]\n"
    "  if m == nil or m[modifier] == nil then return -1 end\n"
    "  return m[modifier]\n"
    "end\n"
    "HotList = {81, 87, 69, 82}\n"
    "function GetOriginalHotKeyListSize(list) if list == 1 then return 3 end return 0 end\n"
    "function GetHotKey(list, position) return HotList[position + 1] or 0, 0, '', '' end\n"
    "Emotions = {}\n"
    "function ReqEmotionByMsgStr(word) if Emotions[word] then return 0 end return -1 end\n";

LParam FirstPress(int scan) { return LParam(scan << 16 | 1); }

// A message box answering Esc and Enter the way its buttons do.
class FakeBoxWnd : public ProbeWnd {
public:
    FakeBoxWnd(int cancelId, std::vector<std::string>* log) : ProbeWnd("box", log), m_cancelId(cancelId) {}
    int SendMsg(UIWindow* sender, int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) override {
        if (msg == kMsgCancel) g_windowMgr.m_modalResult = m_cancelId;
        return ProbeWnd::SendMsg(sender, msg, v1, v2, v3, v4);
    }
    int m_cancelId;
};

class KeyRoutingTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        g_uiInput.isKeyHeld = [this](uint32_t vkey) { return m_held.count(vkey) != 0; };
        g_uiMode.isGameMode = [this] { return m_gameMode; };
        g_uiMap.isMiniMapShown = [] { return true; };
        g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t, intptr_t, intptr_t) {
            m_sent.emplace_back(msg, int(v1));
            return 0;
        };
        g_clientContext.LuaDataFiles().m_luaHost = std::make_unique<CLuaHost>();
        g_clientContext.LuaDataFiles().m_luaHost->Open();
        ASSERT_TRUE(g_clientContext.LuaDataFiles().m_luaHost->RunChunk(
            "bindings", reinterpret_cast<const uint8_t*>(kBindings), sizeof kBindings - 1));
    }
    void TearDown() override {
        g_clientContext.LuaDataFiles().m_luaHost.reset();
        g_clientContext.ShortcutSlots().ClearShortcutSlots();
        g_clientContext.ChatMacros().m_chatMacros.clear();
        UITest::TearDown();
    }
    // A key press with these keys held, as the window procedure hands it over.
    bool Press(uint32_t vkey, std::set<uint32_t> held = {}, int pressed = 1) {
        m_held = std::move(held);
        return g_windowMgr.OnKeyDown(vkey, LParam(1), pressed);
    }
    // A chat window with its input line and second line.
    UIWindow* ChatWindow() {
        ProbeWnd* chat = TopLevel("chat", 0, 380, 600, 98, 1);
        Child(chat, "input", 4, 70, 300, 16)->m_focusable = true;
        Child(chat, "second", 310, 70, 100, 16)->m_focusable = true;
        return chat;
    }

    std::set<uint32_t> m_held;
    bool m_gameMode = true;
    std::vector<std::pair<int, int>> m_sent;  // mode messages with their first value
};

TEST_F(KeyRoutingTest, TranslatesKeysAndOrdersModifierPairs) {
    struct Case {
        uint32_t vkey;
        LParam data;
        std::set<uint32_t> held;
        int result, key, modifier;
    };
    // clang-format off
    const Case cases[] = {
        {VK_PROCESSKEY, FirstPress(0x1E), {}, 4, 'A', 0},
        {VK_PROCESSKEY, FirstPress(51), {}, 4, VK_OEM_COMMA, 0},
        {VK_PROCESSKEY, FirstPress(0x1E) | LParam(1) << 30, {}, 4, VK_PROCESSKEY, 0},  // a repeat
        {VK_PROCESSKEY, FirstPress(60), {}, 4, VK_PROCESSKEY, 0},  // no letter there
        {0xFF, 1, {}, 4, 0xFF, 0},
        {VK_CONTROL, 1, {VK_MENU}, 4, VK_CONTROL, VK_MENU},
        {VK_MENU, 1, {VK_CONTROL}, 4, VK_CONTROL, VK_MENU},
        {VK_TAB, 1, {}, 2, VK_TAB, 0},
        {VK_SHIFT, 1, {}, 2, VK_SHIFT, 0},
        {VK_TAB, 1, {VK_SHIFT}, 3, VK_TAB, VK_SHIFT},
        {VK_TAB, 1, {VK_CONTROL}, 4, VK_TAB, VK_CONTROL},
        {VK_ESCAPE, 1, {VK_SHIFT}, 0, VK_ESCAPE, 0},
        {'A', 1, {VK_SHIFT, VK_CONTROL}, 4, 'A', VK_SHIFT},
    };
    // clang-format on
    for (const Case& c : cases) {
        m_held = c.held;
        EXPECT_EQ(g_windowMgr.TranslateImeKey(c.vkey, c.data), c.result) << c.vkey;
        EXPECT_EQ(g_windowMgr.m_pendingKey, c.key) << c.vkey;
        EXPECT_EQ(g_windowMgr.m_pendingModifier, c.modifier) << c.vkey;
    }
    for (uint32_t key : {VK_ESCAPE, uint32_t('A'), VK_SPACE}) EXPECT_FALSE(UIWindowMgr::IsReservedKey(key));
    for (uint32_t key : {VK_TAB, VK_RETURN, VK_CAPITAL, VK_INSERT, VK_F1, VK_F1 + 11})
        EXPECT_TRUE(UIWindowMgr::IsReservedKey(key));
}

TEST_F(KeyRoutingTest, ChatInputKeepsTextKeysButNotReservedHotKeys) {
    UIWindow* chat = ChatWindow();
    g_windowMgr.SetFocusEdit(chat->m_children.front());
    g_windowMgr.m_isChatInputActive = 1;
    EXPECT_FALSE(Press('A', {VK_SHIFT}));
    EXPECT_EQ(g_windowMgr.m_keyPassesToEdit, 1) << "Shift+A types";
    EXPECT_TRUE(m_sent.empty());
    EXPECT_TRUE(Press(VK_F1));
    EXPECT_EQ(m_sent, (std::vector<std::pair<int, int>>{{42, 22}}));
    EXPECT_EQ(g_windowMgr.m_keyPassesToEdit, 0);
    m_sent.clear();
    EXPECT_FALSE(Press(VK_F1, {}, 0)) << "a held key's repeats fire nothing";
    EXPECT_TRUE(m_sent.empty());

    // Without chat input Shift+A is a hot key again.
    g_windowMgr.m_isChatInputActive = 0;
    EXPECT_TRUE(Press('A', {VK_SHIFT}));
    EXPECT_EQ(m_sent.size(), 1u);
}

TEST_F(KeyRoutingTest, TheHotKeyEditorTakesEveryKey) {
    auto* editor = new UIHotKeyWnd;
    editor->Create(400, 440);
    editor->m_id = 156;
    g_windowMgr.RegisterWindow(156, editor);
    editor->m_selected = 0;
    EXPECT_FALSE(Press(VK_F1));
    EXPECT_EQ(editor->m_pending[0][0].first, int(VK_F1));
    EXPECT_FALSE(Press(VK_ESCAPE));
    EXPECT_EQ(editor->m_pending[0][0].first, 0);
    EXPECT_TRUE(m_sent.empty());
    EXPECT_EQ(g_windowMgr.m_keyPassesToEdit, 0);
}

TEST_F(KeyRoutingTest, EscAnswersEachBoxWithItsOwnCancel) {
    for (const auto& [cancelId, name] :
         {std::pair{kIdAnswerB, "yes/no"}, std::pair{kDefaultWindowId, "ok"}}) {
        FakeBoxWnd box(cancelId, &m_log);
        g_windowMgr.m_modalWnd = &box;
        g_windowMgr.m_modalResult = 0;
        Press(VK_ESCAPE);
        EXPECT_EQ(g_windowMgr.m_modalResult, cancelId) << name;
        g_windowMgr.m_modalWnd = nullptr;
    }
}

TEST_F(KeyRoutingTest, EscWithNothingToCloseTogglesTheOptionWindow) {
    Press(VK_ESCAPE);
    ASSERT_NE(g_windowMgr.GetWindow(155), nullptr);
    Press(VK_ESCAPE);
    Frame(0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(155), nullptr);
    // In the login mode Esc asks before quitting, and nothing is toggled.
    m_gameMode = false;
    m_loginMode = true;
    const testing_support::LogCapture question({platform::log::Category::Ui});
    Press(VK_ESCAPE);
    EXPECT_EQ(g_windowMgr.GetWindow(155), nullptr);
    EXPECT_EQ(question.Count("] NO MSG"), 1u);  // the question, from a message table not loaded
}

// Esc first ends a wait for a shop's answer (the game mode tells whether there was one), and only
// then opens the menu; Alt+F4 asks in the quit window rather than leaving at once.
TEST_F(KeyRoutingTest, EscEndsAShopWaitAndAltF4AsksBeforeQuitting) {
    bool waiting = true;
    g_uiMode.sendModeMsg = [this, &waiting](int msg, intptr_t v1, intptr_t, intptr_t, intptr_t) {
        m_sent.emplace_back(msg, int(v1));
        return intptr_t(msg == mode_msgs::kEndShopWait && std::exchange(waiting, false));
    };
    Press(VK_ESCAPE);
    EXPECT_EQ(g_windowMgr.GetWindow(155), nullptr);
    EXPECT_EQ(m_sent, (std::vector<std::pair<int, int>>{{mode_msgs::kEndShopWait, 0}}));
    Press(VK_ESCAPE);
    EXPECT_NE(g_windowMgr.GetWindow(155), nullptr);
    EXPECT_TRUE(Press(VK_F1 + 3, {VK_MENU}));
    EXPECT_NE(g_windowMgr.GetWindow(48), nullptr);
}

// The question comes as a box of the login mode's frames, or, with no frame to run, as the
// system's box; the first button hangs up and quits, the second leaves the login as it was.
TEST_F(KeyRoutingTest, EscInTheLoginModeAsksBeforeQuitting) {
    m_gameMode = false;
    m_loginMode = true;
    LoadMsgStringTable();
    ASSERT_STRNE(GetMsgStr(17), "NO MSG");
    std::vector<platform::MessageBoxRequest> systemBoxes;
    struct Case {
        const char* name;
        bool framesRun;
        int button;  // of the box in the frames
        platform::BoxAnswer systemAnswer;
        bool quits;
    };
    // clang-format off
    const Case cases[] = {
        {"first button",         true,  kIdAnswerA, platform::BoxAnswer::Yes, true},
        {"second button",        true,  kIdAnswerB, platform::BoxAnswer::Yes, false},
        {"system box, first",    false, 0,          platform::BoxAnswer::Yes, true},
        {"system box, second",   false, 0,          platform::BoxAnswer::No,  false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_sent.clear();
        systemBoxes.clear();
        platform::SetMessageBoxHook([&](const platform::MessageBoxRequest& request) {
            // The box's button pictures are not in this test's data; their absence is reported too.
            if (request.text.rfind("ResourceError", 0) != 0) systemBoxes.push_back(request);
            return c.systemAnswer;
        });
        int frames = 0;
        g_uiMode.runModeFrame = [&] {
            if (!c.framesRun) return false;
            if (++frames == 2) {
                UIWindow* box = g_windowMgr.m_modalWnd;
                EXPECT_NE(box, nullptr);
                if (box) box->SendMsg(nullptr, kMsgCommand, c.button, 0, 0, 0);
            }
            g_windowMgr.ProcessWindows();
            return true;
        };
        Press(VK_ESCAPE);
        platform::SetMessageBoxHook(nullptr);
        g_uiMode.runModeFrame = nullptr;
        EXPECT_EQ(g_windowMgr.m_modalWnd, nullptr);
        using Sent = std::vector<std::pair<int, int>>;
        EXPECT_EQ(m_sent, (c.quits ? Sent{{mode_msgs::kLoginHangUp, 0}, {2, 0}} : Sent{}));
        if (c.framesRun) {
            EXPECT_EQ(frames, 2);
            EXPECT_TRUE(systemBoxes.empty());
        } else {
            ASSERT_EQ(systemBoxes.size(), 1u);
            EXPECT_EQ(systemBoxes[0].text, GetMsgStr(17));
            EXPECT_EQ(systemBoxes[0].caption, std::string("메시지"));
            EXPECT_EQ(systemBoxes[0].buttons, platform::BoxButtons::YesNo);
        }
        Frame(0, 0);
    }
    ResetMsgStringTable();
}

TEST_F(KeyRoutingTest, TabAndShiftTabWrapAroundTheWindowsEdits) {
    m_gameMode = false;
    ProbeWnd* window = TopLevel("login", 10, 10, 200, 100);
    Child(window, "label", 4, 4, 50, 16);
    ProbeWnd* first = Child(window, "id", 4, 24, 100, 16);
    ProbeWnd* last = Child(window, "password", 4, 44, 100, 16);
    first->m_focusable = last->m_focusable = true;
    Press(VK_TAB);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), first) << "without a focus the first edit takes it";
    Press(VK_TAB);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), last);
    Press(VK_TAB);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), first);
    Press(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), last);
    Press(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), first);

    // A window whose one edit is its first child keeps the focus on it.
    ProbeWnd* single = TopLevel("search", 10, 200, 200, 40);
    ProbeWnd* only = Child(single, "name", 4, 4, 100, 16);
    only->m_focusable = true;
    g_windowMgr.SetFocusEdit(only);
    Press(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), only);
}

TEST_F(KeyRoutingTest, MiniMapHotKeyCyclesOverThreePresses) {
    const uint32_t start = g_windowMgr.m_rectInfo.m_miniMapColor;
    ASSERT_EQ(start, 0xAAFFFFFFu);
    Press(VK_F1 + 1);
    EXPECT_NE(g_windowMgr.GetWindow(14), nullptr);
    EXPECT_EQ(g_windowMgr.m_rectInfo.m_miniMapColor, 0xFFFFFFFFu);
    Press(VK_F1 + 1);
    EXPECT_NE(g_windowMgr.GetWindow(14), nullptr);
    EXPECT_EQ(g_windowMgr.m_rectInfo.m_miniMapColor, 0xAAFFFFFFu);
    Press(VK_F1 + 1);
    Frame(0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(14), nullptr);
}

TEST_F(KeyRoutingTest, ServiceHotKeysFollowTheServiceType) {
    for (const auto& [service, expected] : {std::pair{6, std::vector<std::pair<int, int>>{}},
                                            std::pair{8, std::vector<std::pair<int, int>>{{31, 49}}},
                                            std::pair{14, std::vector<std::pair<int, int>>{{31, 35}}}}) {
        g_serviceSettings.serviceType = service;
        m_sent.clear();
        EXPECT_TRUE(Press(VK_F1 + 2));
        EXPECT_EQ(m_sent, expected) << service;
    }
}

TEST_F(KeyRoutingTest, ShortcutGridTakesFirstPressesOfTheLetterRows) {
    ProbeWnd* bar = TopLevel("bar", 0, 0, 280, 34, 36);
    g_windowMgr.m_keyContext.shortcutKeyMode = true;
    g_windowMgr.SendShortcutGridKey('Q', FirstPress(16));
    g_windowMgr.SendShortcutGridKey('L', FirstPress(38));
    g_windowMgr.SendShortcutGridKey(VK_OEM_PERIOD, FirstPress(52));
    g_windowMgr.SendShortcutGridKey('A', FirstPress(30) | LParam(1) << 30);  // held
    g_windowMgr.SendShortcutGridKey('1', FirstPress(2));
    EXPECT_EQ(TakeLog(), "bar:msg41 0,1 | bar:msg41 8,2 | bar:msg41 8,0");
    g_windowMgr.m_keyContext.shortcutKeySuspended = true;
    g_windowMgr.SendShortcutGridKey('Q', FirstPress(16));
    EXPECT_EQ(TakeLog(), "");
    (void)bar;
}

TEST_F(KeyRoutingTest, ChatMacrosGoOutAsChatUnlessTheyNameACommand) {
    g_clientContext.ChatMacros().m_chatMacros.assign(CChatMacros::kChatMacros, std::string());
    g_clientContext.ChatMacros().m_chatMacros[3] = "hello there";
    g_clientContext.ChatMacros().m_chatMacros[4] = "/no-such-command";
    g_clientContext.ChatMacros().m_chatMacros[5] = std::string("\xB0\xA1\0/", 4);
    g_windowMgr.RunChatMacro(3);
    EXPECT_EQ(g_windowMgr.m_chatText, "hello there");
    g_windowMgr.RunChatMacro(4);
    EXPECT_EQ(g_windowMgr.m_chatText, "/no-such-command");
    g_windowMgr.RunChatMacro(5);
    EXPECT_EQ(g_windowMgr.m_chatText, std::string("\xB0\xA1\0/", 4));
    g_windowMgr.m_keyContext.chatTarget = 2;  // guild chat, but no guild
    g_windowMgr.RunChatMacro(3);
    g_windowMgr.RunChatMacro(10);
    EXPECT_EQ(m_sent, (std::vector<std::pair<int, int>>{{6, 0}, {6, 0}, {6, 0}, {6, 0}}));
}

TEST_F(KeyRoutingTest, ChatMacroOfAnEmotionWordIsNotACommand) {
    g_clientContext.ChatMacros().m_chatMacros.assign(CChatMacros::kChatMacros, std::string());
    g_clientContext.ChatMacros().m_chatMacros[0] = "/KILL now";
    g_windowMgr.RunChatMacro(0);
    EXPECT_EQ(m_sent, (std::vector<std::pair<int, int>>{{42, 4}}));
    constexpr char kEmotion[] = "Emotions['/kill'] = true\n";
    ASSERT_TRUE(g_clientContext.LuaDataFiles().m_luaHost->RunChunk(
        "emotion", reinterpret_cast<const uint8_t*>(kEmotion), sizeof kEmotion - 1));
    m_sent.clear();
    g_windowMgr.RunChatMacro(0);
    EXPECT_EQ(g_windowMgr.m_chatText, "/KILL now");
    EXPECT_EQ(m_sent, (std::vector<std::pair<int, int>>{{6, 0}}));
}

TEST_F(KeyRoutingTest, BehavioursReachTheirWindows) {
    TopLevel("basic", 0, 0, 100, 40, 0);
    ProbeWnd* chat = TopLevel("chat", 0, 380, 600, 98, 1);
    TopLevel("bar", 0, 300, 280, 34, 36);
    TakeLog();
    struct Case {
        uint32_t key;
        const char* log;
    };
    // clang-format off
    const Case cases[] = {
        {100, "basic:msg6 161,0"},
        {109, "basic:msg6 153,0"},
        {119, "chat:msg2 0,0"},  // shown: told, then hidden
        {119, ""},               // hidden: shown again
        {117, "bar:msg14 3,0"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_TRUE(Press(c.key, {VK_CONTROL})) << c.key;
        EXPECT_EQ(TakeLog(), c.log) << c.key;
    }
    EXPECT_TRUE(chat->m_show);
    // Toggles: made by the first press, gone after the second.
    for (const auto& [key, id] : {std::pair{111u, 87}, std::pair{133u, 168}}) {
        Press(key, {VK_CONTROL});
        EXPECT_NE(g_windowMgr.GetWindow(id), nullptr) << key;
    }
    Press(111, {VK_CONTROL});
    Frame(0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(87), nullptr);
}

TEST_F(KeyRoutingTest, ShiftFallsBackToTheShortcutRowsSkills) {
    TopLevel("bar", 0, 300, 280, 34, 36);
    g_clientContext.ShortcutSlots().SetShortcutSlot(1, 28, 10, 1);  // a skill under W
    g_clientContext.ShortcutSlots().SetShortcutSlot(0, 501, 1, 2);  // an item under E
    g_clientContext.ShortcutSlots().SetShortcutSlot(1, 29, 10, 3);  // a skill under R, past the list's size
    EXPECT_TRUE(Press('W', {VK_SHIFT}));
    EXPECT_EQ(TakeLog(), "bar:msg41 1,0");
    EXPECT_FALSE(Press('E', {VK_SHIFT}));
    EXPECT_FALSE(Press('Q', {VK_SHIFT}));
    EXPECT_FALSE(Press('R', {VK_SHIFT}));
    // An answer outside the behaviours is ignored and the key goes on.
    EXPECT_FALSE(Press(VK_F1 + 3));
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(KeyRoutingTest, HideAllHidesThenRestoresTheInterface) {
    std::vector<int> actions;
    g_uiWorld.worldAction = [&actions](int action) { actions.push_back(action); };
    ProbeWnd* basic = TopLevel("basic", 0, 0, 100, 40, 0);
    ProbeWnd* chat = TopLevel("chat", 0, 380, 600, 98, 1);
    ProbeWnd* status = TopLevel("status", 200, 0, 100, 100, 50);
    TakeLog();
    g_windowMgr.ToggleAllWindows();  // 0 → 1: the shown windows are noted
    EXPECT_EQ(TakeLog(), "basic:msg6 181,0");
    g_windowMgr.ToggleAllWindows();  // 1 → 2: hidden
    EXPECT_TRUE(basic->m_show);
    EXPECT_FALSE(chat->m_show);
    EXPECT_FALSE(status->m_show);
    EXPECT_EQ(actions, (std::vector<int>{kWorldHideInterface}));
    g_windowMgr.ToggleAllWindows();  // 2 → 1: back
    EXPECT_TRUE(chat->m_show);
    EXPECT_TRUE(status->m_show);
    EXPECT_EQ(actions, (std::vector<int>{kWorldHideInterface, kWorldShowInterface}));
    EXPECT_EQ(g_windowMgr.m_hideAll, 1);
    // A window opened since is closed first, and nothing is hidden yet.
    TopLevel("new", 300, 0, 50, 50, 51);
    TakeLog();
    g_windowMgr.ToggleAllWindows();
    EXPECT_EQ(TakeLog(), "basic:msg6 181,0");
    EXPECT_TRUE(chat->m_show);
    EXPECT_EQ(g_windowMgr.m_hideAll, 1);
}

// The basic window's closing of the main windows hides the shortcut bar and the quick-slot bar as
// Ctrl+H begins; showing the interface again brings both back.
class ClosingBasicWnd : public ProbeWnd {
public:
    using ProbeWnd::ProbeWnd;
    int SendMsg(UIWindow* sender, int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) override {
        if (msg == kMsgCommand && v1 == 181) g_windowMgr.ShowWindow(36, 0);
        return ProbeWnd::SendMsg(sender, msg, v1, v2, v3, v4);
    }
};

TEST_F(KeyRoutingTest, HidingAndShowingTheInterfaceBringsTheShortcutBarsBack) {
    auto* basic = new ClosingBasicWnd("basic", &m_log);
    basic->Create(100, 40);
    basic->m_id = 0;
    g_windowMgr.RegisterWindow(0, basic);
    ProbeWnd* bar = TopLevel("bar", 0, 300, 200, 40, 36);
    ProbeWnd* quick = TopLevel("quick", 0, 250, 80, 40, 159);
    for (int step = 0; step < 3; ++step) g_windowMgr.ToggleAllWindows();
    EXPECT_TRUE(bar->m_show);
    EXPECT_TRUE(quick->m_show);
    EXPECT_EQ(g_windowMgr.m_hideAll, 1);
}

// With a whisper window's edit focused behind them, the shop's question and a party invitation each
// take one Enter, the front one first; the edit hears none.
TEST_F(KeyRoutingTest, EachEnterAnswersOnlyTheFrontQuestion) {
    ProbeWnd* whisper = TopLevel("whisper", 300, 300, 200, 100);
    ProbeWnd* line = Child(whisper, "line", 4, 70, 150, 16);
    line->m_focusable = true;
    g_windowMgr.SetFocusEdit(line);
    ASSERT_NE(g_windowMgr.MakeWindow(window_ids::kChooseSellBuyWnd), nullptr);
    ASSERT_NE(g_windowMgr.MakeWindow(window_ids::kJoinPartyAcceptWnd), nullptr);
    TakeLog();
    for (const int answered : {int(mode_msgs::kAnswerPartyInvite), int(mode_msgs::kChooseBuy)}) {
        m_sent.clear();
        EXPECT_TRUE(Press(VK_RETURN));
        ASSERT_EQ(m_sent.size(), 1u);
        EXPECT_EQ(m_sent[0].first, answered);
        Frame(0, 0);
    }
    EXPECT_EQ(TakeLog().find("line:msg0"), std::string::npos) << "the whisper line waited for the questions";
    Press(VK_RETURN);
    EXPECT_NE(TakeLog().find("line:msg0"), std::string::npos) << "then it takes Enter";
}

TEST_F(KeyRoutingTest, DialogKeysGoToTheWindowThatAnswersThem) {
    m_gameMode = false;
    ProbeWnd* frame = TopLevel("frame", 0, 0, 100, 100);
    frame->m_frame = true;
    ProbeWnd* edit = Child(frame, "edit", 4, 4, 50, 16);
    edit->m_focusable = true;
    TakeLog();
    // Without a taker, arrows reach every frame window and Enter every shown one.
    Press(VK_LEFT);
    Press(VK_RETURN);
    EXPECT_EQ(TakeLog(), "frame:msg20 0,0 | frame:msg0 0,0");
    // The focus edit answers Up and Enter; Left still goes to the frames.
    g_windowMgr.SetFocusEdit(edit);
    TakeLog();
    Press(VK_UP);
    Press(VK_RETURN);
    Press(VK_RIGHT);
    EXPECT_EQ(TakeLog(), "edit:msg18 0,0 | edit:msg0 0,0 | frame:msg0 0,0 | frame:msg21 0,0");
    // A choice window takes Down and Enter before the edit; the book window takes Left.
    TopLevel("choose", 0, 0, 10, 10, 17);
    TopLevel("book", 0, 0, 10, 10, 106);
    Press(VK_DOWN);
    Press(VK_RETURN);
    Press(VK_LEFT);
    EXPECT_EQ(TakeLog(), "choose:msg19 0,0 | choose:msg0 0,0 | book:msg20 0,0");
    // Page keys only while typing in the chat line.
    Press(VK_PRIOR);
    EXPECT_EQ(TakeLog(), "");
    UIWindow* chat = ChatWindow();
    g_windowMgr.SetFocusEdit(chat->m_children.front());
    g_windowMgr.m_isChatInputActive = 1;
    TakeLog();
    Press(VK_NEXT);
    EXPECT_EQ(TakeLog(), "frame:msg4 0,0");
    // Enter goes to the choice window even from the chat line; without it, the chat line keeps Enter
    // for the chat window while the chat mode switch is on.
    Press(VK_RETURN);
    EXPECT_EQ(TakeLog(), "choose:msg0 0,0");
    g_windowMgr.DeleteWindow(17);
    Frame(500, 500);
    TakeLog();
    Press(VK_RETURN);
    EXPECT_EQ(TakeLog(), "");
}

// The name request goes to the mode's row whole: the row cuts it to its field.
TEST(NameRequest, HandsTheWholeNameToTheModesRow) {
    const UIModePort kept = g_uiMode;
    std::vector<std::pair<int, std::string>> sent;
    g_uiMode.sendModeMsg = [&](int msg, intptr_t v1, intptr_t, intptr_t, intptr_t) {
        sent.emplace_back(msg, reinterpret_cast<const char*>(v1));
        return intptr_t{0};
    };
    UIWindowMgr::Send0x875Request("a-name-longer-than-twenty-four");
    g_uiMode = kept;
    EXPECT_EQ(sent, (std::vector<std::pair<int, std::string>>{
                        {mode_msgs::kAskNameOnServer, "a-name-longer-than-twenty-four"}}));
}

}  // namespace

TEST_F(KeyRoutingTest, ReplayKeysCommandTheControlWindowOnlyDuringPlayback) {
    TopLevel("control", 440, 340, 197, 138, 187);
    bool held = false;
    g_uiReplay.isReplayHeld = [&held] { return held; };
    EXPECT_TRUE(Press(139, {VK_CONTROL}));
    EXPECT_EQ(TakeLog(), "") << "no playback";
    m_playback = true;
    struct Case {
        uint32_t key;
        bool held;
        const char* log;
    };
    const Case cases[] = {{139, true, "control:msg6 359,0 | control:msg35 0,0"},
                          {139, false, "control:msg6 360,0 | control:msg35 0,0"},
                          {140, false, "control:msg6 363,0"},
                          {141, true, "control:msg6 364,0"}};
    for (const Case& c : cases) {
        held = c.held;
        EXPECT_TRUE(Press(c.key, {VK_CONTROL})) << c.key;
        EXPECT_EQ(TakeLog(), c.log) << c.key;
    }
}

// During playback the recording's option bytes decide which hot keys act.
TEST_F(KeyRoutingTest, PlaybackHotKeysFollowTheRecordingsOptions) {
    TopLevel("basic", 0, 0, 100, 40, 0);
    TakeLog();
    m_playback = true;
    uint8_t options[8] = {};
    g_uiReplay.replayOptionByte = [&options](int index) { return options[index]; };
    struct Case {
        uint32_t key;
        uint8_t firstOption;
        const char* log;
    };
    const Case cases[] = {
        {103, 0, "basic:msg6 320,0"},  // always
        {100, 0, ""},                  // needs option byte 0
        {100, 1, "basic:msg6 161,0"},
        {112, 1, ""},  // never
    };
    for (const Case& c : cases) {
        options[0] = c.firstOption;
        Press(c.key, {VK_CONTROL});
        EXPECT_EQ(TakeLog(), c.log) << c.key << " with option " << int(c.firstOption);
    }
    EXPECT_TRUE(m_sent.empty()) << "no talk request";
}

// Esc closing a window tells the game mode; a playback's game mode lets go of its held drop instead.
TEST_F(KeyRoutingTest, EscClosingAWindowTellsTheModeOrLetsGoOfThePlaybacksHold) {
    constexpr int kWindow = 87;
    for (const bool playback : {false, true}) {
        SCOPED_TRACE(playback ? "playback" : "play");
        m_playback = playback;
        m_replayHold = true;
        m_sent.clear();
        ASSERT_NE(g_windowMgr.MakeWindow(kWindow), nullptr);
        Press(VK_ESCAPE);
        Frame(0, 0);
        EXPECT_EQ(g_windowMgr.GetWindow(kWindow), nullptr);
        using Sent = std::vector<std::pair<int, int>>;
        EXPECT_EQ(m_sent, (playback ? Sent{} : Sent{{mode_msgs::kLeaveShops, 0}}));
        EXPECT_EQ(m_replayHold, !playback);
    }
}

// A playback shows the chat window and the shortcut bar only when the recording kept them.
TEST_F(KeyRoutingTest, PlaybackShowsTheChatAndTheShortcutBarAsRecorded) {
    m_playback = true;
    bool chatKept = false, shortcutKept = false;
    g_uiReplay.isReplayChatShown = [&chatKept] { return chatKept; };
    g_uiReplay.isReplayShortcutShown = [&shortcutKept] { return shortcutKept; };
    for (const int id : {1, 36}) {
        g_windowMgr.ShowWindow(id, 1);
        EXPECT_EQ(g_windowMgr.GetWindow(id), nullptr) << id << " not kept";
    }
    chatKept = shortcutKept = true;
    for (const int id : {1, 36}) {
        g_windowMgr.ShowWindow(id, 1);
        ASSERT_NE(g_windowMgr.GetWindow(id), nullptr) << id;
        EXPECT_EQ(g_windowMgr.GetWindow(id)->m_show, 1) << id;
    }
}
