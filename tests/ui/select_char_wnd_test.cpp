// The character selection window: the remembered slot, paging, the buttons each slot shows, the
// deletion marks, the context menu and the requests it sends to the login mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "context/character_info.h"
#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/login_values.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/resource_names.h"
#include "context/shortcut_slots.h"
#include "context/skill_cool_down.h"
#include "context/ui_resource_mgr.h"
#include "core/file.h"
#include "core/mode_msgs.h"
#include "platform/registry.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"
#include "support/test_env.h"
#include "ui/controls/button.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_mode_port.h"
#include "ui/windows/login/select_char_wnd.h"
#include "ui_fixture.h"

namespace reg = platform::registry;

namespace {

// Drives the character selection window without a display and checks its state and the requests it
// sends. The fixture answers message 8 from m_records and logs every other mode message, so a test
// sets counts, records and the saved slot first, calls Open, and then presses or clicks. Modal
// boxes are answered from the frame callback, since the window waits for them in a loop of its
// own. Slots are counted across pages of three: slot = page * 3 + position.
constexpr char kSelectCharTestKey[] = "Software\\SelectCharTest";

// A shortened log entry for tests that check just the message and its first value; m_sentModeMsgs
// keeps all four values.
struct ModeCall {
    int msg;
    intptr_t v1;
};

class SelectCharTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        CLoginValues& login = g_clientContext.LoginValues();
        // These three values are changed by tests or by the window, and TearDown does not reset
        // them itself.
        m_kept.Keep(login.m_blockedCount, login.m_selectedSlot, login.m_secondPasswordState);
        // Moves the settings into the temporary directory, so CURSLOT is read and written there.
        // This has to come before any window is opened.
        testing_support::UseSettingsIn(m_home.path(), kSelectCharTestKey);
        g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t v2, intptr_t v3,
                                      intptr_t v4) -> intptr_t {
            // Record lookups are answered here and not logged. An empty m_calls therefore means
            // that no request was sent, however often the window read its characters.
            if (msg == 8) {
                const auto found = m_records.find(int(v1));
                return found == m_records.end() ? 0 : reinterpret_cast<intptr_t>(&found->second);
            }
            m_calls.push_back({msg, v1});
            m_sentModeMsgs.push_back({msg, v1, v2, v3, v4});
            return 0;
        };
        // Logs the command numbers in the order they are offered. The result is true whatever
        // append says.
        g_uiMode.addCharacterMenuItem = [this](int command, bool append) {
            m_menu.push_back(command);
            return append || true;
        };
        const char* demo = std::getenv("QN_DEMO_DIR");
        ASSERT_NE(demo, nullptr);
        ASSERT_TRUE(g_archiveSet.AddPak(std::string(demo) + "/data.dpf"));
        m_renderer.SetScreenSize(640, 480);
        g_sceneRendererState.renderer = &m_renderer;
        // Six slots, all creatable and playable, give two pages. A test that needs other counts
        // calls SetCounts before Open.
        SetCounts(6, 0, 0, 6, 6);
    }
    void TearDown() override {
        // The windows go first, while the records and the renderer they may point to still exist.
        g_windowMgr.RemoveAllWindows();
        g_archiveSet.RemoveAll();
        CLoginValues& login = g_clientContext.LoginValues();
        std::memset(login.m_slotCounts, 0, sizeof login.m_slotCounts);
        reg::Reload();
        UITest::TearDown();
    }

    // The argument order is the byte order of m_slotCounts. Each count is narrowed to one byte, so
    // it has to lie within 0 to 255.
    static void SetCounts(int normal, int premium, int billing, int creatable, int playable) {
        const uint8_t counts[5] = {uint8_t(normal), uint8_t(premium), uint8_t(billing), uint8_t(creatable),
                                   uint8_t(playable)};
        std::memcpy(g_clientContext.LoginValues().m_slotCounts, counts, sizeof counts);
    }
    // Stores the record under its slot, replacing an earlier one there, and returns the stored
    // element for further changes. Fields not set here are zero: job 0, no deletion date, nothing
    // to move or rename.
    CHARACTER_INFO& AddRecord(int slot, uint32_t id, const char* name) {
        CHARACTER_INFO record{};
        record.charId = id;
        record.slot = uint8_t(slot);
        // The name field is fixed: a name that fills it has no terminator.
        std::memcpy(record.name, name, std::min(std::strlen(name), sizeof record.name));
        return m_records[slot] = record;
    }
    // Has an effect on a test only when called before Open, because the window picks its starting
    // slot while it opens.
    static void SaveSlot(uint32_t value) {
        reg::SetDword(reg::Root::LocalMachine, kSelectCharTestKey, "CURSLOT", value);
    }
    // The cast gives null when no window was made or it has another type, so callers check the
    // result before using it.
    UISelectCharWnd* Open() { return dynamic_cast<UISelectCharWnd*>(g_windowMgr.MakeWindow(5)); }
    // Sends the command straight to the window without going through the button, so it arrives
    // even when that button is hidden or disabled.
    static void Press(UIWindow* window, int id, intptr_t value = 0) {
        window->SendMsg(nullptr, kMsgCommand, id, value, 0, 0);
    }
    // Clicks the box at a position of the page; right adds the context menu.
    static void ClickBox(UISelectCharWnd* window, int position, bool right = false) {
        // The position runs from 0 to 2 within the current page. To reach slot 5, the page must be
        // 1 and the position 2.
        if (right) {
            window->m_slotBoxes[position]->OnRBtnDown(0, 0);
        } else {
            window->m_slotBoxes[position]->OnLBtnDown(0, 0);
        }
    }
    // Each modal box asked for is answered in its first frame: the answers in turn, the last one
    // for every later box.
    void AnswerBoxesWith(std::vector<int> answers) {
        // The list is captured by value because the callback outlives this call. It must hold at
        // least one answer, since size() - 1 is used as the last index.
        g_uiMode.runModeFrame = [this, answers] {
            if (UIWindow* box = g_windowMgr.m_modalWnd) {
                // With the answers {A, Ok}, box 0 gets A, box 1 gets Ok, and box 2 gets Ok again.
                // The turn comes from m_boxes, so a test that installs a new list sets the counter
                // back to 0 first if it needs the first answer.
                const size_t turn = std::min(size_t(m_boxes), answers.size() - 1);
                // Counted before the answer is sent, so a box opened while that answer is handled
                // would already take the next turn.
                ++m_boxes;
                box->SendMsg(nullptr, kMsgCommand, answers[turn], 0, 0, 0);
            }
            g_windowMgr.ProcessWindows();
            return true;
        };
    }
    // Lists the visible ones among 143, 162 and 170 in that fixed order, each followed by a space.
    // OK alone therefore reads "143 ", and nothing shown reads "".
    static std::string ShownButtons(UISelectCharWnd* window) {
        std::string shown;
        for (int id : {143, 162, 170})
            if (window->IsShown(id)) shown += std::to_string(id) + " ";
        return shown;
    }

    testing_support::TempDir m_home;
    CSceneRenderer m_renderer{4, nullptr};
    // Keyed by slot. Message 8 hands out addresses of these elements, so erasing one while a
    // window is open would leave that window with a dangling pointer.
    std::map<int, CHARACTER_INFO> m_records;
    std::vector<ModeCall> m_calls;
    std::vector<int> m_menu;
    // Counts the boxes answered and also serves as the index into the answer list.
    int m_boxes = 0;
};

TEST_F(SelectCharTest, OpensOnTheSavedSlotAndEnterChoosesItsCharacter) {
    AddRecord(0, 11, "Alda");
    AddRecord(4, 12, "Brenholt");
    // Slot 4 lies on page 4 / 3 = 1 at position 4 % 3 = 1, which the checks below expect.
    SaveSlot(4);
    UISelectCharWnd* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_pageCount, 2);
    EXPECT_EQ(window->m_page, 1);
    EXPECT_EQ(window->m_position, 1);
    EXPECT_EQ(g_clientContext.LoginValues().m_selectedSlot, 4);
    EXPECT_EQ(window->m_infoTexts[0]->GetText(), "Brenholt");
    EXPECT_EQ(window->m_okId, 143);

    // Enter acts through the button in m_okId. The character's name must be in the shared player
    // name by the time the request goes out, and m_busy then marks the request as under way.
    window->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_EQ(m_calls[0].msg, 0);
    EXPECT_EQ(m_calls[0].v1, 10002);
    EXPECT_STREQ(g_clientContext.PlayerName().GetPlayerName(), "Brenholt");
    EXPECT_EQ(window->m_busy, 1);
}

// Back at the characters, the last character's timed states and skill delays are over: the next
// character's icons and bars start bare.
TEST_F(SelectCharTest, OpeningEndsTheLastCharactersTimedStatesAndDelays) {
    g_clientContext.PlayerStatus().m_activeStatuses = {{950, 999999}, {12, 70000}};
    g_clientContext.ShortcutSlots().m_skillCoolDowns.push_back(SkillDelay{577, 90000, 1000, {}, {}});
    ASSERT_NE(g_windowMgr.MakeWindow(5), nullptr);
    EXPECT_TRUE(g_clientContext.PlayerStatus().m_activeStatuses.empty());
    EXPECT_TRUE(g_clientContext.ShortcutSlots().m_skillCoolDowns.empty());
}

// With two pages, 5 gives page 1 and position 2. 7 would give page 2, which does not exist, so the
// page becomes 0 while position 7 % 3 = 1 stays. 3000 is a multiple of 3 and ends at page 0,
// position 0.
TEST_F(SelectCharTest, SavedSlotIsClampedToThePages) {
    struct Case {
        uint32_t saved;
        int page, position;
    };
    // 6 slots: two pages; a page past the last becomes the first at the same position.
    for (const Case& c : {Case{5, 1, 2}, Case{7, 0, 1}, Case{0xFFFFFFFF, 0, 0}, Case{3000, 0, 0}}) {
        SCOPED_TRACE(c.saved);
        SaveSlot(c.saved);
        UISelectCharWnd* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->m_page, c.page);
        EXPECT_EQ(window->m_position, c.position);
        // Each case needs a new window, because the saved slot is read at opening.
        g_windowMgr.RemoveAllWindows();
    }
}

TEST_F(SelectCharTest, PagesCoverTheHighestUsedSlotAndArrowsOnlyWithMoreThanOnePage) {
    SetCounts(3, 0, 0, 3, 3);
    UISelectCharWnd* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_pageCount, 1);
    // 175 is the command of a paging arrow; with one page no such child is created at all.
    for (UIWindow* child : window->m_children) EXPECT_NE(child->m_id, 175);
    g_windowMgr.RemoveAllWindows();

    AddRecord(7, 21, "Corvin");  // a character past the counts still gets its page
    window = Open();
    EXPECT_EQ(window->m_pageCount, 3);
    // Slot 7 is on page 2, so three pages are needed and the capacity is 3 * 3 = 9. The total
    // stays at the 3 slots the counts grant.
    EXPECT_EQ(window->m_capacity, 9);
    EXPECT_EQ(window->m_totalSlots, 3);
}

TEST_F(SelectCharTest, NextAndPreviousWrapAcrossPages) {
    UISelectCharWnd* window = Open();
    ASSERT_NE(window, nullptr);
    window->SendMsg(nullptr, 20, 0, 0, 0, 0);  // before the first slot: the last one
    EXPECT_EQ(window->SelectedSlot(), 5);
    window->SendMsg(nullptr, 21, 0, 0, 0, 0);
    EXPECT_EQ(window->SelectedSlot(), 0);
    // Three steps from slot 0 cross from page 0 to page 1 and end at slot 3. The new slot is also
    // written to CURSLOT, and 99 stands for a missing value since no slot here has that number.
    for (int i = 0; i < 3; ++i) window->SendMsg(nullptr, 21, 0, 0, 0, 0);
    EXPECT_EQ(window->SelectedSlot(), 3);
    EXPECT_EQ(reg::QueryDword(reg::Root::LocalMachine, kSelectCharTestKey, "CURSLOT").value_or(99), 3u);
    window->m_busy = 1;  // a request under way holds the selection
    Press(window, 175);
    EXPECT_EQ(window->SelectedSlot(), 3);
}

TEST_F(SelectCharTest, EachSlotShowsTheButtonsItAllows) {
    // 4 playable slots of which 2 can take a new character; slots 0 and 5 hold characters.
    SetCounts(6, 0, 0, 2, 4);
    AddRecord(0, 31, "Dagny");
    AddRecord(5, 32, "Edric");
    UISelectCharWnd* window = Open();
    ASSERT_NE(window, nullptr);
    struct Case {
        int slot;
        const char* shown;
        bool notAvailable;
    };
    const Case cases[] = {
        {0, "143 ", false},  // a character: entered; Delete waits for a reserved deletion
        {1, "162 ", false},  // empty and creatable
        {2, "", true},       // empty, playable, not creatable
        {4, "", true},       // empty beyond the playable count
        {5, "143 ", false},  // a character beyond the playable count can still be entered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // Sets the page directly instead of stepping through it; the click that follows selects
        // the slot and brings the buttons up to date.
        window->m_page = c.slot / 3;
        ClickBox(window, c.slot % 3);
        EXPECT_EQ(window->SelectedSlot(), c.slot);
        EXPECT_EQ(ShownButtons(window), c.shown);
        EXPECT_EQ(window->NotAvailable(c.slot), c.notAvailable);
        // The name text must be empty exactly when the slot has no record, so both directions are
        // checked at once.
        EXPECT_EQ(window->m_infoTexts[0]->GetText().empty(), !m_records.count(c.slot));
    }
}

TEST_F(SelectCharTest, SharedPlacesAndTheSecondPasswordLabel) {
    AddRecord(0, 41, "Fenna");
    UISelectCharWnd* window = Open();
    ASSERT_NE(window, nullptr);
    window->ShowButton(162);  // Make takes OK's and Delete's places
    EXPECT_EQ(ShownButtons(window), "162 ");
    window->ShowButton(143);
    EXPECT_EQ(ShownButtons(window), "143 ");
    // OK is placed by its right edge at x = 525, so its left edge depends on the width of its
    // image.
    EXPECT_EQ(window->Button(143)->GetX(), 525 - window->Button(143)->GetWidth());
    EXPECT_EQ(window->Button(143)->GetY(), 334);

    EXPECT_FALSE(window->IsShown(376));
    // The label has no flag checked here: while button 376 is hidden it is parked at a negative x,
    // and showing the button brings it back to 140, 60 to the left of the button.
    EXPECT_LT(window->m_passwordLabel->GetX(), 0);
    window->ShowButton(376);
    EXPECT_EQ(window->Button(376)->GetX(), 200);
    EXPECT_EQ(window->m_passwordLabel->GetX(), 140);
    window->HideButton(376);
    EXPECT_LT(window->m_passwordLabel->GetX(), 0);
    window->HideButton(144);  // Cancel cannot be hidden
    EXPECT_TRUE(window->IsShown(144));
}

TEST_F(SelectCharTest, SecondPasswordStateOneOffersTheRequestButton) {
    // Must be set before Open, as the window decides about button 376 while opening.
    g_clientContext.LoginValues().m_secondPasswordState = 1;
    UISelectCharWnd* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown(376));
}

TEST_F(SelectCharTest, ACharacterMarkedForDeletionCannotBeEntered) {
    AddRecord(0, 51, "Gisla").deleteDate = 2000000000u;  // far ahead
    AddRecord(1, 52, "Hakon").deleteDate = 1000000000u;  // long past
    AddRecord(2, 53, "Ilse");
    UISelectCharWnd* window = Open();
    ASSERT_NE(window, nullptr);
    // The marked character's preview stands in action 16, the unmarked one's in action 0.
    EXPECT_EQ(window->m_previews[0].action, 16);
    EXPECT_EQ(window->m_previews[2].action, 0);
    struct Case {
        int position;
        bool reserve, cancel, deleteUsable;
    };
    // Delete stands beside the cancelled reservation, usable once the date has passed.
    for (const Case& c :
         {Case{0, false, true, false}, Case{1, false, true, true}, Case{2, true, false, false}}) {
        SCOPED_TRACE(c.position);
        ClickBox(window, c.position);
        EXPECT_EQ(window->Button(365)->m_show != 0, c.reserve);
        EXPECT_EQ(window->Button(366)->m_show != 0, c.cancel);
        // Delete is shown exactly when the cancel button is, so both share one expected value.
        // Whether it can be used is checked separately below.
        EXPECT_EQ(window->Button(170)->m_show != 0, c.cancel);
        // A hidden button counts as unusable, so position 2 expects false here although nothing is
        // said about its disabled state.
        EXPECT_EQ(window->Button(170)->m_show && !window->Button(170)->m_isDisabled, c.deleteUsable);
    }
    ClickBox(window, 0);
    // OK on a marked character sends nothing, and m_busy must stay 0 or the window would go on
    // refusing input.
    Press(window, 143);
    EXPECT_TRUE(m_calls.empty());
    EXPECT_EQ(window->m_busy, 0);
}

TEST_F(SelectCharTest, QuitAndDeleteAskFirst) {
    AddRecord(0, 81, "Runa").deleteDate = 1000000000u;  // reserved, and due
    UISelectCharWnd* window = Open();
    ASSERT_NE(window, nullptr);
    // The refusing answer serves both boxes, one for Quit and one for Delete, and neither may lead
    // to a request.
    AnswerBoxesWith({kIdAnswerB});
    Press(window, 144);
    Press(window, 170);
    EXPECT_TRUE(m_calls.empty());
    EXPECT_EQ(m_boxes, 2);

    // Yes, then the e-mail confirmation: the login mode keeps the address, deletes, and the window goes.
    m_boxes = 0;
    AnswerBoxesWith({kIdAnswerA, kIdOk});
    window->SendMsg(nullptr, 33, 0, 0, 0, 0);
    EXPECT_EQ(m_boxes, 2);
    ASSERT_EQ(m_calls.size(), 2u);
    // The order matters: message 10012 passes the address on before message 0 with 10010 asks for
    // the deletion.
    EXPECT_EQ(m_calls[0].msg, 10012);
    EXPECT_EQ(m_calls[1].msg, 0);
    EXPECT_EQ(m_calls[1].v1, 10010);
    EXPECT_EQ(window->m_busy, 0);

    // Lets the window manager finish with the old window before another is opened. The old pointer
    // must not be used after this, so window is assigned anew.
    g_windowMgr.ProcessWindows();
    window = Open();
    m_calls.clear();
    AnswerBoxesWith({kIdAnswerA});
    Press(window, 144);
    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_EQ(m_calls[0].msg, 2);
}

TEST_F(SelectCharTest, BlockedCharactersAndJobsOfTheOtherSexAreRefused) {
    AnswerBoxesWith({kIdOk});
    AddRecord(0, 71, "Nerys");
    // The entry is matched with the record by character id 71, and m_blockedCount tells how many
    // entries are in use.
    g_clientContext.LoginValues().m_blocked[0] = {71, "2030-01-01"};
    g_clientContext.LoginValues().m_blockedCount = 1;
    UISelectCharWnd* window = Open();
    ASSERT_NE(window, nullptr);
    Press(window, 143);
    EXPECT_EQ(m_boxes, 1);
    EXPECT_TRUE(m_calls.empty());
    EXPECT_EQ(window->m_busy, 0);
    g_windowMgr.RemoveAllWindows();

    // A male account's character of a female-only job ends the list at once.
    g_clientContext.PlayerName().SetSex(1);
    AddRecord(1, 72, "Osric").job = 4021;
    ASSERT_NE(Open(), nullptr);
    // The count goes from 1 to 2 without a press: the box appears while the window opens, and
    // message 2 follows, the same one a confirmed Quit sends.
    EXPECT_EQ(m_boxes, 2);
    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_EQ(m_calls[0].msg, 2);
    g_clientContext.PlayerName().SetSex(0);
}

TEST_F(SelectCharTest, TheContextMenuOffersMoveAndRenameByTheRecord) {
    AddRecord(0, 61, "Jorund");
    // A nonzero moveValue brings item 45 and a nonzero renameValue item 47. Slot 0 has neither, so
    // its menu stays empty.
    AddRecord(1, 62, "Kelda").moveValue = 3;
    m_records[1].renameValue = 1;
    UISelectCharWnd* window = Open();
    ASSERT_NE(window, nullptr);
    ClickBox(window, 0, true);  // nothing to offer and no move pending
    EXPECT_TRUE(m_menu.empty());
    ClickBox(window, 1, true);
    EXPECT_EQ(m_menu, (std::vector<int>{45, 47}));

    m_menu.clear();
    // Command 390 remembers the selected slot as the source of the move. The item that starts a
    // move then disappears, and 46, which completes it, is offered on another slot.
    Press(window, 390);  // pick slot 1 for a move: on itself only the rename stays
    ClickBox(window, 1, true);
    EXPECT_EQ(m_menu, std::vector<int>{47});
    m_menu.clear();
    ClickBox(window, 2, true);  // an empty slot below the total takes the move
    EXPECT_EQ(m_menu, std::vector<int>{46});
}

TEST_F(SelectCharTest, AConfirmedRenameReachesTheRecordAndItsText) {
    AddRecord(0, 91, "Pell");
    UISelectCharWnd* window = Open();
    ASSERT_NE(window, nullptr);
    CClientContext& c = g_clientContext;
    c.LoginValues().m_renameCharId = 90;  // another character's rename changes nothing here
    // Eight bytes are the seven letters and the terminator.
    std::memcpy(c.LoginValues().m_renameNewName, "Quillon", 8);
    Press(window, 311);
    EXPECT_STREQ(m_records[0].name, "Pell");
    // A name filling all 24 bytes comes without a terminator.
    c.LoginValues().m_renameCharId = 91;
    // All 24 bytes are letters, so a reader that looks for a terminator would run past the field.
    // The text must stop at the field's size and show 24 letters.
    std::memset(c.LoginValues().m_renameNewName, 'Q', sizeof c.LoginValues().m_renameNewName);
    Press(window, 311);
    EXPECT_EQ(window->m_infoTexts[0]->GetText(), std::string(24, 'Q'));
    c.LoginValues().m_renameCharId = 0;
}

TEST_F(SelectCharTest, EachPreviewLoadsItsJobsImageFrameFileFirst) {
    const bool madePaths = CUIResourceMgr::CreateInstance();
    CClientContext& c = g_clientContext;
    const NameTable savedSexes = c.JobNameTables().m_sexNames, savedFrames = c.JobNameTables().m_jobImfNames,
                    savedBodies = c.JobNameTables().m_jobSpriteNames;
    c.JobNameTables().m_sexNames = {"여", "남"};
    c.JobNameTables().m_jobSpriteNames = NameTable(5, "견본");
    // Five empty entries make index 4 valid; only jobs 0 and 4, the ones used below, get a name.
    c.JobNameTables().m_jobImfNames = NameTable(5);
    c.JobNameTables().m_jobImfNames.Set(0, "초보자");
    c.JobNameTables().m_jobImfNames.Set(4, "성직자");
    // The demo data holds the first job's files; a job without one is reported by name.
    const struct {
        int job, sex;
        bool inDemo;
    } cases[] = {{0, 0, true}, {0, 1, true}, {4, 1, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.job * 10 + k.sex);
        c.PlayerName().SetSex(k.sex);
        const std::string path = c.ResourceNames().GetImfPath(k.job, k.sex, 0);
        ASSERT_FALSE(path.empty());
        // Checks the premise first: if the demo data changed, this line fails rather than the
        // later check looking like a fault of the window.
        EXPECT_EQ(CResourceCache::GetInstance().IsExist(path.c_str()), k.inDemo);
        // The window from the previous round is already removed, so no pointer into the old
        // records is in use.
        m_records.clear();
        AddRecord(0, 21, "Orla").job = int16_t(k.job);
        // Created anew in each round, so boxes from an earlier case are not counted again.
        const testing_support::BoxRecorder boxes;
        UISelectCharWnd* window = Open();
        ASSERT_NE(window, nullptr);
        window->OnDraw();
        // Only the missing files count: without a display the drawing's textures fail on their own.
        std::vector<std::string> missing;
        for (const auto& box : boxes.boxes)
            if (box.text.find("Can't find file") != std::string::npos) missing.push_back(box.text);
        if (k.inDemo) {
            // The part after << is evaluated only when the check fails, and then missing has an
            // entry. Reading missing[0] outside that message would fail on the empty list.
            EXPECT_TRUE(missing.empty()) << missing[0];
        } else {
            ASSERT_EQ(missing.size(), 1u);
            EXPECT_NE(missing[0].find(path), std::string::npos) << missing[0];
        }
        g_windowMgr.RemoveAllWindows();
    }
    c.PlayerName().SetSex(0);
    c.JobNameTables().m_sexNames = savedSexes;
    c.JobNameTables().m_jobImfNames = savedFrames;
    c.JobNameTables().m_jobSpriteNames = savedBodies;
    if (madePaths) DestroyUIResourceMgr();
}

TEST_F(SelectCharTest, RequestsGoToTheLoginMode) {
    // The ids and the move value have different digits in each byte, so a swapped or shortened
    // argument shows up in the comparison.
    AddRecord(0, 0x01020304, "Lioba").moveValue = 0x00ABCDEF;
    AddRecord(1, 0x0A0B0C0D, "Maren").deleteDate = 2000000000u;
    UISelectCharWnd* window = Open();
    ASSERT_NE(window, nullptr);
    // Drops whatever opening sent, leaving just the requests of the presses below.
    m_sentModeMsgs.clear();
    Press(window, 365);
    ClickBox(window, 1);
    Press(window, 366);
    Press(window, 376);
    // Sets the source directly instead of pressing 390; -1 means that no move is pending.
    window->m_moveSource = 0;
    // The move asks first; answered with Yes in the box's loop.
    g_uiMode.runModeFrame = [] {
        if (UIWindow* box = g_windowMgr.m_lastModalBox)
            box->SendMsg(nullptr, kMsgCommand, kIdAnswerA, 0, 0, 0);
        g_windowMgr.ProcessWindows();
        return true;
    };
    ClickBox(window, 2);
    Press(window, 391);
    EXPECT_EQ(window->m_moveSource, -1);
    // The move carries the source slot 0, the target slot 2 and the source record's moveValue. The
    // two deletion requests carry the character id instead of a slot.
    EXPECT_EQ(m_sentModeMsgs, (std::vector<testing_support::SentModeMsg>{
                                  {mode_msgs::kLoginReserveDelete, 0x01020304, 0, 0, 0},
                                  {mode_msgs::kLoginCancelReservedDelete, 0x0A0B0C0D, 0, 0, 0},
                                  {mode_msgs::kLoginAskSecondPassword, 0, 0, 0, 0},
                                  {mode_msgs::kLoginMoveCharacter, 0, 2, 0x00ABCDEF, 0}}));
}

}  // namespace
