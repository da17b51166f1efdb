// The illusion trail that leaves translucent copies of a character behind it, and the clip at an
// actor's head.
#include <cstdint>

#include "actor/actor_directory_port.h"
#include "actor/game_actor.h"
#include "actor/hallu_pc.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "math/trig_tables.h"

namespace {

constexpr float kIllusionTrailGap = 5;
constexpr int32_t kIllusionAlpha = 100, kIllusionGrey = 192;
constexpr float kHeadClipLift = -5;

bool ProcessIllusionTrail(CQelEffect& fx, const EffectRow&) {
    // Only a character has a look to copy.
    auto* source = dynamic_cast<CPc*>(fx.m_owner);
    CActorDirectoryPort* host = GetActorDirectory();
    // Both conditions are tested before anything is allocated.
    if (!source || !host) return true;
    auto* copy = new CHalluPC2(*source);
    // Cut to whole degrees for the trig calls.
    const int heading = int(source->m_angle);
    // Sets the copy 5 units off along the heading: at 0 degrees only z changes, by +5; at 90 only
    // x, by -5. The height stays that of the source.
    copy->m_pos = {source->m_pos.x - kIllusionTrailGap * SinDeg(heading), source->m_pos.y,
                   source->m_pos.z + kIllusionTrailGap * CosDeg(heading)};
    copy->SetArgb(kIllusionAlpha, kIllusionGrey, kIllusionGrey, kIllusionGrey);
    // The directory takes the copy over; no pointer to it is kept here, so each run leaves another
    // one behind.
    host->AddOwnedObject(copy);
    return true;
}

// The head offset is subtracted to go upwards: an offset of 10 gives -5 - 10 = -15. An owner that
// is no actor counts as offset 0, leaving the lift of 5.
bool ProcessHeadClip(CQelEffect& fx, const EffectRow&) {
    const auto* actor = dynamic_cast<const CGameActor*>(fx.m_owner);
    const int32_t offset = actor ? actor->GetHeadOffset() : 0;
    return fx.ProcessStrClip(0, kHeadClipLift - float(offset), 0);
}

}  // namespace

EffectRows IllusionClipScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 1004, .script = ProcessIllusionTrail, .duration = 99999999},
        {.id = 1057,
         .script = ProcessHeadClip,
         .duration = 9999,
         .clip = {"EH_OBLATIONEX_ring.str", nullptr, 0, 9999}},
    };
    return kRows;
}
