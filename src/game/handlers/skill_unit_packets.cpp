// Ground skill units coming into view: the plain units, kept by id in the world and in the mode's
// skill-unit list, and the units that write a text on the ground.
#include <algorithm>
#include <string>

#include "actor/graffiti_msgs.h"
#include "actor/graffiti_skill.h"
#include "actor/skill_unit_msgs.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "game/game_mode.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_actors_in_view.h"
#include "net/packet_fields.h"
#include "world/world.h"

namespace {

// Reads four packet layouts into one record and brings the unit it describes into the world. The
// packet id picks the layout row, whose offsets then drive the reads. A graffiti unit is created,
// given its id and text, and needs nothing more. Any other unit first updates the list of ids in
// view, is then found by id or created, and last receives its creator and the record.
constexpr int32_t kGraffitiKind = 176;
// These bounds apply only to creating a unit; one that already exists takes a record of any kind.
constexpr int32_t kFirstUnitKind = 45, kLastUnitKind = 4000;
// The offset 17 also marks the layout with the fixed 80-byte text, so a layout whose text runs to
// the end must not place it there.
constexpr size_t kOldTextAt = 17, kOldTextBytes = 80;

// Where a layout keeps each field; 0 for a field it does not have. The newer layouts carry the
// visible flag and the range, and their text runs to the packet's end.
struct SkillUnitLayout {
    uint16_t id;
    // Offset 0 can stand for an absent field because the packet id occupies the first two bytes.
    size_t unitAt, cellAt, kindAt, kindWidth, rangeAt, visibleAt, graffitiFlagAt, textAt;
    // When false, a new unit is constructed with 0 in place of the packet's unit id.
    bool createsWithId;
    // Decides whether kind 4000 itself may be created or creation stops at 3999.
    bool kind4000Made;
};

constexpr SkillUnitLayout kSkillUnitLayouts[] = {
    {0x11f, 2, 10, 14, 1, 0, 0, 0, 0, true, false},
    {0x1c9, 2, 10, 14, 1, 0, 0, 16, kOldTextAt, false, false},
    {0x8c7, 4, 12, 16, 1, 17, 18, 0, 19, true, false},
    {0x99f, 4, 12, 16, 4, 20, 21, 0, 22, true, true},
};

// A layout with a flag byte goes by that byte alone, whatever the kind. The layouts with a visible
// flag go by kind 176, and 0x11f has neither, so it never yields graffiti.
bool IsGraffiti(const SkillUnitLayout& l, std::span<const uint8_t> p, int32_t kind) {
    return l.graffitiFlagAt ? U8At(p, l.graffitiFlagAt) == 1 : l.visibleAt && kind == kGraffitiKind;
}

}  // namespace

void OnSkillUnitEntry(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint16_t id = U16At(p, 0);
    const SkillUnitLayout* layout = nullptr;
    for (const SkillUnitLayout& row : kSkillUnitLayouts)
        if (row.id == id) layout = &row;
    if (!layout || !mode.m_world) return;
    const SkillUnitLayout& l = *layout;
    SkillUnitRecord record;
    record.unitId = S32At(p, l.unitAt);
    record.creatorId = S32At(p, l.unitAt + 4);
    record.cellX = S16At(p, l.cellAt);
    record.cellY = S16At(p, l.cellAt + 2);
    // A one-byte kind ends at 255, so the upper bound on kinds can only matter for the four-byte
    // layout.
    record.kind = l.kindWidth == 4 ? S32At(p, l.kindAt) : U8At(p, l.kindAt);
    record.range = l.rangeAt ? U8At(p, l.rangeAt) : 0;
    if (IsGraffiti(l, p, record.kind)) {
        // A text that does not reach past its first byte shows nothing.
        if (l.textAt != kOldTextAt && p.size() <= l.textAt) return;
        const std::string text = l.textAt == kOldTextAt ? TextAt(p, l.textAt, kOldTextBytes)
                                                        : handler_chat::TextToEnd(p, l.textAt);
        auto* graffiti = new CGraffiSkill;
        mode.m_world->m_ownedObjects.push_back(graffiti);
        mode.m_world->m_skills.push_back(graffiti);
        graffiti->HandleMsg(nullptr, MsgNo(GraffitiMsg::kId), record.unitId, 0, 0);
        SendGraffitiText(*graffiti, text.c_str(), record.cellX, record.cellY);
        // Graffiti leaves here, so its id never enters the list of units in view.
        return;
    }
    const auto unitId = uint32_t(record.unitId);
    if (!l.visibleAt) {
        record.visible = 1;
        mode.InView().m_skillUnitIds.push_back(unitId);
    } else {
        record.visible = U8At(p, l.visibleAt);
        // A hidden unit is taken off the list only when someone else made it; the player's own
        // stays listed.
        const bool own = uint32_t(record.creatorId) == ctx.client.PlayerStatus().m_accountId;
        if (record.visible == 1) {
            mode.InView().m_skillUnitIds.push_back(unitId);
        } else if (!own && record.visible == 0) {
            const auto listed =
                std::find(mode.InView().m_skillUnitIds.begin(), mode.InView().m_skillUnitIds.end(), unitId);
            if (listed != mode.InView().m_skillUnitIds.end()) mode.InView().m_skillUnitIds.erase(listed);
        }
    }
    // Hidden units are looked up and created as well; the flag decides only the list entry and
    // what the record says.
    CSkill* unit = mode.m_world->FindSkillObject(unitId);
    if (!unit) {
        // A kind of 4000 passes with 0x99f, since 4000 > 4000 is false, while 4001 is turned away.
        const bool beyond = l.kind4000Made ? record.kind > kLastUnitKind : record.kind >= kLastUnitKind;
        if (record.kind < kFirstUnitKind || beyond) return;
        unit = new CSkill(l.createsWithId ? record.unitId : 0);
        mode.m_world->m_ownedObjects.push_back(unit);
        mode.m_world->m_skills.push_back(unit);
    }
    // Reached for a known unit as well, so a repeated packet refreshes that unit instead of
    // creating a second one.
    unit->m_creatorId = record.creatorId;
    SendSkillUnitRecord(*unit, record);
}

PacketRows SkillUnitPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x11f, OnSkillUnitEntry},
        {0x1c9, OnSkillUnitEntry},
        {0x8c7, OnSkillUnitEntry},
        {0x99f, OnSkillUnitEntry},
    };
    return kRows;
}
