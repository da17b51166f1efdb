// Seeds of the replay state target: one chunk of each kind the game mode reads, and its recorded
// window events, each behind the byte that picks its reader.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/item_lists.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "context/replay_state_chunks.h"
#include "context/small_queries.h"
#include "context/window_states.h"
#include "core/tagged_records.h"
#include "data/inventory_item.h"
#include "game/replay_chunks.h"
#include "quest/entryqueue/entry_queue_mgr.h"
#include "quest/navigation/navi_mgr.h"
#include "seeds.h"
#include "writers/actor_appearance_writer.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Copies the bytes alone, with no length and no terminator, so it serves for whole packets as well
// as texts; the record around them has to carry the size.
Bytes Of(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Lays out the reader's byte, an empty start record, the given records in their order and an empty
// end record. Tags may repeat, as they do for two icons. The braces around reader make a vector of
// one byte with that value, where parentheses would make that many zero bytes.
std::string Seed(uint8_t reader, uint16_t start, uint16_t end,
                 const std::vector<std::pair<uint16_t, Bytes>>& records) {
    Bytes out{reader};
    AppendTagged(out, start);
    for (const auto& [tag, payload] : records) AppendTagged(out, tag, payload);
    AppendTagged(out, end);
    return std::string(out.begin(), out.end());
}

// Each value takes four bytes, so three values give a payload of 12.
Bytes Words(std::initializer_list<uint32_t> values) {
    Bytes out;
    for (uint32_t v : values) AppendU32(out, v);
    return out;
}

// The leading 6 picks the reader, after the values 0 to 5 used with Seed. The length field counts
// the three 16-bit header fields and the body but not that first byte: a body of 4 bytes gives a
// length of 10 in a seed of 11 bytes. A body over 65529 bytes would wrap the length.
std::string WindowEvent(uint16_t kind, const Bytes& body) {
    Bytes out{6};
    AppendU16(out, 2222);
    AppendU16(out, kind);
    AppendU16(out, static_cast<uint16_t>(6 + body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return std::string(out.begin(), out.end());
}

// The state chunks as their writers make them, from a context with a player, a shop title, two
// quests, a party member, an item, a pet and a memorial dungeon, and an applied entry queue.
void AddContextChunkSeeds(std::vector<std::string>& out) {
    // Seeds are written, not the game: the context is made without the game data it would read.
    const bool readsGameData = std::exchange(g_contextReadsGameData, false);
    CClientContext context;
    // The former value returns as soon as the context is built, so that contexts made later in the
    // process behave as before.
    g_contextReadsGameData = readsGameData;
    context.PlayerStatus().m_baseLevel = 42;
    context.PlayerStatus().RestoreHpSp(700, 900, 50, 80);
    context.ItemLists().m_shopTitle = "Pebble stall";
    QuestListEntry quest;
    quest.questId = 7100;
    quest.huntCount = 1;
    quest.huntNames[0] = "Pebblet";
    // The same entry goes in twice, so the chunk holds two quests with one id.
    context.SmallQueries().m_questList = {quest, quest};
    Bytes bytes;
    // The chunk is copied out at once because all the writers are handed the same buffer, and the
    // next call may overwrite it.
    const auto keep = [&out](const Bytes& chunk) { out.emplace_back(chunk.begin(), chunk.end()); };
    keep(WriteReplayPlayer(context, bytes));
    keep(WriteReplayCharacter(context, bytes));
    keep(WriteReplayQuests(context, bytes));
    CPartyFriends::PartyMemberInfo member;
    member.name = "Wrenna";
    member.mapName = "fernholm.rsw";
    // Each part of the context has to be filled before its writer runs, since a chunk shows the
    // context as it stands at that call.
    context.PartyFriends().m_partyList = {member};
    keep(WriteReplayParty(context, bytes));
    InventoryItem item;
    item.m_itemIndex = 2;
    item.m_itemName = "501";
    context.ItemLists().m_inventory = {item};
    keep(WriteReplayItems(context, bytes));
    context.Companions().m_petName = "Tuftkin";
    keep(WriteReplayCompanions(context, bytes));
    context.WindowStates().m_memorialDunOpen = 1;
    context.WindowStates().m_memorialDungeonName = "Hollow of Reeds";
    keep(WriteReplayMemorialDungeon(context, bytes));
    // Nothing above sets a shortcut, so this chunk holds what a new context has.
    keep(WriteReplayShortcuts(context, bytes));
    const bool made = CEntryQueueMgr::CreateInstance();
    CEntryQueueMgr::GetInstance()->m_applied = 1;
    CEntryQueueMgr::SetName(CEntryQueueMgr::GetInstance()->m_lastName, "Dunes");
    keep(CEntryQueueMgr::GetInstance()->WriteReplayEntryQueue(bytes));
    // The queue manager is a single shared instance, so it is destroyed only if the call above
    // created it; one that was already there stays.
    if (made) CEntryQueueMgr::DestroyInstance();
}

// Hostile party chunks: a member block not opening with a group, a group claiming more than its
// block, and a hundred thousand empty members.
void AddHostilePartySeeds(std::vector<std::string>& out) {
    // Wraps the block as a party chunk, 4000 to open and 4001 to close, so that only the member
    // block inside 4015 is malformed. No reader byte goes in front, unlike the seeds made by Seed.
    const auto party = [&out](const Bytes& block) {
        Bytes chunk;
        AppendTagged(chunk, 4000);
        AppendTagged(chunk, 4015, block);
        AppendTagged(chunk, 4001);
        out.emplace_back(chunk.begin(), chunk.end());
    };
    party(Words({0x1234}));
    Bytes overlong;
    AppendTagged(overlong, 251);
    AppendTagged(overlong, 256, Of("Wrenna"));
    // Raises the length from 6, the size of "Wrenna", to 255, far past the end of the block. The
    // index counts the empty 251 record and the tag of the next one, so it moves if anything is
    // put before the name.
    overlong[8] = 0xFF;  // the name's length byte
    party(overlong);
    Bytes many;
    // Every pass opens a group and closes it with nothing inside, which makes 200000 records in
    // one block.
    for (int i = 0; i < 100000; ++i) {
        AppendTagged(many, 251);
        AppendTagged(many, 252);
    }
    party(many);
}

// The navigation state over the fuzz target's own small graph: a route link, the targets, the
// search text and the walk's ends.
void AddNavigationSeeds(std::vector<std::string>& out) {
    // The warden, the door and the targets keep pointers to these locals, so the maps are declared
    // first and all of them live until the state is written.
    CNavi_Map moor(0, "moor", "Moor", 40, 30, 5001), hall(1, "hall", "Hall", 0, 0, 7);
    const CNavi_Object warden(101, 3, "Warden", "", 4, 5, &moor);
    const CNavi_Link door(201, 0, "door", "", 7, 7, &moor, &hall, 2, 2);
    NaviTargetInfo npc, map;
    // The kind has to fit the node it goes with: 2 for the warden object, 0 for a map.
    npc.m_kind = 2, npc.m_node = &warden;
    map.m_kind = 0, map.m_node = &moor;
    // The cast is needed because a signed variable inside the braces of Words would be a narrowing
    // error; a negative value keeps its bit pattern.
    const auto int32 = [](int32_t value) { return Words({static_cast<uint32_t>(value)}); };
    Bytes state;
    AppendTagged(state, 8000);
    AppendTagged(state, 8002, Bytes{1});
    AppendTagged(state, 8022, CNaviMgr::WriteLinkRef(door));
    AppendTagged(state, 8012, int32(2));
    AppendTagged(state, 8015, Of("moor Warden"));
    AppendTagged(state, 8006, CNaviMgr::WriteTarget(npc));
    AppendTagged(state, 8007, CNaviMgr::WriteTarget(npc));
    AppendTagged(state, 8008, CNaviMgr::WriteTarget(map));
    AppendTagged(state, 8021, Words({3, 3, 6, 6}));
    AppendTagged(state, 8001);
    out.emplace_back(state.begin(), state.end());
}

}  // namespace

// The state chunks go under one key without a reader byte, and the seeds behind such a byte go
// under replay_state. The three helpers append, so they can share their list.
void AddReplayStateSeeds(SeedSet& seeds) {
    AddContextChunkSeeds(seeds["replay_chunks"]);
    AddNavigationSeeds(seeds["replay_chunks"]);
    AddHostilePartySeeds(seeds["replay_chunks"]);
    std::vector<std::string>& out = seeds["replay_state"];
    game_packets::Appearance v;
    v.actorId = 7001;
    v.type = 5;
    v.job = 1002;
    v.name = "Pell";
    // One appearance is written under two packet ids, as a standing and as a moving actor, so both
    // records describe actor 7001.
    out.push_back(Seed(0, kReplayActorsStart, kReplayActorsEnd,
                       {{kReplayStandingImage, Of(game_packets::ActorAppearance(0x857, v))},
                        {kReplayMovingImage, Of(game_packets::ActorAppearance(0x856, v))}}));
    Bytes item{0x9d, 0, 1, 2, 3, 4, 0, 2, 1, 10, 0, 11, 0, 3, 0, 8, 8};
    out.push_back(Seed(1, kReplayItemsStart, kReplayItemsEnd, {{kReplayGroundItemImage, item}}));
    Bytes unit{0x1f, 1, 1, 0, 0, 0, 0x59, 0x1b, 0, 0, 10, 0, 11, 0, 0x7e, 1};
    out.push_back(Seed(2, kReplayUnitsStart, kReplayUnitsEnd, {{kReplayUnitImage, unit}}));
    out.push_back(Seed(3, kReplayIconsStart, kReplayIconsEnd,
                       {{kReplayIconEntry, Words({42, 60000, 1, 90000, 10000})},
                        {kReplayIconEntry, Words({40, 999999, 1, 0, 0})}}));
    // The third word is the length of the name that follows, 4 for "Tess", which therefore has no
    // terminator.
    Bytes names = Words({1, 7001, 4});
    names.insert(names.end(), {'T', 'e', 's', 's'});
    for (int i = 0; i < 3; ++i) AppendU32(names, 0);
    Bytes emblem = Words({9});
    for (char c : std::string("g_31_2.ebmEMBLEM")) emblem.push_back(static_cast<uint8_t>(c));
    // The 31 and the 2 in the emblem's file name agree with the guild id and the emblem version in
    // the last two records.
    out.push_back(Seed(4, kReplayEmblemsStart, kReplayEmblemsEnd,
                       {{kReplayNameRecords, names},
                        {kReplayEmblemFile, emblem},
                        {kReplayGuildId, Words({31})},
                        {kReplayEmblemVersion, Words({2})}}));
    out.push_back(Seed(5, kReplayFlagsStart, kReplayFlagsEnd, {{kReplayBusyFlag, Words({1})}}));
    // The first two words are the lengths of the texts behind the six words: 5 for "Hello" and 2
    // for "pw". They are joined with nothing between them, so the lengths alone tell where one
    // ends. The body is 24 + 7 = 31 bytes.
    Bytes room = Words({5, 2, 1, 20, 3, 0});
    room.insert(room.end(), {'H', 'e', 'l', 'l', 'o', 'p', 'w'});
    out.push_back(WindowEvent(904, room));
    out.push_back(WindowEvent(903, Words({7})));
    out.push_back(WindowEvent(905, Words({69, 10000, 1, 2})));
    // Parentheses give 248 copies of the letter, where braces would give two bytes. With no zero
    // in the body, a text read from it meets no terminator.
    out.push_back(WindowEvent(906, Bytes(248, 'a')));
    out.push_back(WindowEvent(908, Words({203, 1, 2, 0x41414141})));
    out.push_back(WindowEvent(910, Bytes(48, 'b')));
    out.push_back(WindowEvent(901, Bytes(366, 1)));
}
