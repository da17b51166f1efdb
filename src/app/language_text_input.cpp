// The edit controls' text input served by the language object in use.
#include "app/language_text_input.h"

#include "app/language.h"

// Hands each call from the edit controls straight to whatever object GetLanguage() returns at that
// moment. Nothing is cached between calls, so when the language object changes, the next call
// already goes to the new one and no state has to be moved across. The language object must exist
// before a control makes any of these calls, since the returned pointer is used directly.
std::string LanguageTextInput::GetTextWithComposition() const {
    std::string text;
    GetLanguage()->GetTextWithComposition(text);
    return text;
}

int LanguageTextInput::GetTextLength() const { return int(GetLanguage()->GetText().size()); }

int LanguageTextInput::GetCompositionLength() const { return GetLanguage()->GetCompositionLength(); }

std::string LanguageTextInput::GetCompositionText() const { return GetLanguage()->GetCompositionText(); }

void LanguageTextInput::GetSelection(int& anchor, int& caret) const {
    GetLanguage()->GetSelection(anchor, caret);
}

void LanguageTextInput::SetSelection(int anchor, int caret) { GetLanguage()->SetSelection(anchor, caret); }

void LanguageTextInput::ResetInput() { GetLanguage()->ResetInput(); }

void LanguageTextInput::InsertText(std::string_view text) { GetLanguage()->InsertText(text); }

void LanguageTextInput::SetPasswordMode(bool on) { GetLanguage()->SetPasswordMode(on); }

// The argument is fixed at false, so a control cannot ask for the other form of the tag.
std::string LanguageTextInput::GetCharsetTag() const { return GetLanguage()->GetCharsetTag(false); }

void LanguageTextInput::OnChar(uint32_t character) { GetLanguage()->OnChar(character); }

void LanguageTextInput::OnKeyDown(uint32_t virtualKey) { GetLanguage()->OnKeyDown(virtualKey); }

void LanguageTextInput::MoveCaretLeftBy(int n) { GetLanguage()->MoveCaretLeftBy(n); }

void LanguageTextInput::MoveCaretRightBy(int n) { GetLanguage()->MoveCaretRightBy(n); }
