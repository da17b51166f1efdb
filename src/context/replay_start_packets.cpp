// The start packets of a recording.
#include "context/replay_start_packets.h"

#include <algorithm>
#include <cstring>

#include "context/client_context.h"
#include "context/map_properties.h"
#include "platform/le_bytes.h"

namespace {

// Builds server-style packets from the global context's map type and skill lists, replacing
// whatever the buffer held. MakeReplaySkillListPacket only picks the list for an id;
// MakeSkillListPacket does the encoding and takes any id and list.
constexpr uint16_t kMapTypePacket = 0x01D6;
constexpr uint16_t kPlayerSkillsPacket = 0x010F, kHomunSkillsPacket = 0x0235, kMercenarySkillsPacket = 0x029D;
// An entry is 12 bytes of numbers, 24 of name and one flag byte at 12 + 24 = 36, which makes 37.
constexpr size_t kSkillListHead = 4, kSkillEntryBytes = 37, kSkillNameAt = 12, kSkillNameBytes = 24;

}  // namespace

void MakeReplayMapPropertyPacket(std::vector<uint8_t>& out) {
    out.clear();
    AppendU16(out, kMapTypePacket);
    AppendU16(out, static_cast<uint16_t>(g_clientContext.MapProperties().m_mapType));
}

void MakeReplaySkillListPacket(std::vector<uint8_t>& out, uint16_t packetId) {
    const CSkillLists& lists = g_clientContext.SkillLists();
    // An unknown id leaves this null, which leads to the emptied buffer below.
    const CSkillLists::SkillList* skills = packetId == kPlayerSkillsPacket      ? &lists.m_playerSkills
                                           : packetId == kHomunSkillsPacket     ? &lists.m_homunSkills
                                           : packetId == kMercenarySkillsPacket ? &lists.m_mercSkills
                                                                                : nullptr;
    if (skills) return MakeSkillListPacket(out, packetId, *skills);
    out.clear();
}

void MakeSkillListPacket(std::vector<uint8_t>& out, uint16_t packetId, const CSkillLists::SkillList& skills) {
    // Sized once and zero-filled, so short names end in zeros. Two skills take 4 + 2 * 37 = 78
    // bytes; an empty list gives the head alone.
    out.assign(kSkillListHead + kSkillEntryBytes * skills.size(), 0);
    PutU16At(&out[0], packetId);
    // The length counts the head too, and its 16 bits hold up to 1771 skills.
    PutU16At(&out[2], static_cast<uint16_t>(out.size()));
    uint8_t* entry = out.data() + kSkillListHead;
    for (const PlayerSkillInfo& skill : skills) {
        PutU16At(entry, static_cast<uint16_t>(skill.m_skillId));
        PutU32At(entry + 2, skill.m_type);
        PutU16At(entry + 6, static_cast<uint16_t>(skill.m_level));
        PutU16At(entry + 8, static_cast<uint16_t>(skill.m_spCost));
        PutU16At(entry + 10, static_cast<uint16_t>(skill.m_attackRange));
        // At most 23 characters: the name's last byte is always its end.
        std::memcpy(entry + kSkillNameAt, skill.m_skillName.data(),
                    std::min(skill.m_skillName.size(), kSkillNameBytes - 1));
        entry[kSkillNameAt + kSkillNameBytes] = skill.m_isUpgradable != 0 ? 1 : 0;
        entry += kSkillEntryBytes;
    }
}
