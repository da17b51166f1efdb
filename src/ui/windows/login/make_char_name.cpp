// The tests a new character's name goes through before the creation request is sent.
#include "ui/windows/login/make_char_name.h"

#include <cstring>
#include <string>

#include "context/party_friends.h"
#include "ui/ui_text_port.h"

namespace {

// Checks a typed character name in two separate steps: one gathers message numbers to show the
// player, the other spots reserved names with a plain yes or no. Both read the name as
// zero-terminated bytes and keep no state.
constexpr int kMakeCharMinLength = 4;
constexpr int kMakeCharMsgTooShort = 21, kMakeCharMsgFiltered = 20, kMakeCharMsgNotAscii = 190,
              kMakeCharMsgEdgeSpace = 199;
// Service type 1 takes plain ASCII names only.
constexpr int kMakeCharAsciiService = 1;
// Where the operators' "[gm" prefix may start.
constexpr size_t kMakeCharGmPrefixLastStart = 2;

std::string MakeCharLowerAscii(const char* text) {
    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return lower;
}

}  // namespace

std::vector<int> MakeCharNameRefusals(const char* name, int serviceType) {
    // Counted in bytes, not characters. A short name returns at once with this single message,
    // while the later tests can add up to three.
    if (std::strlen(name) < size_t(kMakeCharMinLength)) return {kMakeCharMsgTooShort};
    std::vector<int> refusals;
    if (!g_uiText.IsTextClean(name) || CPartyFriends::HasControlChar(name))
        refusals.push_back(kMakeCharMsgFiltered);
    if (serviceType == kMakeCharAsciiService && !CPartyFriends::IsAsciiOnly(name))
        refusals.push_back(kMakeCharMsgNotAscii);
    if (CPartyFriends::HasEdgeSpace(name)) refusals.push_back(kMakeCharMsgEdgeSpace);
    return refusals;
}

bool IsReservedCharName(const char* name) {
    if (std::strstr(name, "솔바네")) return true;
    const std::string lower = MakeCharLowerAscii(name);
    if (lower.find("solvane") != std::string::npos) return true;
    // The first "[gm" is enough, as a later one starts further on. "ab[GM" is found at 2 and is
    // reserved; "abc[gm" is found at 3 and passes.
    const size_t gm = lower.find("[gm");
    return gm != std::string::npos && gm <= kMakeCharGmPrefixLastStart;
}
