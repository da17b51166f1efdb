// Items lying on the ground: those already there when they come into view and those that fall.
#include <cstdio>

#include "actor/ground_item_msgs.h"
#include "actor/ground_objects.h"
#include "game/game_mode.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "net/packet_fields.h"
#include "world/world.h"

namespace {

// Where a layout keeps each field; typeAt 0 for a layout without the item type.
struct GroundItemLayout {
    uint16_t id;
    // Byte offsets into the packet; cellY follows cellAt by two bytes and subY follows subAt by
    // one.
    size_t typeAt, identifiedAt, cellAt, subAt, amountAt;
    int32_t dropped;
};

// 0x09d and 0x09e swap the amount and sub-cell fields at 13 and 15, and 0x84b puts a two-byte type
// at 8, moving identified to 10 and the cell to 11.
constexpr GroundItemLayout kGroundItemLayouts[] = {
    {0x09d, 0, 8, 9, 15, 13, 0},
    {0x09e, 0, 8, 9, 13, 15, 1},
    {0x84b, 8, 10, 11, 15, 17, 1},
};

}  // namespace

void OnGroundItem(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint16_t id = U16At(p, 0);
    const GroundItemLayout* layout = nullptr;
    for (const GroundItemLayout& row : kGroundItemLayouts)
        if (row.id == id) layout = &row;
    // An id outside the table or a mode without a world drops the packet before a record is built.
    if (!layout || !mode.m_world) return;
    GroundItemRecord record;
    // The record carries the item id as decimal text, so 501 becomes "501".
    std::snprintf(record.itemIdText, sizeof record.itemIdText, "%u", unsigned{U16At(p, 6)});
    record.groundId = U32At(p, 2);
    record.cellX = S16At(p, layout->cellAt);
    record.cellY = S16At(p, layout->cellAt + 2);
    record.subX = U8At(p, layout->subAt);
    record.subY = U8At(p, layout->subAt + 1);
    record.dropped = layout->dropped;
    record.amount = S16At(p, layout->amountAt);
    record.identified = U8At(p, layout->identifiedAt);
    record.extraValue = layout->typeAt ? U16At(p, layout->typeAt) : 0;
    CItem* item = mode.m_world->FindItem(record.groundId);
    // Looked up by ground id first, so a repeated packet updates the item already found instead of
    // adding a second.
    if (!item) {
        item = new CItem;
        mode.m_world->m_ownedObjects.push_back(item);
        mode.m_world->m_items.push_back(item);
    }
    SendGroundItemRecord(*item, record);
}

PacketRows GroundItemPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x09d, OnGroundItem},
        {0x09e, OnGroundItem},
        {0x84b, OnGroundItem},
    };
    return kRows;
}
