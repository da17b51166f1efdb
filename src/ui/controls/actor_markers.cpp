// The actor markers' binding, their following of the actor's screen point and their pictures.
#include "ui/controls/actor_markers.h"

#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/resource_names.h"
#include "res/resource_cache.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_world_port.h"

// Keeps a small marker window near an actor. The setup message stores the actor's id and lets the
// subclass bind its picture; OnProcess then asks g_uiWorld for the actor's screen point and moves
// the window when the point changes. The emblem's name is made at binding but its existence is
// checked at each draw, so it can appear later without a new binding.
UIActorMarker::UIActorMarker() { Create(24, 24); }

int UIActorMarker::SendMsg(UIWindow*, int msg, intptr_t val1, intptr_t val2, intptr_t val3, intptr_t) {
    if (msg != kCtlSetup) return 0;
    m_actorId = int32_t(val1);
    Bind(int(val2), int(val3));
    return 0;
}

void UIActorMarker::Bind(int, int) {}

void UIActorMarker::OnProcess() {
    int sx = 0, sy = 0;
    float scale = 1;
    if (!g_uiWorld.actorScreenPoint ||
        !g_uiWorld.actorScreenPoint(uint32_t(m_actorId), FollowsPlayerById(), &sx, &sy, &scale))
        return;
    if (sx == m_lastX && sy == m_lastY) return;
    m_lastX = sx;
    m_lastY = sy;
    // The offset is 5 by 100 on a 640-by-480 display and grows with the display and the scale. At
    // 1280 by 960 and scale 1 it is 10 by 200, so point (600, 500) puts the corner at (590, 300).
    Move(int(float(sx) - float(g_clientContext.m_display.width * 5 / 640) * scale),
         int(float(sy) - float(g_clientContext.m_display.height * 100 / 480) * scale));
}

void UIEmblemWnd::Bind(int guildId, int version) {
    m_emblemName = g_clientContext.ResourceNames().MakeEmblemFileName(guildId, version);
}

void UIEmblemWnd::OnDraw() {
    if (m_emblemName.empty() || !CResourceCache::GetInstance().IsExist(m_emblemName.c_str())) return;
    if (g_clientContext.IdClasses().GetWorldFlagA()) DrawBitmap(0, 0, LoadBitmapAsNamed(m_emblemName), 1);
}

void UIWordDisplayWnd::OnDraw() { DrawBitmap(0, 0, LoadUIBitmap("유저인터페이스\\전장적표시.bmp"), 1); }
