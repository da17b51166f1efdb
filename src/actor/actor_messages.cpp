// CGameActor::SendMsg: the table of actor messages 0..147 and the rows that fit on one line; the
// longer steps live in their own sources.
#include <array>

#include "actor/actor_directory_port.h"
#include "actor/actor_message_steps.h"
#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/game_actor.h"
#include "actor/ground_port.h"
#include "actor/mode_port.h"
#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/job_rules.h"
#include "net/connection.h"
#include "ui/controls/gauge.h"
#include "ui/screen_scale.h"
#include "ui/window_mgr.h"

namespace {

using Args = ActorMsgArgs;
using Handler = void (*)(CGameActor& actor, CGameObject* sender, const Args& a);

// The size of the table and the bound tested in SendMsg, one more than the highest id with a row,
// 147. A row with a higher id does not compile until this number grows, because the table is
// filled in a constant expression.
constexpr int32_t kMessageCount = 148;
constexpr uint16_t kCastRequestPacket = 0x02F1;

template <typename Record>
const Record& RecordOf(intptr_t value) {
    return *reinterpret_cast<const Record*>(value);
}

// Stores the id without looking the actor up. EnterState and EnterAttack resolve it with
// FindActorOrPlayer when they need it, so a target that has gone by then is met there as null.
void SetTarget(CGameActor& actor, CGameObject*, const Args& a) { actor.m_targetId = int32_t(a[0]); }

void Die(CGameActor& actor, CGameObject*, const Args&) {
    // SetState refuses a dead actor too, but only after it has cleared the heading and the repeat
    // requests; the test here keeps a repeated message from doing that.
    if (actor.m_state != kStateDead) actor.SetState(kStateDead, 1);
}

// The cell is stored even when there is no ground port; the world position then stays as it was.
// The height is not passed to CellToWorld, so m_pos.y is not updated here.
void PlaceAtCell(CGameActor& actor, CGameObject*, const Args& a) {
    actor.m_cellX = int32_t(a[0]);
    actor.m_cellY = int32_t(a[1]);
    if (CGroundPort* host = GetGroundPort())
        host->CellToWorld(actor.m_cellX, actor.m_cellY, actor.m_pos.x, actor.m_pos.z);
}

void ChildGone(CGameActor& actor, CGameObject* sender, const Args&) {
    // The sender is the key: every entry equal to it goes, and a sender that is not in the list
    // changes nothing there.
    std::erase(actor.m_children, sender);
    actor.ForgetChild(sender);
}

// a[0] is the address of four int32_t words, or zero for no change. The words are read during the
// call: the first three go to SetStateWords together, the fourth is kept in m_stateValue.
void StateChange(CGameActor& actor, CGameObject*, const Args& a) {
    if (!a[0]) return;
    const auto* words = reinterpret_cast<const int32_t*>(a[0]);
    actor.SetStateWords(words[0], words[1], words[2], 1);
    actor.m_stateValue = words[3];
}

void AttackAgain(CGameActor& actor, CGameObject*, const Args&) {
    actor.SetState(kStateAttack, 1);
    // EnterAttack took this frame before UpdateActionIndex had added the direction to m_curAction,
    // so it is taken again from the action as it now stands.
    actor.m_attackFrame = actor.GetAttackFrame();
    actor.RegisterPosition();
    actor.m_motionStartTime = ActorNow();
    // The repeated swing starts part-way in, at motion 4, with the motion clock restarted on the
    // line above.
    actor.m_curMotion = 4;
    actor.SetMotionSpeed(1.0f);
    actor.m_curAction += actor.GetDirection(actor.m_angle);
    // Last on purpose: the kDie this may send changes the state and the action, and the steps
    // above would write over them.
    actor.CheckDeferredDeath();
}

void Revive(CGameActor& actor, CGameObject*, const Args&) {
    // Written directly because SetState returns at once while m_state is dead; without this line
    // the call at the end would do nothing.
    actor.m_state = kStateStand;
    // Takes back the 1 that EnterState sets when the actor dies.
    actor.m_slopeDepth = 0;
    actor.m_collectPickRect = 1;
    if (CModePort* host = GetModePort()) host->SetModeFlag(ActorModeFlag::StateSound, 0);
    actor.SetState(kStateStand, 1);
}

void FadeOut(CGameActor& actor, CGameObject*, const Args&) { actor.StartFadeOut(); }

// The colour parts arrive as separate arguments and only the low byte of each counts, so 256
// becomes 0.
void Tint(CGameActor& actor, CGameObject*, const Args& a) {
    const auto red = uint8_t(a[0]), green = uint8_t(a[1]), blue = uint8_t(a[2]);
    uint8_t(&saved)[4] = actor.m_savedColor;
    // Four zero bytes mean that nothing is saved yet. A second tint before EndTint therefore keeps
    // the colour saved by the first instead of saving the tint itself. The shifts run 24, 16, 8,
    // 0, from the highest byte down.
    if (!saved[0] && !saved[1] && !saved[2] && !saved[3])
        for (int i = 0; i < 4; ++i) saved[i] = uint8_t(ColorByte(actor.m_color, 24 - 8 * i));
    actor.m_colorLocked = 1;
    actor.m_tintColor[0] = 0xFF;
    actor.m_tintColor[1] = red;
    actor.m_tintColor[2] = green;
    actor.m_tintColor[3] = blue;
    // Packs an opaque colour with red above green above blue: 255, 128, 0 gives 0xFFFF8000.
    actor.m_color = 0xFF000000u + uint32_t(red) * 65536 + uint32_t(green) * 256 + blue;
}

// Zeroing the saved bytes is what lets the next Tint save a colour again. m_color is not written
// here; the function only lifts the lock.
void EndTint(CGameActor& actor, CGameObject*, const Args&) {
    for (uint8_t& byte : actor.m_savedColor) byte = 0;
    actor.m_colorLocked = 0;
}

// The id is a template argument so that each effect gets a plain function that fits the Handler
// pointer, and a row needs no extra data.
template <int32_t Id>
void Effect(CGameActor& actor, CGameObject*, const Args&) {
    actor.LaunchEffectObject(Id);
}

void AttachedEffect68(CGameActor& actor, CGameObject*, const Args&) {
    // The launch can fail and give null. The actor goes as the sender because kAttach ties the
    // receiver to whoever sent it.
    if (CGameObject* effect = actor.LaunchEffectObject(68))
        effect->SendMsg(&actor, actor_msgs::kAttach, 0, 0, 0, 0);
}

void Stop790(CGameActor& actor, CGameObject*, const Args&) {
    // kRemoveEffect has no row in this table, so CGameActor::SendMsg hands it on to the effect
    // base.
    actor.SendMsg(&actor, actor_msgs::kRemoveEffect, 790, 0, 0, 0);
}

void KnockedAway(CGameActor& actor, CGameObject*, const Args& a) {
    if (CGameActor::IsPcJob(actor.GetEffectiveJob()))
        if (CGameObject* effect = actor.LaunchEffectObject(166))
            effect->SendMsg(nullptr, actor_msgs::kEffectCount, 0xFFFF, 243, 100, 0);
    actor.SendMsg(&actor, actor_msgs::kGoToCell, a[0], a[1], 15, 0);
    // The pose follows the move message, so it replaces whatever action the move has set. With a
    // base action of 0 this plays action 80.
    actor.SetAction(actor.m_baseAction + 80, 1, 0);
    actor.m_curMotion = 7;
    // Holds the actor on motion 7. EnterState clears the flag again on entering state 5 or the
    // dead state.
    actor.m_motionFrozen = 1;
}

// A second cast while the bar is up reuses the window and only restarts its times. UpdateOverlays
// moves and fills the bar from these two times and sends kDropCastBar once the end has passed.
void CastBar(CGameActor& actor, CGameObject*, const Args& a) {
    const uint32_t now = ActorNow();
    if (!actor.m_castGage) {
        actor.m_castGage = new UIRechargeGage;
        actor.m_castGage->Create(60, 6);
        // The same 81/480 of the screen height that UpdateOverlays uses, so the bar does not jump
        // on its first frame. At scale 1 and a height of 960 the lift is 162 pixels.
        const auto lift = int(actor.m_screenScale * float(g_clientContext.m_display.height) * 81 / 480);
        // 30 is half the bar's width of 60, which centres it on the actor.
        actor.m_castGage->Move(actor.m_screenX - 30, actor.m_screenY - lift);
        g_windowMgr.AddWindow(actor.m_castGage);
    }
    // a[0] is the cast time on the ActorNow clock: 2000 at time 10000 ends at 12000. One reading
    // of the clock serves both ends, so their difference is exactly the cast time.
    actor.m_castEndTime = now + uint32_t(a[0]);
    actor.m_castStartTime = now;
}

void DropCastBar(CGameActor& actor, CGameObject*, const Args&) {
    // Without a bar nothing below runs, so a repeated drop neither sends the packet nor touches
    // the mode flag.
    if (!actor.m_castGage) return;
    g_windowMgr.RemoveWindow(actor.m_castGage);
    actor.m_castGage = nullptr;
    CModePort* host = GetModePort();
    CActorDirectoryPort* actors = GetActorDirectory();
    // For other actors the work ends with the window; the cast request flag belongs to the player
    // alone.
    if (!host || actors->GetPlayer() != &actor) return;
    if (host->GetModeFlag(ActorModeFlag::CastRequest) == 1)
        if (CQelConnection* connection = GetConnection()) {
            // The packet id goes out low byte first: 0x02F1 becomes F1 02.
            uint8_t packet[2] = {uint8_t(kCastRequestPacket & 0xFF), uint8_t(kCastRequestPacket >> 8)};
            connection->SendPacket(CConnection::GetPacketSize(kCastRequestPacket), packet);
        }
    // Cleared whether or not a packet was sent, so a request does not outlive its bar.
    host->SetModeFlag(ActorModeFlag::CastRequest, 0);
}

void Number(CGameActor& actor, CGameObject* sender, const Args& a) {
    const CIdClasses& ids = g_clientContext.IdClasses();
    // With either world flag set, a number shows only if IsListedSelfForType7 agrees; with
    // neither, that query is not made.
    if ((ids.GetWorldFlagA() || ids.GetWorldFlagB()) && !IsListedSelfForType7(7)) return;
    // A damage value reserved to mean that no number is drawn.
    if (int32_t(a[0]) == kNoNumberDamage) return;
    actor.ShowNumber(sender, int32_t(a[0]), uint32_t(a[1]), int32_t(a[2]));
}

void MonsterGauge(CGameActor& actor, CGameObject*, const Args& a) {
    const auto current = int32_t(a[0]), maximum = int32_t(a[1]);
    // Forgets the pointer along with the window, so the code below builds a new gauge and a second
    // call does nothing.
    auto remove = [&actor] {
        if (actor.m_monsterGage) g_windowMgr.RemoveWindow(actor.m_monsterGage);
        actor.m_monsterGage = nullptr;
    };
    // A -1 in either value is the order to take the gauge down.
    if (current == -1 || maximum == -1) return remove();
    // The size is set only at creation, so a[2] equal to 1 forces a new window that picks up a
    // changed row count.
    if (a[2] == 1) remove();
    const int rows = actor.m_monsterGageRows;
    if (!actor.m_monsterGage) {
        actor.m_monsterGage = new UIMonsterGage;
        // One row gives a window of 100 by 11, two rows 140 by 17.
        actor.m_monsterGage->Create(rows * 40 + 60, rows * 6 + 5);
        g_windowMgr.AddWindow(actor.m_monsterGage);
    }
    actor.m_monsterGage->SetFirstPair(current, maximum);
    actor.m_monsterGage->Move(actor.m_screenX - actor.m_monsterGage->m_w / 2,
                              actor.m_screenY + int(float(ScaleY480(12)) * actor.m_screenScale));
}

// The rows by id; the ids without one go to the effect base.
struct Row {
    int32_t id;
    Handler handler;
};

// The order of the rows is free, since the table is filled by id. Each id may stand here once:
// with two rows for one id the later would silently win. A handler that serves several ids can
// tell them apart by the message number in its Args.
constexpr Row kRows[] = {
    {actor_msgs::kWalkByRecord, &WalkByRecord},
    {actor_msgs::kRefreshStanding, &RefreshStanding},
    {actor_msgs::kStandingEnters, &StandingEnters},
    {actor_msgs::kRefreshWalking, &RefreshWalking},
    {actor_msgs::kWalkingEnters, &WalkingEnters},
    {actor_msgs::kSay, &Say},
    {actor_msgs::kAttack, &Attack},
    {actor_msgs::kDie, &Die},
    {actor_msgs::kGoToCell, &GoToCell},
    {actor_msgs::kPotionEffect, &Effect<7>},
    {actor_msgs::kEmotion, &Emotion},
    {actor_msgs::kDamage, &TakeDamage},
    {actor_msgs::kQueueDamage, &QueueDamage},
    {actor_msgs::kRemoval, &Removal},
    {actor_msgs::kChatRoomTitle, &ChatRoomTitle},
    {actor_msgs::kDropChatRoomTitle, &DropChatRoomTitle},
    {actor_msgs::kMvpEffect, &AttachedEffect68},
    {actor_msgs::kSkillDamage, &SkillDamage},
    {actor_msgs::kGroundSkill, &GroundSkill},
    {actor_msgs::kDamageInPlace, &TakeDamage},
    {actor_msgs::kStateChange, &StateChange},
    {actor_msgs::kChildGone, &ChildGone},
    {actor_msgs::kShowCart, &ShowCart},
    {actor_msgs::kDropCart, &DropCart},
    {actor_msgs::kDropShopTitle, &DropShopTitle},
    {actor_msgs::kShopTitle, &ShopTitle},
    {actor_msgs::kShowEmotionSprite, &KeptSpriteRow},
    {actor_msgs::kDropEmotionSprite, &KeptSpriteRow},
    {actor_msgs::kShowFreezeSprite, &KeptSpriteRow},
    {actor_msgs::kDropFreezeSprite, &KeptSpriteRow},
    {actor_msgs::kPlaceAtCell, &PlaceAtCell},
    {actor_msgs::kFreezeOverSprite, &ChildSpriteRow},
    {actor_msgs::kSmokeSprite, &ChildSpriteRow},
    {actor_msgs::kShowCurseSprite, &KeptSpriteRow},
    {actor_msgs::kDropCurseSprite, &KeptSpriteRow},
    {actor_msgs::kShowSleepSprite, &KeptSpriteRow},
    {actor_msgs::kDropSleepSprite, &KeptSpriteRow},
    {actor_msgs::kShowStunSprite, &KeptSpriteRow},
    {actor_msgs::kDropStunSprite, &KeptSpriteRow},
    {actor_msgs::kShowSilenceSprite, &KeptSpriteRow},
    {actor_msgs::kDropSilenceSprite, &KeptSpriteRow},
    {actor_msgs::kShowMsgSprite, &KeptSpriteRow},
    {actor_msgs::kDropMsgSprite, &KeptSpriteRow},
    {actor_msgs::kShowMsgSprite2, &KeptSpriteRow},
    {actor_msgs::kDropMsgSprite2, &KeptSpriteRow},
    {actor_msgs::kSetTarget, &SetTarget},
    {actor_msgs::kCastBar, &CastBar},
    {actor_msgs::kDropCastBar, &DropCastBar},
    {actor_msgs::kNumber, &Number},
    {actor_msgs::kMessageBalloon, &MessageBalloon},
    {actor_msgs::kYellowFollowSprite, &ChildSpriteRow},
    {actor_msgs::kYellowDamage, &TakeDamage},
    {actor_msgs::kMiss, &TakeDamage},
    {actor_msgs::kMissSprite, &ChildSpriteRow},
    {actor_msgs::kColouredDamageA, &TakeColouredDamage},
    {actor_msgs::kColouredDamageB, &TakeColouredDamage},
    {actor_msgs::kRevive, &Revive},
    {actor_msgs::kFadeOut, &FadeOut},
    {actor_msgs::kShowFalcon, &ShowFalcon},
    {actor_msgs::kDropFalcon, &KeptSpriteRow},
    {actor_msgs::kDropFreezeSprite2, &KeptSpriteRow},
    {actor_msgs::kAttackAgain, &AttackAgain},
    {actor_msgs::kStatusOnOff, &StatusOnOff},
    {actor_msgs::kDoubleNumberDamage, &TakeDamage},
    {actor_msgs::kDropEmotion34, &DropEmotion34},
    {actor_msgs::kWalkingEnters2, &WalkingEnters},
    {actor_msgs::kRefreshWalking2, &RefreshWalking},
    {actor_msgs::kLevelAura, &LevelAura},
    {actor_msgs::kGuardEffect, &Effect<336>},
    {actor_msgs::kTint, &Tint},
    {actor_msgs::kEndTint, &EndTint},
    {actor_msgs::kSkillValueDamage, &TakeDamage},
    {actor_msgs::kQueueTimedDamage, &QueueDamage},
    {actor_msgs::kSkillValueSprite, &ChildSpriteRow},
    {actor_msgs::kPlainValueDamage, &TakeDamage},
    {actor_msgs::kQueueSeriesDamage, &QueueDamage},
    {actor_msgs::kShowCursorSprite, &KeptSpriteRow},
    {actor_msgs::kDropCursorSprite, &KeptSpriteRow},
    {actor_msgs::kShowWolf, &ShowWolf},
    {actor_msgs::kDropWolf, &DropCart},
    {actor_msgs::kShowEffect790, &Effect<790>},
    {actor_msgs::kStopEffect790, &Stop790},
    {actor_msgs::kBuyingTitle, &BuyingTitle},
    {actor_msgs::kDropBuyingTitle, &DropBuyingTitle},
    {actor_msgs::kKnockedAway, &KnockedAway},
    {actor_msgs::kMonsterGauge, &MonsterGauge},
    {actor_msgs::kHighLevelAura, &LevelAura},
    {actor_msgs::kHomunLevelAura, &LevelAura},
};

constexpr std::array<Handler, kMessageCount> MakeTable() {
    // Starts with null in every slot, and ids without a row, such as 1 and 2, keep it; SendMsg
    // reads null as not handled here.
    std::array<Handler, kMessageCount> table{};
    for (const Row& row : kRows) table[size_t(row.id)] = row.handler;
    return table;
}

// Built at compile time, so it is ready before any static object could send a message.
constexpr std::array<Handler, kMessageCount> kTable = MakeTable();

}  // namespace

void CGameActor::SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                         intptr_t a4) {
    // The range test comes before the index, so a negative id or one from 148 up takes the same
    // path as an id without a row.
    const Handler handler = message >= 0 && message < kMessageCount ? kTable[size_t(message)] : nullptr;
    if (!handler) return CAbleToMakeEffect::SendMsg(sender, message, a1, a2, a3, a4);
    handler(*this, sender, Args{{a1, a2, a3, a4}, message});
}

// The player always sees itself, whatever its effect state. For anyone else one of the three state
// bits is enough to hide; without an actor directory the bits alone decide.
bool CGameActor::IsVisibleToPlayer() const {
    const CActorDirectoryPort* host = GetActorDirectory();
    if (host && host->GetPlayer() == this) return true;
    const auto state = uint32_t(m_effectState);
    return !CJobRules::IsStateBit1(state) && !CJobRules::IsStateBit2(state) && !CJobRules::IsStateBit6(state);
}

CGameObject* CGameActor::LaunchEffectObject(int32_t effectId) {
    if (!LaunchEffect(effectId, {0, 0, 0}, 0)) return nullptr;
    // Relies on a successful LaunchEffect leaving its new entry at the back of the list, so
    // nothing may be added between the two lines.
    return m_effectList.back().object;
}

void CGameActor::CheckDeferredDeath() {
    // The limit is 1 and not 0 because ProcessDelayedMsgs erases a record only after its handler
    // returns: during the last hit that record still counts. With two queued, the first delivery
    // leaves the death waiting.
    if (m_deathDeferred && m_delayedMsgs.size() <= 1) SendMsg(this, actor_msgs::kDie, 0, 0, 0, 0);
}
