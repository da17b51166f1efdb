// The game mode's effect makers. Least stand-ins until they are built: nothing is made, and what
// is handed over joins the world.
#include "game/game_mode.h"

#include "actor/game_object.h"
#include "world/world.h"

CGameObject* CGameMode::MakeSpriteEffect(int32_t, const Vector3d&, uint32_t, uint8_t) { return nullptr; }
CGameObject* CGameMode::MakeMsgBalloon(const Vector3d&, uint32_t, uint32_t) { return nullptr; }
CGameObject* CGameMode::MakeEmotionEffect(const Vector3d&, int, uint32_t) { return nullptr; }
void CGameMode::SpawnDummyEffectLauncher(const Vector3d*, int, int, int) {}
void CGameMode::MakeSkillArrowEffect(const Vector3d*, const Vector3d*, float) {}
void CGameMode::MakeAttackArrowEffect(const Vector3d&, uint32_t, float, int32_t) {}
void CGameMode::MakeRootmaulAttackEffect(uint32_t, int32_t, float) {}
void CGameMode::PlaceCorpse(float, float, float, const char*, const char*, int32_t, int32_t, float) {}
void CGameMode::PlaceGrannyCorpse(float, float, float, float, const char*) {}
void CGameMode::MakeNumberEffect(const Vector3d&, int, uint32_t, int) {}
void CGameMode::MakeBlowEffect(float, float, float) {}
void CGameMode::AddOwnedObject(CGameObject* object) {
    if (m_world)
        m_world->m_ownedObjects.push_back(object);
    else
        delete object;
}
