// Chat history boxes: the line limit, following the newest line, wrapping, records and their rebuild,
// tags on a double click.
#include <gtest/gtest.h>

#include <tuple>

#include "core/service_settings.h"
#include "render/dc.h"
#include "ui/controls/chat_his_box.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/mail_chat_his_box.h"
#include "ui/controls/scroll_bar.h"
#include "ui_fixture.h"

namespace {

// Keeps the messages with the tag text that comes with 6.
class TagCatcher : public UIWindow {
public:
    // Writes each message as its number. Only message 6 adds v1 and the text, because v2 is read
    // as a string there and need not be a pointer in other messages.
    int SendMsg(UIWindow*, int msg, intptr_t v1, intptr_t v2, intptr_t, intptr_t) override {
        m_seen.push_back(
            std::to_string(msg) +
            (msg == 6 ? " " + std::to_string(v1) + " " + reinterpret_cast<const char*>(v2) : ""));
        return 0;
    }
    std::vector<std::string> m_seen;
};

class ChatHisBoxTest : public UITest {
protected:
    // A 300 x 140 box: 10 visible lines of 14 pixels.
    template <class Box = UIChatHisBox>
    Box* MakeBox() {
        // Each call makes a new parent, so m_parent belongs to the box made last; a test with two
        // boxes must keep this in mind when it uses m_parent.
        m_parent = TopLevel("chat", 0, 0, 400, 300);
        auto* box = new Box;
        box->Create(0, 0, 300, 140, 0);
        m_parent->AddChild(box);
        return box;
    }
    ProbeWnd* m_parent = nullptr;
};

// The leftmost pixel of the exact colour (0xRRGGBB) in the box's line k, or -1.
int ChatInkLeft(const UIWindow& box, int line, uint32_t rgb) {
    // Columns are the outer loop, so the first hit is the leftmost one whatever its height. The
    // mask drops the top byte of the pixel. The box must have been drawn before, as its m_dc is
    // read directly.
    for (int x = 0; x < box.m_w; ++x)
        for (int y = line * 14; y < line * 14 + 14 && y < box.m_h; ++y)
            if ((box.m_dc->Pixels()[y * box.m_w + x] & 0xFFFFFF) == rgb) return x;
    return -1;
}

}  // namespace

TEST_F(ChatHisBoxTest, The241stLineLeavesTheNewest120AndItself) {
    UIChatHisBox* box = MakeBox();
    for (int i = 0; i < 241; ++i)
        box->AddLine("line" + std::to_string(i), uint32_t(i), "tag" + std::to_string(i));
    ASSERT_EQ(box->RowCount(), 121);
    EXPECT_EQ(box->m_rows.front(), "line120");
    EXPECT_EQ(box->m_rows.back(), "line240");
    EXPECT_EQ(box->m_lineColours.front(), 120u);
    EXPECT_EQ(box->GetLineTag(120), "tag240");
    // Row 121 is one past the last; asking for its tag gives an empty string.
    EXPECT_EQ(box->GetLineTag(121), "");
    // Still following: the last line is in view.
    EXPECT_EQ(box->m_firstRow, 111);
    EXPECT_EQ(box->m_vScroll->GetPos(), 111);
}

TEST_F(ChatHisBoxTest, ScrollingUpStopsTheFollowingUntilTheLastLineIsBackInView) {
    UIChatHisBox* box = MakeBox();
    for (int i = 0; i < 20; ++i) box->AddLine("x", 0, "");
    EXPECT_EQ(box->m_firstRow, 10);
    // Message 7 scrolls by a relative amount: 10 - 4 = 6. The last row is then out of view, so the
    // next line raises the range to 21 - 10 = 11 but leaves the first row at 6.
    box->SendMsg(nullptr, 7, -4, 0, 0, 0);
    box->AddLine("new", 0, "");
    EXPECT_EQ(box->m_firstRow, 6);
    EXPECT_EQ(box->m_vScroll->m_max, 11);
    // The jump of 100 is clamped to 11, which brings the last row back into view. Following
    // resumes, and the 22nd line moves the first row to 12.
    box->SendMsg(nullptr, 7, 100, 0, 0, 0);
    box->AddLine("newer", 0, "");
    EXPECT_EQ(box->m_firstRow, 12);
}

TEST_F(ChatHisBoxTest, ALongMessageWrapsToTheBoxLessItsBarInItsColourAndTag) {
    UIChatHisBox* box = MakeBox();
    // Grows the text until it measures at least 600 pixels. Two rows of at most 284 hold 568, so
    // it needs three or more.
    std::string text;
    while (box->GetTextWidth(text.c_str(), int(text.size()), 0, 12, 0) < 600) text += "word ";
    box->AddWrappedText(text, 0x123456, "Tagged");
    ASSERT_GE(box->RowCount(), 3);
    for (int row = 0; row < box->RowCount(); ++row) {
        const std::string& line = box->m_rows[size_t(row)];
        EXPECT_LE(box->GetTextWidth(line.c_str(), int(line.size()), 0, 12, 0), 284);
        EXPECT_EQ(box->m_lineColours[size_t(row)], 0x123456u);
        EXPECT_EQ(box->GetLineTag(row), "Tagged");
    }
}

TEST_F(ChatHisBoxTest, The241stRecordHalvesTheRecordsAndRebuildsTheLines) {
    UIChatHisBox* box = MakeBox();
    for (int i = 0; i < 241; ++i) {
        const std::string text = "record" + std::to_string(i);
        // The record must go in before its line. When AddRecord halves the records it rebuilds all
        // rows from the kept ones, and a line added earlier would be lost in that rebuild.
        box->AddRecord(text, 7, "");
        box->AddWrappedText(text, 7, "");
    }
    ASSERT_EQ(box->m_recordTexts.size(), 121u);
    EXPECT_EQ(box->m_recordTexts.front(), "record120");
    EXPECT_EQ(box->m_recordTexts.back(), "record240");
    // Rebuilt from the 120 kept records before the new one came in, then its line was added.
    ASSERT_EQ(box->RowCount(), 121);
    EXPECT_EQ(box->m_rows.front(), "record120");
    EXPECT_EQ(box->m_rows.back(), "record240");
}

TEST_F(ChatHisBoxTest, AWidthChangeWithTheFlagRewrapsButAHeightChangeDoesNot) {
    UIChatHisBox* box = MakeBox();
    std::string text;
    while (box->GetTextWidth(text.c_str(), int(text.size()), 0, 12, 0) < 400) text += "word ";
    box->AddRecord(text, 1, "");
    box->AddWrappedText(text, 1, "");
    const int wide = box->RowCount();
    // Clears the rows but not the records. Rows that reappear later can therefore only come from a
    // rewrap of the records, which is how the resizes below are told apart.
    box->ClearItems();
    EXPECT_EQ(box->RowCount(), 0);
    box->Resize(300, 200, 1);  // height only
    EXPECT_EQ(box->RowCount(), 0);
    box->Resize(150, 200, 0);  // width without the flag
    EXPECT_EQ(box->RowCount(), 0);
    // Width and flag together trigger the rewrap: the narrower box needs more rows than at 300
    // pixels. The bar moves to 120 - 13 = 107.
    box->Resize(120, 200, 1);
    EXPECT_GT(box->RowCount(), wide);
    EXPECT_EQ(box->m_vScroll->m_x, 107);

    UIChatHisBox* copy = MakeBox();
    // The copy wraps the records at its own width of 300, so it has the first row count again and
    // not that of the narrowed source.
    copy->CopyRecordsFrom(*box);
    EXPECT_EQ(copy->m_recordTexts, box->m_recordTexts);
    EXPECT_EQ(copy->RowCount(), wide);
}

TEST_F(ChatHisBoxTest, ADoubleClickReportsOnlyATaggedLine) {
    TagCatcher parent;
    auto* box = new UIChatHisBox;
    box->Create(0, 0, 300, 140, 0);
    parent.AddChild(box);
    box->AddLine("plain", 0, "");
    box->AddLine("whisper", 0, "Someone");
    EXPECT_TRUE(box->IsClickThrough());
    // y = 3 hits row 0, which has no tag, and y = 200 lies below both rows and the box itself;
    // neither may send anything to the parent. The later click at y = 17 lands in row 1, as 17 /
    // 14 = 1.
    box->OnLBtnDown(10, 3);
    box->OnLBtnDblClk(10, 3);
    box->OnLBtnDown(10, 200);
    box->OnLBtnDblClk(10, 200);
    EXPECT_TRUE(parent.m_seen.empty());
    box->OnLBtnDown(10, 14 + 3);
    box->OnLBtnDblClk(10, 14 + 3);
    // Drawing tells the parent first.
    box->OnDraw();
    EXPECT_EQ(parent.m_seen, (std::vector<std::string>{"6 306 Someone", "116"}));
}

TEST_F(ChatHisBoxTest, TheOpaqueBoxTakesClicksAndPassesTheRightReleaseUp) {
    auto* box = MakeBox<UIChatHisBox2>();
    EXPECT_EQ(box->m_transparent, 0);
    EXPECT_FALSE(box->IsClickThrough());
    box->Move(10, 20);
    // The box stands at (10, 20), so the release at (3, 4) inside it reaches the parent as (13,
    // 24), in the parent's own coordinates.
    box->OnRBtnUp(3, 4);
    box->AddLine("hello", 0xFF, "");
    box->OnDraw();
    EXPECT_EQ(TakeLog(), "chat:rup 13,24");
}

TEST_F(ChatHisBoxTest, LinesAlignRightOnlyOnTheRightToLeftServiceWithTheLanguageChosen) {
    const std::string text = "right to left";
    const struct {
        // Each condition is also tried without the other: service 19 without the second language,
        // and the second language on service 0, both stay left.
        int service, secondLanguage;
        bool right;
    } cases[] = {{19, 1, true}, {19, 0, false}, {0, 1, false}};
    for (const auto& c : cases) {
        g_serviceSettings.serviceType = c.service;
        g_windowMgr.m_isSecondLanguage = c.secondLanguage;
        UIChatHisBox* box = MakeBox();
        auto* opaque = new UIChatHisBox2;
        opaque->Create(0, 0, 300, 140, 0);
        m_parent->AddChild(opaque);
        for (UIChatHisBox* b : {box, static_cast<UIChatHisBox*>(opaque)}) {
            // Line colours keep red in the low byte while the pixels read back have it in the
            // third, so 0x0000FF is searched for as 0xFF0000.
            b->AddLine(text, 0x0000FF, "");
            b->OnDraw();
        }
        const int width = box->GetTextWidth(text.c_str(), int(text.size()), 0, 12, 0);
        // The same glyphs drawn further right: the ink moves by the change of the start.
        const int shift = c.right ? 300 - width - 19 - 2 : 0;
        // Measured now because the redraw with the plain settings below overwrites the same
        // pixels. Black is the shadow, which must move by the same distance as the text. With a
        // text 70 pixels wide the shift would be 300 - 70 - 19 - 2 = 209.
        const int red = ChatInkLeft(*box, 0, 0xFF0000), shadow = ChatInkLeft(*box, 0, 0x000000);
        ASSERT_GE(red, 0);
        g_serviceSettings.serviceType = 0;
        g_windowMgr.m_isSecondLanguage = 0;
        box->OnDraw();
        opaque->OnDraw();
        const int plainOpaque = ChatInkLeft(*opaque, 0, 0xFF0000);
        EXPECT_EQ(red - ChatInkLeft(*box, 0, 0xFF0000), shift) << c.service << c.secondLanguage;
        EXPECT_EQ(shadow - ChatInkLeft(*box, 0, 0x000000), shift);
        // The opaque box is measured the other way round, plain first, so the case's settings have
        // to come back before it is drawn again.
        g_serviceSettings.serviceType = c.service;
        g_windowMgr.m_isSecondLanguage = c.secondLanguage;
        opaque->OnDraw();
        EXPECT_EQ(ChatInkLeft(*opaque, 0, 0xFF0000) - plainOpaque, shift);
    }
}

TEST_F(ChatHisBoxTest, TheThirdBoxWrapsBesideItsPrefixAndEndsAWrapWithNoRoomLeft) {
    auto* box = MakeBox<UIChatHisBox3>();
    EXPECT_EQ(box->m_transparent, 0);
    EXPECT_NE(dynamic_cast<UIScrollBar3*>(box->m_vScroll), nullptr);
    EXPECT_NE(dynamic_cast<UIScrollBar3*>(box->m_hScroll), nullptr);
    // These bars are placed 10 pixels from the edges: 300 - 10 = 290 across and 140 - 10 = 130
    // down.
    EXPECT_EQ(box->m_vScroll->m_x, 290);
    EXPECT_EQ(box->m_hScroll->m_y, 130);
    // The line break splits the text, and each part gets the prefix and the colour of its own.
    box->AddWrappedText("one\r\ntwo", 0x00FF00, "> ");
    EXPECT_EQ(box->m_rows, (std::vector<std::string>{"> one", "> two"}));
    EXPECT_EQ(box->m_lineColours, (std::vector<uint32_t>{0x00FF00, 0x00FF00}));
    box->OnLBtnDown(10, 3);
    box->OnLBtnDblClk(10, 3);  // its lines carry no tag
    EXPECT_EQ(TakeLog(), "");
    box->ClearItems();
    // A prefix of 13 bytes at height 12 asks for 300 - 312 pixels: one character a line.
    box->AddWrappedText("abc", 0, "0123456789ABC");
    EXPECT_EQ(box->m_rows, (std::vector<std::string>{"0123456789ABCa", "0123456789ABCb", "0123456789ABCc"}));
}

TEST_F(ChatHisBoxTest, TheThirdBoxFollowsOnlyWithItsFlagAndMovesOnlyTheBarOnSetScrollPos) {
    auto* box = MakeBox<UIChatHisBox3>();
    // Without the flag 20 lines leave the first row at 0, yet the range still grows to 20 - 10 =
    // 10.
    box->m_follow = 0;
    for (int i = 0; i < 20; ++i) box->AddLineEx("x", 0);
    EXPECT_EQ(box->m_firstRow, 0);
    EXPECT_EQ(box->m_vScroll->m_max, 10);
    // 25 is clamped to the range's end, 10. Only the bar moves; the rows stay until a scroll
    // message such as the one below moves them.
    box->SetScrollPos(25);
    EXPECT_EQ(box->m_vScroll->GetPos(), 10);
    EXPECT_EQ(box->m_firstRow, 0);
    box->m_follow = 1;
    // Setting the flag alone does not move the view. The scroll first brings the last row into
    // view, and the 21st line is then followed to 21 - 10 = 11.
    box->SendMsg(nullptr, kCtlScrollV, 100, 0, 0, 0);
    box->AddLineEx("y", 0);
    EXPECT_EQ(box->m_firstRow, 11);

    // A box whose lines fit keeps its bar at 0.
    auto* fits = MakeBox<UIChatHisBox3>();
    fits->AddLineEx("x", 0);
    fits->SetScrollPos(3);
    EXPECT_EQ(fits->m_vScroll->GetPos(), 0);
}

TEST_F(ChatHisBoxTest, TheThirdBoxResizesItsBarsAndRangeAndDrawsOnTheListColour) {
    auto* box = MakeBox<UIChatHisBox3>();
    for (int i = 0; i < 12; ++i) box->AddLineEx("x", 0);
    EXPECT_EQ(box->m_barShown, 1);
    // At 280 pixels 20 rows of 14 fit, more than the 12 lines, so the bar is hidden and its range
    // falls to 0; at 140 only 10 did.
    box->Resize(200, 280);
    EXPECT_EQ(
        std::make_tuple(box->m_vScroll->m_x, box->m_vScroll->m_y, box->m_vScroll->m_w, box->m_vScroll->m_h),
        std::make_tuple(190, 0, 13, 280));
    EXPECT_EQ(
        std::make_tuple(box->m_hScroll->m_x, box->m_hScroll->m_y, box->m_hScroll->m_w, box->m_hScroll->m_h),
        std::make_tuple(0, 270, 190, 13));
    EXPECT_EQ(box->m_barShown, 0);
    EXPECT_EQ(box->m_vScroll->m_max, 0);

    // The class inherits two fields of this name. The list's value must win: 10 gives 0x0A in the
    // red byte, while the other would give 0xC8.
    box->UIListBox::m_bgRed = 10;
    box->UIChatHisBox2::m_bgRed = 200;
    box->OnDraw();
    EXPECT_EQ(box->m_dc->Pixels()[0] & 0xFFFFFF, 0x0AFFFFu);
    box->m_transparent = 1;
    // Cleared so that the check below can tell that drawing a transparent box marks its parent
    // dirty.
    m_parent->m_isDirty = 0;
    box->OnDraw();
    EXPECT_EQ(box->m_dc->Pixels()[0], kKeyColour);
    EXPECT_EQ(m_parent->m_isDirty, 1);
}
