// Launching a primitive for a script, and the steps of filling its parameters that scripts share.
#include <cstdlib>
#include <memory>
#include <new>

#include "actor/actor_directory_port.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"
#include "render/texture_cache.h"

CEffectPrim* CQelEffect::LaunchPrim(int32_t primId, float x, float y, float z) {
    auto* prim = new (std::nothrow) CEffectPrim;
    // Some two hundred scripts use the result unchecked: going on without it is not an option.
    if (!prim) std::abort();
    prim->Init(this, primId, Vector3d{x, y, z});
    m_prims.push_back(prim);
    if (CActorDirectoryPort* host = GetActorDirectory())
        host->AddOwnedObject(prim);
    else
        m_unhostedPrims.emplace_back(prim);
    return prim;
}

void CQelEffect::SetPrimTextures(CEffectPrim* prim, std::initializer_list<const char*> names) {
    prim->m_motionCount = int32_t(names.size());
    prim->m_textures.clear();
    for (const char* name : names) prim->m_textures.push_back(g_textureCache.GetTexture(name));
}

void CQelEffect::SetPrimSprite(CEffectPrim* prim, const char* sprite, const char* act) {
    prim->SetSprite(sprite);
    prim->SetAct(act);
}

void CQelEffect::SetPrimFadeOut(CEffectPrim* prim, int32_t divisor) {
    prim->m_fadeOutFrame = prim->m_duration - prim->m_duration / divisor;
}

void CQelEffect::SetPrimPlane(CEffectPrim* prim) {
    prim->m_matrix.MakeXRotation(DegToRad(int(prim->m_angleX)));
    prim->m_matrix.AppendYRotation(DegToRad(int(prim->m_angleY)));
}
