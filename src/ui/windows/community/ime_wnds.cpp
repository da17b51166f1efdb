// The input method's candidate, composition and key-stroke windows.
#include "ui/windows/community/ime_wnds.h"

#include <algorithm>
#include <vector>

#include "core/service_settings.h"
#include "ui/text_input.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_text_port.h"

namespace {

// The language kinds that draw differently.
constexpr int kImeKorean = 0, kImeJapanese = 2, kImeSimplifiedChinese = 3, kImeTraditionalChinese = 4;
constexpr int kImeFont = 12, kImeGap = 8, kImeFrame = 22, kImeRowHeight = 20, kImeColumnTop = 14;
// Composition widths grow in steps of 28: a text of 57 pixels plus 20 padding makes 77, rounded up
// to 84. An empty text gives 28, which the least width raises to 34.
constexpr int kImeCompositionStep = 28, kImeCompositionLeast = 34, kImeCompositionPad = 20;
constexpr uint32_t kImeBlack = 0, kImeSelectedRed = 0x0000FF, kImeArrowOn = 0xFF9F70, kImeArrowOff = 0xD2D2D2;

int ImeLanguageKind() { return g_serviceSettings.languageType; }

}  // namespace

// Places count from 0 but are shown from 1. Measuring and drawing both use this string, so the box
// fits what is drawn.
std::string UICandidateWnd::Numbered(int index) const {
    return std::to_string(index + 1) + " " + m_texts[index];
}

int UICandidateWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                            intptr_t val4) {
    if (msg != kMsgCandidates) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    const auto* texts = reinterpret_cast<const std::vector<std::string>*>(val1);
    const auto* values = reinterpret_cast<const int32_t*>(val2);
    // The strings are copied, and slots beyond the given list are emptied so that no candidate of
    // an earlier page remains.
    for (int i = 0; i < kPageSize; ++i)
        m_texts[i] = texts && size_t(i) < texts->size() ? (*texts)[size_t(i)] : std::string();
    if (values) {
        m_selected = values[0], m_page = values[1], m_lastPage = values[2];
        // The count comes from the sender apart from the texts; clamping it to nine keeps the
        // loops over m_count inside m_texts. Without values the previous numbers stay.
        m_count = std::clamp(values[3], 0, int32_t(kPageSize));
    }
    const bool column = ImeLanguageKind() == kImeJapanese;
    int w = 0;
    for (int i = 0; i < m_count; ++i) {
        const std::string text = Numbered(i);
        const int width = GetTextWidth(text.c_str(), 0, 0, kImeFont, 0) + kImeGap;
        // A column is as wide as its widest entry, a row as wide as all together. Texts of 40 and
        // 55 pixels count as 48 and 63 with the gap, giving 63 for a column and 111 for a row.
        w = column ? std::max(w, width) : w + width;
    }
    // Only the column changes the height, for example 5 * 20 + 14 = 114 for five candidates; the
    // row keeps the present one.
    Resize(w + kImeFrame, column ? m_count * kImeRowHeight + kImeColumnTop : m_h);
    Invalidate();
    return 0;
}

void UICandidateWnd::OnDraw() {
    DrawSysBox(0, 0, 0, 0);
    // Language kinds without a case here get the empty box only.
    switch (ImeLanguageKind()) {
        case kImeKorean:
        case kImeSimplifiedChinese:
        case kImeTraditionalChinese:
            DrawRow();
            DrawPageArrows();
            break;
        case kImeJapanese: DrawColumn(); break;
        default: break;
    }
}

void UICandidateWnd::DrawRow() {
    // For the Korean kind the selected candidate is drawn like the others.
    const bool marksSelection = ImeLanguageKind() != kImeKorean;
    // The text starts where the left arrow ends, and x advances by the same width and gap that
    // SendMsg summed for the window's size.
    int x = 14;
    for (int i = 0; i < m_count; ++i) {
        const std::string text = Numbered(i);
        const uint32_t colour = marksSelection && i == m_selected ? kImeSelectedRed : kImeBlack;
        TextOut(x, 12, text.c_str(), 0, 0, kImeFont, colour);
        x += GetTextWidth(text.c_str(), 0, 0, kImeFont, 0) + kImeGap;
    }
}

void UICandidateWnd::DrawColumn() {
    for (int i = 0; i < m_count; ++i) {
        const std::string text = Numbered(i);
        const int y = 12 + kImeRowHeight * i;
        // The bar is filled before the text, which would otherwise be covered.
        if (i == m_selected)
            FillRect(8, y - 2, GetTextWidth(text.c_str(), 0, 0, kImeFont, 0) + 4, 16, ColorChipArgb(6, 2));
        TextOut(10, y, text.c_str(), 0, 0, kImeFont, kImeBlack);
    }
    // Both page numbers count from 0, so page 0 with last page 2 reads "1 / 3". Subtracting the
    // text's width below keeps its right edge at x 110.
    const std::string pages = std::to_string(m_page + 1) + " / " + std::to_string(m_lastPage + 1);
    TextOut(110 - GetTextWidth(pages.c_str(), 0, 0, kImeFont, 0), 192, pages.c_str(), 0, 0, kImeFont,
            kImeBlack);
}

void UICandidateWnd::DrawPageArrows() {
    // An arrow has the "on" colour only if there is a page in its direction: on page 0 the left
    // one is off, on the last page the right one.
    FillTriangle(8, 18, 14, 10, 14, 26, m_page > 0 ? kImeArrowOn : kImeArrowOff);
    FillTriangle(m_w - 8, 18, m_w - 14, 10, m_w - 14, 26, m_page < m_lastPage ? kImeArrowOn : kImeArrowOff);
}

int UICompositionWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                              intptr_t val4) {
    if (msg != kMsgComposition) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    const char* text = reinterpret_cast<const char*>(val1);
    if (!text) return 0;
    m_text = text;
    int width = GetTextWidth(text, 0, 0, kImeFont, 0) + kImeCompositionPad;
    width = std::max((width + kImeCompositionStep - 1) / kImeCompositionStep * kImeCompositionStep,
                     kImeCompositionLeast);
    // Because widths come in steps, most typing leaves the size alone and only repaints.
    if (width != m_w) Resize(width, kImeCompositionLeast);
    Invalidate();
    return 0;
}

void UICompositionWnd::OnDraw() {
    DrawSysBox(0, 0, 0, 0);
    TextOut(10, 12, m_text.c_str(), 0, 0, kImeFont, kImeBlack);
}

// Four phonetic keys, one two-byte character for each key class, zero where none is typed.
void UIKeyStrokeWnd::OnDraw() {
    if (ImeLanguageKind() != kImeTraditionalChinese) return;
    FillRect(1, 1, m_w - 2, m_h - 2, ColorChipArgb(2, 2));
    const uint32_t border = ColorChipArgb(22, 2);
    DrawRectFrame(0, 0, m_w, m_h, border);
    // Both the port function and the object it returns may be null; either way the keys are empty
    // and just the frame appears.
    const UITextInput* input = g_uiText.textInput ? g_uiText.textInput() : nullptr;
    const std::string keys = input ? input->GetCompositionText() : std::string();
    // Each key class keeps its own place, so an untyped one leaves a gap instead of moving the
    // others left. Key 2 is read from byte 4 and drawn at x 30, and the length of 2 stops the
    // output after its one character.
    for (size_t k = 0; k < 4 && 2 * k < keys.size(); ++k) {
        if (keys[2 * k] == 0) continue;
        TextOut(2 + 14 * int(k), 2, keys.c_str() + 2 * k, 2, 0, kImeFont, kImeBlack);
    }
}
