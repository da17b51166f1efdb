// The game mode's replay state chunks of actors, ground items, skill units, state icons and the
// mode flags: packet images the ordinary handlers read back, and the records of the rest.
#include <cstdlib>
#include <string>

#include "actor/ground_objects.h"
#include "actor/status_restore.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "game/cell_coordinates.h"
#include "game/game_mode.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_menus_and_talk.h"
#include "game/replay_chunks.h"
#include "game/replay_state_steps.h"
#include "net/packet_builder.h"
#include "net/packet_fields.h"
#include "net/packet_framing.h"
#include "ui/windows/status/cooltimer_mgr.h"
#include "world/world.h"

namespace {

// A record of a packet image and the packet id whose handler reads it back.
struct ReplayImageRow {
    // Compared with the tag of each record in the chunk; a record whose tag is in no row is passed
    // over.
    uint16_t tag;
    uint16_t packetId;
};
// These rows are the whole list of what an actor chunk may hand to a handler. A new kind of image
// needs a row here as well as a writer.
constexpr ReplayImageRow kReplayActorImageRows[] = {
    {kReplayChatRoomImage, 0x00D7}, {kReplayVendingImage, 0x0131}, {kReplayCastImage, 0x02F0},
    {kReplayBuyingImage, 0x0814},   {kReplayMovingImage, 0x0856},  {kReplayStandingImage, 0x0857},
};
constexpr ReplayImageRow kReplayItemImageRows[] = {{kReplayGroundItemImage, 0x009D}};
// WriteReplaySkillUnits produces the first kind only; the second is accepted in reading.
constexpr ReplayImageRow kReplayUnitImageRows[] = {
    {kReplayUnitImage, 0x011F},
    {kReplayUnitImage1C9, 0x01C9},
};

// A file could hand a handler any bytes: only a whole packet of the record's id reaches it.
int32_t ReadImageChunk(CGameMode& mode, std::span<const uint8_t> chunk, uint16_t start, uint16_t end,
                       std::span<const ReplayImageRow> rows) {
    HandlerContext context = MakeHandlerContext(mode);
    // The handler found is called at once, so each packet id in the row tables must have one in
    // this table.
    const PacketTable& table = GamePacketTable();
    return WalkTaggedBlock(chunk, start, end, [&](const TaggedRecord& record) {
        for (const ReplayImageRow& row : rows)
            if (row.tag == record.tag && IsWholePacketOf(record.payload, row.packetId))
                table.Find(row.packetId)(context, record.payload);
    });
}

// Five 32-bit words: id, end time, value, total time and remaining time. The writer and
// ReadReplayStateIcons must keep the same order.
constexpr size_t kReplayIconEntrySize = 20;
constexpr uint32_t kReplayIconNoLimit = 999999;
constexpr uint8_t kReplayIconsReadRestoreCount = 2;

// 0 means no limit as well; neither gets a clock.
bool IsEndlessIconTime(uint32_t time) { return time == kReplayIconNoLimit || time == 0; }

// The number a shown name ends with: the digits after the last blank before its last three
// characters ("Pebble 3 ea" gives 3).
int32_t AmountOfShownName(const std::string& name) {
    // Without this test size() - 3 would wrap to a huge count for a shorter name.
    if (name.size() < 3) return 0;
    const std::string head = name.substr(0, name.size() - 3);
    // "Pebble 3 ea" is cut to "Pebble 3", the blank is found at 6 and atoi reads "3". A name with
    // no blank left, or with no digits after it, gives 0.
    const size_t blank = head.rfind(' ');
    return blank == std::string::npos ? 0 : std::atoi(head.c_str() + blank + 1);
}

}  // namespace

// The size is tested before the id is read, as the id takes two bytes, and the upper limit keeps
// the cast to int below in range.
bool IsWholePacketOf(std::span<const uint8_t> bytes, uint16_t id) {
    if (bytes.size() < 2 || GetPacketId(bytes.data()) != id || bytes.size() > INT32_MAX) return false;
    const Frame frame = FramePacket(bytes.data(), static_cast<int>(bytes.size()));
    // The framed length must equal the size exactly, so a record with bytes left over after the
    // packet is refused just like one cut short.
    return frame.status == FrameStatus::Whole && static_cast<size_t>(frame.length) == bytes.size();
}

// The start and end tags are written even without a world, so that the reader still finds a
// complete block, with no items in it.
void WriteReplayItems(CGameMode& mode, std::vector<uint8_t>& out) {
    AppendTagged(out, kReplayItemsStart);
    if (mode.m_world)
        for (const CItem* item : mode.m_world->m_items) {
            int32_t x = 0, y = 0, subX = 0, subY = 0;
            // The ground plane is x and z. The cell goes into the 16-bit fields and the place
            // within it into the last two bytes.
            WorldToCellFine(mode, item->m_pos.x, item->m_pos.z, x, y, subX, subY);
            PacketBuilder image(0x009D, 17);
            image.U32(2, static_cast<uint32_t>(item->m_groundId));
            image.U16(6, item->m_itemId);
            image.U8(8, item->m_identified);
            image.U16(9, static_cast<uint16_t>(x));
            image.U16(11, static_cast<uint16_t>(y));
            // The amount is taken from the shown label, so the label's form matters here: one
            // without a number stores 0.
            image.U16(13, static_cast<uint16_t>(AmountOfShownName(item->m_label)));
            image.U8(15, static_cast<uint8_t>(subX));
            image.U8(16, static_cast<uint8_t>(subY));
            AppendTagged(out, kReplayGroundItemImage, image.Take());
        }
    AppendTagged(out, kReplayItemsEnd);
}

// Each unit becomes a 16-byte image of packet 0x011F, which ReadReplaySkillUnits hands back to
// that packet's handler.
void WriteReplaySkillUnits(CGameMode& mode, std::vector<uint8_t>& out) {
    AppendTagged(out, kReplayUnitsStart);
    if (mode.m_world)
        for (const CSkill* unit : mode.m_world->m_skills) {
            PacketBuilder image(0x011F, 16);
            image.U32(2, static_cast<uint32_t>(unit->m_unitId));
            image.U32(6, static_cast<uint32_t>(unit->m_creatorId));
            image.U16(10, static_cast<uint16_t>(unit->m_cellX));
            image.U16(12, static_cast<uint16_t>(unit->m_cellY));
            image.U8(14, static_cast<uint8_t>(unit->GetEffectiveJob()));
            image.U8(15, 1);
            AppendTagged(out, kReplayUnitImage, image.Take());
        }
    AppendTagged(out, kReplayUnitsEnd);
}

void WriteReplayStateIcons(CGameMode& mode, std::vector<uint8_t>& out) {
    AppendTagged(out, kReplayIconsStart);
    const uint32_t now = mode.m_clock();
    for (const ActiveStatus& icon : g_clientContext.PlayerStatus().m_activeStatuses) {
        std::vector<uint8_t> entry;
        AppendU32(entry, static_cast<uint32_t>(icon.id));
        // A limited icon stores the time it has left, not a clock reading: an end of 15000 at
        // clock 9000 is written as 6000. The marks for no limit, 0 and 999999, are tested first
        // and pass unchanged, since a subtraction would make them look like real times.
        AppendU32(entry, IsEndlessIconTime(icon.endTime) ? icon.endTime : icon.endTime - now);
        AppendU32(entry, static_cast<uint32_t>(icon.value));
        AppendU32(entry, static_cast<uint32_t>(icon.totalTime));
        AppendU32(entry, static_cast<uint32_t>(icon.remainingTime));
        AppendTagged(out, kReplayIconEntry, entry);
    }
    AppendTagged(out, kReplayIconsEnd);
}

void WriteReplayModeFlags(CGameMode& mode, std::vector<uint8_t>& out) {
    AppendTagged(out, kReplayFlagsStart);
    AppendTaggedU32(out, kReplayBusyFlag, static_cast<uint32_t>(mode.Menus().m_uiBusyA));
    AppendTagged(out, kReplayFlagsEnd);
}

// The result is that of the block walk: the offset where it stopped, or -1. Records that fail the
// packet test are skipped without ending the walk.
int32_t ReadReplayActors(CGameMode& mode, std::span<const uint8_t> chunk) {
    return ReadImageChunk(mode, chunk, kReplayActorsStart, kReplayActorsEnd, kReplayActorImageRows);
}

int32_t ReadReplayItems(CGameMode& mode, std::span<const uint8_t> chunk) {
    return ReadImageChunk(mode, chunk, kReplayItemsStart, kReplayItemsEnd, kReplayItemImageRows);
}

int32_t ReadReplaySkillUnits(CGameMode& mode, std::span<const uint8_t> chunk) {
    return ReadImageChunk(mode, chunk, kReplayUnitsStart, kReplayUnitsEnd, kReplayUnitImageRows);
}

// Goes through the chunk twice: the first walk has an empty callback and only checks the block,
// the second fills the player's shared status list.
int32_t ReadReplayStateIcons(CGameMode&, std::span<const uint8_t> chunk) {
    std::vector<ActiveStatus>& icons = g_clientContext.PlayerStatus().m_activeStatuses;
    // A chunk that is not one leaves the list as it was.
    if (WalkTaggedBlock(chunk, kReplayIconsStart, kReplayIconsEnd, [](const TaggedRecord&) {}) < 0) return -1;
    // Emptied only after the check has passed, so the recorded icons replace the present ones and
    // do not pile up behind them.
    icons.clear();
    const int32_t stop =
        WalkTaggedBlock(chunk, kReplayIconsStart, kReplayIconsEnd, [&](const TaggedRecord& record) {
            // The five reads below reach byte 20, so a shorter entry is skipped. A longer one is
            // accepted and its extra bytes are ignored.
            if (record.tag != kReplayIconEntry || record.payload.size() < kReplayIconEntrySize) return;
            ActiveStatus icon;
            icon.id = S32At(record.payload, 0);
            icon.endTime = U32At(record.payload, 4);
            icon.value = S32At(record.payload, 8);
            icon.totalTime = S32At(record.payload, 12);
            icon.remainingTime = S32At(record.payload, 16);
            // Clock words wrap as the clock does.
            const auto total = static_cast<uint32_t>(icon.totalTime);
            // The sums are done unsigned because signed overflow is undefined in C++. With a total
            // of 10000 and 4000 remaining, the last argument of AddTimer is 6000.
            const auto remaining = static_cast<uint32_t>(icon.remainingTime);
            CCooltimerMgr* clocks = CCooltimerMgr::GetInstance();
            if (clocks && !IsEndlessIconTime(icon.endTime))
                clocks->AddTimer(icon.id, int32_t(total), int32_t(icon.endTime - remaining),
                                 int32_t(total - remaining));
            // The icon is listed even when it got no timer, be it for having no limit or for want
            // of a timer manager.
            icons.push_back(icon);
        });
    // Set after any valid chunk, one without icons included; the early return of -1 leaves the
    // count alone.
    g_statusRestoreCount = kReplayIconsReadRestoreCount;
    return stop;
}

// The busy flag changes only when the chunk holds its record with at least four bytes; otherwise
// the mode keeps its present value.
int32_t ReadReplayModeFlags(CGameMode& mode, std::span<const uint8_t> chunk) {
    return WalkTaggedBlock(chunk, kReplayFlagsStart, kReplayFlagsEnd, [&mode](const TaggedRecord& record) {
        if (record.tag == kReplayBusyFlag && record.payload.size() >= 4)
            mode.Menus().m_uiBusyA = S32At(record.payload, 0);
    });
}
