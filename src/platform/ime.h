// The input method in place of the IMM calls: what it holds for the message being handled, its
// message codes, and the keyboard's language. The main window fills it from SDL's text-editing
// and text-input events (composition, result), a test fills it to stand in for an input method.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {

constexpr uint32_t WM_INPUTLANGCHANGE = 0x0051;
// WM_IME_COMPOSITION lParam flags.
constexpr LParam GCS_COMPSTR = 0x0008, GCS_CURSORPOS = 0x0080, GCS_RESULTSTR = 0x0800;
// WM_IME_NOTIFY wParam commands.
constexpr WParam IMN_CHANGECANDIDATE = 0x0003, IMN_CLOSECANDIDATE = 0x0004, IMN_OPENCANDIDATE = 0x0005;

struct ImeCandidateList {
    std::vector<std::u16string> candidates;
    uint32_t selection = 0;
    uint32_t pageSize = 0;
};

// Whether the window has an input context: every window of the program has one.
bool ImmHasContext(WindowHandle window);
// index is GCS_COMPSTR or GCS_RESULTSTR; other indexes answer the empty text.
std::u16string ImmGetCompositionString(WindowHandle window, LParam index);
// The cursor inside the composition, in UTF-16 units.
int ImmGetCursorPos(WindowHandle window);
// False when no candidate list is open.
bool ImmGetCandidateList(WindowHandle window, ImeCandidateList& out);
// Cancels the composition (ImmNotifyIME with NI_COMPOSITIONSTR, CPS_CANCEL).
void ImmCancelComposition(WindowHandle window);
// The real key behind the WM_KEYDOWN with VK_PROCESSKEY being handled.
uint32_t ImmGetVirtualKey(WindowHandle window);

// What the input method holds from now on; the window applies each as its message is removed
// from the queue, so queued messages keep their own strings.
void ImmSetComposition(std::u16string composition, int cursor);
void ImmSetResult(std::u16string result);
void ImmSetCandidates(const ImeCandidateList& list);  // an empty list closes it
void ImmSetVirtualKey(uint32_t key);

// Language ids (LANGID: primary language in the low 10 bits, sublanguage above), from the locale.
uint16_t KeyboardLayoutLangId();
uint16_t UserDefaultLangId();

}  // namespace platform
