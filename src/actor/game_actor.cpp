// CGameActor: construction, the six steps of its end, its cell in the mode's table, its corpse and
// the script's radius.
#include "actor/game_actor.h"
#include "actor/actor_msgs.h"
#include "core/mode_msgs.h"

#include <algorithm>

#include "actor/actor_directory_port.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/actor_values.h"
#include "actor/ground_port.h"
#include "actor/mercenary_ai.h"
#include "actor/mode_port.h"
#include "actor/placed_models_port.h"
#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/lua_data_files.h"
#include "core/lua_host.h"
#include "ui/controls/actor_titles.h"
#include "ui/controls/gauge.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/window_mgr.h"

namespace {

constinit bool& g_radiusScriptFailed = g_actorValuesObject.Object().radiusScriptFailed;

template <typename Window>
void RemoveWindow(Window*& window) {
    if (window) g_windowMgr.RemoveWindow(window);
    window = nullptr;
}

// The actor owns its script hosts: their states close and they go with it.
void CloseAi(CMercenaryAI*& ai) {
    if (!ai) return;
    ai->CloseState();
    delete ai;
    ai = nullptr;
}

}  // namespace

CGameActor::CGameActor() {
    m_pos = {0, 0, 0};
    m_baseAction = m_curAction = m_curMotion = 0;
    m_angle = 0;
    m_motionSpeed = 1.0f;
    m_motionType = 0;
    m_state = 0;
    const uint32_t now = ActorNow();
    m_motionStartTime = now;
    m_color = 0xFFFFFFFF;
    m_motionFinished = m_motionFrozen = 0;
    m_isVisible = 1;
    m_isScreenSpace = 0;
    m_hasShadow = 1;
    m_collectPickRect = 1;
    m_screenX = m_screenY = 0;
    m_gid = static_cast<uint32_t>(-1);
    m_lastProcessTime = now;
    m_lastServerTime = ActorServerNow();
    m_castEndTime = now - 5000;
    m_castStartTime = now - 10000;
}

CGameActor::~CGameActor() {
    CloseAi(m_homunAI);
    CloseAi(m_mercenaryAI);
    RemoveWindow(m_chatBalloon);
    RemoveWindow(m_chatRoomTitle);
    RemoveWindow(m_shopTitle);
    RemoveWindow(m_castGage);
    RemoveWindow(m_buyingTitle);
    RemoveWindow(m_monsterGage);
    // A child may answer by asking to leave the list: it hears from a list already taken.
    std::vector<CGameObject*> children;
    children.swap(m_children);
    for (CGameObject* child : children) child->SendMsg(this, actor_msgs::kChildOwnerGone, 0, 0, 0, 0);
    if (g_clientContext.IdClasses().GetWorldFlagA()) RemoveWindow(m_emblemWnd);
    RemoveWindow(m_wordWnd);
}

void CGameActor::RegisterPosition() {
    CGroundPort* host = GetGroundPort();
    CModePort* mode = GetModePort();
    if (!host) return;
    int32_t cellX = 0, cellY = 0;
    host->WorldToCell(m_pos.x, m_pos.z, &cellX, &cellY);
    mode->SendMsg(mode_msgs::kSetActorCell, m_gid, cellX, cellY, 0);
}

void CGameActor::UnregisterPosition() {
    if (CModePort* host = GetModePort()) host->SendMsg(mode_msgs::kRemoveActorCell, m_gid, 0, 0, 0);
}

void CGameActor::SpawnImageCopy() {
    CPlacedModelsPort* host = GetPlacedModels();
    if (!host) return;
    const char* act = GetActName();
    const char* spr = GetSpriteName();
    host->PlaceCorpse(m_pos, act ? act : "", spr ? spr : "", m_baseAction, m_curMotion, m_angle);
}

int32_t CGameActor::GetLocationRadius() {
    CLuaHost* lua = g_clientContext.LuaDataFiles().m_luaHost.get();
    if (g_radiusScriptFailed || !lua) return 0;
    int radius = 0;
    if (!CallLuaFunction(lua, "GetNpcLocationRadius", "d>d", GetEffectiveJob(), &radius) && lua->GetState() &&
        !lua->LastCallWasMissing())
        g_radiusScriptFailed = true;
    // A number the script gives that is no radius (negative, or NaN or out of range, which come as
    // the lowest integer) counts as none.
    return std::max(radius, 0);
}

CGameActor* FindActorOrPlayer(uint32_t id) {
    const CActorDirectoryPort* host = GetActorDirectory();
    if (!host) return nullptr;
    CGameActor* player = host->GetPlayer();
    return player && player->m_gid == id ? player : host->FindActor(id);
}
