// The party chunk of a recording (chunk 7): the party's values and its member and friend lists
// written from one context and read into another, and damaged member blocks.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "context/client_context.h"
#include "context/map_properties.h"
#include "context/party_friends.h"
#include "context/replay_state_chunks.h"
#include "core/tagged_records.h"

namespace replay_party_chunk_test {
namespace {

using Bytes = std::vector<uint8_t>;
using Member = CPartyFriends::PartyMemberInfo;

// Turns a member into a tuple so that two can be compared, and a mismatch printed, field by field.
// A field missing from this list is not checked by the tests.
auto Fields(const Member& m) {
    return std::tuple(m.value, m.accountId, m.charId, m.name, m.mapName, m.role, m.offline, m.colour);
}

// Fills each field with a value other than a fresh record's where it can, so a field lost on the
// way shows up. The character id is the account plus one, as in 2001 and 2002, so swapping the two
// ids is caught as well.
Member MemberNamed(const std::string& name, uint32_t account, int32_t role) {
    Member m;
    m.value = 7;
    m.accountId = account;
    m.charId = account + 1;
    m.name = name;
    m.mapName = "fernholm.rsw";
    m.role = role;
    m.offline = 1;
    m.colour = 0xFF8040C0;
    return m;
}

// Sets the values the chunk carries. One of them, rule flag 2, lives in the map properties and not
// in the party object, so a round trip has to touch both.
void FillParty(CClientContext& c) {
    CPartyFriends& party = c.PartyFriends();
    party.m_refuseInvitations = 1;
    party.m_isPartyLeader = 1;
    party.m_pendingPartyName = "Lantern Crew";
    party.m_partyName = "Moss Wardens";
    c.MapProperties().m_mapRuleFlags[2] = 1;
    // The first name is 24 characters long and must come back uncut; the two roles differ so that
    // a swap of members is noticed.
    party.m_partyList = {MemberNamed(std::string(24, 'Q'), 2001, 0), MemberNamed("Brindle", 2002, 1)};
    party.m_friendList = {MemberNamed("Ostrel", 3001, 0)};
}

// The size check is an ASSERT because the loop indexes both lists by the size of the first; on a
// mismatch it leaves this helper before any element is read.
void ExpectSameLists(const std::vector<Member>& got, const std::vector<Member>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(Fields(got[i]), Fields(want[i])) << i;
}

TEST(ReplayPartyChunk, APartyComesBackWhole) {
    CClientContext written, read;
    FillParty(written);
    Bytes chunk, again;
    WriteReplayParty(written, chunk);
    EXPECT_EQ(ReadReplayParty(read, chunk), int32_t(chunk.size()));
    const CPartyFriends& party = read.PartyFriends();
    EXPECT_EQ(party.m_refuseInvitations, 1);
    EXPECT_EQ(party.m_isPartyLeader, 1);
    EXPECT_EQ(party.m_pendingPartyName, "Lantern Crew");
    EXPECT_EQ(party.m_partyName, "Moss Wardens");
    EXPECT_EQ(read.MapProperties().m_mapRuleFlags[2], 1);
    ExpectSameLists(party.m_partyList, written.PartyFriends().m_partyList);
    ExpectSameLists(party.m_friendList, written.PartyFriends().m_friendList);
    EXPECT_EQ(WriteReplayParty(read, again), chunk);
}

// Reading does not clear the lists first. Two members already there plus two read make four, while
// an empty friend list in the chunk leaves the one friend in place.
TEST(ReplayPartyChunk, ListsReadAreAppendedAndEmptyOnesAddNothing) {
    CClientContext written, read;
    FillParty(written);
    written.PartyFriends().m_friendList.clear();
    FillParty(read);
    Bytes chunk;
    WriteReplayParty(written, chunk);
    ReadReplayParty(read, chunk);
    const std::vector<Member>& list = read.PartyFriends().m_partyList;
    ASSERT_EQ(list.size(), 4u);
    // Index 2 is the first place after the two members that were there before, so the new ones go
    // to the end in their written order.
    EXPECT_EQ(Fields(list[2]), Fields(written.PartyFriends().m_partyList[0]));
    ASSERT_EQ(read.PartyFriends().m_friendList.size(), 1u);
    EXPECT_EQ(read.PartyFriends().m_friendList[0].name, "Ostrel");
}

TEST(ReplayPartyChunk, AChunkNotOpenedByItsBeginTagChangesNothing) {
    CClientContext written, read;
    FillParty(written);
    Bytes chunk;
    WriteReplayParty(written, chunk);
    // Flipping the lowest bit turns the first tag from 4000 (0x0FA0) into 4001, so the chunk no
    // longer starts with its begin record. The read answers -1 and the context keeps its empty
    // list and name.
    chunk[0] ^= 1;
    EXPECT_EQ(ReadReplayParty(read, chunk), -1);
    EXPECT_TRUE(read.PartyFriends().m_partyList.empty());
    EXPECT_EQ(read.PartyFriends().m_partyName, "");
}

// Wraps one record between the begin tag 4000 and the end tag 4001. The payload is taken as it is,
// so a test can put damaged bytes inside an otherwise whole chunk.
Bytes Chunk(uint16_t tag, const Bytes& payload) {
    Bytes out;
    AppendTagged(out, 4000);
    AppendTagged(out, tag, payload);
    AppendTagged(out, 4001);
    return out;
}

TEST(ReplayPartyChunk, TextsStopAtTheirFirstZeroAndAtTheirBuffer) {
    struct Case {
        std::string payload, want;
    };
    // The length 5 is given by hand because a string built from the literal alone would end at the
    // embedded zero. The 300-byte text is cut to 259, and the empty one must replace "before" with
    // an empty name.
    for (const Case& c : {Case{std::string("Ab\0cd", 5), "Ab"},
                          Case{std::string(300, 'w'), std::string(259, 'w')}, Case{"", ""}}) {
        CClientContext context;
        context.PartyFriends().m_partyName = "before";
        ReadReplayParty(context, Chunk(4014, Bytes(c.payload.begin(), c.payload.end())));
        EXPECT_EQ(context.PartyFriends().m_partyName, c.want);
        // The same text goes through a member's name record, tag 256 inside a 251 to 252 group, to
        // show that both paths cut alike. The earlier read held no member block, so the list has
        // exactly one entry afterwards.
        Bytes group;
        AppendTagged(group, 251);
        AppendTagged(group, 256, Bytes(c.payload.begin(), c.payload.end()));
        AppendTagged(group, 252);
        ReadReplayParty(context, Chunk(4015, group));
        ASSERT_EQ(context.PartyFriends().m_partyList.size(), 1u);
        EXPECT_EQ(context.PartyFriends().m_partyList[0].name, c.want);
        EXPECT_EQ(context.PartyFriends().m_partyList[0].value, 1);  // a new record's first value
    }
}

// Makes the smallest useful member group, 22 bytes: 6 for the opening record, 10 for the account
// record and 6 for the closing one.
Bytes GroupOf(uint32_t account) {
    Bytes out;
    AppendTagged(out, 251);
    AppendTaggedU32(out, 254, account);
    AppendTagged(out, 252);
    return out;
}

TEST(ReplayPartyChunk, DamagedMemberBlocksEndCleanly) {
    Bytes notAGroup = GroupOf(5);
    // The tag is stored low byte first, so this changes 251 into 250 and the block no longer
    // starts with a member group.
    notAGroup[0] = 250;
    Bytes twoThenJunk = GroupOf(1);
    const Bytes second = GroupOf(2);
    twoThenJunk.insert(twoThenJunk.end(), second.begin(), second.end());
    twoThenJunk.insert(twoThenJunk.end(), {0xFB, 0x00});  // a group head cut short
    Bytes overlong;                                       // the name claims more bytes than its block holds
    AppendTagged(overlong, 251);
    AppendTaggedU32(overlong, 254, 9);
    // A hand-made record head: tag 0x0100 is 256, the name, and length 0x03E8 is 1000, followed by
    // only two bytes. The account record before it was whole, so the member with account 9 is
    // still kept.
    overlong.insert(overlong.end(), {0x00, 0x01, 0xE8, 0x03, 0x00, 0x00, 'a', 'b'});
    Bytes many;
    // At 22 bytes a group this is 2,200,000 bytes, far more members than the limit. The expected
    // count is (65535 - 28) / 46 = 1424, rounded down.
    for (uint32_t i = 0; i < 100000; ++i) {
        const Bytes group = GroupOf(i);
        many.insert(many.end(), group.begin(), group.end());
    }
    struct Case {
        const char* name;
        Bytes block;
        std::vector<uint32_t> accounts;  // empty: only the count is checked
        size_t count;
    };
    const Case cases[] = {
        {"not opened by a group", notAGroup, {}, 0},
        {"groups then a cut head", twoThenJunk, {1, 2}, 2},
        {"a record past the block", overlong, {9}, 1},
        {"more members than a packet fills", many, {}, (0xFFFF - 28) / 46},
    };
    for (const Case& c : cases) {
        CClientContext context;
        const Bytes chunk = Chunk(4015, c.block);
        // Damage inside the member block does not fail the chunk: the read still answers the full
        // size, since the outer records are intact.
        EXPECT_EQ(ReadReplayParty(context, chunk), int32_t(chunk.size())) << c.name;
        const std::vector<Member>& list = context.PartyFriends().m_partyList;
        ASSERT_EQ(list.size(), c.count) << c.name;
        for (size_t i = 0; i < c.accounts.size(); ++i) EXPECT_EQ(list[i].accountId, c.accounts[i]) << c.name;
    }
}

}  // namespace
}  // namespace replay_party_chunk_test
