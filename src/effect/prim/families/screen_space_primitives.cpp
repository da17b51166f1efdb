// Screen-space primitives: the rows of their ids and their step and draw routines.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "actor/darkness_flag.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "context/state_timers.h"
#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"
#include "platform/clock.h"
#include "ui/windows/status/cooltimer_mgr.h"

namespace {

// Moves and draws flat shapes in screen coordinates: sprites, blades, wedges and rings. A step
// finds the anchor from the owner's screen position, adds accelerations to speeds and speeds to
// values, then advances alpha; the draw turns those values into screen triangles and ignores the
// view matrix. The shapes share the same fields with different meanings, so m_height is a half
// height for the sprite but a radius for the wedge. A sprite in state icon mode also tracks one of
// the player's states and draws its clock.
constexpr uint32_t kScreenStands = 0x1, kScreenGrowthStops = 0x2, kScreenFixed = 0x4, kScreenJitter = 0x8;
constexpr uint8_t kStateIconMode = 'b';
// A ring segment takes two triangles, hence half the triangle count.
constexpr int32_t kStateNoSeconds = 999, kScreenSegmentLimit = kPrimTriangleCount / 2;
constexpr uint32_t kBladeTipColour = 0xFFFFFFFF;
constexpr int32_t kClockHalfSize = 16;

// In this mode layer 0 is a record, not a wall: turn holds the state's id and counter the seconds
// left.
bool InStateIconMode(const CEffectPrim& p) { return p.m_layers[0].state == kStateIconMode; }

// The replay's clock while one plays back, the system's otherwise.
uint32_t StateClockNow() {
    // Both the flag and the clock function must be set; otherwise the system clock is used.
    if (g_replayFlag && g_replayClockMs) return g_replayClockMs();
    return platform::NowMs();
}

// Zero and kStatusUntilRemoved both stand for no end time, so neither may be compared with a
// clock.
bool StateTimeLimited(const ActiveStatus& s) { return s.endTime != 0 && s.endTime != kStatusUntilRemoved; }

const std::vector<ActiveStatus>& PlayerStates() { return g_clientContext.PlayerStatus().m_activeStatuses; }

// The whole seconds left of the state shown; 999 without a time limit or a record.
int32_t StateSecondsLeft(int32_t stateId) {
    const std::vector<ActiveStatus>& states = PlayerStates();
    const auto it =
        std::find_if(states.begin(), states.end(), [&](const ActiveStatus& s) { return s.id == stateId; });
    if (it == states.end()) return kStateNoSeconds;
    const uint32_t now = platform::NowMs();
    // Outside a replay a state already past its end also gives 999. In a replay it passes this
    // test, because its end is measured against the replay's clock below.
    if (!(it->endTime > now || g_replayFlag) || !StateTimeLimited(*it)) return kStateNoSeconds;
    // A replay clock already past the end shows no time rather than a wrapped count.
    if (g_replayFlag) return int32_t(std::max<int64_t>(0, (int64_t{it->endTime} - StateClockNow()) / 1000));
    // Both times are cut to seconds before subtracting, so the count changes when the clock's
    // second does: an end of 10500 seen at 9900 gives 10 - 9 = 1. The test above keeps the end
    // later than now, so the difference cannot wrap.
    return int32_t(it->endTime / 1000 - now / 1000);
}

Vector3d OwnerScreenPoint(const CEffectPrim& p) {
    const Vector3d& o = p.m_ownerOffset;
    // Without an owner the offset is itself the screen position.
    if (!p.m_owner) return {o.x, o.y, 0};
    return {p.m_owner->m_screenX + o.x, p.m_owner->m_screenY + o.y, 0};
}

// The screen point of (x, y) turned by the whole-degree angle about the position.
Vector3d ScreenTurned(const CEffectPrim& p, float x, float y, float shift) {
    // The angle is cut to whole degrees, so 12.9 turns by 12. With y growing downwards a positive
    // angle turns clockwise: (1, 0) at 90 degrees becomes (0, 1), below the position. The shift is
    // taken off after the turn and so keeps its direction on the screen.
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
    for (const ActiveStatus& s : PlayerStates()) {
        // States that are untimed or already over get no clock, even while the icon itself is
        // still drawn.
        if (s.id != stateId || !StateTimeLimited(s) || s.endTime <= now) continue;
        CoolTimeSlot* slot = clocks->FindClock(stateId);
        if (!slot) continue;
        // The slot must have its position before it is laid out.
        slot->m_x = int32_t(p.m_pos.x);
        slot->m_y = int32_t(p.m_pos.y);
        clocks->LayoutClock(0, 0, kClockHalfSize, kClockHalfSize, *slot, 0, 0, 0);
    }
    if (DarknessFlag)
        clocks->DiscardStatusClocks();
    else
        clocks->FlushStatusClocks();
}

bool StepScreenSprite(CEffectPrim& p) {
    if (InStateIconMode(p)) p.m_layers[0].counter = StateSecondsLeft(p.m_layers[0].turn);
    // The pending speeds are taken over before the sums below, so they count from this very step.
    if (p.m_frame == p.m_changeFrame) {
        PrimApplyPendingSpeeds(p);
    }
    // The position is rebuilt from the anchor each step, which lets the sprite follow a moving
    // owner. Its own travel therefore gathers in m_offset and is added further down; added to
    // m_pos alone it would be lost at the next step.
    p.m_pos = (p.m_flags & kScreenFixed) ? Vector3d{p.m_ownerOffset.x, p.m_ownerOffset.y, p.m_pos.z}
                                         : OwnerScreenPoint(p);
    p.m_speed += p.m_speedAccel;
    p.m_angleZSpeed += p.m_angleZAccel;
    p.m_widthSpeed += p.m_widthAccel;
    p.m_heightSpeed += p.m_heightAccel;
    // Placed after the accelerations and before the sizes: from this frame on the size no longer
    // changes, while turn and travel continue.
    if ((p.m_flags & kScreenGrowthStops) && p.m_frame >= p.m_period) {
        p.m_widthSpeed = p.m_heightSpeed = p.m_widthAccel = p.m_heightAccel = 0;
    }
    p.m_angleZ += p.m_angleZSpeed;
    p.m_width += p.m_widthSpeed;
    p.m_height += p.m_heightSpeed;
    // Angle 0 travels straight up the screen; angles grow clockwise.
    p.m_offset.x += SinDeg(int(p.m_angleY)) * p.m_speed;
    p.m_offset.y -= CosDeg(int(p.m_angleY)) * p.m_speed;
    PrimShiftColour(p);
    p.m_pos.x += p.m_offset.x;
    p.m_pos.y += p.m_offset.y;
    // Bends the course by -8 to 7 degrees and draws a new interval of 10 to 19 frames. m_period is
    // also the frame at which kScreenGrowthStops takes effect, so with both flags set each jitter
    // moves that limit too.
    if ((p.m_flags & kScreenJitter) && p.m_frame % p.Divisor(p.m_period) == 0) {
        p.m_angleY += float(std::rand() % 16 - 8);
        p.m_period = std::rand() % 10 + 10;
    }
    p.AlphaStep();
    return PrimTextureFrameStep(p);
}

// Circles a sprite around the owner's screen point. The place is computed from angle and radius
// each step, so the orbit moves along with the owner. m_angleY is the place on the circle, with 90
// to the right of the anchor, and m_angleZ is the sprite's own turn.
bool StepScreenOrbit(CEffectPrim& p) {
    const Vector3d anchor = OwnerScreenPoint(p);
    p.m_anchor.x = anchor.x;
    p.m_anchor.y = anchor.y;
    p.m_radiusSpeed += p.m_radiusAccel;
    p.m_angleYSpeed += p.m_angleYAccel;
    p.m_widthSpeed += p.m_widthAccel;
    p.m_heightSpeed += p.m_heightAccel;
    p.m_angleZSpeed += p.m_angleZAccel;
    p.m_radius += p.m_radiusSpeed;
    p.m_angleY += p.m_angleYSpeed;
    p.m_angleZ += p.m_angleZSpeed;
    p.m_width += p.m_widthSpeed;
    p.m_height += p.m_heightSpeed;
    // A clockwise circle from straight above the anchor.
    p.m_pos.x = p.m_anchor.x + SinDeg(int(p.m_angleY)) * p.m_radius;
    p.m_pos.y = p.m_anchor.y - CosDeg(int(p.m_angleY)) * p.m_radius;
    p.AlphaStep();
    return PrimTextureFrameStep(p);
}

bool StepScreenWedge(CEffectPrim& p) {
    const Vector3d at = OwnerScreenPoint(p);
    p.m_pos.x = at.x;
    p.m_pos.y = at.y;
    // With this flag a closed wedge stays closed instead of bouncing. The test stands before the
    // change frame, whose new speed can still open it again.
    if ((p.m_flags & kScreenStands) && p.m_height <= 0) p.m_heightSpeed = p.m_heightAccel = 0;
    if (p.m_frame == p.m_changeFrame) {
        p.m_heightSpeed = p.m_nextHeightSpeed;
        p.m_angleYSpeed = p.m_nextSpeed;
        p.m_angleYAccel = p.m_nextSpeedAccel;
    }
    // The radius bounces at 0.
    if (p.m_height < 0) {
        p.m_height = 0;
        p.m_heightSpeed = -p.m_heightSpeed;
    }
    p.m_angleYSpeed += p.m_angleYAccel;
    p.m_heightSpeed += p.m_heightAccel;
    p.m_angleY += p.m_angleYSpeed;
    p.m_height += p.m_heightSpeed;
    // m_widthSpeed opens or closes the wedge here; the half angle has no acceleration.
    p.m_arcHalfAngle += p.m_widthSpeed;
    p.AlphaStep();
    return true;
}

bool StepScreenRing(CEffectPrim& p) {
    const Vector3d at = OwnerScreenPoint(p);
    p.m_pos.x = at.x;
    p.m_pos.y = at.y;
    p.m_radiusSpeed += p.m_radiusAccel;
    p.m_radius += p.m_radiusSpeed;
    // m_scale is the thickness of the band. With the flag it equals the radius and fills the disc;
    // otherwise m_sizeA caps it. With a cap of 8, radius 5 is solid and radius 20 leaves a hole of
    // radius 12. Taking the smaller value keeps the inner radius from going below 0.
    p.m_scale = (p.m_flags & kScreenStands) ? p.m_radius : std::min(p.m_radius, p.m_sizeA);
    p.AlphaStep();
    return true;
}

void DrawScreenSprite(CEffectPrim& p, const Matrix&) {
    const bool stateIcon = InStateIconMode(p);
    // The state icon stays on its first texture, whatever frame the step has reached.
    if (stateIcon) p.m_curMotion = 0;
    const float w = p.m_width, h = p.m_height;
    // Width and height are half extents, so a height of 10 draws 20 high. A standing sprite has
    // its foot at the position, the others their centre.
    const float top = (p.m_flags & kScreenStands) ? -2 * h : -h, bottom = (p.m_flags & kScreenStands) ? 0 : h;
    const Vector3d leftTop = ScreenTurned(p, -w, top, 0.5f), rightTop = ScreenTurned(p, w, top, 0.5f);
    const Vector3d leftBottom = ScreenTurned(p, -w, bottom, 0.5f),
                   rightBottom = ScreenTurned(p, w, bottom, 0.5f);
    const uint32_t colours[3] = {p.m_argb, p.m_argb, p.m_argb};
    CTexture* texture = p.TextureAt(p.m_curMotion);
    SubmitScreenTriangle({{leftBottom, 0, 1}, {leftTop, 0, 0}, {rightBottom, 1, 1}}, colours, texture);
    SubmitScreenTriangle({{rightBottom, 1, 1}, {leftTop, 0, 0}, {rightTop, 1, 0}}, colours, texture);
    if (stateIcon) DrawStateClocks(p);
}

// Two wings about a vertical spine, offset so the shape has half-turn symmetry.
void DrawScreenBlade(CEffectPrim& p, const Matrix&) {
    // Here width and height are full extents. With a height of 24, h is 12 and k is 10, which puts
    // the left point 2 above the centre and the right point 2 below.
    const float w = p.m_width / 2, h = p.m_height / 2, k = h / 1.2f;
    const Vector3d left = ScreenTurned(p, -w, k - h, 0), right = ScreenTurned(p, w, h - k, 0);
    const Vector3d bottom = ScreenTurned(p, 0, h, 0), top = ScreenTurned(p, 0, -h, 0);
    // The second colour falls on the bottom point in both triangles, so that point stays opaque
    // white while m_argb changes the rest.
    const uint32_t colours[3] = {p.m_argb, kBladeTipColour, p.m_argb};
    CTexture* texture = p.TextureAt(p.m_curMotion);
    SubmitScreenTriangle({{left, 0, 0.5f}, {bottom, 0.5f, 1}, {top, 0.5f, 0}}, colours, texture);
    SubmitScreenTriangle({{right, 1, 0.5f}, {bottom, 0.5f, 1}, {top, 0.5f, 0}}, colours, texture);
}

// Screen angles here run counter-clockwise from pointing right.
void DrawScreenWedge(CEffectPrim& p, const Matrix&) {
    // The y term is subtracted so that 90 degrees points up. With m_angleY 90 and a half angle of
    // 30 the corners lie at 60 and 120 degrees, joined by a straight edge and not an arc.
    const auto rim = [&p](float angle) {
        return Vector3d{p.m_pos.x + p.m_height * CosDeg(int(angle)),
                        p.m_pos.y - p.m_height * SinDeg(int(angle)), 0};
    };
    const uint32_t colours[3] = {p.m_argb, p.m_argb, p.m_argb};
    SubmitScreenTriangle({{p.m_pos, 0.5f, 0},
                          {rim(p.m_angleY - p.m_arcHalfAngle), 1, 1},
                          {rim(p.m_angleY + p.m_arcHalfAngle), 0, 1}},
                         colours, p.TextureAt(0));
}

void DrawScreenRing(CEffectPrim& p, const Matrix&) {
    // m_arcHalfAngle is the width of one segment in degrees here, and it also decides how many
    // segments are drawn.
    const float d = p.m_arcHalfAngle, outer = p.m_radius, inner = p.m_radius - p.m_scale;
    const int segments = PrimSegmentCount(d, kScreenSegmentLimit);
    const auto at = [&p](float angle, float q) {
        return Vector3d{p.m_pos.x + q * CosDeg(int(angle)), p.m_pos.y - q * SinDeg(int(angle)), 0};
    };
    const uint32_t colours[3] = {p.m_argb, p.m_argb, p.m_argb};
    CTexture* texture = p.TextureAt(0);
    float a = 0, u = 0;
    for (int j = 0; j < segments; ++j, a += d) {
        // Each segment takes a quarter of the texture, and u returns to 0 after the fourth. With
        // 30-degree segments the picture repeats every 120 degrees.
        const float b = a + d, u2 = u + 0.25f;
        // The two triangles share the diagonal from the inner edge at a to the outer edge at b,
        // which closes the segment without a gap.
        SubmitScreenTriangle({{at(a, inner), u, 1}, {at(b, outer), u2, 0}, {at(a, outer), u, 0}}, colours,
                             texture);
        SubmitScreenTriangle({{at(a, inner), u, 1}, {at(b, inner), u2, 1}, {at(b, outer), u2, 0}}, colours,
                             texture);
        u = u2 >= 1 ? 0 : u2;
    }
}

}  // namespace

std::span<const PrimRow> ScreenSpacePrimitivesRows() {
    // Steps and draws combine freely: ids 0 and 1 share a draw, 0 and 2 a step, and 3 and 19 share
    // both. A change to one routine therefore reaches each id that names it.
    static constexpr PrimRow kRows[] = {
        {0, StepScreenSprite, DrawScreenSprite}, {1, StepScreenOrbit, DrawScreenSprite},
        {2, StepScreenSprite, DrawScreenBlade},  {3, StepScreenWedge, DrawScreenWedge},
        {4, StepScreenRing, DrawScreenRing},     {19, StepScreenWedge, DrawScreenWedge},
    };
    return kRows;
}
