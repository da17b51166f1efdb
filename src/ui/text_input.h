// What the edit controls ask of the language object, which owns the typed text while an edit has
// the focus; the shell serves it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class UITextInput {
public:
    virtual ~UITextInput() = default;
    // The typed text with the input method's composition inserted at the caret.
    virtual std::string GetTextWithComposition() const = 0;
    virtual int GetTextLength() const = 0;
    virtual int GetCompositionLength() const = 0;
    // The input method's composition alone; an input without one answers empty.
    virtual std::string GetCompositionText() const { return {}; }
    virtual void GetSelection(int& anchor, int& caret) const = 0;
    // Both clamped to the text.
    virtual void SetSelection(int anchor, int caret) = 0;
    // Clears the text, the composition and the selection.
    virtual void ResetInput() = 0;
    virtual void InsertText(std::string_view text) = 0;
    virtual void SetPasswordMode(bool on) = 0;
    // "|" and two hex digits of the keyboard's charset while tagging is on, else empty.
    virtual std::string GetCharsetTag() const = 0;
    // The keys of the multi-line edit; an input that takes no keys ignores them. The caret moves
    // grow the selection while Shift is held.
    virtual void OnChar(uint32_t) {}
    virtual void OnKeyDown(uint32_t) {}
    virtual void MoveCaretLeftBy(int) {}
    virtual void MoveCaretRightBy(int) {}
};
