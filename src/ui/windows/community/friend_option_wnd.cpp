// The friend options window's check boxes, their options and its drawing.
#include "ui/windows/community/friend_option_wnd.h"

#include <algorithm>

#include "context/client_context.h"
#include "context/options.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/emotion_wnd.h"

namespace {

// Shows three whisper options as check boxes that work directly on the client's options. A box's
// position in m_boxes is what ties it to its caption and, through FriendOption, to its option
// field, so the arrays must keep the same order. OnCreate reads the options into the boxes, and
// SendMsg writes a changed box straight back, with no confirming step.
constexpr int kFriendOptionCaptions[UIFriendOptionWnd::kBoxes] = {361, 359, 362};
constexpr int kFriendOptionFirstY = 21, kFriendOptionStep = 16;
constexpr uint32_t kFriendOptionRule = 0xC0C0C0;

// The option each check box shows and sets, in the boxes' order.
int& FriendOption(int box) {
    // Returns a reference into the live options, so an assignment takes effect at once. The index
    // is not checked and must be 0 to 2.
    COptions& options = g_clientContext.Options();
    int* const fields[UIFriendOptionWnd::kBoxes] = {
        &options.m_isShowWhisperWnd, &options.m_isShowWhisperWnd_Friend, &options.m_isPlayWhisperOpenSound};
    return *fields[box];
}

}  // namespace

void UIFriendOptionWnd::OnCreate(int w, int) {
    for (int i = 0; i < kBoxes; ++i) {
        const char* caption = GetMsgStr(kFriendOptionCaptions[i]);
        auto* box = new UICheckBox;
        // The width is the caption plus 12 pixels, but never more than the window's width less 15:
        // in a window 280 wide, a 100-pixel caption gives 112 and a 300-pixel one gives 265.
        box->Create(std::min(GetTextWidth(caption, 0, 0, 12, 0) + 12, w - 15), 12);
        box->SetBitmapsAndCaption("유저인터페이스\\checkbox_1.bmp", "유저인터페이스\\checkbox_0.bmp",
                                  caption);
        // The boxes stand at y = 21, 37 and 53.
        box->Move(6, kFriendOptionFirstY + kFriendOptionStep * i);
        box->m_state = FriendOption(i);
        AddChild(box);
        m_boxes[size_t(i)] = box;
    }
    MakeCloseButton("Alt+I", w);
}

int UIFriendOptionWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                               intptr_t val4) {
    if (msg == kMsgApplyLayout) {
        m_info = TakeLayoutRecord(*this, val1);
        return 0;
    }
    if (msg == kMsgCommand && val1 == kIdCloseButton) {
        g_windowMgr.DeleteWindow(window_ids::kFriendOptionWnd);
        return 0;
    }
    if (msg == kMsgCommand && val1 == kIdCheckBox) {
        // The boxes share one command id, so the sender's address tells which was clicked, and its
        // place in the array selects the option. A sender that is not in the array changes
        // nothing.
        const auto box = std::find(m_boxes.begin(), m_boxes.end(), sender);
        if (box != m_boxes.end()) FriendOption(int(box - m_boxes.begin())) = int(val2);
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
}

void UIFriendOptionWnd::StoreInfo() { StoreLayoutRecord(*this, m_info); }

void UIFriendOptionWnd::OnDraw() {
    const int top = DrawTitleBar(1, GetMsgStr(msg_texts::kFriendOptionTitle), 0);
    DrawBody(top, 0, nullptr);
    const int bar = DrawButtonBar(0, 0, 1);
    // The rule lies on the top edge of the button bar, so it follows the height DrawButtonBar
    // reports.
    FillRect(0, m_h - bar, m_w, 1, kFriendOptionRule);
}
