// The names of characters by id, through the source the game mode registers.
#include "data/member_names.h"

namespace {
// Stand-in until the game mode registers its name list: no name is known.
MemberNameSource g_memberNameSource = nullptr;
}  // namespace

void SetMemberNameSource(MemberNameSource source) { g_memberNameSource = source; }

std::string GetMemberName(uint32_t characterId) {
    return g_memberNameSource ? g_memberNameSource(characterId) : std::string();
}
