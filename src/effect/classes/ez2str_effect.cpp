// The effect-clip effect: its clip by kind, placed above its owner, ended after one play.
#include "effect/classes/ez2str_effect.h"

#include "effect/framework/effect_host.h"
#include "effect/framework/effect_memory_mgr.h"
#include "effect/framework/str_particle.h"
#include "effect/scripts/effect_rows.h"

namespace {

struct ClipRow {
    int32_t kind;
    const char* file;
};

// The kinds that are effect ids play the clip of their effect row.
constexpr int32_t kEffectRowKinds[] = {CEZ2STREffect::kWardKind, 204, 205, 206, 207, 208, 209, 210, 211};

constexpr ClipRow kClips[] = {
    {992, "문양펼침3.str"},
    {993, "문양펼침4.str"},
    {994, "문양펼침2.str"},
    {995, "문양펼침5.str"},
    {996, "crossrend.str"},
    {997, "cleavecut.str"},
    {CEZ2STREffect::kOwnerBoundKind, "red_cross.str"},
    {999, "ez_cure.str"},
    {1001, "공허의잔영.str"},
    {1008, "문양풀이.str"},
    {1009, "흉조의핏빛월광.str"},
    {1010, "초승달2.str"},
    {1011, "몽롱월광환영2.str"},
};

// The clip is drawn this far above its owner's projected point, in pixels.
constexpr float kClipRaise = -80.0f;

}  // namespace

const char* CEZ2STREffect::ClipFor(int32_t kind) {
    for (int32_t rowKind : kEffectRowKinds)
        if (rowKind == kind) {
            const EffectRow* row = FindEffectRow(kind);
            return row ? row->clip.name : nullptr;
        }
    for (const ClipRow& row : kClips)
        if (row.kind == kind) return row.file;
    return nullptr;
}

void CEZ2STREffect::Init() {
    m_clip = CEffectMemoryMgr::GetInstance()->TakeStrParticle(m_pos.x, m_pos.y, m_pos.z, 1);
    if (!m_clip) return;
    m_clip->ResetCorners();
    if (const char* file = ClipFor(m_kind)) m_clip->SetClip(file);
}

void CEZ2STREffect::UpdateParticles() {
    if (!m_clip) return;
    m_clip->m_pos = m_pos;
    m_clip->Advance(0, kClipRaise, 0);
    ++m_clip->m_age;
}

void CEZ2STREffect::RenderParticles() {
    const CEffectHost* host = GetEffectHost();
    const Matrix* view = host ? host->GetViewMatrix() : nullptr;
    if (m_clip && view) m_clip->RenderLayers(*view);
}

void CEZ2STREffect::FreeParticles() {
    if (!m_clip) return;
    // A pooled particle must not hold its clip: the cache may unload it before the particle is
    // taken again.
    m_clip->Reset();
    CEffectMemoryMgr::GetInstance()->GiveBackParticle(m_clip);
    m_clip = nullptr;
}

bool CEZ2STREffect::IsOwnerAlive() {
    // Without a particle or a clip nothing will ever mark the play as over, so it is over now;
    // otherwise such an effect would outlive its owner until the map is left.
    if (!m_clip || !m_clip->m_clip) return false;
    if (m_kind == kOwnerBoundKind) return IsOwnerFound();
    return m_clip->m_life == 0 || m_clip->m_life * 60 > float(m_clip->m_age);
}
