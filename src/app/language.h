// The language objects: the text being typed (caret, selection, clipboard), the input method's
// composition and candidates, stepping through multi-byte text, charset tags and language folders.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/language_text_input.h"
#include "core/charset_codes.h"
#include "core/service_settings.h"
#include "core/static_object.h"
#include "platform/window.h"

class CLanguage;
struct LanguageObjects;

// The language objects, made on first use, and the one in use.
struct LanguageState {
    LanguageState();
    ~LanguageState();
    LanguageState(const LanguageState&) = delete;
    LanguageState& operator=(const LanguageState&) = delete;
    std::unique_ptr<LanguageObjects> objects;
    CLanguage* language = nullptr;
    LanguageTextInput textInput;  // serves the language in use to the edit controls
};

// Built and destroyed by the static-object list.
extern CStaticObject<LanguageState> g_languageStateObject;

class CLanguage {
public:
    CLanguage();
    virtual ~CLanguage();
    CLanguage(const CLanguage&) = delete;
    CLanguage& operator=(const CLanguage&) = delete;

    virtual const std::string& GetCompositionText();
    virtual int GetCompositionLength();
    virtual void OnImeVirtualKey(uint32_t key);
    // handled is set for the input-method messages, cleared for any other.
    virtual platform::LResult OnImeMessage(platform::WindowHandle window, uint32_t message,
                                           platform::WParam wParam, platform::LParam lParam, bool& handled);
    // The position after the character at pos, in the service's code page; never past the text.
    virtual size_t CharNext(std::string_view text, size_t pos) const;
    virtual void ReadCompositionString(platform::WindowHandle window);
    virtual void OnStartComposition();
    virtual void OnEndComposition();
    virtual void OnComposition();

    // The text being typed, with the input method's composition inserted at the caret.
    void GetTextWithComposition(std::string& out) const;
    const std::string& GetText() const { return m_text; }
    void GetSelection(int& anchor, int& caret) const;
    void SetSelection(int anchor, int caret);
    void GetSelectionRange(int& lower, int& upper) const;
    void SetPasswordMode(bool on) { m_password = on; }
    void InsertText(std::string_view text);
    void DeleteSelection();
    void ResetInput();
    // Replaces whatever is being typed, composition included, by the text with the caret after it.
    void SetInputText(std::string_view text);
    void MoveCaretLeftBy(int n);
    void MoveCaretRightBy(int n);
    void MoveCaretLeft();
    void MoveCaretRight();
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    void OnChar(uint32_t character);
    void OnKeyDown(uint32_t virtualKey);

    int GetCandidateCount() const { return static_cast<int>(m_candidates.size()); }
    int GetSelectedCandidate() const { return m_selectedCandidate; }
    int GetCandidatePageSize() const { return m_candidatePageSize; }
    // At most 255 bytes in the object's code page; empty past the candidate count.
    std::string GetCandidateText(int index) const;
    int GetCompositionCursor() const { return m_compositionCursor; }

    // The language folder's copy of name when it exists (except on the Korean and Japanese services).
    std::string GetLocalizedPath(std::string_view name) const;
    // "|%02x" with the charset of the user's or the keyboard's language while tagging is on.
    std::string GetCharsetTag(bool useUserLanguage) const;

    int GetCodePage() const { return m_codePage; }
    uint16_t GetKeyboardLanguage() const { return m_keyboardLanguage; }
    uint16_t GetUserLanguage() const { return m_userLanguage; }
    const std::string& GetLanguageFolder() const { return m_languageFolder; }
    void SetUserLanguage(uint16_t language, std::string folder) {
        m_userLanguage = language;
        m_languageFolder = std::move(folder);
    }

protected:
    std::string m_phoneticComposition;  // built by the phonetic (bopomofo) input only
    std::string m_composition;          // the input method's, in the object's code page

private:
    void OnImeComposition(platform::WindowHandle window, platform::LParam flags);
    void ReadCandidates(platform::WindowHandle window);
    void CodePageFromKeyboard();
    void ClampSelection();
    void OnKeyDownPlain(uint32_t virtualKey);
    void OnKeyDownShift(uint32_t virtualKey);

    std::vector<std::u16string> m_candidates;
    int m_candidatePageSize = 0;
    int m_selectedCandidate = 0;
    std::string m_text;
    int m_caret = 0;
    int m_anchor = 0;
    int m_compositionCursor = 0;
    bool m_password = false;
    uint16_t m_keyboardLanguage = 0;
    int m_codePage = 0;
    std::string m_languageFolder;
    uint16_t m_userLanguage = 9;
};

enum class LanguageClass { Base, TC, TH, ARB };
// Makes the four language objects on the first call; the one of that class becomes current.
CLanguage* SelectLanguageObject(LanguageClass which);
// The current language object; null until the client information has chosen one.
CLanguage* GetLanguage();
