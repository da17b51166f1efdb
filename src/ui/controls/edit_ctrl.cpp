// The edit controls: the hand-over of the text to the language object, the look, horizontal
// scrolling of a long text, and the Enter behaviours of the subclasses.
#include "ui/controls/edit_ctrl.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "context/window_ids.h"
#include "res/bitmap_res.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/text_input.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"
#include "ui/ui_text_port.h"
#include "ui/window_mgr.h"

namespace {

// Draws and edits single-line text fields whose live text sits in the shared input object while
// the field has the focus, and in m_text otherwise. OnSetFocus loads the input object, and
// SyncFromInputMethod copies text and selection back on a focused draw, on GetText and on loss of
// focus. Caret, selection start and scroll index are byte positions in m_text, and the scroll
// follows the caret's movement between two syncs. The subclasses mainly change what Enter does,
// and the time control combines two such fields for minutes and seconds.
constexpr int kTextLeft = 3;
constexpr int kMaxLengthLimit = 246;

// The phase flips every 500 units of the clock: 1200 gives 2 and true, 1700 gives 3 and false.
bool IsEvenHalfSecond() { return g_uiInput.Now() / 500 % 2 == 0; }

std::string Repeated(int character, size_t count) { return std::string(count, char(character)); }

}  // namespace

UIEditCtrl::UIEditCtrl() { m_text.reserve(255); }

bool UIEditCtrl::IsFocusEdit() const { return g_windowMgr.GetFocusEdit() == this; }

// Null means that m_text and the stored selection are the ones to use; the callers branch on that.
UITextInput* UIEditCtrl::FocusInput() const { return IsFocusEdit() ? g_uiText.TextInput() : nullptr; }

int UIEditCtrl::MeasurePrefix(const std::string& text, int bytes) {
    // A count past the end measures the whole text, and zero or less gives 0 without measuring.
    const int length = std::min(bytes, int(text.size()));
    return length > 0 ? GetTextWidth(text.c_str(), length, 0, 12, 0) : 0;
}

void UIEditCtrl::OnDraw() {
    int red = m_backRed, green = m_backGreen, blue = m_backBlue;
    if (m_isDisabled) {
        for (int* channel : {&red, &green, &blue})
            if (*channel > 10) *channel -= 10;
    }
    m_textTop = 0;
    if (m_isBorderless) {
        ClearDC(OpaqueArgb(red, green, blue));
    } else {
        ClearDC(OpaqueArgb(m_borderRed, m_borderGreen, m_borderBlue));
        FillRect(1, 1, m_w - 2, m_h - 2, OpaqueArgb(red, green, blue));
    }
    m_textTop = 2;
    DrawText();
}

void UIEditCtrl::DrawText() {
    const uint32_t colour = ColourRef(m_textRed, m_textGreen, m_textBlue);
    int x0 = kTextLeft;
    // The whole text is drawn each time and only its start moves left. If the scrolled-off bytes
    // are 24 pixels wide, it starts at 3 - 24 = -21.
    if (!m_noScroll && m_scrollIndex > 0) x0 = kTextLeft - MeasurePrefix(m_text, m_scrollIndex);
    UITextInput* input = FocusInput();
    if (!input) {
        // The mask has one character per byte, so byte positions stay valid in it.
        const std::string shown = m_passwordChar ? Repeated(m_passwordChar, m_text.size()) : m_text;
        TextOut(x0, m_textTop, shown.c_str(), int(shown.size()), 0, 12, colour);
    } else {
        // The sync must precede the next line, since it refreshes the text, the selection start
        // and the caret.
        SyncFromInputMethod();
        const int low = std::min(m_selStart, m_caret), high = std::max(m_selStart, m_caret);
        std::string shown;
        int a = low, b = high;
        if (m_passwordChar) {
            shown = Repeated(m_passwordChar, m_text.size());
        } else {
            const std::string tag = input->GetCharsetTag();
            shown = tag + m_text;
            // The charset tag stands before the text and shifts both positions, and the
            // composition extends the second. With a 3-byte tag, the caret at 5 and 2 bytes being
            // composed, the marked part runs from 8 to 10.
            a += int(tag.size());
            b += int(tag.size()) + input->GetCompositionLength();
        }
        const int pa = MeasurePrefix(shown, a), pb = MeasurePrefix(shown, b);
        int anchor = 0, caret = 0;
        input->GetSelection(anchor, caret);
        const int length = int(shown.size());
        // A selection is marked steadily, a composition blinks as a block, and only with neither
        // of them is the caret drawn.
        if (anchor != caret) {
            Highlight(x0 + pa, pb - pa);
            TextOut(x0, m_textTop, shown.c_str(), length, 0, 12, colour);
        } else if (input->GetCompositionLength() != 0) {
            PlaceImeWindow(window_ids::kCandidateWnd, pa);
            PlaceImeWindow(window_ids::kKeyStrokeWnd, pb);
            // At least 2 pixels wide, so that the mark stays visible when the measured part has no
            // width.
            if (IsEvenHalfSecond()) Highlight(x0 + pa, std::max(pb - pa, 2));
            TextOut(x0, m_textTop, shown.c_str(), length, 0, 12, colour);
        } else {
            TextOut(x0, m_textTop, shown.c_str(), length, 0, 12, colour);
            if (IsEvenHalfSecond() && MayShowCaret()) TextOut(x0 + pa - 2, m_textTop, "|", 1, 0, 12, colour);
        }
    }
    if (m_noScroll && m_parent) m_parent->Invalidate();
}

void UIEditCtrl::Highlight(int x, int width) {
    // The part left of the text margin is cut off: x -7 with width 20 becomes x 3 with width 10.
    if (x < kTextLeft) {
        width -= kTextLeft - x;
        x = kTextLeft;
    }
    width = std::min(width, m_w - x);
    if (x >= m_w || width <= 0) return;
    FillRect(x, 0, width, m_h, ColorChipArgb(6, 2));
}

void UIEditCtrl::PlaceImeWindow(int id, int p) {
    UIWindow* window = g_windowMgr.GetWindow(id);
    if (!window) return;
    int x = p, y = m_h + 6;
    ClientToScreen(&x, &y);
    if (x + window->m_w > g_windowMgr.GetScreenWidth()) x = g_windowMgr.GetScreenWidth() - window->m_w;
    // Flips the window from 6 pixels below the field to 6 above it. For a field 18 high at y 580
    // and a window 40 high on a screen of 600, y goes from 604 to 534, and the window ends at 574.
    if (y + window->m_h > g_windowMgr.GetScreenHeight()) y -= m_h + window->m_h + 12;
    window->Move(x, y);
}

// The chat window's edits hide their caret while the chat input is closed.
bool UIEditCtrl::MayShowCaret() const {
    UIWindow* focus = g_windowMgr.GetFocusEdit();
    return !(focus && focus->m_parent && focus->m_parent->m_id == window_ids::kChatWnd &&
             !g_windowMgr.m_isChatInputActive);
}

// Packs what a focused draw takes from the input object into one string, so that a changed look
// shows as a changed string. It is empty without the focus.
std::string UIEditCtrl::FocusLook() const {
    const UITextInput* input = FocusInput();
    if (!input) return {};
    int anchor = 0, caret = 0;
    input->GetSelection(anchor, caret);
    const int composition = input->GetCompositionLength();
    const bool blinks = anchor == caret && (composition != 0 || MayShowCaret());
    std::string look = input->GetTextWithComposition();
    // Zero bytes part the text, the tag and the numbers. A caret at 2 with no composition ends in
    // 2,2,0,on or 2,2,0,off; a plain selection has no blink suffix because it is drawn steadily.
    look += '\0' + input->GetCharsetTag() + '\0' + std::to_string(anchor) + ',' + std::to_string(caret) +
            ',' + std::to_string(composition) + (blinks ? (IsEvenHalfSecond() ? ",on" : ",off") : "");
    return look;
}

void UIEditCtrl::SyncFromInputMethod() {
    UITextInput* input = FocusInput();
    if (!input) return;
    // Kept before GetSelection overwrites it, because the scroll step needs the direction and
    // distance of the move.
    const int oldCaret = m_caret;
    m_text = input->GetTextWithComposition();
    input->GetSelection(m_selStart, m_caret);
    ClampLength();
    const int length = int(m_text.size());
    bool clamped = false;
    // Shortening the text can leave the selection beyond its end, so both ends are pulled back and
    // the input object is given the corrected selection.
    if (m_caret > length || m_selStart > length) {
        m_caret = std::min(m_caret, length);
        m_selStart = std::min(m_selStart, length);
        input->SetSelection(m_selStart, m_caret);
        clamped = true;
    }
    if (m_caret == 0) {
        m_scrollIndex = 0;
        return;
    }
    // With the whole text selected, scrolling starts over from the beginning before the caret step
    // below.
    if (std::abs(m_caret - m_selStart) >= length) m_scrollIndex = 0;
    ScrollAfterCaretMove(oldCaret, clamped);
}

void UIEditCtrl::ScrollAfterCaretMove(int oldCaret, bool clamped) {
    const int length = int(m_text.size());
    if (m_caret > oldCaret || clamped) {
        // The caret's place in the field is its prefix width less the scrolled-off width, so
        // nothing scrolls until it comes within 12 pixels of the right edge.
        if (kTextLeft - MeasurePrefix(m_text, m_scrollIndex) + MeasurePrefix(m_text, m_caret) > m_w - 12) {
            // The first character, from the second on, whose rest of the text fits the field.
            size_t p = g_uiText.CharNext(m_text, 0);
            // Stepping with CharNext keeps p on a character boundary, so the measured rest never
            // begins inside a multi-byte character.
            while (p < m_text.size() &&
                   GetTextWidth(m_text.c_str() + p, int(m_text.size() - p), 0, 12, 0) > m_w - 15)
                p = g_uiText.CharNext(m_text, p);
            const int rest = length - int(p);
            // Scrolls by the caret's advance, but no further than the caret less the rest that
            // fits. With 30 bytes, a fitting rest of 10, scroll 19 and the caret going from 29 to
            // 30, both values are 20.
            m_scrollIndex = std::min(m_scrollIndex + m_caret - oldCaret, m_caret - rest);
        }
    } else if (m_caret < oldCaret) {
        // Moving left scrolls back by the same distance, once the caret is before the scrolled-off
        // part and its prefix fits the field. Scroll 8 with the caret going from 9 to 6 becomes 5.
        if (MeasurePrefix(m_text, m_caret) + kTextLeft < m_w - 12 && m_scrollIndex > m_caret)
            m_scrollIndex -= oldCaret - m_caret;
    }
    m_scrollIndex = std::clamp(m_scrollIndex, 0, length);
}

void UIEditCtrl::ClampLength() {
    if (int(m_text.size()) <= m_maxLength) return;
    size_t end = 0;
    // Finds the last character boundary within the limit, and stops if CharNext makes no progress.
    for (size_t next = g_uiText.CharNext(m_text, 0); next <= size_t(m_maxLength) && next > end;
         next = g_uiText.CharNext(m_text, next))
        end = next;
    m_text.resize(end);
    // Spaces fill the bytes of a character that did not fit. With a limit of 5 and three 2-byte
    // characters, the cut falls at 4 and one space brings the length to 5.
    m_text.append(size_t(m_maxLength) - end, ' ');
}

void UIEditCtrl::SetText(const char* text) {
    // A null text counts as empty.
    m_text = text ? text : "";
    ClampLength();
    const int length = int(m_text.size());
    if (UITextInput* input = FocusInput()) {
        // The reset comes first so that the new text replaces the old one. In both branches the
        // whole text ends up selected.
        input->ResetInput();
        input->InsertText(m_text);
        input->SetSelection(0, length);
    } else {
        m_selStart = 0;
        m_caret = length;
    }
    // A shorter text must not leave the field scrolled past its end.
    m_scrollIndex = std::min(m_scrollIndex, length);
    if (m_parent)
        m_parent->Invalidate();
    else
        Invalidate();
}

const char* UIEditCtrl::GetText() {
    // Brings in what was typed since the last draw. The returned pointer belongs to m_text and
    // holds only until the text next changes.
    SyncFromInputMethod();
    return m_text.c_str();
}

int UIEditCtrl::GetTextLength() const {
    if (UITextInput* input = FocusInput()) return input->GetTextLength();
    return int(m_text.size());
}

void UIEditCtrl::SelectAll() {
    if (UITextInput* input = FocusInput()) {
        input->SetSelection(0, input->GetTextLength());
    } else {
        m_selStart = 0;
        m_caret = int(m_text.size());
    }
}

void UIEditCtrl::SetCaret(int position) {
    m_caret = m_selStart = std::clamp(position, 0, int(m_text.size()));
}

void UIEditCtrl::SetTextColor(int red, int green, int blue) {
    m_textRed = red, m_textGreen = green, m_textBlue = blue;
    Invalidate();
}

void UIEditCtrl::SetBackColor(int red, int green, int blue) {
    m_backRed = red, m_backGreen = green, m_backBlue = blue;
    Invalidate();
}

void UIEditCtrl::SetBorderColor(int red, int green, int blue) {
    m_borderRed = red, m_borderGreen = green, m_borderBlue = blue;
}

// Only the limit changes here; a text already longer is cut at the next SetText or focused sync.
void UIEditCtrl::SetMaxLength(int length) { m_maxLength = std::min(length, kMaxLengthLimit); }

void UIEditCtrl::SetToolTip(const char* text) {
    // Null keeps the earlier tooltip, while an empty string turns it off.
    if (text) m_toolTip = text;
}

void UIEditCtrl::OnSetFocus() {
    UITextInput* input = g_uiText.TextInput();
    if (!input) return;
    input->ResetInput();
    input->InsertText(m_text);
    input->SetPasswordMode(m_passwordChar != 0);
    // If the window manager does not name this edit as the focused one, the selection is kept in
    // the control's own fields instead.
    if (IsFocusEdit()) {
        input->SetSelection(0, int(m_text.size()));
    } else {
        m_selStart = 0;
        m_caret = int(m_text.size());
    }
}

void UIEditCtrl::OnKillFocus() {
    // The typed text is copied only while the window manager still names this edit, so this has to
    // run before the focus moves on.
    SyncFromInputMethod();
    Invalidate();
}

void UIEditCtrl::OnLBtnDown(int, int) {
    if (!m_isDisabled) g_windowMgr.SetFocusEdit(this);
}

void UIEditCtrl::OnMouseHover(int x, int y) {
    if (m_isDisabled) return;
    OnMouseMove(x, y);
    ShowControlTooltip(*this, m_toolTip, 10, -20);
}

// Enter goes up to the window, then the typed line is cleared for the next one.
int UIEditCtrl::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                        intptr_t val4) {
    // The window gets its turn before the reset below, while the typed line can still be read.
    const int result = UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
    if (msg == kMsgEnter)
        if (UITextInput* input = g_uiText.TextInput()) input->ResetInput();
    return result;
}

int UIEditCtrl2::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                         intptr_t val4) {
    if (msg != kMsgEnter) return UIEditCtrl::SendMsg(sender, msg, val1, val2, val3, val4);
    UIWindow* focus = g_windowMgr.GetFocusEdit();
    if (focus && focus->m_parent) {
        UIWindow* parent = focus->m_parent;
        UIWindow* next = parent->FindNextFocus(focus);
        // After the last field the search wraps to the parent's first child that takes focus. If
        // there is none, the focus edit is set to null.
        if (!next) {
            auto first = std::find_if(parent->m_children.begin(), parent->m_children.end(),
                                      [](UIWindow* child) { return child->CanTakeFocus(); });
            next = first == parent->m_children.end() ? nullptr : *first;
        }
        g_windowMgr.SetFocusEdit(next);
    }
    // Goes straight to the base window, because UIEditCtrl's handler would also reset the input
    // object.
    return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
}

void UIBitmapEditCtrl::OnDraw() {
    ClearDC(0xFFFFFFFF);
    // Without a bitmap the field stays plain white.
    if (CBitmapRes* bitmap = LoadBitmapAsNamed(m_bitmapName)) DrawBitmap(0, 0, bitmap, 0);
    m_textTop = 3;
    DrawText();
}

void UIBitmapEditCtrl::SetBitmap(const std::string& name) {
    m_bitmapName = name;
    // An unknown name is stored all the same, and the control keeps its size.
    if (CBitmapRes* bitmap = LoadUIBitmap(name.c_str())) Resize(bitmap->m_width, bitmap->m_height);
}

void UIEditCtrlVarId::SetText(const char* text) {
    UIEditCtrl::SetText(text);
    // The base setter repaints only the parent when there is one, so the field asks for its own
    // repaint.
    Invalidate();
}

int UIEditCtrlVarId::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                             intptr_t val4) {
    if (msg != kMsgEnter) return UIEditCtrl::SendMsg(sender, msg, val1, val2, val3, val4);
    // Enter becomes a command carrying this field's id, and the input object is not reset, so the
    // typed value stays in place.
    if (m_parent) m_parent->SendMsg(this, kMsgCommand, m_id, 0, 0, 0);
    return 0;
}

// Leaving the field reports it too, so the window keeps the value without an OK.
void UIEditCtrlVarId::OnKillFocus() {
    // The sync must come before the report, so that the window reads the value just typed.
    SyncFromInputMethod();
    Invalidate();
    SendMsg(this, kMsgEnter, 0, 0, 0, 0);
}

void UIEditCtrlVarId::OnWheel(int delta) {
    if (m_parent) m_parent->OnWheel(delta);
}

void UIShowAndEditTimeCtrl::Create() {
    Resize(70, 18);
    OnCreate(70, 18);
    AfterCreate(70, 18);
}

void UIShowAndEditTimeCtrl::OnCreate(int, int) {
    // The fields are 20 wide at x 0 and 38, which leaves gaps for the letters drawn at 22 and 60.
    for (auto [field, x] : {std::pair{&m_minutesEdit, 0}, std::pair{&m_secondsEdit, 38}}) {
        auto* edit = new UIEditCtrlVarId;
        edit->UIWindow::Create(20, 18);
        edit->Move(x, 0);
        edit->m_backRed = edit->m_backGreen = edit->m_backBlue = 232;
        edit->SetBorderColor(192, 192, 192);
        edit->m_isBorderless = 0;
        edit->m_maxLength = 2;
        edit->SetText("0");
        // Both fields share this id, so the command handler tells them apart by the sender.
        edit->m_id = kIdOk;
        AddChild(edit);
        *field = edit;
    }
}

void UIShowAndEditTimeCtrl::OnDraw() {
    ClearDC(kKeyColour);
    TextOut(22, 3, "m", 1, 0, 12, 0);
    TextOut(60, 3, "s", 1, 0, 12, 0);
}

int UIShowAndEditTimeCtrl::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t, intptr_t, intptr_t) {
    if (msg != kMsgCommand || val1 != kIdOk) return 0;
    for (UIEditCtrlVarId* field : {m_minutesEdit, m_secondsEdit}) {
        if (sender != field) continue;
        // Values above 60 become 60, and text that is no number becomes 0: 75 is rewritten as 60,
        // 07 as 7. SetText sends no command, so this does not call itself again.
        field->SetText(std::to_string(std::min(std::atoi(field->GetText()), 60)).c_str());
    }
    return 0;
}

void UIShowAndEditTimeCtrl::SetMinutes(int minutes) {
    m_minutes = minutes;
    // The field holds 2 characters, so 125 shows as 12 while m_minutes keeps 125. The limit of 60
    // applies to typed values only.
    if (m_minutesEdit) m_minutesEdit->SetText(std::to_string(minutes).c_str());
}

void UIShowAndEditTimeCtrl::SetSeconds(int seconds) {
    m_seconds = seconds;
    // Before the fields exist only the number is stored.
    if (m_secondsEdit) m_secondsEdit->SetText(std::to_string(seconds).c_str());
}
