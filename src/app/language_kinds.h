// The language objects of the Chinese (phonetic input), Thai and Arabic services.
#pragma once
#include <array>
#include <deque>

#include "app/language.h"

// Builds the bopomofo syllable that the key-stroke window shows from the keys the input method takes.
class CLanguageTC : public CLanguage {
public:
    enum KeyClass : uint8_t { kInitial, kMedial, kFinal, kTone, kNotPhonetic };
    struct Key {
        KeyClass keyClass = kNotPhonetic;
        char symbol[2] = {0, 0};  // Big5
    };

    CLanguageTC();
    const std::string& GetCompositionText() override;
    int GetCompositionLength() override;
    void OnImeVirtualKey(uint32_t key) override;
    void ReadCompositionString(platform::WindowHandle window) override;
    void OnEndComposition() override;
    void OnComposition() override;

    static const Key& GetKey(uint32_t virtualKey);

private:
    std::deque<uint8_t> m_syllable;  // virtual keys, oldest first
};

class CLanguageTH : public CLanguage {
public:
    CLanguageTH();
    bool HasLexicon() const { return m_hasLexicon; }

private:
    bool m_hasLexicon = false;
};

class CLanguageARB : public CLanguage {};
