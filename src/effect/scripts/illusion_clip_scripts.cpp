// The illusion trail that leaves translucent copies of a character behind it, and the clip at an
// actor's head.
#include <cstdint>

#include "actor/actor_host.h"
#include "actor/game_actor.h"
#include "actor/hallu_pc.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"

namespace {

constexpr float kIllusionTrailGap = 5;
constexpr int32_t kIllusionAlpha = 100, kIllusionGrey = 192;
constexpr float kHeadClipLift = -5;

}  // namespace

bool CQelEffect::ProcessIllusionTrail() {
    // Only a character has a look to copy.
    auto* source = dynamic_cast<CPc*>(m_owner);
    CActorHost* host = GetActorHost();
    if (!source || !host) return true;
    auto* copy = new CHalluPC2(*source);
    const int heading = int(source->m_angle);
    copy->m_pos = {source->m_pos.x - kIllusionTrailGap * SinDeg(heading), source->m_pos.y,
                   source->m_pos.z + kIllusionTrailGap * CosDeg(heading)};
    copy->SetArgb(kIllusionAlpha, kIllusionGrey, kIllusionGrey, kIllusionGrey);
    host->AddOwnedObject(copy);
    return true;
}

bool CQelEffect::ProcessHeadClip() {
    const auto* actor = dynamic_cast<const CGameActor*>(m_owner);
    const int32_t offset = actor ? actor->GetHeadOffset() : 0;
    return ProcessStrClip(0, kHeadClipLift - float(offset), 0);
}
