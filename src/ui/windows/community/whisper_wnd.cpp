// The whisper window's controls, size, saved rectangle, lines and drawing.
#include "ui/windows/community/whisper_wnd.h"

#include <algorithm>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "platform/fs.h"
#include "render/primitives_2d.h"
#include "ui/controls/button.h"
#include "ui/controls/chat_edit_ctrl.h"
#include "ui/controls/chat_his_box.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/resizer.h"
#include "ui/rect_info.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/whisper_msgs.h"

namespace {

// Lays out one whisper conversation and answers its messages. SendMsg is the hub: it scrolls the
// history, passes typed lines and menu picks to the window's actions, adds incoming lines and
// takes new sizes. Sizes from the grip and from the saved rectangle both go through ResizeByGrip,
// which snaps them and places the controls again. The saved rectangle is borrowed through the
// layout message and written back in StoreInfo.
constexpr int kWhisperHistoryPageUp = 9, kWhisperHistoryPageDown = 10;
constexpr int kWhisperGripEdge = 7, kWhisperGripSize = 16, kWhisperInputBytes = 70, kWhisperInputHeight = 16;
constexpr int kWhisperBodyTop = 17, kWhisperHistoryMargin = 38;
constexpr int kWhisperDefaultX = 0, kWhisperDefaultY = 347;
constexpr uint32_t kWhisperSentColour = 0x00FFFF, kWhisperReceivedColour = 0xE8DDB6;
constexpr uint32_t kWhisperFrameColour = 0xFFC0C0C0, kWhisperTitleColour = 0xFFFFFF;
constexpr uint32_t kWhisperShadeArgb = 0x66000000, kWhisperStripArgb = 0x449EB6E4;

// Cut to the range, then down to whole steps above the minimum.
int WhisperSnapSide(int value, int min, int max) {
    value = std::clamp(value, min, max);
    // A width of 350 becomes 280 + 70 / 32 * 32 = 344. The maximum need not be a whole step: width
    // 512 comes down to 504 and height 384 to 376.
    return min + (value - min) / UIWhisperWnd::kSizeStep * UIWhisperWnd::kSizeStep;
}

}  // namespace

UIWhisperWnd::UIWhisperWnd() {
    const auto& owners = g_clientContext.Owners();
    // The folder is fixed at construction, so a later change of the current directory does not
    // move the logs.
    m_logFolder = owners.getProgramFolder ? owners.getProgramFolder() : platform::fs::CurrentDirectory();
}

void UIWhisperWnd::OnCreate(int w, int h) {
    m_okId = kIdOk;
    m_grip = new UIResizer;
    m_grip->Create(kWhisperGripSize, kWhisperGripSize);
    // The offsets here and below are repeated in ResizeByGrip; change both together, or the
    // controls jump at the first resize.
    m_grip->Move(w - 15, h - 15);
    m_grip->SetDirection(kWhisperGripEdge);
    m_grip->SetBitmap("유저인터페이스\\btn_resize.bmp");
    m_grip->SetColors(kKeyColour, kKeyColour);
    AddChild(m_grip);

    m_edit = new UIChatEditCtrl;
    m_edit->Create(w - 30, kWhisperInputHeight);
    m_edit->Move(3, h - 18);
    m_edit->SetMaxLength(kWhisperInputBytes);
    m_edit->SetBackColor(255, 0, 255);
    m_edit->SetTextColor(255, 255, 255);
    AddChild(m_edit);
    g_windowMgr.SetFocusEdit(m_edit);

    m_history = new UIChatHisBox2;
    // At height 120 the history covers rows 17 to 98, the line drawn by OnDraw is row 100 and the
    // input covers rows 102 to 117.
    m_history->Create(1, kWhisperBodyTop, w - 2, h - kWhisperHistoryMargin, 0);
    m_history->m_id = kIdOk;
    m_history->m_bgRed = 255, m_history->m_bgGreen = 0, m_history->m_bgBlue = 255;
    AddChild(m_history);

    m_closeButton = MakeCloseButton("/q", w);
    if (m_closeButton) m_closeButton->Move(w - 14, 3);
}

void UIWhisperWnd::StoreInfo() {
    // Without a layout message there is no rectangle to write, and the size and place are dropped.
    if (m_savedRect) m_savedRect->w = m_w, m_savedRect->h = m_h, m_savedRect->x = m_x, m_savedRect->y = m_y;
    g_windowMgr.ForgetWhisperWnd(m_name);
}

void UIWhisperWnd::OnRBtnUp(int, int) { SendMsg(this, MsgNo(WhisperMsg::kMenu), 0, 0, 0, 0); }

int UIWhisperWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    switch (msg) {
        case kMsgPageUp:
        case kMsgPageDown:
            // Paging is passed on only when there are more rows than fit.
            if (m_history && m_history->RowCount() > m_history->VisibleRows())
                m_history->SendMsg(this, msg == kMsgPageUp ? kWhisperHistoryPageUp : kWhisperHistoryPageDown,
                                   0, 0, 0, 0);
            return 0;
        case kMsgCommand:
            // SendTypedLine can ask the manager to remove this window, so no member is touched
            // after it.
            if (val1 == kIdOk) SendTypedLine();
            if (val1 == kIdCloseButton) g_windowMgr.RemoveWindow(this);
            return 0;
        case kCtlResizing:
            if (val1 == kWhisperGripEdge) ResizeByGrip(int(val2), int(val3));
            return 0;
        case kMsgApplyLayout: TakeSavedRect(reinterpret_cast<WndInfo*>(val1)); return 0;
        case MsgNo(WhisperMsg::kLine): AddLine(reinterpret_cast<const char*>(val1), uint32_t(val2)); return 0;
        case MsgNo(WhisperMsg::kPick): PickMenu(int(val1)); return 0;
        case MsgNo(WhisperMsg::kMenu): OpenMenu(); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIWhisperWnd::AddLine(const char* text, uint32_t kind) {
    if (!text || !m_history) return;
    // Every kind other than kSentKind gets the received colour.
    const uint32_t colour = kind == kSentKind ? kWhisperSentColour : kWhisperReceivedColour;
    m_history->AddWrappedText(text, colour, "");
    m_history->AddRecord(text, colour, "");
}

void UIWhisperWnd::ResizeByGrip(int w, int h) {
    w = WhisperSnapSide(w, kMinW, kMaxW);
    h = WhisperSnapSide(h, kMinH, kMaxH);
    // Dragging within one step changes nothing: from width 280 the grip has to reach 312 before
    // the controls move. The manager is told of the rectangle either way.
    if (w != m_w || h != m_h) {
        Resize(w, h);
        if (m_grip) m_grip->Move(w - 15, h - 15);
        if (m_edit) {
            m_edit->Resize(w - 30, kWhisperInputHeight);
            m_edit->Move(3, h - 18);
        }
        if (m_history) {
            m_history->Resize(w - 2, h - kWhisperHistoryMargin, 1);
            m_history->Move(1, kWhisperBodyTop);
        }
        if (m_closeButton) m_closeButton->Move(w - 14, 3);
        Invalidate();
    }
    g_windowMgr.UpdateWindowRect(this);
}

// A rectangle too small or off the screen starts over at the bottom left.
void UIWhisperWnd::TakeSavedRect(WndInfo* info) {
    // The pointer is kept until StoreInfo, so the rectangle must outlive the window. Null leaves
    // the present size and place.
    m_savedRect = info;
    if (!info) return;
    if (!info->IsValid()) {
        // The defaults are written into the shared rectangle itself, not just applied to this
        // window.
        info->x = kWhisperDefaultX, info->y = kWhisperDefaultY;
        info->w = kMinW, info->h = kMinH;
    }
    // A saved size off the step grid is snapped as well: 300 by 200 opens as 280 by 184.
    ResizeByGrip(info->w, info->h);
    Move(info->x, info->y);
}

void UIWhisperWnd::OnDraw() {
    ClearDC(kKeyColour);
    DrawRoundFrame(0, 0, m_w, m_h, kWhisperFrameColour);
    FillRect(1, m_h - 20, m_w - 2, 1, kWhisperFrameColour);
    const std::string caption = "With  " + m_title;
    TextOut(10, 3, caption.c_str(), 0, 0, 12, kWhisperTitleColour);
}

void UIWhisperWnd::DrawBackdrop() {
    int sx = 0, sy = 0;
    // These fills are placed in screen coordinates, while OnDraw uses the window's own.
    ClientToScreen(&sx, &sy);
    DrawFilledRect(sx + 1, sy + 1, m_w - 2, m_h, kWhisperShadeArgb);
    // The title strip is blended over the shade and ends where the history begins.
    DrawFilledRect(sx + 1, sy + 1, m_w - 2, kWhisperBodyTop, kWhisperStripArgb);
}
