// Demo recordings written by the client's own replay writer on a clock of their own, made by the
// demo character beside the guide and the jelly, in a party with a full inventory.
#include "demo_replays.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/login_values.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "context/replay_state_chunks.h"
#include "core/tagged_records.h"
#include "data/inventory_item.h"
#include "game/replay_chunks.h"
#include "replay/replay_mgr.h"
#include "replay/replay_store.h"
#include "writers/actor_appearance_writer.h"
#include "writers/chat_packet_writer.h"
#include "writers/game_packet_writer.h"
#include "writers/login_packet_writer.h"
#include "writers/login_server_script.h"

namespace {

struct DemoReplayClock {
    static inline uint32_t now = 0;
    static uint32_t Now() { return now; }
};

using Script = LoginServerScript;

// At a time in the recording, a packet the map server sent.
struct TimedPacket {
    uint32_t atMs;
    std::string bytes;
};

std::string OwnChat(std::string_view text) { return chat_packets::WithText(0x8e, 4, text); }

constexpr int kPlayerChunk = 3, kPartyChunk = 7, kItemChunk = 8, kActorChunk = 14;
constexpr uint8_t kNpcType = 6, kMonsterType = 5;
// The inventory holds a hundred items, the first at index 2 as the server numbers them.
constexpr int kInventorySize = 100, kFirstInventoryIndex = 2;

// The player's party: the player leading two others, one of them offline.
void JoinDemoParty(CPartyFriends& party) {
    party.m_partyName = "Pillar Walkers";
    party.m_isPartyLeader = 1;
    const auto member = [](uint32_t id, const char* name, int role, int offline) {
        CPartyFriends::PartyMemberInfo m;
        m.accountId = 2000000 + id, m.charId = 150000 + id;
        m.name = name, m.mapName = "demo_field.rsw";
        m.role = role, m.offline = offline;
        m.colour = CPartyFriends::GetPartyColor(static_cast<int>(id));
        return m;
    };
    party.m_partyList = {member(0, "Demo", 0, 0), member(1, "Marrowby", 1, 0), member(2, "Quill", 1, 1)};
}

// The demo's own items round and round until the inventory is full: kinds stack, gear is one apiece.
void FillDemoInventory(CItemLists& lists) {
    struct DemoItem {
        int32_t id;
        uint32_t type;
        int32_t count;
    };
    static constexpr DemoItem kItems[] = {{501, 0, 30}, {1201, 4, 1}, {1202, 4, 1}, {2201, 5, 1},
                                          {4101, 6, 1}, {4102, 6, 1}, {7010, 2, 1}, {9010, 7, 1}};
    for (int i = 0; i < kInventorySize; ++i) {
        const DemoItem& kind = kItems[static_cast<size_t>(i) % std::size(kItems)];
        InventoryItem item;
        item.m_itemIndex = kFirstInventoryIndex + i;
        item.SetItemId(kind.id);
        item.m_type = kind.type;
        item.m_num = kind.count;
        item.m_isIdentified = 1;
        lists.m_inventory.push_back(item);
    }
}

// The demo character as the map server lets it in: the player chunk's values a playback shows.
void BecomeDemoCharacter(CClientContext& context) {
    const CHARACTER_INFO character = DemoCharacter(0, "Demo");
    CPlayerStatus& status = context.PlayerStatus();
    status.m_accountId = Script::kAccountId;
    context.LoginValues().m_charId = character.charId;
    // The looks the demo's character list gives its characters.
    status.SetJob(0);
    status.m_head = 1;
    status.m_baseLevel = character.baseLevel;
    status.m_jobLevel = character.jobLevel;
    status.m_walkSpeed = character.walkSpeed;
    status.m_money = character.money;
}

// The actor chunk: the guide and the jelly standing where the map server shows them, as the game
// writes the actors in view.
std::vector<uint8_t> DemoActorChunk() {
    std::vector<uint8_t> chunk;
    AppendTagged(chunk, kReplayActorsStart);
    for (const std::string& entry :
         {game_packets::StandingActor(kNpcType, Script::kGuideId, Script::kGuideJob, Script::kGuideX,
                                      Script::kGuideY, "Guide"),
          game_packets::StandingActor(kMonsterType, Script::kJellyId, Script::kJellyJob, Script::kJellyX,
                                      Script::kJellyY, "Jelly")})
        AppendTagged(chunk, kReplayStandingImage, std::vector<uint8_t>(entry.begin(), entry.end()));
    AppendTagged(chunk, kReplayActorsEnd);
    return chunk;
}

// The player, party, item and actor chunks, taken by the game's own writers of a context holding
// them.
void WriteDemoStateChunks(CReplayMgr& writer) {
    // The builder writes the game data rather than reading it: the context is made without it.
    const bool readsGameData = std::exchange(g_contextReadsGameData, false);
    CClientContext context;
    g_contextReadsGameData = readsGameData;
    BecomeDemoCharacter(context);
    JoinDemoParty(context.PartyFriends());
    FillDemoInventory(context.ItemLists());
    std::vector<uint8_t> bytes;
    writer.WriteChunkVector(kPlayerChunk, WriteReplayPlayer(context, bytes), CReplayMgr::kAppendChunk);
    writer.WriteChunkVector(kPartyChunk, WriteReplayParty(context, bytes), CReplayMgr::kAppendChunk);
    writer.WriteChunkVector(kItemChunk, WriteReplayItems(context, bytes), CReplayMgr::kAppendChunk);
    writer.WriteChunkVector(kActorChunk, DemoActorChunk(), CReplayMgr::kAppendChunk);
}

std::vector<TimedPacket> WalkWithChat() {
    constexpr int x = Script::kStartX, y = Script::kStartY;
    return {
        {0, game_packets::ZoneAccept(Script::kServerTime, x, y, Script::kStartDir)},
        {600, game_packets::PlayerMove(x, y, x + 2, y, Script::kServerTime + 600)},
        {2200, OwnChat("Demo : What a fine morning by the pillars.")},
        {4200, game_packets::PlayerMove(x + 2, y, x + 2, y + 3, Script::kServerTime + 4200)},
        {6000, OwnChat("Demo : Back again soon!")},
    };
}

// The bytes of a recording of the packets; a recording under way when unfinished, as one whose
// client stopped before it was saved leaves it.
std::string Recording(const std::vector<TimedPacket>& packets, uint32_t lengthMs, bool finished) {
    CReplayMgr writer;
    writer.m_clock = &DemoReplayClock::Now;
    DemoReplayClock::now = 0;
    writer.OpenStore(std::make_unique<MemoryReplayStore>(), CReplayMgr::kOpenForWriting);
    writer.SetClientInfo({2026, 5, 17, 0, 9, 30, 0}, "Demo", "demo_field", 0, Script::kStartX,
                         Script::kStartY, Script::kStartDir, 0, 0, Script::kSex);
    WriteDemoStateChunks(writer);
    writer.WriteHeader(CReplayMgr::kHeaderStart);
    writer.BeginPacketChunk();
    writer.SetMode(CReplayMgr::kRecording);
    writer.StartClock();
    for (const TimedPacket& packet : packets) {
        DemoReplayClock::now = packet.atMs;
        const std::vector<uint8_t> bytes(packet.bytes.begin(), packet.bytes.end());
        writer.WriteRecord(bytes, packet.atMs ? CReplayMgr::kStampNow : CReplayMgr::kNoStamp, 0);
    }
    DemoReplayClock::now = lengthMs;
    writer.UpdateElapsed();
    if (finished)
        writer.WriteHeader(CReplayMgr::kHeaderFinal);
    else
        for (int frame = 0; frame < 1200; ++frame) writer.WriteHeader(CReplayMgr::kHeaderPeriodic);
    const auto& bytes = dynamic_cast<const MemoryReplayStore*>(writer.Store())->m_bytes;
    writer.SetMode(CReplayMgr::kIdle);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoReplayDiskFiles() {
    const std::vector<TimedPacket> walk = WalkWithChat();
    return {
        {"Replay/pond_walk.qrp", Recording(walk, 8000, true)},
        {"Replay/cut_short.qrp", Recording({walk.begin(), walk.begin() + 2}, 1500, false)},
    };
}
