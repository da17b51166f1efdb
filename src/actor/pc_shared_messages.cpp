// The player characters' shared messages: a character entering the view standing or walking, its
// hit-point bar, its head turn, its look after a job change and its timed-rank values.
#include "actor/pc_shared_messages.h"

#include "actor/actor_message_steps.h"
#include "actor/actor_states.h"
#include "actor/effect_ids.h"
#include "actor/pc_records.h"
#include "context/job_rules.h"
#include "ui/controls/gauge.h"
#include "ui/screen_scale.h"
#include "ui/window_mgr.h"

namespace pc_shared_messages {

constexpr int32_t kDeadPosture = 1, kSitPosture = 2, kAppearingEntry = 2;
constexpr int kGaugeWidth = 60, kGaugeHeight = 5, kGaugeHalfWidth = 30, kGaugeDrop = 12;
// The head turns of a standing character: straight and the two sides.
constexpr int32_t kHeadDirections = 3;

// A direction from outside the eight is read as the one it points to.
float PcFacingAngle(int32_t direction) { return float((direction % 8 + 8) % 8 * 45 + 180); }

int32_t HeadDirectionOf(int32_t value) { return value >= 0 && value < kHeadDirections ? value : 0; }

// The look setters: the plain weapon class (A, B) or the weapon word with the robe (A2, B2).
void ApplyLook(CGameActor& pc, const PcLook& look, int32_t effectState, bool withWord) {
    if (!withWord) {
        pc.SetAppearance(look.job, look.sex, look.head, look.weapon, look.accessory1, look.accessory2,
                         look.accessory3, look.shield, look.headPalette, look.bodyPalette);
        return;
    }
    pc.SetAppearance2(look.job, look.sex, look.head, uint32_t(look.weapon), look.accessory1, look.accessory2,
                      look.accessory3, look.shield, look.headPalette, look.bodyPalette, effectState);
    pc.SetExtraState(look.robe, 0);
}

// What both records set after the place: the look of the mapped job (written back into the record,
// where its sender reads it), the status words and values and the guild.
template <typename Record>
void TakeLookAndWords(CGameActor& pc, Record& r, bool withWord) {
    r.job = CGameActor::MapMountedJob(r.job, r.effectState);
    ApplyLook(pc, PcLookOf(r), r.effectState, withWord);
    pc.SetStateWords(r.bodyState, r.effectState, r.healthState, 0);
    pc.m_stateValue = r.stateValue;
    pc.SetGuildEmblem(r.guildId, r.emblemVersion);
    pc.SetStateValuePair(r.statePair[0], r.statePair[1]);
}

void Stand(CGameActor& pc, int32_t& headDir, ActorAppearInfo& r, bool enters, bool withWord,
           intptr_t entryKind) {
    if (enters) pc.m_gid = uint32_t(r.id);
    PlaceOnCell(pc, r.cellX, r.cellY);
    pc.m_angle = PcFacingAngle(r.direction);
    if (enters) pc.m_moveSpeed = r.speed;
    pc.m_areaWidth = r.areaWidth;
    pc.m_areaHeight = r.areaHeight;
    pc.m_cellX = r.cellX;
    pc.m_cellY = r.cellY;
    headDir = HeadDirectionOf(PcHeadDirection(r));
    pc.m_objectType = r.objectType;
    TakeLookAndWords(pc, r, withWord);
    pc.SetState(r.posture == kDeadPosture  ? kStateDead
                : r.posture == kSitPosture ? kStateSit
                                           : kStateStand,
                1);
    if (!enters) return;
    if (entryKind == kAppearingEntry && !CJobRules::IsStateBit6(uint32_t(pc.m_effectState)))
        pc.LaunchEffect(effect_ids::kAppearing, {0, 0, 0}, 0);
    pc.MarkPartyMember(uint32_t(r.id));
}

void Walk(CGameActor& pc, int32_t& headDir, ActorMoveInfo& r, bool fromSource, bool withWord) {
    pc.m_gid = uint32_t(r.id);
    pc.m_moveSpeed = r.speed;
    pc.m_moveStartTime = r.startTime;
    headDir = 0;
    TakeLookAndWords(pc, r, withWord);
    if (fromSource) PlaceInCell(pc, r.srcX, r.srcY, r.subX, r.subY);
    if (pc.RequestMove(r.srcX, r.srcY, r.subX, r.subY, r.dstX, r.dstY, pc.m_moveSpeed)) {
        pc.m_cellX = r.dstX;
        pc.m_cellY = r.dstY;
        pc.SetState(kStateWalk, 1);
        pc.m_pathSegment = 0;
    } else if (fromSource) {
        pc.SetState(kStateStand, 1);
    }
    pc.MarkPartyMember(uint32_t(r.id));
}

void ShowHpGauge(const CGameActor& pc, UIWindow*& window, int32_t current, int32_t maximum) {
    if (!window) {
        auto* gauge = new UIPcGage;
        gauge->Create(kGaugeWidth, kGaugeHeight);
        g_windowMgr.AddWindowFront(gauge);
        window = gauge;
    }
    auto* gauge = static_cast<UIPcGage*>(window);
    gauge->SetFirstPair(current, maximum);
    gauge->SetSecondPair(0, 0);
    gauge->Move(pc.m_screenX - kGaugeHalfWidth, pc.m_screenY + ScaleY480(kGaugeDrop));
}

void RefreshJobLook(CGameActor& pc, int32_t shield) {
    pc.SetJob(pc.GetEffectiveJob());
    pc.LoadImf();
    const int32_t weapon = pc.GetWeapon();
    if (weapon >= 1 && weapon <= 30)
        pc.SetWeapon(weapon);
    else
        pc.RefreshWeapon(uint32_t(weapon));
    pc.SetShield(shield);
    pc.UpdateHeadPalette();
    pc.UpdateBodyPalette();
}

}  // namespace pc_shared_messages

void PlacePcHpGauge(const CGameActor& pc, UIWindow* gauge) {
    using namespace pc_shared_messages;
    if (!gauge) return;
    gauge->Move(pc.m_screenX - kGaugeHalfWidth,
                pc.m_screenY + int(float(ScaleY480(kGaugeDrop)) * pc.m_screenScale));
}

void RemovePcHpGauge(UIWindow*& gauge) {
    if (gauge) g_windowMgr.RemoveWindow(gauge);
    gauge = nullptr;
}

bool HandlePcMessage(CGameActor& pc, const PcMessageFields& fields, int32_t message, intptr_t a1, intptr_t a2,
                     bool wordLooks) {
    using namespace pc_shared_messages;
    auto* standing = reinterpret_cast<ActorAppearInfo*>(a1);
    auto* walking = reinterpret_cast<ActorMoveInfo*>(a1);
    switch (message) {
        case 3:
        case 124:
            if (standing) Stand(pc, fields.headDir, *standing, false, wordLooks && message == 124, 0);
            return true;
        case 4:
        case 121:
            if (standing) Stand(pc, fields.headDir, *standing, true, wordLooks && message == 121, a2);
            return true;
        case 5:
        case 123:
            if (walking) Walk(pc, fields.headDir, *walking, false, wordLooks && message == 123);
            return true;
        case 6:
        case 122:
            if (walking) Walk(pc, fields.headDir, *walking, true, wordLooks && message == 122);
            return true;
        case 34: ShowHpGauge(pc, fields.hpGauge, int32_t(a1), int32_t(a2)); return true;
        case 35: RemovePcHpGauge(fields.hpGauge); return true;
        case 77: return true;
        case 100:
            // The head turns are the stand and sit actions' frames; a negative one is none of them.
            if ((pc.m_state == kStateStand || pc.m_state == kStateSit) && a1 >= 0)
                pc.m_curMotion = int32_t(a1);
            return true;
        case 105:
        case 106:
        case 136: RefreshJobLook(pc, fields.shield); return true;
        case 114:
            fields.counterKind = int32_t(a1);
            fields.counterValue = int32_t(a2);
            return true;
        default: return false;
    }
}
