// The store search window with a page of results (and a hovered row), and the input method's
// candidate and key-stroke windows, on the real display device against golden images.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context/state_resets.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "panel_golden.h"
#include "search_store_fixture.h"
#include "support/window_harness.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/text_input.h"
#include "ui/ui_text_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/ime_wnds.h"
#include "ui/windows/community/search_store_info_wnd.h"

namespace {

// The language object's part the key-stroke window reads: a composition of four key classes.
class PhoneticInput : public UITextInput {
public:
    std::string GetTextWithComposition() const override { return m_composition; }
    int GetTextLength() const override { return 0; }
    // The length is in bytes and counts the zero pair, so the composition below gives 8.
    int GetCompositionLength() const override { return int(m_composition.size()); }
    // Returned as a std::string so the zero bytes of the empty third class survive; read as a C
    // string the text would end after its fourth byte.
    std::string GetCompositionText() const override { return m_composition; }
    void GetSelection(int& anchor, int& caret) const override { anchor = caret = 0; }
    void SetSelection(int, int) override {}
    void ResetInput() override {}
    void InsertText(std::string_view) override {}
    void SetPasswordMode(bool) override {}
    std::string GetCharsetTag() const override { return {}; }

    // Two-byte keys in the first, second and fourth classes, none in the third.
    std::string m_composition{"\xB0\xA1\xB3\xAA\0\0\xB4\xD9", 8};
};

// Each test sets the globals its window reads, makes the window, feeds it through messages and
// compares the drawn frame with an image. The language type, text input and Lua host are
// process-wide, so TearDown puts them back or clears them for the next test.
class ImeStoreSearchGoldenTest : public PanelGoldenTest {
public:
    // Runs once, before the first SetUp; its size matches the screen that each test opens.
    static void SetUpTestSuite() { MakeMainWindow(640, 480); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        // Saved before a test body can overwrite it; TearDown writes it back.
        m_languageType = g_serviceSettings.languageType;
        LoadMsgStringTable();
        OpenScreen(640, 480);
    }
    void TearDown() override {
        // The windows go first, while the message strings and the swapped Lua host are still in
        // place.
        g_windowMgr.RemoveAllWindows();
        g_clientContext.StateResets().ResetZoneState();
        g_serviceSettings.languageType = m_languageType;
        // The key-stroke test's callback refers to a local of that test, so it must not stay
        // behind for later tests.
        g_uiText.textInput = nullptr;
        // The flag decides, not the pointer: a test that never called OpenSearch keeps its host,
        // and a previous host that was null is still put back.
        if (m_swappedLua) g_clientContext.LuaDataFiles().m_luaHost = std::move(m_oldLua);
        ResetMsgStringTable();
        PanelGoldenTest::TearDown();
    }
    // count candidates of the page with the selection's place; the last page is the second.
    static void ShowCandidates(int selected, int page, int count) {
        std::vector<std::string> texts;
        // Texts run "ka", "kb" and so on; a count of 5 ends at "ke".
        for (int i = 0; i < count; ++i) texts.push_back(std::string("k") + char('a' + i));
        // Order matters: selection, page, last page, count. Pages count from 0, so the fixed 1
        // means two pages.
        const int32_t values[4] = {selected, page, 1, count};
        UIWindow* list = g_windowMgr.MakeWindow(51);
        // A failed ASSERT leaves only this helper; the calling test still goes on to its image
        // comparison.
        ASSERT_NE(list, nullptr);
        list->Move(100, 300);  // the bottom-right corner would cut the widened list
        // Both pointers are to locals that end with this function, while the frame is compared
        // later, so the window has to take what it needs during this call.
        list->SendMsg(nullptr, UICandidateWnd::kMsgCandidates, reinterpret_cast<intptr_t>(&texts),
                      reinterpret_cast<intptr_t>(values), 0, 0);
    }
    UISerachStoreInfoWnd* OpenSearch() {
        // The layout is swapped in before the window is made, and the previous host is held for
        // TearDown.
        m_oldLua = search_store_fixture::UseLayout();
        m_swappedLua = true;
        auto* wnd = dynamic_cast<UISerachStoreInfoWnd*>(g_windowMgr.MakeWindow(181));
        // ASSERT_NE cannot be used in a function that returns a value, so callers assert on the
        // returned pointer themselves.
        EXPECT_NE(wnd, nullptr);
        if (wnd) wnd->Move(100, 50);
        return wnd;
    }

    int m_languageType = 0;
    bool m_swappedLua = false;
    std::unique_ptr<CLuaHost> m_oldLua;
};

TEST_F(ImeStoreSearchGoldenTest, StoreSearchResults) {
    const testing_support::ItemTablesFixture tables{{{6201, "Ember Lantern", "Lamp", 1}}, {}};
    g_clientContext.WindowStates().m_shopSearchRemaining = 7;
    UISerachStoreInfoWnd* wnd = OpenSearch();
    ASSERT_NE(wnd, nullptr);
    search_store_fixture::Arrive(1, 12, false);
    // Changed after the page arrives, since the third result must exist first, and before the
    // refresh that follows.
    g_clientContext.WindowStates().m_shopSearchResults[2].price = 1234567;
    wnd->m_itemEdit->SetText("Ember Lantern");
    wnd->SendMsg(nullptr, kMsgRefresh, 1, 143, 0, 0);
    ExpectFrameMatches("tests/ui/golden/store_search.png");
}

TEST_F(ImeStoreSearchGoldenTest, StoreSearchHoveredRowInCashMode) {
    const testing_support::ItemTablesFixture tables{{{6201, "Ember Lantern", "Lamp", 1}}, {}};
    g_clientContext.WindowStates().m_shopSearchKind = 1;
    UISerachStoreInfoWnd* wnd = OpenSearch();
    ASSERT_NE(wnd, nullptr);
    search_store_fixture::Arrive(1, 4, true);
    wnd->SendMsg(nullptr, kMsgRefresh, 1, 143, 0, 0);
    // One row height plus 5 pixels below the list's top lands in the second row, not the first.
    wnd->OnMouseHover(200, UISerachStoreInfoWnd::kListTop + UISerachStoreInfoWnd::kRowHeight + 5);
    ExpectFrameMatches("tests/ui/golden/store_search_hovered.png");
}

TEST_F(ImeStoreSearchGoldenTest, CandidatesOnARowWithPageArrows) {
    g_serviceSettings.languageType = 3;  // the selection drawn in red
    ShowCandidates(1, 0, 9);
    ExpectFrameMatches("tests/ui/golden/candidate_row.png");
}

TEST_F(ImeStoreSearchGoldenTest, CandidatesInAColumnWithThePageCount) {
    g_serviceSettings.languageType = 2;
    // Page 1 is also the last page, so this shows the end of the list, with five candidates and
    // the second one selected.
    ShowCandidates(1, 1, 5);
    ExpectFrameMatches("tests/ui/golden/candidate_column.png");
}

TEST_F(ImeStoreSearchGoldenTest, KeyStrokesOfThePhoneticInput) {
    g_serviceSettings.languageType = 4;
    PhoneticInput input;
    // Set before window 85 is made, so the composition is there from the start.
    g_uiText.textInput = [&input] { return &input; };
    ASSERT_NE(g_windowMgr.MakeWindow(85), nullptr);
    ExpectFrameMatches("tests/ui/golden/key_stroke.png");
}

}  // namespace
