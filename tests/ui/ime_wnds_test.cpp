// The input method's windows: the candidate list's size by language kind, the composition window's
// width steps and the edit that hands the wheel on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/service_settings.h"
#include "ui/controls/edit_ctrl_wheel.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/ime_wnds.h"
#include "ui_fixture.h"

namespace {

class ImeWndTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Handed over before any test body assigns a new language type.
        m_kept.Keep(g_serviceSettings.languageType);
    }
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        UITest::TearDown();
    }
    // Makes the candidate window and fills it with one page: page 0 of last page 0, with the count
    // taken from the texts. It returns null after a recorded failure, so callers assert before
    // using the list.
    static UICandidateWnd* Candidates(const std::vector<std::string>& texts, int selected) {
        auto* list = dynamic_cast<UICandidateWnd*>(g_windowMgr.MakeWindow(51));
        EXPECT_NE(list, nullptr);
        if (!list) return nullptr;
        const int32_t values[4] = {selected, 0, 0, int32_t(texts.size())};
        list->SendMsg(nullptr, UICandidateWnd::kMsgCandidates, reinterpret_cast<intptr_t>(&texts),
                      reinterpret_cast<intptr_t>(values), 0, 0);
        return list;
    }
    // The texts are identical, so the labels "1 ka" to "5 ka" differ only by their number.
    const std::vector<std::string> m_five = {"ka", "ka", "ka", "ka", "ka"};
};

TEST_F(ImeWndTest, JapaneseCandidatesStackInAColumnOthersInARow) {
    // The widest "%d %s" and the sum of them with their gaps, in the face of the kind in use.
    const auto measure = [this](UIWindow* window, int* widest, int* total) {
        *widest = *total = 0;
        for (size_t i = 0; i < m_five.size(); ++i) {
            const std::string text = std::to_string(i + 1) + " " + m_five[i];
            // Measured through the window itself, so the expected sizes follow whatever face it
            // uses instead of fixed pixel counts.
            const int width = window->GetTextWidth(text.c_str(), 0, 0, 12, 0);
            *widest = std::max(*widest, width);
            *total += width + 8;
        }
    };
    int widest = 0, total = 0;
    g_serviceSettings.languageType = 2;
    UICandidateWnd* column = Candidates(m_five, 0);
    ASSERT_NE(column, nullptr);
    // Measured while this list exists and its language type is set; the row is measured again on
    // its own window.
    measure(column, &widest, &total);
    // 20 pixels for each of the five candidates plus 14 around them: 114.
    EXPECT_EQ(column->m_h, 5 * 20 + 14);
    // Only the widest label counts in a column, with one gap of 8 and 22 for the frame.
    EXPECT_EQ(column->m_w, widest + 8 + 22);
    // The column is removed so that the next list starts afresh under the other language type.
    g_windowMgr.RemoveAllWindows();

    g_serviceSettings.languageType = 0;
    UICandidateWnd* row = Candidates(m_five, 0);
    ASSERT_NE(row, nullptr);
    measure(row, &widest, &total);
    // One line of 20 plus the same 14, whatever the number of candidates.
    EXPECT_EQ(row->m_h, 34);
    // Each label brings its own gap of 8: five labels 30 wide would make 5 × 38 + 22 = 212.
    EXPECT_EQ(row->m_w, total + 22);
    EXPECT_EQ(row->m_x, g_windowMgr.GetScreenWidth() - 292) << "the place stays where it was made";
}

TEST_F(ImeWndTest, TheCompositionWindowWidensInStepsOf28) {
    auto* composition = dynamic_cast<UICompositionWnd*>(g_windowMgr.MakeWindow(52));
    ASSERT_NE(composition, nullptr);
    const auto widthFor = [composition](const char* text) {
        composition->SendMsg(nullptr, UICompositionWnd::kMsgComposition, reinterpret_cast<intptr_t>(text), 0,
                             0, 0);
        return composition->m_w;
    };
    // Built up to a text 40 pixels wide, whatever the face's advances are.
    std::string forty;
    while (composition->GetTextWidth((forty + "i").c_str(), 0, 0, 12, 0) <= 40) forty += "i";
    // The loop stops at the longest run of "i" that is not over 40 pixels, which may fall short of
    // 40 if the advance does not divide it. The width expected next is for exactly 40, so the test
    // ends here in that case.
    ASSERT_EQ(composition->GetTextWidth(forty.c_str(), 0, 0, 12, 0), 40) << "no text of exactly 40 pixels";
    // 84 is three steps of 28; the empty text's 34 is no multiple of 28.
    EXPECT_EQ(widthFor(forty.c_str()), 84);
    EXPECT_EQ(widthFor(""), 34);
    EXPECT_EQ(composition->m_h, 34);
    EXPECT_EQ(widthFor(nullptr), 34) << "a null text changes nothing";
}

TEST_F(ImeWndTest, TheWheelEditHandsTheWheelToItsParent) {
    ProbeWnd* parent = TopLevel("list", 0, 0, 200, 100);
    auto* edit = new UIEditCtrlWheel;
    edit->Create(50, 16);
    parent->AddChild(edit);
    // Called on the edit directly, so the parent can only hear of the wheel through the edit.
    edit->OnWheel(-120);
    // The whole log is compared: the delta arrives unchanged, once, and an extra message to the
    // parent would fail the test.
    EXPECT_EQ(TakeLog(), "list:wheel -120,0");
}

}  // namespace
