// CEffectPrim's life: construction, launch, the owner link, and the guards against launcher mistakes.
#include "effect/prim/effect_prim.h"

#include <algorithm>

#include "actor/qel_effect_msgs.h"
#include "effect/framework/effect_values.h"
#include "effect/prim/effect_prim_msgs.h"
#include "effect/qel_effect.h"
#include "platform/log.h"

namespace {

// A launcher broke a limit its primitive relies on; the guard that called this keeps it safe.
void LimitBroken(const char* what) {
#ifndef NDEBUG
    ++g_primLimitsBroken;
    platform::log::Printf(platform::log::Category::Render, platform::log::Level::Warn, "effect primitive: %s",
                          what);
#else
    (void)what;
#endif
}

}  // namespace

// PrimLayer has no default values, so the braces zero the four layers; without them state and
// counter would start undefined and an idle layer could pass as active.
CEffectPrim::CEffectPrim() : m_layers{} {}

CEffectPrim::~CEffectPrim() {
    // kOwnerGone clears the link, so an owner that has announced its end is not called here; a
    // primitive never launched has none either.
    if (m_owner) m_owner->SendMsg(this, MsgNo(QelEffectMsg::kPrimEnded), 0, 0, 0, 0);
}

void CEffectPrim::Init(CQelEffect* owner, int32_t primId, Vector3d offset) {
    m_owner = owner;
    // The offset is added to what m_offset already holds, so a second call would add to the first.
    // The owner must not be null: its position is read below.
    m_offset.x += offset.x;
    m_offset.y += offset.y;
    m_offset.z += offset.z;
    m_primId = primId;
    m_anchor = owner->m_pos;
    m_pos = owner->m_pos;
    m_spawnState = 0;
}

void CEffectPrim::SendMsg(CGameObject*, int32_t message, intptr_t, intptr_t, intptr_t, intptr_t) {
    if (message == MsgNo(EffectPrimMsg::kOwnerGone)) m_owner = nullptr;
}

CTexture* CEffectPrim::TextureAt(int slot) const {
    if (m_textures.empty()) {
        LimitBroken("no textures");
        return nullptr;
    }
    if (slot < 0 || size_t(slot) >= m_textures.size()) {
        LimitBroken("texture slot past the array");
        // A negative slot ends here too: with 3 textures, slots 5 and -1 both give m_textures[2].
        return m_textures.back();
    }
    return m_textures[size_t(slot)];
}

int CEffectPrim::ElementCount() const {
    if (m_elementCount >= 1 && m_elementCount <= kPrimElementCount) return m_elementCount;
    LimitBroken("element count outside 1..50");
    // 0 becomes 1 and 60 becomes 50; m_elementCount itself stays as it was.
    return std::clamp(m_elementCount, 1, kPrimElementCount);
}

float CEffectPrim::Divisor(float d) {
    // Only an exact zero is replaced; a tiny divisor passes through.
    if (d != 0) return d;
    LimitBroken("divisor 0");
    return 1;
}

int32_t CEffectPrim::Divisor(int32_t d) {
    if (d != 0) return d;
    LimitBroken("divisor 0");
    return 1;
}

bool CEffectPrim::LayerCounting(const PrimLayer& layer) { return layer.counter >= 0; }

bool CEffectPrim::ColumnStepDraws(int step) {
    if (step != 0) return true;
    LimitBroken("column step 0");
    return false;
}
