// CRenderObject: construction, resources, geometry, colour and the small clock operations.
#include "actor/render_object.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "actor/actor_directory_port.h"
#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "actor/replay_port.h"
#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "render/scene_renderer.h"
#include "res/action_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"

namespace {

// The job whose NPC sprite every sprite object starts with.
constexpr size_t kDefaultSpriteJob = 46;
// The act that state 45 shows in place of the object's own.
constexpr const char* kFixedActName = "인간족\\몸통\\여\\그랜보타리_여2.Act";

// Gives back the held resource and holds the named one, or none when the file is missing. Asked
// again by the path it is kept under, the held one is what the cache would answer: it stays held
// (unstamped: only idle resources expire, and Release stamps the time).
template <typename Res>
Res* Replace(Res*& held, const char* name) {
    if (held && name && CResourceCache::GetInstance().IsOwnName(*held, name)) return held;
    if (held) held->Release();
    // A resource of another type becomes null in the cast and is treated like a missing one. The
    // reference taken next is given back by a later Replace or by the destructor.
    held = dynamic_cast<Res*>(CResourceCache::GetInstance().Get(name));
    if (held) held->AddRef();
    return held;
}

uint8_t Clamped(int32_t v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

CRenderObject::CRenderObject() : m_createTime(ActorNow()) {
    const NameTable& jobs = g_clientContext.JobNameTables().m_jobNames;
    // With too short a name table the object starts without sprite and action, so code using
    // m_sprRes or m_actRes has to allow for null.
    if (jobs.size() <= kDefaultSpriteJob) return;
    char name[300];
    std::snprintf(name, sizeof name, "NPC\\%s.spr", jobs[kDefaultSpriteJob].c_str());
    SetSprite(name);
    std::snprintf(name, sizeof name, "NPC\\%s.act", jobs[kDefaultSpriteJob].c_str());
    SetAct(name);
}

// Gives back the one reference that Replace took for each resource still held.
CRenderObject::~CRenderObject() {
    for (CRes* held : std::initializer_list<CRes*>{m_sprRes, m_actRes, m_shadowSpr, m_shadowAct, m_fixedAct})
        if (held) held->Release();
}

// Looks up only the half that is not held yet. A failed load leaves null, so the next call tries
// again; the result is true only with both halves held.
bool CRenderObject::HoldShadow() {
    if (!m_shadowSpr) Replace(m_shadowSpr, "shadow.spr");
    if (!m_shadowAct) Replace(m_shadowAct, "shadow.act");
    return m_shadowSpr && m_shadowAct;
}

const CActRes* CRenderObject::FixedAct() {
    if (!m_fixedAct) Replace(m_fixedAct, kFixedActName);
    return m_fixedAct;
}

void CRenderObject::AddPickInfo(const PickRect&, float, float) {}

// The casts cut towards zero, so 10.9 becomes 10 and -0.5 becomes 0.
void CRenderObject::SetScreenPos(float x, float y) {
    m_screenX = static_cast<int32_t>(x);
    m_screenY = static_cast<int32_t>(y);
}

CSprRes* CRenderObject::SetSprite(const char* name) { return Replace(m_sprRes, name); }
CActRes* CRenderObject::SetAct(const char* name) { return Replace(m_actRes, name); }
const char* CRenderObject::GetSpriteName() const { return m_sprRes ? m_sprRes->GetName() : nullptr; }
const char* CRenderObject::GetActName() const { return m_actRes ? m_actRes->GetName() : nullptr; }

// Measures on the ground plane only; a difference in height does not count.
float CRenderObject::DistanceTo(float x, float z) const {
    return std::sqrt((x - m_pos.x) * (x - m_pos.x) + (z - m_pos.z) * (z - m_pos.z));
}

float CRenderObject::Distance3(float x, float y, float z) const {
    const float d = DistanceTo(x, z);
    return std::sqrt((y - m_pos.y) * (y - m_pos.y) + d * d);
}

// Smaller z is 0 degrees, larger x is 90, larger z about 180 and smaller x about 270. Negating z2
// - z1 makes a zero difference -0, so two equal points give about 180, not 0.
float AngleBetween(float x1, float z1, float x2, float z2) {
    float a = std::atan2(x2 - x1, -(z2 - z1)) / 3.141592f * 180;
    if (a >= 360) a -= 360;
    if (a < 0) a += 360;
    return a;
}

void CRenderObject::SetAngleTowards(float x, float z) { m_angle = AngleBetween(m_pos.x, m_pos.z, x, z); }

// Turns a world angle into whole degrees from 0 to 359 as the camera sees it. Longitude 30 and
// angle 350 give -380; the remainder is -20, which becomes 340.
int32_t CRenderObject::GetScreenAngle(float angle) const {
    const float a = -CameraLongitude() - angle;
    // Converting a float outside the int32_t range, or one that is not finite, is undefined, so
    // such values go through FoldDegrees first.
    if (!std::isfinite(a) || std::fabs(a) > 2e9f) return static_cast<int32_t>(FoldDegrees(a));
    const int32_t r = static_cast<int32_t>(a) % 360;
    return r < 0 ? r + 360 : r;
}

// A value of -1 leaves its channel as it is; others are cut to their low byte, not clamped, so 256
// becomes 0. Setting only red to 255 turns 0x80102030 into 0x80FF2030. Unlike AddColor, this
// ignores m_colorLocked.
void CRenderObject::SetArgb(int32_t alpha, int32_t red, int32_t green, int32_t blue) {
    // Ordered from the lowest byte up, so that index times 8 is the channel's shift.
    const int32_t values[4] = {blue, green, red, alpha};
    for (int i = 0; i < 4; ++i) {
        if (values[i] == -1) continue;
        const int shift = 8 * i;
        m_color = (m_color & ~(0xFFu << shift)) | (static_cast<uint32_t>(values[i] & 0xFF) << shift);
    }
}

// Adds to each channel and stops at 0 and 255: 250 plus 10 gives 255. Here -1 is an ordinary
// change, not a mark to skip the channel.
void CRenderObject::AddColor(int32_t alpha, int32_t red, int32_t green, int32_t blue) {
    if (m_colorLocked) return;
    const int32_t deltas[4] = {blue, green, red, alpha};
    uint32_t color = 0;
    for (int i = 0; i < 4; ++i) {
        const int shift = 8 * i;
        color |= static_cast<uint32_t>(Clamped(static_cast<int32_t>(ColorByte(m_color, shift)) + deltas[i]))
                 << shift;
    }
    m_color = color;
}

// A product that is zero, negative or NaN is dropped and the former speed stays.
void CRenderObject::SetMotionSpeed(float speed) {
    speed *= ReplayMotionFactor();
    if (speed > 0) m_motionSpeed = speed;
}

// Starts from the delay of m_baseAction, so that action has to be set first. The current speed is
// not used, so repeated calls do not build up: a delay of 4 and a factor of 0.5 ask for 2 each
// time.
void CRenderObject::ScaleMotionSpeed(float factor) {
    const float delay = m_actRes ? m_actRes->GetDelay(m_baseAction) : 4.0f;
    SetMotionSpeed(delay * factor);
}

// One tick is 24 units of the ActorNow clock, so 192 units make 8 ticks; fractions are kept.
float CRenderObject::GetMotionTicks() const {
    return static_cast<float>(ActorNow() - m_motionStartTime) / 24;
}

// Without a renderer the last screen position stays.
void CRenderObject::UpdateScreenPos(const Matrix& view) {
    const CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer) return;
    float x = 0, y = 0, rhw = 0;
    renderer->ProjectVertex(m_pos, view, x, y, rhw);
    SetScreenPos(x, y);
}

// Writes a point even when it returns false, so a caller that wants only real targets must test
// the result.
bool CRenderObject::GetTargetPos(uint32_t id, Vector3d& out) const {
    if (const CGameActor* target = FindActorOrPlayer(id)) {
        out = target->m_pos;
        return true;
    }
    const CActorDirectoryPort* host = GetActorDirectory();
    const CGameActor* player = host ? host->GetPlayer() : nullptr;
    const Vector3d from = player ? player->m_pos : Vector3d{};
    // The player's position mirrored through this object: with the object at x = 10 and the player
    // at x = 4, the point is at 10 - (4 - 10) = 16. Without a player, a default position is
    // mirrored instead.
    out = {m_pos.x - (from.x - m_pos.x), m_pos.y - (from.y - m_pos.y), m_pos.z - (from.z - m_pos.z)};
    return false;
}
