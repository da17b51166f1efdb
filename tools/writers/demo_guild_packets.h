// The demo guild as the map leg's server tells it: the page rights, the guild's information with its
// relations, and its positions with the member list.
#pragma once
#include <cstdint>
#include <string>

namespace demo_guild {

// The guild's master: the demo's first character.
inline constexpr const char* kMasterName = "Demo";

// 0x14e: every page of the guild window is open to the player.
std::string PageRights();
// The answer to 0x14f of the kind: 0 the information (0x1b6) and relations (0x14c), 1 the
// position names (0x166) and members (0x154), 3 the guild skills (0x162), 4 the banished members
// (0x163); nothing for another kind.
std::string Lists(uint32_t kind, uint32_t guildId, uint32_t emblemVersion);

}  // namespace demo_guild
