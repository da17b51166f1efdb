// CGameMode as the actors' host: its camera, ground and actors.
#include "actor/game_actor.h"
#include "game/game_mode.h"
#include "res/altitude_res.h"
#include "world/camera_settings.h"
#include "world/view.h"
#include "world/world.h"

float CGameMode::GetCameraLongitude() const { return m_view ? m_view->m_longitude : 0; }
float CGameMode::GetCameraDistance() const { return m_view ? m_view->m_distance : 0; }
float CGameMode::GetSpriteDepthScale() const { return g_cameraSettingsObject.Object().spriteDepthScale; }
float CGameMode::GetSpriteSizeScale() const { return g_cameraSettingsObject.Object().spriteSizeScale; }

float CGameMode::GetGroundHeight(float x, float z) const {
    return m_world && m_world->m_attr ? m_world->m_attr->GetHeight(x, z) : 0;
}

CGameActor* CGameMode::GetPlayer() const { return m_world ? m_world->m_player : nullptr; }
CGameActor* CGameMode::FindActor(uint32_t id) const { return m_world ? m_world->FindActor(id) : nullptr; }
