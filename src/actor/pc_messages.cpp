// CPc::SendMsg: a player character entering the view standing or walking, its hit-point bar, its
// head turn, its look after a job change and its timed-rank values.
#include "actor/actor_message_steps.h"
#include "actor/actor_states.h"
#include "actor/pc_records.h"
#include "actor/player.h"
#include "context/job_rules.h"
#include "ui/controls/gauge.h"
#include "ui/screen_scale.h"
#include "ui/window_mgr.h"

namespace pc_messages {

constexpr int32_t kPcAppearingEffect = 344;
constexpr int32_t kDeadPosture = 1, kSitPosture = 2, kAppearingEntry = 2;
// Sent by an attached object that goes.
constexpr int32_t kChildGoneMsg = 48;
constexpr int kGaugeWidth = 60, kGaugeHeight = 5, kGaugeHalfWidth = 30, kGaugeDrop = 12;
// The head turns of a standing character: straight and the two sides.
constexpr int32_t kHeadDirections = 3;

// A direction from outside the eight is read as the one it points to.
float PcFacingAngle(int32_t direction) { return float((direction % 8 + 8) % 8 * 45 + 180); }

int32_t HeadDirectionOf(int32_t value) { return value >= 0 && value < kHeadDirections ? value : 0; }

// The look setters: the plain weapon class (A, B) or the weapon word with the robe (A2, B2).
void ApplyLook(CPc& pc, const PcLook& look, int32_t effectState, bool withWord) {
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
void TakeLookAndWords(CPc& pc, Record& r, bool withWord) {
    r.job = CGameActor::MapMountedJob(r.job, r.effectState);
    ApplyLook(pc, PcLookOf(r), r.effectState, withWord);
    pc.SetStateWords(r.bodyState, r.effectState, r.healthState, 0);
    pc.m_stateValue = r.stateValue;
    pc.SetGuildEmblem(r.guildId, r.emblemVersion);
    pc.SetStateValuePair(r.statePair[0], r.statePair[1]);
}

}  // namespace pc_messages

void CPc::Stand(ActorAppearInfo& r, bool enters, bool withWord, intptr_t entryKind) {
    using namespace pc_messages;
    if (enters) m_gid = uint32_t(r.id);
    PlaceOnCell(*this, r.cellX, r.cellY);
    m_angle = PcFacingAngle(r.direction);
    if (enters) m_moveSpeed = r.speed;
    m_areaWidth = r.areaWidth;
    m_areaHeight = r.areaHeight;
    m_cellX = r.cellX;
    m_cellY = r.cellY;
    m_headDir = HeadDirectionOf(PcHeadDirection(r));
    m_objectType = r.objectType;
    TakeLookAndWords(*this, r, withWord);
    SetState(r.posture == kDeadPosture ? kStateDead : r.posture == kSitPosture ? kStateSit : kStateStand, 1);
    if (!enters) return;
    if (entryKind == kAppearingEntry && !CJobRules::IsStateBit6(uint32_t(m_effectState)))
        LaunchEffect(kPcAppearingEffect, {0, 0, 0}, 0);
    MarkPartyMember(uint32_t(r.id));
}

void CPc::Walk(ActorMoveInfo& r, bool fromSource, bool withWord) {
    using namespace pc_messages;
    m_gid = uint32_t(r.id);
    m_moveSpeed = r.speed;
    m_moveStartTime = r.startTime;
    m_headDir = 0;
    TakeLookAndWords(*this, r, withWord);
    if (fromSource) PlaceInCell(*this, r.srcX, r.srcY, r.subX, r.subY);
    if (RequestMove(r.srcX, r.srcY, r.subX, r.subY, r.dstX, r.dstY, m_moveSpeed)) {
        m_cellX = r.dstX;
        m_cellY = r.dstY;
        SetState(kStateWalk, 1);
        m_pathSegment = 0;
    } else if (fromSource) {
        SetState(kStateStand, 1);
    }
    MarkPartyMember(uint32_t(r.id));
}

void CPc::ShowHpGauge(int32_t current, int32_t maximum) {
    using namespace pc_messages;
    if (!m_hpGauge) {
        auto* gauge = new UIPcGage;
        gauge->Create(kGaugeWidth, kGaugeHeight);
        g_windowMgr.AddWindowFront(gauge);
        m_hpGauge = gauge;
    }
    auto* gauge = static_cast<UIPcGage*>(m_hpGauge);
    gauge->SetFirstPair(current, maximum);
    gauge->SetSecondPair(0, 0);
    gauge->Move(m_screenX - kGaugeHalfWidth, m_screenY + ScaleY480(kGaugeDrop));
}

void CPc::PlaceHpGauge() {
    using namespace pc_messages;
    if (!m_hpGauge) return;
    m_hpGauge->Move(m_screenX - kGaugeHalfWidth,
                    m_screenY + int(float(ScaleY480(kGaugeDrop)) * m_screenScale));
}

void CPc::RefreshJobLook() {
    using namespace pc_messages;
    SetJob(GetEffectiveJob());
    LoadImf();
    const int32_t weapon = GetWeapon();
    if (weapon >= 1 && weapon <= 30)
        SetWeapon(weapon);
    else
        RefreshWeapon(uint32_t(weapon));
    SetShield(m_shield);
    UpdateHeadPalette();
    UpdateBodyPalette();
}

void CPc::SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
    using namespace pc_messages;
    auto* standing = reinterpret_cast<ActorAppearInfo*>(a1);
    auto* walking = reinterpret_cast<ActorMoveInfo*>(a1);
    switch (message) {
        case 3:
        case 124:
            if (standing) Stand(*standing, false, message == 124, 0);
            return;
        case 4:
        case 121:
            if (standing) Stand(*standing, true, message == 121, a2);
            return;
        case 5:
        case 123:
            if (walking) Walk(*walking, false, message == 123);
            return;
        case 6:
        case 122:
            if (walking) Walk(*walking, true, message == 122);
            return;
        case 34: ShowHpGauge(int32_t(a1), int32_t(a2)); return;
        case 35:
            if (m_hpGauge) g_windowMgr.RemoveWindow(m_hpGauge);
            m_hpGauge = nullptr;
            return;
        case 77: return;
        case kChildGoneMsg:
            // The creature mark may go before the character asks it to: it is forgotten with it.
            if (sender && sender == m_stateSprite) m_stateSprite = nullptr;
            CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
            return;
        case 100:
            // The head turns are the stand and sit actions' frames; a negative one is none of them.
            if ((m_state == kStateStand || m_state == kStateSit) && a1 >= 0) m_curMotion = int32_t(a1);
            return;
        case 105:
        case 106:
        case 136: RefreshJobLook(); return;
        case 114:
            m_counterKind = int32_t(a1);
            m_counterValue = int32_t(a2);
            return;
        default: CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
    }
}
