// The phonetic (bopomofo) syllable of the Chinese services and the Thai language object.
#include "app/language_kinds.h"

#include <algorithm>

#include "app/thai_lexicon.h"

namespace {

// Turns key presses into a phonetic syllable and supplies it as the composition text. Each key is
// looked up by virtual key code for its class and two-byte symbol; m_syllable holds the pressed
// keys in typing order, and GetCompositionText places their symbols by class. The base class's
// message handling calls OnComposition and OnEndComposition, which trim or clear those keys. The
// Thai object adds only the loading of its lexicon here.
struct KeyEntry {
    uint8_t virtualKey;
    CLanguageTC::KeyClass keyClass;
    uint8_t big5[2];
};

constexpr KeyEntry kPhoneticKeys[] = {
    {'1', CLanguageTC::kInitial, {0xA3, 0x74}}, {'Q', CLanguageTC::kInitial, {0xA3, 0x75}},
    {'A', CLanguageTC::kInitial, {0xA3, 0x76}}, {'Z', CLanguageTC::kInitial, {0xA3, 0x77}},
    {'2', CLanguageTC::kInitial, {0xA3, 0x78}}, {'W', CLanguageTC::kInitial, {0xA3, 0x79}},
    {'S', CLanguageTC::kInitial, {0xA3, 0x7A}}, {'X', CLanguageTC::kInitial, {0xA3, 0x7B}},
    {'E', CLanguageTC::kInitial, {0xA3, 0x7C}}, {'D', CLanguageTC::kInitial, {0xA3, 0x7D}},
    {'C', CLanguageTC::kInitial, {0xA3, 0x7E}}, {'R', CLanguageTC::kInitial, {0xA3, 0xA1}},
    {'F', CLanguageTC::kInitial, {0xA3, 0xA2}}, {'V', CLanguageTC::kInitial, {0xA3, 0xA3}},
    {'5', CLanguageTC::kInitial, {0xA3, 0xA4}}, {'T', CLanguageTC::kInitial, {0xA3, 0xA5}},
    {'G', CLanguageTC::kInitial, {0xA3, 0xA6}}, {'B', CLanguageTC::kInitial, {0xA3, 0xA7}},
    {'Y', CLanguageTC::kInitial, {0xA3, 0xA8}}, {'H', CLanguageTC::kInitial, {0xA3, 0xA9}},
    {'N', CLanguageTC::kInitial, {0xA3, 0xAA}}, {'U', CLanguageTC::kMedial, {0xA3, 0xB8}},
    {'J', CLanguageTC::kMedial, {0xA3, 0xB9}},  {'M', CLanguageTC::kMedial, {0xA3, 0xBA}},
    {'8', CLanguageTC::kFinal, {0xA3, 0xAB}},   {'I', CLanguageTC::kFinal, {0xA3, 0xAC}},
    {'K', CLanguageTC::kFinal, {0xA3, 0xAD}},   {0xBC, CLanguageTC::kFinal, {0xA3, 0xAE}},
    {'9', CLanguageTC::kFinal, {0xA3, 0xAF}},   {'O', CLanguageTC::kFinal, {0xA3, 0xB0}},
    {'L', CLanguageTC::kFinal, {0xA3, 0xB1}},   {0xBE, CLanguageTC::kFinal, {0xA3, 0xB2}},
    {'0', CLanguageTC::kFinal, {0xA3, 0xB3}},   {'P', CLanguageTC::kFinal, {0xA3, 0xB4}},
    {0xBA, CLanguageTC::kFinal, {0xA3, 0xB5}},  {0xBF, CLanguageTC::kFinal, {0xA3, 0xB6}},
    {0xBD, CLanguageTC::kFinal, {0xA3, 0xB7}},  {'3', CLanguageTC::kTone, {0xA3, 0xBE}},
    {'4', CLanguageTC::kTone, {0xA3, 0xBF}},    {'6', CLanguageTC::kTone, {0xA3, 0xBD}},
    {'7', CLanguageTC::kTone, {0xA3, 0xBB}},
};

// Spreads the short list over all 256 key codes, so a lookup is a plain index; codes not listed
// keep a value-initialized Key.
std::array<CLanguageTC::Key, 256> BuildKeyTable() {
    std::array<CLanguageTC::Key, 256> table{};
    for (const KeyEntry& e : kPhoneticKeys) {
        table[e.virtualKey].keyClass = e.keyClass;
        table[e.virtualKey].symbol[0] = static_cast<char>(e.big5[0]);
        table[e.virtualKey].symbol[1] = static_cast<char>(e.big5[1]);
    }
    return table;
}

}  // namespace

CLanguageTC::CLanguageTC() = default;

const CLanguageTC::Key& CLanguageTC::GetKey(uint32_t virtualKey) {
    static const std::array<Key, 256> kTable = BuildKeyTable();
    // Built on the first call and shared by all objects. The mask keeps any key code inside the
    // 256 entries.
    return kTable[virtualKey & 0xFF];
}

void CLanguageTC::OnImeVirtualKey(uint32_t key) {
    if (key == 8) {
        // Backspace removes the key pressed last, whatever its class.
        if (!m_syllable.empty()) m_syllable.pop_back();
        return;
    }
    const KeyClass keyClass = GetKey(key).keyClass;
    const auto same = std::find_if(m_syllable.begin(), m_syllable.end(),
                                   [keyClass](uint8_t k) { return GetKey(k).keyClass == keyClass; });
    // A syllable holds at most one key of each class, and a new one replaces the old: '1', 'U',
    // 'Q' leaves 'U', 'Q', since '1' and 'Q' are both initials.
    if (same != m_syllable.end()) m_syllable.erase(same);
    m_syllable.push_back(static_cast<uint8_t>(key & 0xFF));
}

void CLanguageTC::OnComposition() {
    if (m_syllable.empty()) return;
    // Copied before the clear, which destroys the element. Only the newest key survives, and only
    // if it is phonetic: '1', 'U' becomes 'U'.
    const uint8_t newest = m_syllable.back();
    m_syllable.clear();
    if (GetKey(newest).keyClass != kNotPhonetic) m_syllable.push_back(newest);
}

void CLanguageTC::OnEndComposition() { m_syllable.clear(); }

// Four two-byte slots (initial, medial, final, tone); an empty slot is two NUL bytes.
const std::string& CLanguageTC::GetCompositionText() {
    // Rebuilt on each call, so a returned reference shows the new content after the next call. The
    // class value picks the slot and must be 0 to 3 to stay within the 8 bytes.
    m_phoneticComposition.assign(8, '\0');
    for (uint8_t k : m_syllable) {
        const Key& key = GetKey(k);
        if (key.keyClass == kNotPhonetic) continue;
        m_phoneticComposition[2 * key.keyClass] = key.symbol[0];
        m_phoneticComposition[2 * key.keyClass + 1] = key.symbol[1];
    }
    return m_phoneticComposition;
}

int CLanguageTC::GetCompositionLength() {
    // A lone key that is not phonetic counts as no composition. Otherwise the result is the number
    // of keys, not the size of the text, which is 8 bytes even for one key.
    if (m_syllable.size() == 1 && GetKey(m_syllable.front()).keyClass == kNotPhonetic) return 0;
    return static_cast<int>(m_syllable.size());
}

void CLanguageTC::ReadCompositionString(platform::WindowHandle window) {
    // The base class has to fill m_composition first, since the trimming below works on its
    // result.
    CLanguage::ReadCompositionString(window);
    // The phonetic input method leaves a '?' and a NUL behind its composition.
    if (m_composition.size() > 2 &&
        m_composition.compare(m_composition.size() - 2, 2, std::string_view("?\0", 2)) == 0)
        m_composition.resize(m_composition.size() - 2);
}

// The lexicon is loaded during construction, so it happens in the first SelectLanguageObject call,
// whichever class is asked for.
CLanguageTH::CLanguageTH() : m_hasLexicon(CThaiLexicon::Load()) {}
