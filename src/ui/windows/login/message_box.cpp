// The message boxes: count-down, picture buttons, the text viewer and the answers they hand the
// window manager.
#include "ui/windows/login/message_box.h"

#include "ui/controls/bar_graph.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/static_controls.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/login_ui_names.h"

namespace {

// Runs the boxes that report, ask or count down, and delivers their answers. SetMessage builds a
// box and starts its UICountDown; OnProcess then lets RunCountDown refresh the text when the whole
// second changes and end the box when time is up. A modal box answers through
// g_windowMgr.m_modalResult, which its commands and its time-out share, while a box beside the
// game is removed. UIMessageBoxAutoreturn answers as a modal box and adds a bar that fills as time
// passes. SetMessage creates the viewer and bar that later calls write to, so it has to come
// first.
constexpr int kMsgBoxShowText = 57, kMsgBoxSetFormat = 67;
constexpr int kMsgBoxTop = 22, kMsgBoxWrap = 38;
constexpr int kAutoReturnW = 280, kAutoReturnH = 120;
constexpr char kAutoReturnFace[] = "유저인터페이스\\win_msgbox.bmp";

// The format with its first "%d" replaced by the number and "%%" by "%": the format may come from
// a server, so no other directive is ever interpreted.
std::string MsgBoxFormatSeconds(const std::string& format, int seconds) {
    std::string out;
    bool filled = false;
    // With 5 seconds, "%d s, 100%%" becomes "5 s, 100%". A second "%d", a "%s" or a lone "%" at
    // the end is copied as it stands.
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            if (format[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (format[i + 1] == 'd' && !filled) {
                out += std::to_string(seconds);
                filled = true;
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

// Rounds up, so 2001 ms shows 3, 2000 ms shows 2, and 0 appears when no time is left.
int MsgBoxSecondsLeft(uint32_t ms) { return int(ms / 1000 + (ms % 1000 ? 1 : 0)); }

// A text viewer on the chip (2, 2) colour, added to the box.
UITextViewer* AddMsgBoxViewer(UIWindow* box, int x, int y, int w, int h) {
    auto* viewer = new UITextViewer;
    viewer->Setup(x, y, w, h, 0);
    GetColorChip(2, 2, &viewer->m_bgRed, &viewer->m_bgGreen, &viewer->m_bgBlue);
    box->AddChild(viewer);
    return viewer;
}

void FillMsgBoxViewer(UITextViewer* viewer, const std::string& text, int wrap) {
    // The message below appends, so clearing first makes this a replacement.
    viewer->Clear();
    viewer->SendText(nullptr, kCtlAppendText, text.c_str(), wrap, 0, 0);
}

}  // namespace

// Zero ms means no count-down: the text is shown as given, with "%d" and "%%" left alone.
// Otherwise the end is kept as a 32-bit clock value that may wrap; the unsigned subtraction in
// Tick still gives the right distance.
void UICountDown::Start(const std::string& format, int ms, uint32_t now) {
    m_format = format;
    m_shown = format;
    m_startTime = now;
    m_endTime = now + uint32_t(ms);
    m_secondsLeft = MsgBoxSecondsLeft(uint32_t(ms));
    m_isCounting = ms != 0;
    if (m_isCounting) m_shown = MsgBoxFormatSeconds(m_format, m_secondsLeft);
}

// Returns true when the shown second changes, so the viewer is not refilled on every pass. Expiry
// has to be tested first: past m_endTime the subtraction would wrap to a huge number of seconds.
bool UICountDown::Tick(uint32_t now) {
    if (!m_isCounting) return false;
    const int seconds = MsgBoxSecondsLeft(m_endTime - now);
    if (seconds == m_secondsLeft) return false;
    m_secondsLeft = seconds;
    m_shown = MsgBoxFormatSeconds(m_format, seconds);
    return true;
}

bool RunCountDown(UIWindow* box, UICountDown& countDown, UITextViewer* viewer, bool modal) {
    const uint32_t now = g_uiInput.Now();
    if (countDown.IsExpired(now)) {
        // UIMessageBoxAutoreturn::OnProcess tests this flag and does nothing more once it is
        // cleared.
        countDown.m_isCounting = 0;
        // Only the box the modal loop waits for may answer it; a box beside the game would
        // otherwise answer whatever question is open.
        if (modal)
            g_windowMgr.m_modalResult = kIdAnswerA;
        else
            g_windowMgr.RemoveWindow(box);
        return true;
    }
    if (countDown.Tick(now)) FillMsgBoxViewer(viewer, countDown.m_shown, kMsgBoxWrap);
    return false;
}

// Keeps a position laid out for 640 by 480 at the same distance from the screen's centre: 800 by
// 600 gives 185 + 80 = 265 and 180 + 60 = 240. The box's own size plays no part.
void PlaceMessageBox(UIWindow* box) {
    box->Move(185 + (g_windowMgr.GetScreenWidth() - 640) / 2,
              180 + (g_windowMgr.GetScreenHeight() - 480) / 2);
}

void UIMessageBox::SetMessage(const char* text, int kind, int enterIsYes, int autoCloseMs,
                              const char* caption, int w, int h, int modal, const char* icon) {
    m_caption = caption ? caption : "";
    m_countDown.Start(text ? text : "", autoCloseMs, g_uiInput.Now());
    m_isModal = modal;
    Create(w, h);
    PlaceMessageBox(this);
    int iconRight = 0;
    if (icon && *icon) {
        auto* picture = new UIStaticBitmap;
        picture->SetBitmap(icon);
        const CBitmapRes* bitmap = LoadUIBitmap(icon);
        picture->Create(BitmapWidth(bitmap), BitmapHeight(bitmap));
        picture->Move(10, kMsgBoxTop);
        AddChild(picture);
        iconRight = 10 + picture->m_w;
    }
    // The viewer starts 10 right of the icon and ends 10 short of the box's edge. With w 280 and
    // an icon 32 wide, iconRight is 42, x is 52 and the width is 218; without an icon they are 0,
    // 10 and 260.
    m_textViewer = AddMsgBoxViewer(this, iconRight + 10, kMsgBoxTop, w - iconRight - 20, h - 55);
    FillMsgBoxViewer(m_textViewer, m_countDown.m_shown, int(w / 7.5));
    const std::string folder = kLoginUIFolder;
    // Kind 2 is the question with two answers, and enterIsYes picks which of them m_okId holds.
    // Kinds 0, 1 and 4 have one button; any other kind has none and takes kIdCancel.
    switch (kind) {
        case 0:
            AddBitmapButton(this, folder + "btn_ok", kIdOk, w - 46, h - 24);
            m_okId = kIdOk;
            break;
        case 2:
            AddBitmapButton(this, folder + "btn_ok", kIdAnswerA, w - 91, h - 24);
            AddBitmapButton(this, folder + "btn_cancel", kIdAnswerB, w - 46, h - 24);
            m_okId = enterIsYes ? kIdAnswerA : kIdAnswerB;
            m_cancelId = kIdAnswerB;
            break;
        case 1:
        case 4:
            AddBitmapButton(this, folder + "btn_cancel", kIdCancel, w - 46, h - 24);
            m_okId = kIdCancel;
            break;
        default: m_okId = kIdCancel; break;
    }
}

void UIMessageBox::OnProcess() { RunCountDown(this, m_countDown, m_textViewer, m_isModal != 0); }

void UIMessageBox::OnDraw() {
    const int top = DrawTitleBar(1, m_caption.c_str(), 0);
    DrawBody(top, 0, nullptr);
}

int UIMessageBox::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    switch (msg) {
        case kMsgCommand: {
            const int id = int(val1);
            RecordUIEvent(id, int(val2), int(val3), int(val4));
            // A modal box passes on whatever id arrives and does not remove itself. A box beside
            // the game closes on OK or either answer; other ids are just recorded.
            if (m_isModal)
                g_windowMgr.m_modalResult = id;
            else if (id == kIdOk || id == kIdAnswerA || id == kIdAnswerB)
                g_windowMgr.RemoveWindow(this);
            return 0;
        }
        case kMsgBoxShowText:
            // Shown at once, but a running count-down puts its own text back at the next change of
            // second.
            m_countDown.m_shown = val1 ? reinterpret_cast<const char*>(val1) : "";
            FillMsgBoxViewer(m_textViewer, m_countDown.m_shown, kMsgBoxWrap);
            return 0;
        case kMsgBoxSetFormat:
            // Nothing is redrawn here; a running count-down uses the new format at the next change
            // of second.
            m_countDown.m_format = val1 ? reinterpret_cast<const char*>(val1) : "";
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIMessageBoxAutoreturn::SetMessage(const char* text, int ms) {
    m_countDown.Start(text ? text : "", ms, g_uiInput.Now());
    // Taken before a tick can lower m_secondsLeft, because the bar is measured against the full
    // length.
    m_totalSeconds = m_countDown.m_secondsLeft;
    Create(kAutoReturnW, kAutoReturnH);
    PlaceMessageBox(this);
    m_textViewer = AddMsgBoxViewer(this, 10, kMsgBoxTop, 260, 48);
    FillMsgBoxViewer(m_textViewer, m_countDown.m_shown, kMsgBoxWrap);
    m_bar = new UIBarGraph2;
    m_bar->Create(240, 15);
    // Row 70, just where the viewer ends: it starts at row 22 and is 48 high.
    m_bar->Move(20, kAutoReturnH - 50);
    m_bar->SetRatio(0);
    GetColorChip(18, 2, &m_bar->m_bgR, &m_bar->m_bgG, &m_bar->m_bgB);
    GetColorChip(22, 2, &m_bar->m_barR, &m_bar->m_barG, &m_bar->m_barB);
    AddChild(m_bar);
    AddBitmapButton(this, std::string(kLoginUIFolder) + "btn_cancel", kIdCancel, 234, 96);
    m_okId = kIdCancel;
}

void UIMessageBoxAutoreturn::OnProcess() {
    // The time-out is run as modal, so it gives kIdAnswerA as the result. The bar is left as it is
    // on that pass and afterwards.
    if (!m_countDown.m_isCounting || RunCountDown(this, m_countDown, m_textViewer, true)) return;
    const int64_t total = int64_t(m_totalSeconds) * 1000;
    // Before the end the difference is negative when read as signed, so elapsed is the total less
    // the time left. For 4500 ms the total is rounded up to 5000, and the bar starts at 500 of it,
    // or 10 percent. The 64-bit type keeps elapsed * 100 from overflowing.
    const int64_t elapsed = total + int32_t(g_uiInput.Now() - m_countDown.m_endTime);
    if (total > 0) m_bar->SetRatio(float(elapsed * 100 / total));
}

void UIMessageBoxAutoreturn::OnDraw() { DrawBitmap(0, 0, LoadUIBitmap(kAutoReturnFace), 0); }

int UIMessageBoxAutoreturn::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                    intptr_t val4) {
    if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    // Any command id becomes the answer, with no test of which button sent it.
    g_windowMgr.m_modalResult = int(val1);
    return 0;
}
