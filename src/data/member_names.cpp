// The names of characters by id, through the source the game mode registers.
#include "data/member_names.h"

namespace {
// Null outside the client (tools, tests): no name is known.
MemberNameSource g_memberNameSource = nullptr;
}  // namespace

void SetMemberNameSource(MemberNameSource source) { g_memberNameSource = source; }

std::string GetMemberName(uint32_t characterId) {
    return g_memberNameSource ? g_memberNameSource(characterId) : std::string();
}
