// The message boxes: count-down, buttons and the answers they hand the window manager.
#include "ui/windows/login/message_box.h"

#include <vector>

#include "ui/controls/button.h"
#include "ui/ui_services.h"
#include "ui/window_mgr.h"

namespace {

constexpr int kMsgBoxButtonW = 40, kMsgBoxButtonH = 20;
constexpr int kMsgBoxShowText = 57, kMsgBoxSetFormat = 67;
constexpr int kAutoReturnW = 280, kAutoReturnH = 120;

// The format with its first "%d" replaced by the number and "%%" by "%": the format may come from
// the message table, so no other directive is ever interpreted.
std::string MsgBoxFormatSeconds(const std::string& format, int seconds) {
    std::string out;
    bool filled = false;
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

int MsgBoxSecondsLeft(uint32_t ms) { return int(ms / 1000 + (ms % 1000 ? 1 : 0)); }

}  // namespace

void UICountDown::Start(const std::string& format, int ms, uint32_t now) {
    m_format = format;
    m_shown = format;
    m_startTime = now;
    m_endTime = now + uint32_t(ms);
    m_secondsLeft = MsgBoxSecondsLeft(uint32_t(ms));
    m_isCounting = ms != 0;
    if (m_isCounting) m_shown = MsgBoxFormatSeconds(m_format, m_secondsLeft);
}

bool UICountDown::Tick(uint32_t now) {
    if (!m_isCounting) return false;
    const int seconds = MsgBoxSecondsLeft(m_endTime - now);
    if (seconds == m_secondsLeft) return false;
    m_secondsLeft = seconds;
    m_shown = MsgBoxFormatSeconds(m_format, seconds);
    return true;
}

void RunCountDown(UIWindow* box, UICountDown& countDown) {
    const uint32_t now = g_uiServices.Now();
    if (countDown.IsExpired(now)) {
        // Whatever its buttons, a box whose time ran out is answered as accepted.
        g_windowMgr.m_modalResult = kIdAnswerA;
        countDown.m_isCounting = 0;
    } else if (countDown.Tick(now)) {
        box->Invalidate();
    }
}

void PlaceMessageBox(UIWindow* box) {
    box->Move(185 + (g_windowMgr.GetScreenWidth() - 640) / 2,
              180 + (g_windowMgr.GetScreenHeight() - 480) / 2);
}

void DrawMessageBoxFace(UIFrameWnd* box, const char* caption, const std::string& text) {
    const int top = box->DrawTitleBar(1, caption, 0);
    if (box->m_h > top) box->DrawBody(top, 0, nullptr);
    std::vector<std::string> lines;
    box->WrapTextToWidth(text.c_str(), lines, box->m_w - 20);
    int y = top + 5;
    for (const std::string& line : lines) {
        box->TextOut(10, y, line.c_str(), int(line.size()), 0, 12, 0);
        y += 14;
    }
    // The buttons draw nothing themselves: the box outlines them with their captions.
    for (UIWindow* child : box->m_children) {
        const auto* button = dynamic_cast<const UIButton*>(child);
        if (!button) continue;
        box->DrawRectFrame(child->m_x, child->m_y, child->m_w, child->m_h, 0xFF000000);
        const std::string& caption = button->m_caption;
        const int width = box->GetTextWidth(caption.c_str(), int(caption.size()), 0, 12, 0);
        box->TextOut(child->m_x + (child->m_w - width) / 2, child->m_y + (child->m_h - 12) / 2,
                     caption.c_str(), int(caption.size()), 0, 12, 0);
    }
}

void UIMessageBox::AddButton(int id, const char* caption, int x) {
    auto* button = new UINoneVisibleButton;
    button->Create(kMsgBoxButtonW, kMsgBoxButtonH);
    button->Move(x, m_h - 24);
    button->m_id = id;
    button->m_caption = caption;
    AddChild(button);
}

void UIMessageBox::SetMessage(const char* text, int kind, int enterIsYes, int autoCloseMs,
                              const char* caption, int w, int h, int modal, const char*) {
    m_caption = caption ? caption : "";
    m_countDown.Start(text ? text : "", autoCloseMs, g_uiServices.Now());
    m_isModal = modal;
    Create(w, h);
    PlaceMessageBox(this);
    switch (kind) {
        case 0:
            AddButton(kIdOk, "OK", w - 46);
            m_okId = kIdOk;
            break;
        case 1:
            AddButton(kIdCancel, "Cancel", w - 46);
            m_okId = kIdCancel;
            break;
        case 2:
            AddButton(kIdAnswerA, "OK", w - 91);
            AddButton(kIdAnswerB, "Cancel", w - 46);
            m_okId = enterIsYes ? kIdAnswerA : kIdAnswerB;
            m_cancelId = kIdAnswerB;
            break;
        default: m_okId = kIdCancel; break;
    }
}

void UIMessageBox::OnProcess() { RunCountDown(this, m_countDown); }

void UIMessageBox::OnDraw() { DrawMessageBoxFace(this, m_caption.c_str(), m_countDown.m_shown); }

int UIMessageBox::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    switch (msg) {
        case kMsgCommand: {
            const int id = int(val1);
            RecordUIEvent(id, int(val2), int(val3), int(val4));
            if (m_isModal)
                g_windowMgr.m_modalResult = id;
            else if (id == kIdOk || id == kIdAnswerA || id == kIdAnswerB)
                g_windowMgr.RemoveWindow(this);
            return 0;
        }
        case kMsgBoxShowText:
            m_countDown.m_shown = val1 ? reinterpret_cast<const char*>(val1) : "";
            Invalidate();
            return 0;
        case kMsgBoxSetFormat:
            m_countDown.m_format = val1 ? reinterpret_cast<const char*>(val1) : "";
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIMessageBoxAutoreturn::SetMessage(const char* text, int ms) {
    m_countDown.Start(text ? text : "", ms, g_uiServices.Now());
    m_totalSeconds = m_countDown.m_secondsLeft;
    Create(kAutoReturnW, kAutoReturnH);
    PlaceMessageBox(this);
    auto* cancel = new UINoneVisibleButton;
    cancel->Create(kMsgBoxButtonW, kMsgBoxButtonH);
    cancel->Move(234, 96);
    cancel->m_id = kIdCancel;
    cancel->m_caption = "Cancel";
    AddChild(cancel);
    m_okId = kIdCancel;
}

void UIMessageBoxAutoreturn::OnProcess() { RunCountDown(this, m_countDown); }

void UIMessageBoxAutoreturn::OnDraw() { DrawMessageBoxFace(this, "", m_countDown.m_shown); }

int UIMessageBoxAutoreturn::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                    intptr_t val4) {
    if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    g_windowMgr.m_modalResult = int(val1);
    return 0;
}
