// The base language object: typed text, caret and selection, clipboard and the input method.
#include "app/language.h"

#include <algorithm>

#include "app/client_info.h"
#include "platform/codepage.h"
#include "platform/dialog.h"
#include "platform/ime.h"

using namespace platform;

namespace {

// Edits one line of typed text held as bytes in a code page, fed by key presses, characters, the
// clipboard and input-method messages. Nearly all changes to the text go through InsertText and
// DeleteSelection, which share a caret and an anchor: the bytes between the two are the selection,
// and equal values mean there is none. Unfinished input-method text stays apart in m_composition
// and is merged only into the copy made by GetTextWithComposition; a finished result is inserted
// like typed text. Derived classes hook into the composition messages through the virtual methods.
constexpr size_t kCompositionBytes = 256;
constexpr size_t kResultBytes = 255;
constexpr size_t kCandidateBytes = 255;
constexpr size_t kImeStringUnits = 256;  // 512 bytes of UTF-16
constexpr int kMaxCandidatePage = 9;

// GetKeyState reports a held key in the high bit; the low bit is the toggle state and must not
// count as held.
bool IsHeld(uint32_t virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

// Wide text in the code page, cut after the last whole character that fits in maxBytes.
std::string ToCodePage(std::u16string_view wide, int codePage, size_t maxBytes) {
    std::string text = WideToCodePage(wide.substr(0, kImeStringUnits), codePage);
    if (text.size() <= maxBytes) return text;
    size_t end = 0;
    // Steps by whole characters so that the cut never splits one: with two-byte characters and a
    // limit of 255, end stops at 254. The test next > end ends the loop when CharNextEx cannot
    // advance, as at a NUL.
    for (size_t next = CharNextEx(codePage, text, 0); next > end && next <= maxBytes;
         next = CharNextEx(codePage, text, end))
        end = next;
    text.resize(end);
    return text;
}

}  // namespace

CLanguage::CLanguage() {
    // Must be set before CodePageFromKeyboard, which reads it when charset tagging is on.
    m_keyboardLanguage = KeyboardLayoutLangId();
    CodePageFromKeyboard();
    // The mask keeps the primary language and drops the regional variant, so 0x0416 and 0x0816
    // both give 22.
    switch (UserDefaultLangId() & 0x3FF) {
        case 7: m_languageFolder = "german\\", m_userLanguage = 7; break;
        case 16: m_languageFolder = "italian\\", m_userLanguage = 16; break;
        case 22: m_languageFolder = "portuguese\\", m_userLanguage = 22; break;
        case 31: m_languageFolder = "turkish\\", m_userLanguage = 31; break;
        default: m_languageFolder = "english\\", m_userLanguage = 9; break;
    }
    // Has to follow CodePageFromKeyboard, which would overwrite it.
    if (g_serviceSettings.serviceType == 15) m_codePage = 1258;
}

CLanguage::~CLanguage() = default;

void CLanguage::CodePageFromKeyboard() {
    m_codePage =
        g_serviceSettings.charsetTagging ? LangIdToCodePage(m_keyboardLanguage) : g_serviceSettings.codePage;
}

// Nothing in the base class fills this string, so it stays empty and its length 0 unless a derived
// class builds a phonetic syllable.
const std::string& CLanguage::GetCompositionText() { return m_phoneticComposition; }
int CLanguage::GetCompositionLength() { return static_cast<int>(m_phoneticComposition.size()); }
void CLanguage::OnImeVirtualKey(uint32_t) {}
void CLanguage::OnStartComposition() {}
void CLanguage::OnEndComposition() {}
void CLanguage::OnComposition() {}

size_t CLanguage::CharNext(std::string_view text, size_t pos) const {
    return CharNextEx(g_serviceSettings.codePage, text, pos);
}

LResult CLanguage::OnImeMessage(WindowHandle window, uint32_t message, WParam wParam, LParam lParam,
                                bool& handled) {
    handled = true;
    switch (message) {
        case WM_INPUTLANGCHANGE:
            m_keyboardLanguage = static_cast<uint16_t>(lParam & 0xFFFF);
            CodePageFromKeyboard();
            break;
        case WM_IME_STARTCOMPOSITION:
            OnStartComposition();
            // The composition takes the place of the selected text, as a typed character would.
            DeleteSelection();
            break;
        case WM_IME_ENDCOMPOSITION:
            OnEndComposition();
            m_composition.clear();
            break;
        case WM_IME_COMPOSITION: OnImeComposition(window, lParam); break;
        case WM_IME_NOTIFY:
            if (wParam == IMN_OPENCANDIDATE || wParam == IMN_CHANGECANDIDATE) ReadCandidates(window);
            if (wParam == IMN_CLOSECANDIDATE) m_candidates.clear();
            break;
        default: handled = false; break;
    }
    return 0;
}

void CLanguage::OnImeComposition(WindowHandle window, LParam flags) {
    if (!ImmHasContext(window)) {
        m_composition.clear();
        return;
    }
    // One message can carry several of these flags, so each is tested by itself. OnComposition
    // runs after the read, so an override finds the new m_composition.
    if (flags & GCS_COMPSTR) {
        ReadCompositionString(window);
        OnComposition();
    }
    if (flags & GCS_CURSORPOS) m_compositionCursor = ImmGetCursorPos(window);
    if (flags & GCS_RESULTSTR)
        InsertText(ToCodePage(ImmGetCompositionString(window, GCS_RESULTSTR), m_codePage, kResultBytes));
}

void CLanguage::ReadCompositionString(WindowHandle window) {
    m_composition = ImmHasContext(window) ? ToCodePage(ImmGetCompositionString(window, GCS_COMPSTR),
                                                       m_codePage, kCompositionBytes)
                                          : std::string();
}

void CLanguage::ReadCandidates(WindowHandle window) {
    ImeCandidateList list;
    // When the list cannot be read, the previous candidates, selection and page size stay in
    // place.
    if (!ImmHasContext(window) || !ImmGetCandidateList(window, list)) return;
    m_candidates = std::move(list.candidates);
    m_selectedCandidate = static_cast<int>(list.selection);
    m_candidatePageSize = std::min(static_cast<int>(list.pageSize), kMaxCandidatePage);
}

std::string CLanguage::GetCandidateText(int index) const {
    if (index < 0 || index >= GetCandidateCount()) return {};
    // Candidates are kept as UTF-16 and converted on request, so the result follows the code page
    // in force at the time of the call.
    return ToCodePage(m_candidates[static_cast<size_t>(index)], m_codePage, kCandidateBytes);
}

// ---- the text being typed

void CLanguage::GetTextWithComposition(std::string& out) const {
    out = m_text;
    // The clamp keeps insert from throwing on a caret outside the text.
    out.insert(static_cast<size_t>(std::clamp(m_caret, 0, static_cast<int>(m_text.size()))), m_composition);
}

void CLanguage::GetSelection(int& anchor, int& caret) const {
    anchor = m_anchor;
    caret = m_caret;
}

void CLanguage::SetSelection(int anchor, int caret) {
    m_anchor = anchor;
    m_caret = caret;
    ClampSelection();
}

// Both positions are byte offsets from 0 to the text size, and either may be the larger. Methods
// that index the text with them call this first.
void CLanguage::ClampSelection() {
    const int length = static_cast<int>(m_text.size());
    m_anchor = std::clamp(m_anchor, 0, length);
    m_caret = std::clamp(m_caret, 0, length);
}

void CLanguage::GetSelectionRange(int& lower, int& upper) const {
    lower = std::min(m_anchor, m_caret);
    upper = std::max(m_anchor, m_caret);
}

// The text must not be a view into m_text, because the selection is erased before it is read. With
// bytes 1 to 3 of "abcd" selected, inserting "X" gives "aXd" with caret and anchor at 2.
void CLanguage::InsertText(std::string_view text) {
    DeleteSelection();
    m_text.insert(static_cast<size_t>(m_caret), text);
    m_caret += static_cast<int>(text.size());
    m_anchor = m_caret;
}

// Without a selection this erases nothing but still clamps, which InsertText relies on for a valid
// caret.
void CLanguage::DeleteSelection() {
    ClampSelection();
    int lower = 0, upper = 0;
    GetSelectionRange(lower, upper);
    m_text.erase(static_cast<size_t>(lower), static_cast<size_t>(upper - lower));
    m_caret = m_anchor = lower;
}

void CLanguage::ResetInput() {
    // The input method is cancelled first, so anything that changes in this object meanwhile is
    // wiped by the lines below.
    if (WindowHandle window = MainWindow()) ImmCancelComposition(window);
    m_text.clear();
    m_phoneticComposition.clear();
    m_composition.clear();
    m_caret = m_anchor = 0;
    m_candidates.clear();
}

void CLanguage::SetInputText(std::string_view text) {
    ResetInput();
    InsertText(text);
}

void CLanguage::MoveCaretLeftBy(int n) {
    if (m_caret == 0) return;
    if (m_caret < 0)
        m_caret = 0;
    else if (m_caret - n >= 0)
        m_caret -= n;
    if (!IsHeld(VK_SHIFT)) m_anchor = m_caret;
}

void CLanguage::MoveCaretRightBy(int n) {
    const int length = static_cast<int>(m_text.size());
    if (m_caret == length) return;
    if (m_caret > length)
        m_caret = length;
    else if (m_caret + n <= length)
        m_caret += n;
    if (!IsHeld(VK_SHIFT)) m_anchor = m_caret;
}

// Leaves the anchor alone, so the caller decides whether the step extends a selection, collapses
// it or marks a character for deletion.
void CLanguage::MoveCaretLeft() {
    ClampSelection();
    m_caret = static_cast<int>(CharPrevEx(m_codePage, m_text, static_cast<size_t>(m_caret)));
}

void CLanguage::MoveCaretRight() {
    ClampSelection();
    const size_t next = CharNextEx(m_codePage, m_text, static_cast<size_t>(m_caret));
    // A NUL inside the text would hold the caret; step over it as one byte.
    m_caret =
        static_cast<int>(next > static_cast<size_t>(m_caret) ? next : std::min(next + 1, m_text.size()));
}

// ---- clipboard

void CLanguage::CopyToClipboard() {
    ClampSelection();
    int lower = 0, upper = 0;
    GetSelectionRange(lower, upper);
    const size_t count = static_cast<size_t>(upper - lower);
    // A password is copied as one star for each byte, so a two-byte character gives two stars.
    const std::string selected =
        m_password ? std::string(count, '*') : m_text.substr(static_cast<size_t>(lower), count);
    SetClipboardText(CodePageToUtf8(selected, m_codePage));
}

void CLanguage::CutToClipboard() {
    // The copy has to come first, since DeleteSelection erases the text it reads.
    CopyToClipboard();
    DeleteSelection();
}

void CLanguage::PasteFromClipboard() {
    std::string utf8;
    if (!GetClipboardText(utf8)) return;
    const std::string text = Utf8ToCodePage(utf8, m_codePage);
    // Only the part before the first NUL is inserted; with no NUL, find returns npos and substr
    // takes the whole text.
    InsertText(std::string_view(text).substr(0, text.find('\0')));
}

// ---- keys

void CLanguage::OnChar(uint32_t character) {
    if (character == 8) {
        // With no selection, the step left parts caret from anchor, so the character between them
        // becomes the selection that DeleteSelection removes. At caret 4 of "abcd" that is bytes 3
        // to 4.
        if (m_anchor == m_caret) MoveCaretLeft();
        DeleteSelection();
        return;
    }
    // Drops control characters, including the codes 3, 22 and 24 that Ctrl+C, Ctrl+V and Ctrl+X
    // produce; OnKeyDown acts on those keys.
    if (character < 32) return;
    const char byte = static_cast<char>(character & 0xFF);
    InsertText(std::string_view(&byte, 1));
}

void CLanguage::OnKeyDown(uint32_t virtualKey) {
    // Shift is tested before Control, so with both held the Shift keys apply and Ctrl+C does
    // nothing.
    if (IsHeld(VK_SHIFT)) {
        OnKeyDownShift(virtualKey);
    } else if (IsHeld(VK_CONTROL)) {
        if (virtualKey == 'C') CopyToClipboard();
        if (virtualKey == 'V') PasteFromClipboard();
        if (virtualKey == 'X') CutToClipboard();
    } else {
        OnKeyDownPlain(virtualKey);
    }
}

void CLanguage::OnKeyDownPlain(uint32_t virtualKey) {
    switch (virtualKey) {
        case VK_END: m_caret = m_anchor = static_cast<int>(m_text.size()); break;
        case VK_HOME: m_caret = m_anchor = 0; break;
        case VK_LEFT: MoveCaretLeft(), m_anchor = m_caret; break;
        case VK_RIGHT: MoveCaretRight(), m_anchor = m_caret; break;
        case VK_DELETE:
            // Mirrors the backspace case in OnChar: the step right selects the next character for
            // deletion.
            if (m_anchor == m_caret) MoveCaretRight();
            DeleteSelection();
            break;
        default: break;
    }
}

// Movement changes the caret only; the anchor stays as the fixed end of the growing selection.
void CLanguage::OnKeyDownShift(uint32_t virtualKey) {
    switch (virtualKey) {
        case VK_END: m_caret = static_cast<int>(m_text.size()); break;
        case VK_HOME: m_caret = 0; break;
        case VK_LEFT: MoveCaretLeft(); break;
        case VK_RIGHT: MoveCaretRight(); break;
        case VK_INSERT: PasteFromClipboard(); break;
        case VK_DELETE: CutToClipboard(); break;
        default: break;
    }
}
