// The language object as the edit controls' text input.
#pragma once
#include "ui/text_input.h"

class CLanguage;

// Serves the language object in use; it holds nothing of its own.
class LanguageTextInput : public UITextInput {
public:
    std::string GetTextWithComposition() const override;
    int GetTextLength() const override;
    int GetCompositionLength() const override;
    std::string GetCompositionText() const override;
    void GetSelection(int& anchor, int& caret) const override;
    void SetSelection(int anchor, int caret) override;
    void ResetInput() override;
    void InsertText(std::string_view text) override;
    void SetPasswordMode(bool on) override;
    std::string GetCharsetTag() const override;
    void OnChar(uint32_t character) override;
    void OnKeyDown(uint32_t virtualKey) override;
    void MoveCaretLeftBy(int n) override;
    void MoveCaretRightBy(int n) override;
};
