// The input method's state and the language ids from the locale.
#include "platform/ime.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

// Keeps one process-wide record of the input method's state, which the setters overwrite and the
// getters copy out, and derives Windows language ids from the environment's locale names. The
// record has no lock, so callers must not set and read it from different threads at once. Both
// language queries share LocaleLangId and differ only in the locale category they ask for.
struct ImeState {
    std::u16string composition;
    std::u16string result;
    int cursor = 0;
    ImeCandidateList candidates;
    uint32_t virtualKey = 0;
} g_ime;

// Primary language and sublanguage by ISO 639 code (and territory where it decides).
uint16_t LangIdFromLocale(std::string_view locale) {
    struct Entry {
        std::string_view prefix;
        uint16_t langId;
    };
    static constexpr Entry kTable[] = {
        {"ko", 0x0412}, {"ja", 0x0411}, {"zh_TW", 0x0404}, {"zh_HK", 0x0C04}, {"zh", 0x0804}, {"th", 0x041E},
        {"de", 0x0407}, {"it", 0x0410}, {"pt_BR", 0x0416}, {"pt", 0x0816},    {"tr", 0x041F}, {"ru", 0x0419},
        {"vi", 0x042A}, {"ar", 0x0401}, {"fr", 0x040C},    {"es", 0x0C0A},    {"id", 0x0421}, {"pl", 0x0415},
        {"cs", 0x0405}, {"el", 0x0408}, {"he", 0x040D},
    };
    // The first match wins, so a prefix with a territory must stand before the bare language:
    // "zh_TW.UTF-8" gives 0x0404, while "zh_CN.UTF-8" passes those rows and gives 0x0804.
    for (const Entry& e : kTable)
        if (locale.substr(0, e.prefix.size()) == e.prefix) return e.langId;
    return 0x0409;  // English (United States)
}

uint16_t LocaleLangId(const char* category) {
    // LC_ALL overrides the category, which overrides LANG; an empty variable counts as unset. With
    // only LC_CTYPE=ja_JP.UTF-8 and LANG=de_DE.UTF-8 set, LC_CTYPE gives 0x0411.
    for (const char* name : {"LC_ALL", category, "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return LangIdFromLocale(value);
    }
    return 0x0409;
}

}  // namespace

bool ImmHasContext(WindowHandle window) { return window != nullptr; }

std::u16string ImmGetCompositionString(WindowHandle, LParam index) {
    if (index == GCS_COMPSTR) return g_ime.composition;
    if (index == GCS_RESULTSTR) return g_ime.result;
    return {};
}

int ImmGetCursorPos(WindowHandle) { return g_ime.cursor; }

bool ImmGetCandidateList(WindowHandle, ImeCandidateList& out) {
    // On false, out keeps whatever the caller had in it.
    if (g_ime.candidates.candidates.empty()) return false;
    out = g_ime.candidates;
    return true;
}

void ImmCancelComposition(WindowHandle window) {
    if (!ImmHasContext(window)) return;
    g_ime.composition.clear();
    g_ime.cursor = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_IsTextInputActive()) SDL_ClearComposition();
}

uint32_t ImmGetVirtualKey(WindowHandle) { return g_ime.virtualKey; }

void ImmSetComposition(std::u16string composition, int cursor) {
    g_ime.composition = std::move(composition);
    g_ime.cursor = cursor;
}

void ImmSetResult(std::u16string result) { g_ime.result = std::move(result); }
void ImmSetCandidates(const ImeCandidateList& list) { g_ime.candidates = list; }
void ImmSetVirtualKey(uint32_t key) { g_ime.virtualKey = key; }

uint16_t KeyboardLayoutLangId() { return LocaleLangId("LC_CTYPE"); }
uint16_t UserDefaultLangId() { return LocaleLangId("LC_MESSAGES"); }

}  // namespace platform
