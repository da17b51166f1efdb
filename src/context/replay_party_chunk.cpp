// The party chunk of a recording (chunk 7): the party's switches and names, its member list and
// the friend list, each member one nested group.
#include <algorithm>
#include <vector>

#include "context/client_context.h"
#include "context/map_properties.h"
#include "context/party_friends.h"
#include "context/replay_state_chunks.h"
#include "core/tagged_field_table.h"

namespace {

using Member = CPartyFriends::PartyMemberInfo;

constexpr uint16_t kPartyChunkBegin = 4000, kMemberGroupBegin = 251;
// The texts came from 260-byte buffers that kept a terminating zero.
constexpr size_t kReplayTextMost = 259;
// The most entries the party-list packet (28-byte head, 46-byte records) and the friend-list
// packet (4-byte head, 32-byte records) can fill within a 16-bit length.
constexpr size_t kMostPartyMembers = (0xFFFF - 28) / 46, kMostFriends = (0xFFFF - 4) / 32;

TaggedFieldTable MemberFields(Member& m) {
    TaggedFieldTable t(kMemberGroupBegin);
    t.Int(253, m.value);
    t.Int(254, m.accountId);
    t.Int(255, m.charId);
    t.Int(258, m.role);
    t.Int(259, m.offline);
    t.Int(260, m.colour);
    t.ZeroText(256, m.name, kReplayTextMost);
    t.ZeroText(257, m.mapName, kReplayTextMost);
    return t;
}

void WriteReplayMemberList(std::vector<uint8_t>& out, const std::vector<Member>& list) {
    for (const Member& member : list) member.WriteReplay(out);
}

// Appends the block's members while the list holds fewer than most.
void ReadReplayMemberList(std::vector<Member>& list, std::span<const uint8_t> block, size_t most) {
    ReadNestedGroups(block, most - std::min(most, list.size()), [&list](std::span<const uint8_t> bytes) {
        Member member;
        member.value = 1;
        const int32_t took = member.ReadReplay(bytes);
        if (took > 0) list.push_back(member);
        return took;
    });
}

TaggedFieldTable PartyFields(CClientContext& c) {
    CPartyFriends& party = c.PartyFriends();
    TaggedFieldTable t(kPartyChunkBegin);
    t.Int(4010, party.m_refuseInvitations, 1);
    t.Int(4011, c.MapProperties().m_mapRuleFlags[2]);
    t.Int(4012, party.m_isPartyLeader);
    t.ZeroText(4013, party.m_pendingPartyName, kReplayTextMost);
    t.ZeroText(4014, party.m_partyName, kReplayTextMost);
    t.OwnBlock(
        4015, [&party](std::vector<uint8_t>& out) { WriteReplayMemberList(out, party.m_partyList); },
        [&party](std::span<const uint8_t> block) {
            ReadReplayMemberList(party.m_partyList, block, kMostPartyMembers);
        });
    t.OwnBlock(
        4016, [&party](std::vector<uint8_t>& out) { WriteReplayMemberList(out, party.m_friendList); },
        [&party](std::span<const uint8_t> block) {
            ReadReplayMemberList(party.m_friendList, block, kMostFriends);
        });
    return t;
}

}  // namespace

void CPartyFriends::PartyMemberInfo::WriteReplay(std::vector<uint8_t>& out) const {
    Member copy = *this;
    std::vector<uint8_t> group;
    MemberFields(copy).Write(group);
    out.insert(out.end(), group.begin(), group.end());
}

int32_t CPartyFriends::PartyMemberInfo::ReadReplay(std::span<const uint8_t> bytes) {
    return MemberFields(*this).Read(bytes);
}

std::vector<uint8_t>& WriteReplayParty(CClientContext& context, std::vector<uint8_t>& out) {
    return PartyFields(context).Write(out);
}

int32_t ReadReplayParty(CClientContext& context, std::span<const uint8_t> bytes) {
    return PartyFields(context).Read(bytes);
}
