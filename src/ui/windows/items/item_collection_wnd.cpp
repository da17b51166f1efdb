// The item information windows' controls, placement, gluing and the messages they take.
#include "ui/windows/items/item_collection_wnd.h"

#include <algorithm>

#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/resizer.h"
#include "ui/controls/sprite_button.h"
#include "ui/controls/text_viewer.h"
#include "ui/rect_info.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_collection_msgs.h"
#include "ui/windows/items/picture_msgs.h"

namespace {

// Builds the item description windows, places them on screen and routes their messages. The base
// OnCreate makes the child controls, and each derived OnCreate then replaces the window id and
// some looks. Most later choices hang on that id: which window follows, which is the partner and
// what closing deletes. Moves and fades pass from a window to its follower, while a comparison
// window takes its place from its partner when layout is applied. A layout record handed in by
// message is kept by pointer and written back in StoreInfo.
constexpr int kPictureId = 209, kReadId = 246, kReadAloudId = 247;
constexpr int kInfoWidth = 280, kMinPlain = 120, kMinCards = 149, kMaxHeight = 450, kInfoCardRow = 29;
constexpr int kViewX = 91, kViewY = 31, kViewInsetW = 98, kInfoGripInset = 17;
constexpr int kDefaultX = 280, kDefaultY = 126, kCardDefaultY = 278, kInfoTitleStrip = 17, kGripFrom = 60;
constexpr char kBookSprite[] = "book\\책읽기.spr";

}  // namespace

void UIItemCollectionWnd::OnCreate(int w, int h) {
    m_wndId = kInfoWnd;
    m_textViewer = new UITextViewer;
    // The same insets return in SetHeight, so change both together: a 280 x 120 window gets a 182
    // x 80 text area.
    m_textViewer->Create(kViewX, kViewY, w - kViewInsetW, h - 40, 0);
    GetColorChip(2, 2, &m_textViewer->m_bgRed, &m_textViewer->m_bgGreen, &m_textViewer->m_bgBlue);
    AddChild(m_textViewer);
    m_closeButton = MakeCloseButton("ESC", w);
    m_pictureButton = new UIBitmapButton;
    m_pictureButton->SetBitmapName("유저인터페이스\\btn_view.bmp", 0);
    m_pictureButton->SetBitmapName("유저인터페이스\\btn_view_a.bmp", 1);
    m_pictureButton->SetBitmapName("유저인터페이스\\btn_view_b.bmp", 2);
    m_pictureButton->Create(m_pictureButton->m_bitmapWidth, m_pictureButton->m_bitmapHeight);
    m_pictureButton->Move(6, 6);
    m_pictureButton->m_id = kPictureId;
    AddChild(m_pictureButton);
    for (int i = 0; i < 2; ++i) {
        auto* book = new UISpriteButton;
        book->SetSpriteName(kBookSprite);
        book->Create(book->GetFrameWidth(0, 0), book->GetFrameHeight(0, 0));
        // The book buttons start outside the window, so they exist as children but stay out of
        // sight until they are moved in.
        book->Move(-100, -100);
        // Index 0 is the read button and index 1 the read-aloud one; OnProcess relies on this
        // order when it redraws index 1.
        book->m_id = i == 0 ? kReadId : kReadAloudId;
        book->SetToolTip(GetMsgStr(i == 0 ? msg_texts::kReadText : msg_texts::kReadAloudText));
        AddChild(book);
        m_bookButtons[i] = book;
    }
    m_resizer = new UIResizer;
    m_resizer->Create(16, 16);
    m_resizer->Move(w - kInfoGripInset, h - kInfoGripInset);
    // SendMsg obeys a resize message only when its val1 is this same 7.
    m_resizer->SetDirection(7);
    m_resizer->SetColors(0xFF00FF, 0xFF00FF);
    m_resizer->SetBitmap("유저인터페이스\\btn_resize.bmp");
    AddChild(m_resizer);
}

void UIItemCollection_CoparisonWnd::OnCreate(int w, int h) {
    UIItemCollectionWnd::OnCreate(w, h);
    // Must follow the base call, which sets window 12's id and creates the controls changed below.
    // IsComparison and FollowerId read this id.
    m_wndId = kCompareWnd;
    m_resizer->SetBitmap("유저인터페이스\\basic_interface\\btn_coparison_resize.bmp");
    m_closeButton->SetEnable(0);
    m_textViewer->m_bgRed = 198, m_textViewer->m_bgGreen = 223, m_textViewer->m_bgBlue = 247;
}

void UICombinedCardItemCollectionWnd::OnCreate(int w, int h) {
    UIItemCollectionWnd::OnCreate(w, h);
    // With this id FollowerId names window 272 instead of 256, and the default y becomes 278.
    m_wndId = kCardWnd;
}

void UICombinedCardItemCollection_CoparisonWnd::OnCreate(int w, int h) {
    UIItemCollectionWnd::OnCreate(w, h);
    m_wndId = kCardCompareWnd;
    m_closeButton->SetEnable(0);
    m_textViewer->m_bgRed = 198, m_textViewer->m_bgGreen = 223, m_textViewer->m_bgBlue = 247;
}

void UIItemCollectionWnd::GlueFollower(int followerId) {
    // The cast gives null when the window is absent or is no frame window. The qualified Move
    // bypasses the virtual one, which window 256 overrides to do nothing. The offset is this
    // window's own width: at x 400 and width 280 the follower lands at 120.
    if (auto* follower = dynamic_cast<UIFrameWnd*>(g_windowMgr.GetWindow(followerId)))
        follower->UIFrameWnd::Move(m_x - m_w, m_y);
}

void UIItemCollectionWnd::GlueToPartner(int partnerId) {
    if (const UIWindow* partner = g_windowMgr.GetWindow(partnerId))
        UIFrameWnd::Move(partner->m_x - partner->m_w, partner->m_y);
}

// Target and start time are copied together, so both windows run the same fade from the same
// moment.
void UIItemCollectionWnd::PassFade(int followerId) {
    if (UIWindow* follower = g_windowMgr.GetWindow(followerId)) {
        follower->m_alphaTarget = m_alphaTarget;
        follower->m_fadeStartTime = m_fadeStartTime;
    }
}

void UIItemCollectionWnd::Move(int x, int y) {
    // The frame moves first because GlueFollower reads the new m_x and m_y.
    UIFrameWnd::Move(x, y);
    GlueFollower(FollowerId());
}

void UIItemCollectionWnd::OnLBtnDown(int x, int y) {
    // Only the title strip right of x 60 takes a press: (61, 16) passes, while (60, 5) and (100,
    // 17) are dropped before the frame sees them.
    if (x <= kGripFrom || y >= kInfoTitleStrip) return;
    UIFrameWnd::OnLBtnDown(x, y);
    // Comes after the frame's handler so that it copies any fade the handler has just set.
    PassFade(FollowerId());
}

void UIItemCollectionWnd::OnLBtnUp(int x, int y) {
    UIFrameWnd::OnLBtnUp(x, y);
    PassFade(FollowerId());
}

void UIItemCollectionWnd::StoreInfo() {
    // Without a record from Place there is nowhere to write, so nothing is stored.
    if (m_rect) m_rect->x = m_x, m_rect->y = m_y, m_rect->w = m_w, m_rect->h = m_h;
}

// A stored size other than the default (a window taller than 120 when it closed) is not used.
void UIItemCollectionWnd::Place(WndInfo* rect, int defaultY) {
    // Only the pointer is kept, so the record must outlive its use here. It is set before the null
    // check, so a null layout also drops an earlier record.
    m_rect = rect;
    if (!rect) return;
    if (rect->IsValid()) {
        Move(rect->x, rect->y);
        return;
    }
    rect->x = kDefaultX, rect->y = defaultY, rect->w = kInfoWidth, rect->h = kMinPlain;
    const int sw = g_windowMgr.GetScreenWidth();
    // The record keeps the default for a 640-wide screen; only the move is adapted, x by half the
    // extra width and y by the width ratio. At width 1024 and defaults 280, 126 the window goes to
    // 472, 201.
    Move(rect->x + (sw - 640) / 2, rect->y * sw / 640);
}

void UIItemCollectionWnd::SetHeight(int h) {
    // A card row raises the minimum from 120 to 149, so a request for 100 gives 149 there; 600
    // gives 450 either way.
    const int height = std::clamp(h, m_hasCardRow ? kMinCards : kMinPlain, kMaxHeight);
    if (height == m_h) return;
    Resize(kInfoWidth, height);
    const int row = m_hasCardRow ? kInfoCardRow : 0;
    // The card row takes its 29 pixels from the bottom: at height 200 the text area is 131 high
    // and the grip sits at y 154, against 160 and 183 without it.
    m_textViewer->Resize(m_w - kViewInsetW, height - 40 - row);
    m_resizer->Move(m_w - kInfoGripInset, height - kInfoGripInset - row);
}

void UIItemCollectionWnd::OnProcess() {
    // A frame time of 0 means that no book animation is running.
    if (m_bookFrameTime == 0) return;
    const uint32_t now = g_uiInput.Now();
    // The unsigned difference stays right when the clock wraps past its largest value.
    if (now - m_bookFrameTime <= 100) return;
    m_bookButtons[1]->Invalidate();
    m_bookFrameTime = now;
}

int UIItemCollectionWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                 intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kIdCloseButton) {
                // Deleting by m_wndId lets this one handler close whichever window kind it runs
                // in.
                g_windowMgr.DeleteWindow(m_wndId);
            } else if (val1 == kPictureId) {
                if (UIWindow* illust = g_windowMgr.MakeWindow(window_ids::kCardItemIllustWnd))
                    illust->SendText(this, MsgNo(PictureWndMsg::kShow), m_item.m_itemName.c_str(),
                                     m_item.m_isIdentified, 0, 0);
            } else if (val1 == kReadId || val1 == kReadAloudId) {
                OpenBook(int(val1));
            }
            return 0;
        case kCtlResizing:
            if (val1 == 7) SetHeight(int(val3));
            return 0;
        case MsgNo(ItemCollectionMsg::kShowItem):
            // val1 carries a pointer to the item and null is ignored; val2 and val4 become
            // ShowItem's keep and noComparison, and val3 is not read.
            if (val1) ShowItem(*reinterpret_cast<const InventoryItem*>(val1), int(val2), int(val4));
            return 0;
        case MsgNo(ItemCollectionMsg::kPetLines):
            ShowPetLines(reinterpret_cast<const PetDescription*>(val1));
            return 0;
        case kMsgApplyLayout:
            // A comparison window ignores the record in val1 and sits beside its partner: 256
            // beside 12, 272 beside 82.
            if (IsComparison())
                GlueToPartner(m_wndId == kCompareWnd ? kInfoWnd : kCardWnd);
            else
                Place(reinterpret_cast<WndInfo*>(val1), m_wndId == kCardWnd ? kCardDefaultY : kDefaultY);
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
