// The key-binding editor on test bindings: entries and pages, the key classes, the chat-mode entry,
// conflicts, Cancel, Reset and saving, and the demo's key-binding file written and run again.
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "context/chat_macros.h"
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "core/file.h"
#include "core/lua_host.h"
#include "core/msg_string_table.h"
#include "platform/fs.h"
#include "support/game_folder.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/hot_key_wnd.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui_fixture.h"

namespace {

using namespace platform;

// Page 1 has 40 entries (F1..F4 on the first four), page 2 38 ids (36 entries) with Alt+E on id 0,
// page 3 ten. Every entry has a name.
constexpr char kHotKeyBindings[] =
    "Sizes = { 40, 38, 10 }\n"
    "User = { {}, {}, {} }\n"
    "Calls = {}\n"
    "function GetWindowInfo(id) if id == 156 then return 440, 440, 0, 0 end return 0, 0, 0, 0 end\n"
    "local function Default(p, id)\n"
    "  if p == 1 and id < 4 then return 112 + id, 0 end\n"
    "  if p == 2 and id == 0 then return 69, 18 end\n"
    "  return 0, 0\n"
    "end\n"
    "function KeyText(k, m) if k == 0 then return '' end return k .. '+' .. m end\n"
    "function GetOriginalHotKeyListSize(p) return Sizes[p] or 0 end\n"
    "function GetOriginalHotKeyInfo(p, id)\n"
    "  local k, m = Default(p, id)\n"
    "  return k, m, KeyText(k, m), 'E' .. p .. '.' .. id\n"
    "end\n"
    "function GetHotKey(p, id)\n"
    "  local u = User[p][id]\n"
    "  if u == nil then return GetOriginalHotKeyInfo(p, id) end\n"
    "  return u[1], u[2], KeyText(u[1], u[2]), 'E' .. p .. '.' .. id\n"
    "end\n"
    "function GetUserHotKeyInfo(p, id) return GetHotKey(p, id) end\n"
    "function GetKeyDes(k, m) if NoKeyText then return nil end return KeyText(k, m) end\n"
    "function ChangeUserHotKey(p, id, name, k, m)\n"
    "  Calls[#Calls + 1] = p .. ':' .. id .. ':' .. name .. ':' .. k .. ':' .. m\n"
    "  User[p][id] = { k, m }\n"
    "end\n"
    "function SaveUserHotKeys(file) SavedTo = file if SaveFails then error('disk full') end end\n"
    "function Saved() return (SavedTo or '-') .. ' ' .. table.concat(Calls, ' ') end\n";

// Tests here drive a real editor window against a small Lua script in place of the game's
// bindings. Keys go in through the window manager, changes gather in m_pending by tab and id, and
// the script's Calls list shows what a save handed over. The input and mode ports are replaced by
// functions that read this object's members.
class HotKeyWndTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Reads m_held at the time of the call, so Press has to set it before it sends the key.
        g_uiInput.isKeyHeld = [this](uint32_t vkey) { return m_held.count(vkey) != 0; };
        g_uiMode.isGameMode = [] { return true; };
        // A box is answered at its first frame: Enter says yes, Esc no.
        g_uiMode.runModeFrame = [this] {
            // Counting the frames counts the boxes, since each is answered in its first one. Tests
            // use m_boxes to show that a question was or was not asked.
            ++m_boxes;
            g_windowMgr.m_lastModalBox->SendMsg(nullptr, m_answerYes ? kMsgEnter : kMsgCancel, 0, 0, 0, 0);
            g_windowMgr.ProcessWindows();
            return true;
        };
        LoadMsgStringTable();
        // The Lua host belongs to the global client context. The old one is kept here and put back
        // in TearDown, so other tests find it unchanged.
        m_oldLua = std::move(g_clientContext.LuaDataFiles().m_luaHost);
        g_clientContext.LuaDataFiles().m_luaHost = std::make_unique<CLuaHost>();
        Lua().Open();
        ASSERT_TRUE(Lua().RunChunk("bindings", reinterpret_cast<const uint8_t*>(kHotKeyBindings),
                                   sizeof kHotKeyBindings - 1));
        // Made after the script has run, because the editor takes its entries from the script.
        m_wnd = dynamic_cast<UIHotKeyWnd*>(g_windowMgr.MakeWindow(156));
        ASSERT_NE(m_wnd, nullptr);
    }
    void TearDown() override {
        // The windows go while the test's Lua host is still in place, and the old host comes back
        // last.
        g_windowMgr.RemoveAllWindows();
        g_windowMgr.m_pendingChatLines.clear();
        // A test may switch this global option off, so it is set back to the value the tests start
        // from.
        g_windowMgr.m_bCanSetChatMode = 1;
        ResetMsgStringTable();
        UITest::TearDown();
        g_clientContext.LuaDataFiles().m_luaHost = std::move(m_oldLua);
    }
    static CLuaHost& Lua() { return *g_clientContext.LuaDataFiles().m_luaHost; }
    void Run(const std::string& chunk) {
        // A failed chunk fails the test but leaves only this helper, so the steps after Run are
        // still carried out.
        ASSERT_TRUE(Lua().RunChunk("step", reinterpret_cast<const uint8_t*>(chunk.data()), chunk.size()));
    }
    // A key press with these keys held, as the window procedure hands it over.
    void Press(uint32_t vkey, std::set<uint32_t> held = {}) {
        m_held = std::move(held);
        g_windowMgr.OnKeyDown(vkey, LParam(1), 1);
    }
    void Select(int tab, int row) {
        // Choosing a tab is skipped when it is already current, so a page reached with the next
        // button stays in view.
        if (tab != m_wnd->m_curTab) m_wnd->SendMsg(nullptr, kCtlTabChosen, tab, 0, 0, 0);
        // A page shows two columns of 18 rows, 20 pixels each, starting at y 41. Row 30 is in the
        // second column, so it is clicked at x 300 and y 41 + 12 * 20 = 281.
        m_wnd->OnLBtnDown(row >= 18 ? 300 : 50, 41 + (row % 18) * 20);
        ASSERT_EQ(m_wnd->m_selected, row);
    }
    // Gives the binding as the editor shows it, with a pending change taking the place of the
    // script's. The index counts visible entries, which on the interface tab differs from the id
    // from 30 on.
    HotKeyInfo Entry(int tab, int index) const {
        HotKeyInfo binding;
        m_wnd->GetEntry(tab, index, &binding);
        return binding;
    }
    std::string BalloonText() const {
        std::string text;
        // The balloon holds its text broken into lines. They are joined with spaces to compare
        // with the whole message.
        for (const std::string& line : m_wnd->m_balloon->m_lines) text += (text.empty() ? "" : " ") + line;
        return text;
    }
    // The ids used below are 276 for the next page, 322 for Reset and 172 for the chat-mode box,
    // whose value is the new state.
    void Command(int id, int value = 0) { m_wnd->SendMsg(nullptr, kMsgCommand, id, value, 0, 0); }

    UIHotKeyWnd* m_wnd = nullptr;
    std::set<uint32_t> m_held;
    int m_boxes = 0;
    bool m_answerYes = false;
    std::unique_ptr<CLuaHost> m_oldLua;
};

TEST_F(HotKeyWndTest, EntriesStepOverTheHiddenInterfaceIdsAndLongPagesSplit) {
    struct Case {
        int tab, index, id;
    };
    // The interface tab leaves out ids 30 and 36: index 30 is id 31, index 34 is id 35, index 35
    // is id 37, and index 36 is past the end. The first tab hides nothing, so its index 30 is id
    // 30.
    for (const Case& c : {Case{0, 30, 30}, Case{1, 29, 29}, Case{1, 30, 31}, Case{1, 34, 35}, Case{1, 35, 37},
                          Case{1, 36, -1}, Case{0, 39, 39}, Case{0, 40, -1}}) {
        SCOPED_TRACE(testing::Message() << c.tab << "/" << c.index);
        HotKeyInfo binding;
        EXPECT_EQ(m_wnd->GetEntry(c.tab, c.index, &binding), c.id);
        // The chat macros have their own mapping from index to id. It has to agree with the
        // editor's, or a key would be stored for one entry and shown at another.
        EXPECT_EQ(g_clientContext.ChatMacros().GetOriginalHotKeyListSize2(c.tab, c.index), c.id);
    }
    EXPECT_EQ(UIHotKeyWnd::EntryCount(1), 36);

    // The first tab's pages are worked out only when a tab change selects it.
    EXPECT_EQ(m_wnd->m_multiPage, 0);
    m_wnd->SendMsg(nullptr, kCtlTabChosen, 1, 0, 0, 0);
    EXPECT_EQ(m_wnd->m_multiPage, 0) << "36 entries fit one page";
    m_wnd->SendMsg(nullptr, kCtlTabChosen, 0, 0, 0, 0);
    EXPECT_EQ(m_wnd->m_multiPage, 1);
    // A page holds 36 entries, so 40 need two pages and the second has just ids 36 to 39.
    EXPECT_EQ(m_wnd->m_pageCount, 2);
    EXPECT_FALSE(m_wnd->m_prevButton->m_isDisabled == 0);
    EXPECT_EQ(m_wnd->m_nextButton->m_isDisabled, 0);
    Command(276);
    EXPECT_EQ(m_wnd->m_curPage, 2);
    EXPECT_EQ(m_wnd->m_prevButton->m_isDisabled, 0);
    EXPECT_EQ(m_wnd->m_nextButton->m_isDisabled, 1);
    Command(276);
    // Another press of next on the last page changes nothing.
    EXPECT_EQ(m_wnd->m_curPage, 2);

    // Row 0 of page 2 is entry 36; a row past the last entry there keeps nothing.
    Select(0, 0);
    Press('K', {VK_MENU});
    // Page 2 starts at entry 36, so row 0 is 36 + 0. The map is keyed by id, not by row.
    EXPECT_EQ(m_wnd->m_pending[0].at(36).first, 'K');
    EXPECT_EQ(m_wnd->m_pending[0].at(36).second, int(VK_MENU));
    Select(0, 10);
    Press('J');
    // Row 10 here would be entry 46, past the last one, 39. The key is dropped, and the one
    // pending change is the key set above.
    EXPECT_EQ(m_wnd->m_pending[0].size(), 1u);
    // An empty row can still be selected. Select asserts that it was, so a key press has to check
    // the entry itself.
    Select(0, 30);
    EXPECT_EQ(m_wnd->GetRowAt(2, 41), -1) << "left of the rows";
    EXPECT_EQ(m_wnd->GetRowAt(50, 39), -1) << "above the rows";
}

TEST_F(HotKeyWndTest, KeyClassesRefuseOrStoreAndEscClearsTheKey) {
    Select(2, 1);
    struct Case {
        const char* name;
        uint32_t vkey;
        std::set<uint32_t> held;
        int refusal;  // the balloon's message, 0 for a stored key
        int key, modifier;
    };
    // A modifier pressed alone is refused with 1487 and Shift+Tab with 1488. Alt pressed while
    // Ctrl is held is a pair of its own: it is stored with Ctrl as the key and Alt as the
    // modifier, although Alt was the key that went down.
    const Case cases[] = {
        {"Alt alone", VK_MENU, {}, 1487, 0, 0},
        {"Shift alone", VK_SHIFT, {}, 1487, 0, 0},
        {"Ctrl alone", VK_CONTROL, {}, 1487, 0, 0},
        {"Shift+Tab", VK_TAB, {VK_SHIFT}, 1488, 0, 0},
        {"Alt over Ctrl", VK_MENU, {VK_CONTROL}, 0, VK_CONTROL, VK_MENU},
        {"Ctrl+G", 'G', {VK_CONTROL}, 0, 'G', VK_CONTROL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so a refused key can be told from one stored by the case before.
        m_wnd->m_pending[2].clear();
        Press(c.vkey, c.held);
        // Message 1486 is the balloon's normal text, shown again in white once a key is taken. A
        // refusal shows its own message in the other colour.
        EXPECT_EQ(BalloonText(), GetMsgStr(c.refusal ? c.refusal : 1486));
        EXPECT_EQ(m_wnd->m_balloon->m_fontColor, c.refusal ? 0x00FFFFu : 0xFFFFFFu);
        if (c.refusal) {
            EXPECT_TRUE(m_wnd->m_pending[2].empty());
            continue;
        }
        const HotKeyInfo stored = m_wnd->m_pending[2].at(1);
        EXPECT_EQ(stored.first, int(c.key));
        EXPECT_EQ(stored.second, int(c.modifier));
        // The text comes from the script's GetKeyDes, which joins the two codes: Ctrl+G gives
        // "71+17".
        EXPECT_EQ(stored.firstText, std::to_string(c.key) + "+" + std::to_string(c.modifier));
        EXPECT_EQ(stored.secondText, "E3.1");
    }

    // Esc clears the key and its text and keeps the name; a key without a text keeps the old one.
    Press(VK_ESCAPE);
    EXPECT_EQ(Entry(2, 1).first, 0);
    EXPECT_EQ(Entry(2, 1).firstText, "");
    EXPECT_EQ(Entry(2, 1).secondText, "E3.1");
    Run("NoKeyText = true");
    Press('B', {VK_SHIFT});
    EXPECT_EQ(Entry(2, 1).first, 'B');
    // The old text is the empty one left by Esc just above, so this check depends on the order of
    // the two presses.
    EXPECT_EQ(Entry(2, 1).firstText, "");
    EXPECT_EQ(m_boxes, 0);
}

TEST_F(HotKeyWndTest, TheChatModeEntryTakesOnlyReservedKeysAlone) {
    // Index 30 of the interface tab is id 31, since id 30 is hidden. The row is selected by index,
    // but the pending change is looked up below by id.
    Select(1, 30);
    HotKeyInfo binding;
    ASSERT_EQ(m_wnd->GetEntry(1, 30, &binding), 31);
    struct Case {
        const char* name;
        uint32_t vkey;
        std::set<uint32_t> held;
        int refusal;
    };
    // F5 is used because F1 to F4 belong to the first tab's entries and would bring up the
    // question about taking another entry's key. The count of boxes below has to stay 0.
    for (const Case& c : {Case{"a letter", 'A', {}, 1488}, Case{"Space", VK_SPACE, {}, 1487},
                          Case{"Ctrl+Space", VK_SPACE, {VK_CONTROL}, 1488}, Case{"F5", VK_F1 + 4, {}, 0},
                          Case{"Enter", VK_RETURN, {}, 0}}) {
        SCOPED_TRACE(c.name);
        m_wnd->m_pending[1].clear();
        Press(c.vkey, c.held);
        if (c.refusal) {
            EXPECT_EQ(BalloonText(), GetMsgStr(c.refusal));
            EXPECT_TRUE(m_wnd->m_pending[1].empty());
        } else {
            EXPECT_EQ(m_wnd->m_pending[1].at(31).first, int(c.vkey));
        }
    }
    EXPECT_EQ(m_boxes, 0);

    // While a box is open every key is the box's, even one this entry would refuse or take.
    m_wnd->m_pending[1].clear();
    ProbeWnd box("box", &m_log);
    // The box is a local object, so the manager's pointer to it is cleared below before the box
    // goes out of scope.
    g_windowMgr.m_modalWnd = &box;
    // Alt+E belongs to the interface tab's first entry and would normally raise a question. With a
    // box open, neither key may change the balloon, the pending changes or the count of boxes.
    for (uint32_t vkey : {uint32_t(VK_SPACE), uint32_t('E')}) {
        Press(vkey, {VK_MENU});
        EXPECT_EQ(BalloonText(), GetMsgStr(1486));
    }
    g_windowMgr.m_modalWnd = nullptr;
    EXPECT_TRUE(m_wnd->m_pending[1].empty());
    EXPECT_EQ(m_boxes, 0);
}

TEST_F(HotKeyWndTest, AKeyOfAnotherEntryAsksBeforeTakingIt) {
    // The script gives entry 3 the key 112 + 3 = 115, which is VK_F1 + 3, so the next press
    // repeats the binding it already has.
    Select(0, 3);
    // The entry's own key: nothing changes and nothing is asked.
    Press(VK_F1 + 3);
    EXPECT_EQ(m_boxes, 0);
    EXPECT_TRUE(m_wnd->m_pending[0].empty());

    // Alt+E belongs to the interface page's first entry: No keeps everything.
    Press('E', {VK_MENU});
    EXPECT_EQ(m_boxes, 1);
    // After No the entry keeps its own key too: neither the selected entry nor the owner of Alt+E
    // gets a pending change.
    EXPECT_TRUE(m_wnd->m_pending[0].empty());
    EXPECT_TRUE(m_wnd->m_pending[1].empty());

    // Yes moves it.
    m_answerYes = true;
    Press('E', {VK_MENU});
    EXPECT_EQ(m_boxes, 2);
    EXPECT_EQ(m_wnd->m_pending[0].at(3).first, 'E');
    // The entry that lost its key gets a pending change as well, with key 0 and its name kept.
    // Without it a save would leave both entries on Alt+E.
    const HotKeyInfo cleared = m_wnd->m_pending[1].at(0);
    EXPECT_EQ(cleared.first, 0);
    EXPECT_EQ(cleared.second, 0);
    EXPECT_EQ(cleared.firstText, "");
    EXPECT_EQ(cleared.secondText, "E2.0");
}

TEST_F(HotKeyWndTest, CancelEmptiesEveryPageAndResetFillsThemWithoutSaving) {
    // The script counts pages from 1 and the editor's tabs from 0, so these user keys are for tab
    // 0, id 2 and tab 1, id 0. They differ from the originals, so Reset can be told from a plain
    // reread.
    Run("User[1][2] = { 65, 0 } User[2][0] = { 66, 17 }");
    m_wnd->SetPending(0, 5, HotKeyInfo{70, 0, "70+0", "E1.5"});
    m_wnd->SetPending(2, 1, HotKeyInfo{71, 0, "71+0", "E3.1"});
    Select(0, 4);
    Command(kIdCancel);
    for (const auto& pending : m_wnd->m_pending) EXPECT_TRUE(pending.empty());
    EXPECT_EQ(m_wnd->m_selected, -1);
    // Cancel drops the changes and the selection but leaves the editor open.
    EXPECT_NE(g_windowMgr.GetWindow(156), nullptr);

    Command(322);
    // Entries whose original has no key are filled in too. They have to be, so that a later save
    // also clears a key the user had given them.
    EXPECT_EQ(m_wnd->m_pending[0].size(), 40u) << "every named entry of the page";
    // The original F3, not the user's key 65 set at the start.
    EXPECT_EQ(m_wnd->m_pending[0].at(2).first, int(VK_F1 + 2));
    EXPECT_EQ(m_wnd->m_pending[1].at(0).first, 'E');
    EXPECT_EQ(m_wnd->m_pending[1].count(30), 0u) << "a hidden id";
    // The pending original, Alt, hides the user's Ctrl, although the script still holds the
    // latter.
    EXPECT_EQ(Entry(1, 0).second, int(VK_MENU));
    const char* saved = nullptr;
    ASSERT_TRUE(CallLuaFunction(&Lua(), "Saved", ">s", &saved));
    // With no file name saved the script gives "-", then a space, then the empty list of calls.
    EXPECT_STREQ(saved, "- ") << "nothing reached the script";
}

TEST_F(HotKeyWndTest, OkHandsTheChangesOverInOrderAndReportsOnlyASave) {
    // Set out of order on purpose. The save has to go by page and then by id: 1:2, 1:7, 3:4, with
    // the page counted from 1.
    m_wnd->SetPending(2, 4, HotKeyInfo{72, 17, "72+17", "E3.4"});
    m_wnd->SetPending(0, 7, HotKeyInfo{0, 0, "", "E1.7"});
    m_wnd->SetPending(0, 2, HotKeyInfo{73, 0, "73+0", "E1.2"});
    Run("SaveFails = true");
    // A failed save must keep the pending changes, since OK below hands over the same three
    // without their being set again.
    m_wnd->SaveHotKeys();
    EXPECT_TRUE(g_windowMgr.m_pendingChatLines.empty()) << "a failed save says nothing";

    // The list of calls is emptied so that it shows just the second attempt.
    Run("SaveFails = false Calls = {}");
    Command(kIdOk);
    // OK closes the editor by way of a frame. From here on m_wnd points to a window that is gone
    // and must not be used.
    Frame(0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(156), nullptr);
    const char* saved = nullptr;
    ASSERT_TRUE(CallLuaFunction(&Lua(), "Saved", ">s", &saved));
    // An entry without a key is handed over as 0:0. Leaving it out would let the old key stay in
    // the user's file.
    EXPECT_STREQ(saved, "SaveData\\UserKeys.lua 1:2:E1.2:73:0 1:7:E1.7:0:0 3:4:E3.4:72:17");
    ASSERT_FALSE(g_windowMgr.m_pendingChatLines.empty());
    // The line for the chat may be queued in several pieces, so they are joined before the file
    // name is searched for.
    std::string shown;
    for (const UIPendingChatLine& piece : g_windowMgr.m_pendingChatLines) {
        shown += piece.text;
        EXPECT_EQ(piece.colour, 0x00FFFFu);
    }
    // Named under the game folder with '/', never by the machine's own path nor with a backslash,
    // which the Korean face draws as a won sign.
    EXPECT_NE(shown.find("[SaveData/UserKeys.lua]"), std::string::npos) << shown;
    EXPECT_EQ(shown.find('\\'), std::string::npos) << shown;

    // The editor gone, keys go to the hot keys again.
    Press('E', {VK_MENU});
    EXPECT_EQ(g_windowMgr.GetWindow(156), nullptr);
}

TEST_F(HotKeyWndTest, TheChatModeBoxSetsTheOption) {
    // The box takes its state from the option, which is on when a test starts.
    EXPECT_EQ(m_wnd->m_chatModeCheck->m_state, 1);
    Command(172, 0);
    // The option changes with the click itself, without waiting for OK.
    EXPECT_EQ(g_windowMgr.m_bCanSetChatMode, 0);
    Command(172, 1);
    EXPECT_EQ(g_windowMgr.m_bCanSetChatMode, 1);
}

// The demo's script writes the file the next start runs: the changed key comes back and starts the
// entry's behaviour.
class DemoKeyFileTest : public HotKeyWndTest {
protected:
    // The base opens the editor on the test script first, and the demo's script then takes its
    // place, so LoadDemoBindings has to come last. The tests need QN_DEMO_DIR to name the folder
    // that holds the demo's data.
    void SetUp() override {
        HotKeyWndTest::SetUp();
        const char* demo = std::getenv("QN_DEMO_DIR");
        ASSERT_NE(demo, nullptr);
        ASSERT_TRUE(g_archiveSet.AddPak(std::string(demo) + "/data.dpf"));
        ASSERT_TRUE(platform::fs::MakeDirectory("savedata"));
        LoadDemoBindings();
    }
    void TearDown() override {
        g_archiveSet.RemoveAll();
        HotKeyWndTest::TearDown();
    }
    static void LoadDemoBindings() {
        // A fresh host drops whatever an earlier script or save left in memory, so a binding found
        // afterwards comes from the files that were run.
        g_clientContext.LuaDataFiles().m_luaHost = std::make_unique<CLuaHost>();
        Lua().Open();
        ASSERT_TRUE(Lua().LoadScript("Lua Files\\HotKey", true, false));
    }
    static int Behaviour(int key, int modifier) {
        // Starts at -2 because the script itself answers -1 for a key with no behaviour, so an
        // answer that was never written stands out.
        int behaviour = -2;
        EXPECT_TRUE(CallLuaFunction(&Lua(), "GetBehaviorOfHotKey", "dd>d", key, modifier, &behaviour));
        return behaviour;
    }

    testing_support::GameFolder m_game;
};

TEST_F(DemoKeyFileTest, AChangedBindingIsRestoredWhenTheFileRunsAgain) {
    EXPECT_EQ(Behaviour('L', VK_MENU), 111);
    EXPECT_EQ(Behaviour('W', VK_CONTROL), 108) << "the world map";
    EXPECT_EQ(Behaviour('G', VK_MENU), 110) << "the guild window";
    EXPECT_EQ(UIHotKeyWnd::EntryCount(1), 10);
    // Moves the entry on Alt+L, behaviour 111, to Ctrl+P. The text is left empty here, and
    // "Ctrl+P" is expected below, so it has to be worked out from the key and not taken from this
    // call.
    m_wnd->SetPending(1, 5, HotKeyInfo{'P', int(VK_CONTROL), "", "Emotion list"});
    m_wnd->SaveHotKeys();
    EXPECT_EQ(g_windowMgr.m_pendingChatLines.size(), 1u);

    LoadDemoBindings();
    // The demo's own bindings do not know Ctrl+P. This shows that the change was not in memory any
    // more and that the file run next brings it back.
    EXPECT_EQ(Behaviour('P', VK_CONTROL), -1);
    ASSERT_TRUE(Lua().LoadScript("SaveData\\UserKeys", false, true));
    const HotKeyInfo restored = g_clientContext.ChatMacros().GetHotKey(1, 5);
    EXPECT_EQ(restored.first, 'P');
    EXPECT_EQ(restored.second, int(VK_CONTROL));
    EXPECT_EQ(restored.firstText, "Ctrl+P");
    EXPECT_EQ(restored.secondText, "Emotion list");
    EXPECT_EQ(Behaviour('P', VK_CONTROL), 111);
    // The restored binding replaces the original one, so the old key no longer starts the
    // behaviour.
    EXPECT_EQ(Behaviour('L', VK_MENU), -1);
}

TEST_F(DemoKeyFileTest, AFileThatCannotBeWrittenIsNotReportedSaved) {
    // SetUp made this folder. Without it the script cannot write its file, and the chat must stay
    // silent about a save.
    std::filesystem::remove_all("savedata");
    m_wnd->SetPending(1, 5, HotKeyInfo{'P', int(VK_CONTROL), "", "Emotion list"});
    m_wnd->SaveHotKeys();
    EXPECT_TRUE(g_windowMgr.m_pendingChatLines.empty());
}

}  // namespace
