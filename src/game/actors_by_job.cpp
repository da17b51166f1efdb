// Actors by job and the windows over them: the emblem and word windows, the name colour, the name
// balloon's place and its style kept in the registry.
#include <cstring>

#include "actor/granny/granny_game_actor.h"
#include "actor/npc.h"
#include "app/client_info.h"
#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/job_name_tables.h"
#include "context/job_rules.h"
#include "context/player_status.h"
#include "game/actors_by_job.h"
#include "game/game_mode.h"
#include "game/mode_name_balloons.h"
#include "game/name_balloon_place.h"
#include "platform/registry.h"
#include "render/scene_renderer.h"
#include "ui/controls/actor_markers.h"
#include "ui/controls/control_messages.h"
#include "ui/window_mgr.h"

namespace {

// Creates actors by job and handles what is drawn over them: emblem and word windows, name colours
// and balloon positions. The two attach methods share the MayCarryWindows test and keep the window
// on the actor, which prevents a second one. PlaceNameBalloon takes size and style from the
// renderer and the mode and leaves the arithmetic to NameBalloonPoint. The style is loaded from
// and saved to the registry under the client's own path.
constexpr uint32_t kYellowName = 0xFFFF, kNpcName = 0xF7B895, kMonsterName = 0xC3C3FF, kPlainName = 0xFFFFFF;

std::string BalloonKey() { return g_clientInfoValues.regPath + "\\NameBaloon"; }

// Administrators' actors carry no windows, and to others neither do hidden ones.
bool MayCarryWindows(const CGameActor& actor) {
    // This test comes first, so an administrator's actor carries no windows even when the viewer
    // is an administrator too.
    if (IsAdminAid(actor.m_gid)) return false;
    if (IsAdminAid(g_clientContext.PlayerStatus().m_accountId)) return true;
    const auto state = static_cast<uint32_t>(actor.m_effectState);
    return !CJobRules::IsStateBit2(state) && !CJobRules::IsStateBit1(state) && !CJobRules::IsStateBit6(state);
}

}  // namespace

// Offsets are set for a 640 by 480 screen and grow with the real size and the actor's scale. With
// that screen, scale 1, a 100 by 20 balloon and an actor at (320, 240), the default gives (270,
// 260), placement 1 gives (270, 140), placement 2 gives (240, 205) and placement 3 gives (300,
// 205).
BalloonPoint NameBalloonPoint(int32_t placement, int32_t screenW, int32_t screenH, int32_t actorX,
                              int32_t actorY, float scale, int32_t w, int32_t h) {
    const auto scaled = [scale](int32_t pixels, float extra) {
        // The extra is subtracted after scaling, because half the balloon's size is already in
        // screen pixels.
        return static_cast<int32_t>(static_cast<float>(pixels) * scale - extra);
    };
    int32_t dx = -(w / 2), dy = 0;
    switch (placement) {
        case 1: dy = scaled(screenH * -100 / 480, 0); break;
        case 2:
        case 3:
            dx = scaled(screenW * (placement == 2 ? -30 : 30) / 640, static_cast<float>(w / 2));
            dy = scaled(screenH * -25 / 480, static_cast<float>(h / 2));
            break;
        default: dy = scaled(screenH * 20 / 480, 0); break;
    }
    // Lets the balloon pass the screen edge by at most 3 pixels: on a 640 wide screen a width of
    // 100 keeps x from -3 to 543. The low bound is tested first and so wins if the balloon is
    // larger than the screen.
    const auto keep = [](int32_t v, int32_t high) { return v <= -3 ? -3 : v > high ? high : v; };
    return {keep(actorX + dx, screenW - w + 3), keep(actorY + dy, screenH - h + 3)};
}

CGameActor* NewActorForJob(int32_t job) {
    const char* name = g_clientContext.JobNameTables().GetTextTableEntry(job);
    // Matches ".gr2" anywhere in the name and is case-sensitive. Either way the caller receives a
    // newly allocated actor.
    if (std::strstr(name, ".gr2")) return new C3dGrannyGameActor(name);
    return new CNpc;
}

void CGameMode::AttachEmblemWnd(CGameActor* actor, int32_t guildId, int32_t version) {
    // An actor that already has an emblem window keeps it, so a call with another guild or version
    // changes nothing.
    if (!actor || guildId == 0 || actor->m_emblemWnd || !MayCarryWindows(*actor)) return;
    auto* window = new UIEmblemWnd;
    // The setup message gives the window its actor id, guild and version before it joins the
    // window manager.
    window->SendMsg(nullptr, kCtlSetup, static_cast<intptr_t>(actor->m_gid), guildId, version, 0);
    g_windowMgr.AddWindow(window);
    actor->m_emblemWnd = window;
}

void CGameMode::AttachWordDisplayWnd(CGameActor* actor) {
    if (!actor || actor->m_wordWnd || !MayCarryWindows(*actor)) return;
    auto* window = new UIWordDisplayWnd;
    window->SendMsg(nullptr, kCtlSetup, static_cast<intptr_t>(actor->m_gid), 0, 0, 0);
    g_windowMgr.AddWindow(window);
    actor->m_wordWnd = window;
}

// The first match wins: yellow accounts, then listed ids, then NPC jobs, then jobs 1001 to 3999,
// then the plain colour. A nonzero result for a listed id is itself the colour.
uint32_t GetNameColor(int32_t job, int32_t accountId) {
    const auto aid = static_cast<uint32_t>(accountId);
    if (IsYellowAid(aid)) return kYellowName;
    if (const int listed = IsServiceListedId(aid)) return static_cast<uint32_t>(listed);
    if (CIdClasses::IsNpcJob(job)) return kNpcName;
    if (job >= 1001 && job <= 3999) return kMonsterName;
    return kPlainName;
}

void PlaceNameBalloon(const CGameMode& mode, UIWindow* balloon, CRenderObject* actor) {
    const CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!balloon || !actor || !renderer) return;
    // An object without m_checkActFrames set uses placement 0, which is below it, whatever the
    // chosen style.
    const int32_t placement = actor->m_checkActFrames ? mode.Balloons().m_nameBalloonStyle : 0;
    const BalloonPoint at =
        NameBalloonPoint(placement, renderer->GetWidth(), renderer->GetHeight(), actor->m_screenX,
                         actor->m_screenY, actor->m_screenScale, balloon->m_w, balloon->m_h);
    balloon->Move(at.x, at.y);
}

void LoadNameBalloonPos(CGameMode& mode) {
    using platform::registry::Root;
    // A missing registry value leaves the current style, which is still checked below.
    if (const auto pos = platform::registry::QueryDword(Root::LocalMachine, BalloonKey(), "POS"))
        mode.Balloons().m_nameBalloonStyle = static_cast<int32_t>(*pos);
    // Only 0 and 1 are accepted from here, so a stored 3 becomes 0.
    if (mode.Balloons().m_nameBalloonStyle != 0 && mode.Balloons().m_nameBalloonStyle != 1)
        mode.Balloons().m_nameBalloonStyle = 0;
}

void SaveNameBalloonPos(const CGameMode& mode) {
    platform::registry::SetDword(platform::registry::Root::LocalMachine, BalloonKey(), "POS",
                                 static_cast<uint32_t>(mode.Balloons().m_nameBalloonStyle));
}
