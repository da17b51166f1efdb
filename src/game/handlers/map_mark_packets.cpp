// The marks that NPC scripts put on the mini-map: compass marks and the NPCs' quest marks.
#include "game/game_mode.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_map_marks.h"
#include "net/packet_fields.h"

namespace {

// Records mini-map marks in the mode's Marks() and draws nothing itself. Compass marks are keyed
// by a one-byte mark id and quest marks by a 32-bit id, so a later packet with the same key
// overwrites the earlier mark. Type 2 removes a compass mark; other types add or replace one.
constexpr int32_t kRemoveMark = 2;

}  // namespace

void OnCompass(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const int32_t type = S32At(p, 6);
    const uint8_t markId = U8At(p, 18);
    if (type == kRemoveMark) {
        mode.Marks().m_trackedMarks.erase(markId);
        return;
    }
    TrackedMark& mark = mode.Marks().m_trackedMarks[markId];
    mark.x = S32At(p, 10);
    mark.y = S32At(p, 14);
    mark.type = type;
    // The top byte is forced to full, so 0x0000FF00 is stored as 0xFF00FF00.
    mark.colour = U32At(p, 19) | 0xFF000000u;
    mark.time = mode.m_clock();
}

void OnNpcQuestMark(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    QuestIconMark& mark = mode.Marks().m_questIcons[U32At(p, 2)];
    mark.markKind = static_cast<int16_t>(U16At(p, 10));
    // A cleared quest mark keeps its entry, with kNoMark and the position -1, -1, instead of being
    // erased.
    const bool none = mark.markKind == QuestIconMark::kNoMark;
    mark.x = none ? int16_t{-1} : S16At(p, 6);
    mark.y = none ? int16_t{-1} : S16At(p, 8);
    mark.iconNumber = static_cast<int16_t>(U16At(p, 12));
}

PacketRows MapMarkPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x144, OnCompass},
        {0x446, OnNpcQuestMark},
    };
    return kRows;
}
