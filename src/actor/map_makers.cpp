// CEffectMaker and CSoundMaker: the invisible objects that play a map's placed effects and sounds.
#include "actor/map_makers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "actor/actor_directory_port.h"
#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "actor/map_maker_msgs.h"
#include "actor/qel_effect_msgs.h"
#include "res/world_res.h"

namespace map_makers {

// Beyond these ground distances, the source's reach and its edge's, the source is silent.
constexpr float kNearSource = 130, kNearEdge = 75;
constexpr uint32_t kFirstWait = 4000;

// Milliseconds of a cycle in seconds. A negative, broken or huge cycle is the longest wait the clock can
// tell: the source plays once.
uint32_t CycleMs(float seconds) {
    const double ms = double(seconds) * 1000;
    if (!(ms >= 0) || ms >= double(UINT32_MAX)) return UINT32_MAX;
    return uint32_t(int64_t(ms));
}

// The emitter whose interval and first count are drawn at random.
constexpr int32_t kScatteredEmitter = 45;

// A whole frame count: an interval that is no number is 0, a huge one the largest count.
int32_t WholeFrames(double value) {
    return value == value ? int32_t(std::clamp(value, double(INT32_MIN), double(INT32_MAX))) : 0;
}

// The whole part of a range for the sound call; a range that is no number is 0.
int32_t WholeOrLimit(float value) { return value == value ? int32_t(std::clamp(value, -2e9f, 2e9f)) : 0; }

}  // namespace map_makers

void CEffectMaker::SendMsg(CGameObject* sender, int32_t message, intptr_t a, intptr_t b, intptr_t c,
                           intptr_t d) {
    if (message != MsgNo(MapMakerMsg::kRecord))
        return CAbleToMakeEffect::SendMsg(sender, message, a, b, c, d);
    if (a) TakeRecord(*reinterpret_cast<const WorldEffectRecord*>(a));
}

void CEffectMaker::TakeRecord(const WorldEffectRecord& record) {
    using map_makers::WholeFrames;
    m_effectId = record.effectId;
    const float v = record.interval;
    // Modulo a divisor of 0 gives 0.
    auto randomBelow = [](int32_t divisor) { return divisor != 0 ? g_actorSeams.rand() % divisor : 0; };
    if (m_effectId == map_makers::kScatteredEmitter) {
        const int32_t g = randomBelow(WholeFrames(double(v) / 10));
        m_interval = WholeFrames(double(g) + double(v) - double(v) / 20);
        m_frameCounter = randomBelow(WholeFrames(double(v) + 1));
    } else {
        m_interval = WholeFrames(v);
        m_frameCounter = WholeFrames(double(v) - double(g_actorSeams.rand() % 24));
    }
    m_pos = record.position;
    std::copy(std::begin(record.params), std::end(record.params), m_params);
}

bool CEffectMaker::OnProcess() {
    const CActorDirectoryPort* host = GetActorDirectory();
    const CGameActor* player = host ? host->GetPlayer() : nullptr;
    // Counted as unsigned, as the emitter always has: a negative interval is never reached.
    if (player && DistanceTo(player->m_pos.x, player->m_pos.z) < map_makers::kNearSource &&
        uint32_t(m_frameCounter) >= uint32_t(m_interval)) {
        m_frameCounter = 0;
        if (LaunchEffect(m_effectId, {}, 0)) SendEffectFloats(*m_effectList.back().object, this, m_params);
    }
    m_frameCounter = int32_t(uint32_t(m_frameCounter) + 1);
    return true;
}

CSoundMaker::CSoundMaker() { m_lastPlayTime = ActorNow() - map_makers::kFirstWait; }

void CSoundMaker::SendMsg(CGameObject* sender, int32_t message, intptr_t a, intptr_t b, intptr_t c,
                          intptr_t d) {
    if (message != MsgNo(MapMakerMsg::kRecord)) return CRenderObject::SendMsg(sender, message, a, b, c, d);
    if (a) TakeRecord(*reinterpret_cast<const WorldSoundRecord*>(a));
}

void CSoundMaker::TakeRecord(const WorldSoundRecord& record) {
    m_soundName = record.waveName;
    m_volume = record.volume;
    m_areaWidth = record.width;
    m_areaHeight = record.height;
    m_range = record.range;
    m_pos = record.position;
    m_areaDiagonal = float(std::hypot(double(m_areaWidth), double(m_areaHeight)));
    m_cycle = map_makers::CycleMs(record.cycle);
    m_lastPlayTime = ActorNow() - m_cycle;
}

bool CSoundMaker::OnProcess() {
    using namespace map_makers;
    const CActorDirectoryPort* host = GetActorDirectory();
    const CGameActor* player = host ? host->GetPlayer() : nullptr;
    if (!player) return true;
    const Vector3d& p = player->m_pos;
    // Written so that a position or range that is no number keeps the source silent.
    if (!(DistanceTo(p.x, p.z) - (m_areaDiagonal + m_range) <= kNearSource)) return true;
    const float dx = p.x - m_pos.x, dz = p.z - m_pos.z;
    const float sx = dx >= 0 ? 1.0f : -1.0f, sz = dz >= 0 ? 1.0f : -1.0f;
    // A rectangle of negative size is taken as its mirror; one without width, or a player at the
    // source itself, sounds from the source point.
    const int64_t width = std::llabs(int64_t(m_areaWidth)), height = std::llabs(int64_t(m_areaHeight));
    float ox = 0, oz = 0;
    if (width != 0 && (dx != 0 || dz != 0)) {
        // Straight north or south the slope is infinite: the depth edge, straight ahead.
        const auto k = float(height / width);
        const float s = dx != 0 ? dz / dx : 0;
        if (dx != 0 && std::fabs(s) <= k) {
            ox = float(width) * sx * 0.5f;
            oz = s * ox;
        } else {
            oz = float(height) * sz * 0.5f;
            ox = dx != 0 ? oz / s : 0;
        }
    }
    const float qx = m_pos.x + ox, qz = m_pos.z + oz;
    const float toEdge = std::hypot(p.x - qx, p.z - qz);
    if (!(toEdge - m_range <= kNearEdge) || m_soundName.empty()) return true;
    const uint32_t now = ActorNow();
    if (now - m_lastPlayTime < m_cycle) return true;
    m_lastPlayTime = now;
    g_actorSeams.playWave(m_soundName.c_str(), Vector3d{qx - p.x, 0, qz - p.z}, WholeOrLimit(m_range),
                          WholeOrLimit(m_range / 6), m_volume);
    return true;
}
