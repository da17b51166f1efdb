// Name tests: a fuzzy comparison that warns of names imitating a friend's, and the checks of the
// name-entry windows.
#include <cstring>

#include "context/party_friends.h"

namespace {

// A character name holds at most 23 bytes; longer texts are cut to that.
constexpr size_t kLookalikeNameBuffer = 24;

// 'I' and 'l' stand for each other; other bytes only for themselves.
bool LookalikeCharsMatch(char a, char b) {
    const bool aIsStroke = a == 'I' || a == 'l';
    const bool bIsStroke = b == 'I' || b == 'l';
    return (aIsStroke && bIsStroke) || a == b;
}

// Whether name, shifted by shift bytes, matches known over its first k bytes.
bool LookalikeShiftedMatch(const char* name, const char* known, int k, int shift) {
    for (int i = 0; i < k; ++i)
        if (!LookalikeCharsMatch(name[i + shift], known[i])) return false;
    return true;
}

}  // namespace

int CPartyFriends::IsLookalikeName(const char* nameText, const char* knownText) {
    char name[kLookalikeNameBuffer] = {};
    char known[kLookalikeNameBuffer] = {};
    std::strncpy(name, nameText, kLookalikeNameBuffer - 1);
    std::strncpy(known, knownText, kLookalikeNameBuffer - 1);
    const int n = static_cast<int>(std::strlen(name));
    const int m = static_cast<int>(std::strlen(known));
    const int k = n < m ? n : m;
    const int diff = n > m ? n - m : m - n;

    // An imitation with two to four, or one to four, bytes put in front.
    if (n >= m + 2 && n <= m + 4 && LookalikeShiftedMatch(name, known, k, 2)) return 0;
    if (n >= m + 1 && n <= m + 4 && LookalikeShiftedMatch(name, known, k, 1)) return 0;
    if (diff > 2) return 1;

    int same = 0;
    for (int i = 0; i < k; ++i) same += LookalikeCharsMatch(name[i], known[i]);
    if (same >= k - 2) return 0;

    // One byte inserted somewhere: the first miss holds the index into known back once.
    int count = 0;
    bool heldBack = false;
    for (int i = 0, j = 0; i < k; ++i, ++j) {
        count += LookalikeCharsMatch(name[i], known[j]);
        if (!heldBack && count != i + 1) {
            heldBack = true;
            --j;
        }
    }
    return count == k - 1 ? 0 : 1;
}

bool CPartyFriends::IsAsciiOnly(const char* text) {
    for (const char* p = text; *p; ++p)
        if (static_cast<unsigned char>(*p) & 0x80) return false;
    return true;
}

bool CPartyFriends::HasEdgeSpace(const char* text) {
    const size_t length = std::strlen(text);
    return length == 0 || text[0] == ' ' || text[length - 1] == ' ';
}

bool CPartyFriends::HasControlChar(const char* text) {
    for (const char* p = text; *p; ++p)
        if (static_cast<unsigned char>(*p) < 32 || *p == 127) return true;
    return false;
}
