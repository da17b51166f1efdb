// A guild member read from its 104-byte record.
#include "game/handlers/guild_member_record.h"

#include "data/guild_info.h"
#include "net/packet_fields.h"

namespace {

// Turns the 104 bytes at a given offset into a member, for both the full member list and the
// notice of one who joined.
constexpr size_t kMemberMemoBytes = 50, kMemberNameBytes = 24;

}  // namespace

GuildMemberInfo ReadGuildMember(std::span<const uint8_t> p, size_t at, bool signedWords) {
    // The two layouts differ only in how 16-bit words widen: the bytes FF FF become -1 when signed
    // and 65535 when unsigned.
    const auto word = [&](size_t offset) -> int32_t {
        return signedWords ? S16At(p, at + offset) : U16At(p, at + offset);
    };
    GuildMemberInfo member;
    member.m_accountId = S32At(p, at);
    member.m_charId = S32At(p, at + 4);
    member.m_headStyle = word(8);
    member.m_headColour = word(10);
    member.m_sex = word(12);
    member.m_job = word(14);
    member.m_number = word(16);
    member.m_contribution = S32At(p, at + 18);
    member.m_online = S32At(p, at + 22);
    member.m_positionId = S32At(p, at + 26);
    member.m_memo = TextAt(p, at + 30, kMemberMemoBytes);
    // The last field: 80 + 24 = 104, the record size the list handler steps by.
    member.m_name = TextAt(p, at + 80, kMemberNameBytes);
    return member;
}
