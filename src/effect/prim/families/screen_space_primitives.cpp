// Screen-space primitives: the rows of their ids and their step and draw routines.
#include <algorithm>
#include <cstdlib>

#include "context/state_timers.h"
#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"
#include "platform/clock.h"
#include "ui/windows/status/cooltimer_mgr.h"

namespace {

constexpr uint32_t kScreenStands = 0x1, kScreenGrowthStops = 0x2, kScreenFixed = 0x4, kScreenJitter = 0x8;
constexpr uint8_t kStateIconMode = 'b';
constexpr int32_t kStateNoSeconds = 999, kScreenSegmentLimit = kPrimTriangleCount / 2;
constexpr uint32_t kBladeTipColour = 0xFFFFFFFF;
constexpr int32_t kClockHalfSize = 16;

bool InStateIconMode(const CEffectPrim& p) { return p.m_layers[0].state == kStateIconMode; }

// The replay's clock while one plays back, the system's otherwise.
uint32_t StateClockNow() {
    if (g_replayFlag && g_replayClockMs) return g_replayClockMs();
    return platform::NowMs();
}

bool StateTimeLimited(const StateTimerRecord& r) { return r.endMs != 0 && r.endMs != kStateTimerEndless; }

// The whole seconds left of the state shown; 999 without a time limit or a record.
int32_t StateSecondsLeft(int32_t stateId) {
    const auto it = std::find_if(g_stateTimers.begin(), g_stateTimers.end(),
                                 [&](const StateTimerRecord& r) { return r.stateId == stateId; });
    if (it == g_stateTimers.end()) return kStateNoSeconds;
    const uint32_t now = platform::NowMs();
    if (!(it->endMs > now || g_replayFlag) || !StateTimeLimited(*it)) return kStateNoSeconds;
    // A replay clock already past the end shows no time rather than a wrapped count.
    if (g_replayFlag) return int32_t(std::max<int64_t>(0, (int64_t{it->endMs} - StateClockNow()) / 1000));
    return int32_t(it->endMs / 1000 - now / 1000);
}

Vector3d OwnerScreenPoint(const CEffectPrim& p) {
    const Vector3d& o = p.m_ownerOffset;
    if (!p.m_owner) return {o.x, o.y, 0};
    return {p.m_owner->m_screenX + o.x, p.m_owner->m_screenY + o.y, 0};
}

// The screen point of (x, y) turned by the whole-degree angle about the position.
Vector3d ScreenTurned(const CEffectPrim& p, float x, float y, float shift) {
    const float s = SinDeg(int(p.m_angleZ)), c = CosDeg(int(p.m_angleZ));
    return {p.m_pos.x + x * c - y * s - shift, p.m_pos.y + x * s + y * c - shift, 0};
}

// Lays each live timed clock of the state at the icon, then shows or, where the map hides them,
// drops them.
void DrawStateClocks(const CEffectPrim& p) {
    CCooltimerMgr* clocks = CCooltimerMgr::GetInstance();
    if (!clocks) return;
    const int32_t stateId = p.m_layers[0].turn;
    const uint32_t now = StateClockNow();
    for (const StateTimerRecord& r : g_stateTimers) {
        if (r.stateId != stateId || !StateTimeLimited(r) || r.endMs <= now) continue;
        CoolTimeSlot* slot = clocks->FindClock(stateId);
        if (!slot) continue;
        slot->m_x = int32_t(p.m_pos.x);
        slot->m_y = int32_t(p.m_pos.y);
        clocks->LayoutClock(0, 0, kClockHalfSize, kClockHalfSize, *slot, 0, 0, 0);
    }
    if (g_mapClockMode == 1)
        clocks->DiscardStatusClocks();
    else
        clocks->FlushStatusClocks();
}

}  // namespace

bool CEffectPrim::StepScreenSprite() {
    if (InStateIconMode(*this)) m_layers[0].counter = StateSecondsLeft(m_layers[0].turn);
    if (m_frame == m_changeFrame) {
        PrimApplyPending(m_nextWidthSpeed, m_widthSpeed);
        PrimApplyPending(m_nextHeightSpeed, m_heightSpeed);
        PrimApplyPending(m_nextSpeed, m_speed);
        PrimApplyPending(m_nextWidthAccel, m_widthAccel);
        PrimApplyPending(m_nextHeightAccel, m_heightAccel);
        PrimApplyPending(m_nextSpeedAccel, m_speedAccel);
    }
    m_pos = (m_flags & kScreenFixed) ? Vector3d{m_ownerOffset.x, m_ownerOffset.y, m_pos.z}
                                     : OwnerScreenPoint(*this);
    m_speed += m_speedAccel;
    m_angleZSpeed += m_angleZAccel;
    m_widthSpeed += m_widthAccel;
    m_heightSpeed += m_heightAccel;
    if ((m_flags & kScreenGrowthStops) && m_frame >= m_period) {
        m_widthSpeed = m_heightSpeed = m_widthAccel = m_heightAccel = 0;
    }
    m_angleZ += m_angleZSpeed;
    m_width += m_widthSpeed;
    m_height += m_heightSpeed;
    // Angle 0 travels straight up the screen; angles grow clockwise.
    m_offset.x += SinDeg(int(m_angleY)) * m_speed;
    m_offset.y -= CosDeg(int(m_angleY)) * m_speed;
    PrimShiftColour(*this);
    m_pos.x += m_offset.x;
    m_pos.y += m_offset.y;
    if ((m_flags & kScreenJitter) && m_frame % Divisor(m_period) == 0) {
        m_angleY += float(std::rand() % 16 - 8);
        m_period = std::rand() % 10 + 10;
    }
    AlphaStep();
    return PrimTextureFrameStep(*this);
}

bool CEffectPrim::StepScreenOrbit() {
    const Vector3d anchor = OwnerScreenPoint(*this);
    m_anchor.x = anchor.x;
    m_anchor.y = anchor.y;
    m_radiusSpeed += m_radiusAccel;
    m_angleYSpeed += m_angleYAccel;
    m_widthSpeed += m_widthAccel;
    m_heightSpeed += m_heightAccel;
    m_angleZSpeed += m_angleZAccel;
    m_radius += m_radiusSpeed;
    m_angleY += m_angleYSpeed;
    m_angleZ += m_angleZSpeed;
    m_width += m_widthSpeed;
    m_height += m_heightSpeed;
    // A clockwise circle from straight above the anchor.
    m_pos.x = m_anchor.x + SinDeg(int(m_angleY)) * m_radius;
    m_pos.y = m_anchor.y - CosDeg(int(m_angleY)) * m_radius;
    AlphaStep();
    return PrimTextureFrameStep(*this);
}

bool CEffectPrim::StepScreenWedge() {
    const Vector3d at = OwnerScreenPoint(*this);
    m_pos.x = at.x;
    m_pos.y = at.y;
    if ((m_flags & kScreenStands) && m_height <= 0) m_heightSpeed = m_heightAccel = 0;
    if (m_frame == m_changeFrame) {
        m_heightSpeed = m_nextHeightSpeed;
        m_angleYSpeed = m_nextSpeed;
        m_angleYAccel = m_nextSpeedAccel;
    }
    // The radius bounces at 0.
    if (m_height < 0) {
        m_height = 0;
        m_heightSpeed = -m_heightSpeed;
    }
    m_angleYSpeed += m_angleYAccel;
    m_heightSpeed += m_heightAccel;
    m_angleY += m_angleYSpeed;
    m_height += m_heightSpeed;
    m_arcHalfAngle += m_widthSpeed;
    AlphaStep();
    return true;
}

bool CEffectPrim::StepScreenRing() {
    const Vector3d at = OwnerScreenPoint(*this);
    m_pos.x = at.x;
    m_pos.y = at.y;
    m_radiusSpeed += m_radiusAccel;
    m_radius += m_radiusSpeed;
    m_scale = (m_flags & kScreenStands) ? m_radius : std::min(m_radius, m_sizeA);
    AlphaStep();
    return true;
}

void CEffectPrim::DrawScreenSprite(const Matrix&) {
    const bool stateIcon = InStateIconMode(*this);
    if (stateIcon) m_curMotion = 0;
    const float w = m_width, h = m_height;
    const float top = (m_flags & kScreenStands) ? -2 * h : -h, bottom = (m_flags & kScreenStands) ? 0 : h;
    const Vector3d leftTop = ScreenTurned(*this, -w, top, 0.5f), rightTop = ScreenTurned(*this, w, top, 0.5f);
    const Vector3d leftBottom = ScreenTurned(*this, -w, bottom, 0.5f),
                   rightBottom = ScreenTurned(*this, w, bottom, 0.5f);
    const uint32_t colours[3] = {m_argb, m_argb, m_argb};
    CTexture* texture = TextureAt(m_curMotion);
    SubmitScreenTriangle(m_triangles[0], {{leftBottom, 0, 1}, {leftTop, 0, 0}, {rightBottom, 1, 1}}, colours,
                         texture);
    SubmitScreenTriangle(m_triangles[1], {{rightBottom, 1, 1}, {leftTop, 0, 0}, {rightTop, 1, 0}}, colours,
                         texture);
    if (stateIcon) DrawStateClocks(*this);
}

// Two wings about a vertical spine, offset so the shape has half-turn symmetry.
void CEffectPrim::DrawScreenBlade(const Matrix&) {
    const float w = m_width / 2, h = m_height / 2, k = h / 1.2f;
    const Vector3d left = ScreenTurned(*this, -w, k - h, 0), right = ScreenTurned(*this, w, h - k, 0);
    const Vector3d bottom = ScreenTurned(*this, 0, h, 0), top = ScreenTurned(*this, 0, -h, 0);
    const uint32_t colours[3] = {m_argb, kBladeTipColour, m_argb};
    CTexture* texture = TextureAt(m_curMotion);
    SubmitScreenTriangle(m_triangles[0], {{left, 0, 0.5f}, {bottom, 0.5f, 1}, {top, 0.5f, 0}}, colours,
                         texture);
    SubmitScreenTriangle(m_triangles[1], {{right, 1, 0.5f}, {bottom, 0.5f, 1}, {top, 0.5f, 0}}, colours,
                         texture);
}

// Screen angles here run counter-clockwise from pointing right.
void CEffectPrim::DrawScreenWedge(const Matrix&) {
    const auto rim = [this](float angle) {
        return Vector3d{m_pos.x + m_height * CosDeg(int(angle)), m_pos.y - m_height * SinDeg(int(angle)), 0};
    };
    const uint32_t colours[3] = {m_argb, m_argb, m_argb};
    SubmitScreenTriangle(
        m_triangles[0],
        {{m_pos, 0.5f, 0}, {rim(m_angleY - m_arcHalfAngle), 1, 1}, {rim(m_angleY + m_arcHalfAngle), 0, 1}},
        colours, TextureAt(0));
}

void CEffectPrim::DrawScreenRing(const Matrix&) {
    const float d = m_arcHalfAngle, outer = m_radius, inner = m_radius - m_scale;
    const int segments = PrimSegmentCount(d, kScreenSegmentLimit);
    const auto at = [this](float angle, float q) {
        return Vector3d{m_pos.x + q * CosDeg(int(angle)), m_pos.y - q * SinDeg(int(angle)), 0};
    };
    const uint32_t colours[3] = {m_argb, m_argb, m_argb};
    CTexture* texture = TextureAt(0);
    float a = 0, u = 0;
    for (int j = 0; j < segments; ++j, a += d) {
        const float b = a + d, u2 = u + 0.25f;
        SubmitScreenTriangle(m_triangles[2 * j],
                             {{at(a, inner), u, 1}, {at(b, outer), u2, 0}, {at(a, outer), u, 0}}, colours,
                             texture);
        SubmitScreenTriangle(m_triangles[2 * j + 1],
                             {{at(a, inner), u, 1}, {at(b, inner), u2, 1}, {at(b, outer), u2, 0}}, colours,
                             texture);
        u = u2 >= 1 ? 0 : u2;
    }
}

std::span<const PrimRow> ScreenSpacePrimitivesRows() {
    static constexpr PrimRow kRows[] = {
        {0, &CEffectPrim::StepScreenSprite, &CEffectPrim::DrawScreenSprite},
        {1, &CEffectPrim::StepScreenOrbit, &CEffectPrim::DrawScreenSprite},
        {2, &CEffectPrim::StepScreenSprite, &CEffectPrim::DrawScreenBlade},
        {3, &CEffectPrim::StepScreenWedge, &CEffectPrim::DrawScreenWedge},
        {4, &CEffectPrim::StepScreenRing, &CEffectPrim::DrawScreenRing},
        {19, &CEffectPrim::StepScreenWedge, &CEffectPrim::DrawScreenWedge},
    };
    return kRows;
}
