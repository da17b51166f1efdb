// The chat sub-window: its history, name label and rename, size snap, drag and dock, and closing.
#include "ui/windows/community/sub_chat_his_wnd.h"

#include <algorithm>

#include "context/client_context.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "platform/display.h"
#include "render/primitives_2d.h"
#include "ui/controls/button.h"
#include "ui/controls/chat_his_box.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/resizer.h"
#include "ui/rect_info.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/chat_title_buttons.h"
#include "ui/windows/community/new_chat_msgs.h"
#include "ui/windows/community/sub_chat_his_msgs.h"

namespace {

// Runs one floating chat history: lines and commands arrive through SendMsg, and changes of place
// or size are written back to where the window's layout is kept. That is the Entry() of the chat
// layout or, once kMsgApplyLayout has set m_savedRect, the rectangle StoreInfo fills. The name
// decides m_labelWidth, which in turn shapes the frame, the backdrop and the area that takes a
// rename. The backdrop is in screen coordinates, so moving the window has to place it again.
constexpr int kSubChatClose = 161, kSubChatSelectName = 306, kSubChatAttach = 316;
// kCaptionParked is also a flag: the rename edit counts as open while its m_x differs from it.
constexpr int kGripEdge = 7, kGripSize = 14, kCaptionParked = -100;
constexpr int kLabelPad = 10, kNarrowLabel = 25, kNarrowText = 15;
constexpr uint32_t kLabelShade = 0x66000000, kLabelWhite = 0xFFFFFF, kLabelGrey = 0x8E8E8E, kLabelBlack = 0;

int StartLabelWidth() {
    const int service = g_serviceSettings.serviceType;
    if (service == 1 || service == 7 || service == 11) return 110;
    return service == 18 ? 90 : 71;
}

// Snaps one side to min + step x k, never above max.
int SnapSide(int value, int min, int max) {
    // A width of 350 gives 280 + 32 * (70 / 32) = 344. The largest width is 504 rather than 512,
    // as 512 is not a whole number of steps above 280.
    value = std::min(value, max);
    return value < min ? min
                       : min + UISubChatHisWnd::kSizeStep * ((value - min) / UISubChatHisWnd::kSizeStep);
}

}  // namespace

UISubChatHisWnd::UISubChatHisWnd() : m_labelWidth(StartLabelWidth()) { m_backdrop.color = kLabelShade; }

void UISubChatHisWnd::OnCreate(int w, int h) {
    m_attachButton = MakeChatTitleButton(this, kSubChatAttach, "stickon");
    m_filterButton = MakeChatTitleButton(this, kChatFilterCommand, "battle_option2");
    m_closeButton = MakeChatTitleButton(this, kSubChatClose, "wnd_mini");
    LayoutButtons();

    m_box = new UIChatHisBox;
    m_box->Create(5, kTitleHeight + 4, w - 8, h - kBottomMargin - kTitleHeight - 4, 1);
    AddChild(m_box);

    m_grip = new UIResizer;
    m_grip->Create(kGripSize, kGripSize);
    m_grip->SetDirection(kGripEdge);
    m_grip->SetBitmap("유저인터페이스\\btn_resize.bmp");
    m_grip->SetColors(kKeyColour, kKeyColour);
    m_grip->Resize(kGripSize, kGripSize);
    m_grip->Move(w - kBottomMargin, h - kBottomMargin);
    AddChild(m_grip);

    PlaceBackdrop();
    m_backdrop.w = w, m_backdrop.h = h - kTitleHeight;

    // m_index must be set before this runs, or the entry's name and flags are not picked up.
    if (const ChatTabInfo* entry = Entry()) {
        SetName(entry->name);
        m_flags = entry->flags;
    }

    m_captionEdit = new UIEditCtrl2;
    m_captionEdit->Create(100, 19);
    m_captionEdit->Move(kCaptionParked, kCaptionParked);
    AddChild(m_captionEdit);
}

// A window with m_savedRect gets null even if its index is in the map, so Resize and Move leave
// the map alone. Callers look the entry up again each time, as closing a sub-window renumbers the
// others.
ChatTabInfo* UISubChatHisWnd::Entry() const {
    return m_savedRect ? nullptr : g_clientContext.ChatLayout().Find(false, m_index);
}

void UISubChatHisWnd::SetName(const std::string& name) {
    m_name = name;
    const int width = GetTextWidth(name.c_str(), 0, 0, kChatFontHeight, 0);
    // Text narrower than 15 gets the fixed 25, which is also what 15 + 10 gives, so the width does
    // not jump; 40 gives 50.
    m_labelWidth = width < kNarrowText ? kNarrowLabel : width + kLabelPad;
}

void UISubChatHisWnd::LayoutButtons() {
    // Buttons go from the right edge inwards, close first. With m_w 280 and buttons 12 wide, they
    // land at x 266, 252 and 238.
    int x = m_w;
    for (UIWindow* button : {m_closeButton, m_attachButton, m_filterButton}) {
        if (!button) continue;
        x -= button->m_w + 2;
        button->Move(x, 4);
    }
}

void UISubChatHisWnd::PlaceBackdrop() {
    int sx = 0, sy = 0;
    ClientToScreen(&sx, &sy);
    m_backdrop.x = sx, m_backdrop.y = sy + kTitleHeight;
}

int UISubChatHisWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                             intptr_t val4) {
    switch (msg) {
        case kMsgEnter:
            if (sender && sender == m_captionEdit && m_captionEdit->m_x != kCaptionParked) {
                FinishRename();
            } else if (UIWindow* chat = g_windowMgr.GetWindow(window_ids::kChatWnd)) {
                chat->SendMsg(sender, kMsgEnter, val1, val2, val3, val4);
            }
            return 0;
        case kMsgPageUp:
        case kMsgPageDown:
            if (m_box && m_box->m_vScroll)
                m_box->SendMsg(this, msg == kMsgPageUp ? kCtlPageUpV : kCtlPageDownV, 0, 0, 0, 0);
            return 0;
        case kMsgCommand:
            switch (val1) {
                case kChatFilterCommand:
                    if (UIWindow* filter = g_windowMgr.MakeWindow(window_ids::kBattleMsgOptionWnd))
                        filter->SendMsg(this, kMsgCommand, kChatFilterCommand, m_index, 0, 0);
                    return 0;
                // Close takes this window out of the manager, so no member is touched after it.
                case kSubChatClose: Close(); return 0;
                case kSubChatSelectName:
                    if (const char* name = reinterpret_cast<const char*>(val2))
                        g_windowMgr.SelectOrAddListText(name);
                    return 0;
                case kSubChatAttach:
                    if (UIWindow* chat = g_windowMgr.GetWindow(window_ids::kChatWnd))
                        chat->SendMsg(this, MsgNo(NewChatMsg::kAttach), 0, 0, 0, 0);
                    return 0;
                default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
            }
        case kCtlResizing:
            if (ChatCanDragWnd() && val1 == kGripEdge) SnapSize(int(val2), int(val3));
            return 0;
        case kMsgApplyLayout:
            if (auto* info = reinterpret_cast<WndInfo*>(val1)) {
                // The pointer is kept and StoreInfo writes through it, so the WndInfo has to
                // outlive this window. Setting it before Resize makes Entry() null, which keeps
                // the pane's size out of the map.
                m_savedRect = info;
                if (!info->IsValid()) info->Reset();
                // The base Move skips this class's own, so the backdrop is placed by hand below.
                UIWindow::Move(info->x, info->y);
                Resize(info->w, info->h);
                PlaceBackdrop();
            }
            return 0;
        case MsgNo(SubChatHisMsg::kLine):
            AddLine(reinterpret_cast<const char*>(val1), uint32_t(val2), reinterpret_cast<const char*>(val3));
            return 0;
        case kCtlDrawStarting:
            if (sender == m_box && m_box && m_h > kTitleHeight)
                ClearDCRect(kKeyColour, platform::Rect{m_box->m_x, m_box->m_y, m_w - 3, m_h - kBottomMargin});
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

// The main window has already cut the speaker name; the text is wrapped to the box, not cut.
void UISubChatHisWnd::AddLine(const char* text, uint32_t colour, const char* name) {
    if (!text || !m_box) return;
    std::string speaker = name ? name : "";
    if (speaker.size() > 24) speaker.resize(24);
    m_box->AddRecord(text, colour, speaker);
    m_box->AddWrappedText(text, colour, speaker);
}

void UISubChatHisWnd::FinishRename() {
    const std::string text = m_captionEdit->GetText() ? m_captionEdit->GetText() : "";
    // SetName changes m_labelWidth, and the clearing below needs the old width too: a shorter name
    // would leave part of the old label behind.
    const int oldLabel = m_labelWidth;
    if (!text.empty()) {
        // The label must leave 50 pixels: at m_w 280 text up to 219 wide fits, since 219 + 10 <
        // 230. Wider text brings the error box and the old name stays, as it does with empty text.
        if (GetTextWidth(text.c_str(), 0, 0, kChatFontHeight, 0) + kLabelPad < m_w - 50) {
            SetName(text);
            if (ChatTabInfo* entry = Entry()) entry->name = text;
        } else {
            g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kNameTooWideMsg), 0, 1, 0, 0, "메시지", 280, 120);
        }
    }
    m_captionEdit->SetText("");
    m_captionEdit->Move(kCaptionParked, kCaptionParked);
    if (g_windowMgr.GetFocusEdit() == m_captionEdit) g_windowMgr.KillFocusEdit();
    Invalidate();
    LayoutButtons();
    ClearDCRect(kKeyColour, platform::Rect{0, 0, std::max(oldLabel, m_labelWidth) + 50, kTitleHeight + 10});
    TellChatFilter(this, m_index, 0, kChatFilterRefresh);
}

// The entry leaves the map and the window the manager, which renumbers the rest from 0.
void UISubChatHisWnd::Close() {
    // The index is copied because the window may be gone after DeleteSubChatWnd; for the same
    // reason the filter window gets nullptr as the sender.
    const int index = m_index;
    g_clientContext.ChatLayout().Erase(false, index);
    g_windowMgr.DeleteSubChatWnd(index);
    TellChatFilter(nullptr, index, 0, kChatFilterEntryGone);
}

void UISubChatHisWnd::SnapSize(int w, int h) {
    const int nw = SnapSide(w, kMinW, kMaxW), nh = SnapSide(h, kMinH, kMaxH);
    if (nw == m_w && nh == m_h) return;
    Resize(nw, nh);
    if (m_grip) m_grip->Move(nw - kBottomMargin, nh - kBottomMargin);
    LayoutButtons();
}

void UISubChatHisWnd::OnLBtnDown(int x, int y) {
    if (!ChatCanDragWnd()) return;
    if (g_windowMgr.GetWindow(window_ids::kBattleMsgOptionWnd))
        TellChatFilter(this, m_index, 0, kChatFilterRefresh);
    UIFrameWnd::OnLBtnDown(x, y);
}

void UISubChatHisWnd::OnMouseMove(int x, int y) {
    if (g_windowMgr.GetCapture() == this) UIFrameWnd::OnMouseMove(x, y);
}

// Dropping the bottom-left corner onto the main window docks this window as its last tab.
void UISubChatHisWnd::OnLBtnUp(int x, int y) {
    UIFrameWnd::OnLBtnUp(x, y);
    UIWindow* chat = g_windowMgr.GetWindow(window_ids::kChatWnd);
    if (!ChatCanDragWnd() || !chat) return;
    int sx = 0, sy = 0;
    ClientToScreen(&sx, &sy);
    // With the main window at 0, 400 and 600 x 200 in size, a corner at 100, 590 docks and one at
    // 100, 610 does not. The edges themselves count as inside.
    if (chat->m_x <= sx && sx <= chat->m_x + chat->m_w && chat->m_y <= sy + m_h &&
        sy + m_h <= chat->m_y + chat->m_h)
        chat->SendMsg(this, MsgNo(NewChatMsg::kAttach), 0, 0, 0, 0);
}

void UISubChatHisWnd::OnLBtnDblClk(int x, int y) {
    if (!ChatCanDragWnd() || !m_captionEdit || x <= 0 || x >= m_labelWidth || y <= 0 || y >= kTitleHeight)
        return;
    // The edit opens empty, so Enter without typing keeps the name. Moving it off the parked place
    // is what lets SendMsg take Enter as the end of a rename.
    m_captionEdit->SetText("");
    m_captionEdit->Resize(m_labelWidth - 10, 14);
    m_captionEdit->Move(5, 2);
    g_windowMgr.SetFocusEdit(m_captionEdit);
}

void UISubChatHisWnd::Resize(int w, int h) {
    UIFrameWnd::Resize(w, h);
    if (m_box) m_box->Resize(w - 8, h - kBottomMargin - kTitleHeight - 4, 1);
    if (m_grip) m_grip->Move(w - kBottomMargin, h - kBottomMargin);
    // LayoutButtons, which SnapSize calls afterwards, moves this button to the right edge; without
    // that call it stays beside the label.
    if (m_closeButton) m_closeButton->Move(m_labelWidth + 26, 5);
    m_backdrop.w = w, m_backdrop.h = h - kTitleHeight;
    if (ChatTabInfo* entry = Entry()) entry->width = w, entry->height = h;
}

void UISubChatHisWnd::Move(int x, int y) {
    UIFrameWnd::Move(x, y);
    PlaceBackdrop();
    int sx = 0, sy = 0;
    ClientToScreen(&sx, &sy);
    if (ChatTabInfo* entry = Entry()) entry->x = sx, entry->y = sy;
}

void UISubChatHisWnd::StoreInfo() {
    // Windows with a map entry have nothing to do here, as Resize and Move have already stored
    // their values.
    if (!m_savedRect) return;
    m_savedRect->w = m_w, m_savedRect->h = m_h, m_savedRect->x = m_x, m_savedRect->y = m_y;
}

bool UISubChatHisWnd::HasCustomBackdrop(UIBackdrop* backdrop) {
    if (backdrop) *backdrop = m_backdrop;
    return true;
}

void UISubChatHisWnd::DrawBackdrop() {
    int sx = 0, sy = 0;
    ClientToScreen(&sx, &sy);
    DrawFilledRect(sx + 1, sy + 1, m_labelWidth - 2, kTitleHeight, kLabelShade);
    DrawFilledRect(m_backdrop.x + 1, m_backdrop.y + 1, m_backdrop.w - 2, m_backdrop.h - 2, m_backdrop.color);
}

void UISubChatHisWnd::OnDraw() {
    const int w = m_w, h = m_h, label = m_labelWidth;
    // The black copy goes first, one pixel right and down, and so shows as a shadow; in the other
    // order it would cover the white text.
    TextOut(5, 4, m_name.c_str(), 0, 0, kChatFontHeight, kLabelBlack);
    TextOut(4, 3, m_name.c_str(), 0, 0, kChatFontHeight, kLabelWhite);
    // The pieces outline label and box as one shape, white at the left and top, grey at the right
    // and bottom. With w 280 and label 60 the line along the top of the box runs from x 60 to 276,
    // and the grey pixel at 277 ends it.
    const struct {
        int x, y, w, h;
        uint32_t colour;
    } lines[] = {
        {2, 0, label - 5, 1, kLabelWhite}, {1, 1, 1, 1, kLabelWhite},
        {0, 2, 1, h - 4, kLabelWhite},     {label, kTitleHeight, w - label - 3, 1, kLabelWhite},
        {label - 3, 0, 1, 1, kLabelGrey},  {label - 2, 1, 1, 1, kLabelGrey},
        {label - 1, 2, 1, 15, kLabelGrey}, {w - 3, kTitleHeight, 1, 1, kLabelGrey},
        {w - 2, 17, 1, 1, kLabelGrey},     {w - 1, 18, 1, h - kTitleHeight - 4, kLabelGrey},
        {1, h - 2, 1, 1, kLabelGrey},      {w - 2, h - 2, 1, 1, kLabelGrey},
        {2, h - 1, w - 4, 1, kLabelGrey},
    };
    for (const auto& line : lines) FillRect(line.x, line.y, line.w, line.h, line.colour);
}
