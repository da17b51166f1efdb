// Actor message 110: a status switched on or off, turned into the scripted effects, tints, windows
// and looks that show it, one row per status id.
#include <span>

#include "actor/actor_directory_port.h"
#include "actor/actor_message_steps.h"
#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/actor_status_steps.h"
#include "actor/camera_port.h"
#include "actor/game_actor.h"
#include "actor/managed_effects_port.h"
#include "context/client_context.h"
#include "context/skill_lists.h"
#include "render/screen_effect_state.h"
#include "ui/controls/gauge.h"

namespace status_rows {

// Each row of kCountedRows sends this word with its count; Shield sends 0xFFFE instead for the
// same effect 166.
constexpr int32_t kRegularCountWord = 0xFFFF;

// One message 110 unpacked for the handlers. The meaning of value depends on the row: Marks takes
// it as a number from 1 to 10, Cart as the cart type, Override as the job.
struct Status {
    CGameActor& actor;
    int32_t id;
    bool on;
    int32_t value;
};

using RowHandler = void (*)(const Status&);

struct StandardRow {
    int32_t status, effect;
};

// Statuses that only show their effect while on.
constexpr StandardRow kStandardRows[] = {
    {87, 254},   {235, 254},  {107, 368},  {113, 382},  {123, 394},  {153, 419},  {198, 601},  {200, 604},
    {201, 604},  {207, 617},  {263, 586},  {328, 788},  {330, 755},  {351, 789},  {358, 752},  {379, 744},
    {433, 453},  {437, 940},  {464, 368},  {606, 963},  {656, 1004}, {657, 1003}, {660, 544},  {676, 1019},
    {713, 1037}, {716, 1057}, {717, 1048}, {734, 1049}, {735, 404},  {736, 1055}, {737, 1054}, {730, 1040},
};
// Regular launches this row's effect once more after ShowStandardStatus, so switching on leaves
// two copies. Switching off still clears both, because the removal sends one message per copy
// attached.
constexpr int32_t kTwiceLaunchedStatus = 730;

struct CountedRow {
    int32_t status, effect, word, a;
};

// Statuses whose new effect is told a count (effect message 44).
constexpr CountedRow kCountedRows[] = {
    {2, 166, kRegularCountWord, 130},   {161, 166, kRegularCountWord, 130}, {25, 166, kRegularCountWord, 128},
    {188, 166, kRegularCountWord, 128}, {31, 166, kRegularCountWord, 169},  {68, 166, kRegularCountWord, 250},
    {334, 792, kRegularCountWord, 792}, {445, 925, kRegularCountWord, 925},
};
// Regular tests the effective job before anything else for this status, so for other jobs neither
// the launch nor the removal happens.
constexpr int32_t kPcOnlyStatus = 445;

CGameObject* Launch(const Status& s, int32_t effect) { return s.actor.LaunchEffectObject(effect); }
// Sends a single removal message without looking whether the effect is attached; RemoveEach counts
// the copies first and sends one message for each.
void RemoveOne(const Status& s, int32_t effect) {
    s.actor.SendMsg(nullptr, actor_msgs::kRemoveEffect, effect, 0, 0, 0);
}
void RemoveEach(const Status& s, int32_t effect) { RemoveAttachedEffects(s.actor, effect); }
void Send(const Status& s, int32_t message) { s.actor.SendMsg(&s.actor, message, 0, 0, 0, 0); }
// False as well when no actor directory is set, so the player-only rows then do nothing.
bool IsPlayer(const Status& s) {
    const CActorDirectoryPort* host = GetActorDirectory();
    return host && host->GetPlayer() == &s.actor;
}
// The count goes to the newly made effect, not to the actor. When the status is off,
// ShowStandardStatus returns null and only the removal takes place.
void Counted(const Status& s, int32_t effect, int32_t word, int32_t a) {
    if (CGameObject* made = ShowStandardStatus(s.actor, effect, s.on))
        made->SendMsg(nullptr, actor_msgs::kEffectCount, word, a, 0, 0);
}

// Switching on freezes the motion after the action is chosen: 32 for a display job of 1 or more,
// otherwise 64. Switching off drops the lock and resets the state before SetState runs, and lifts
// the freeze last.
void Stand(const Status& s) {
    CGameActor& a = s.actor;
    if (s.on) {
        a.m_stateLocked = 1;
        a.SetAction(a.GetDisplayJob() >= 1 ? 32 : 64, 1, 0);
        a.m_motionFrozen = 1;
        return;
    }
    a.m_stateLocked = 0;
    a.m_state = kStateStand;
    a.m_slopeDepth = 0;
    a.m_collectPickRect = 1;
    a.SetState(kStateStand, 1);
    a.m_motionFrozen = 0;
}

// A repeated switch-on adds nothing while 655 is attached. Switching off trades each attached 655
// for a 656, so two copies give two launches.
void Crosses(const Status& s) {
    if (!s.on) {
        while (s.actor.HasAttachedEffect(655)) {
            RemoveOne(s, 655);
            Launch(s, 656);
        }
    } else if (!s.actor.HasAttachedEffect(655)) {
        Launch(s, 655);
    }
}

// The effects removed every time, and those launched again when on.
template <int32_t First, int32_t Second>
void Pair(const Status& s) {
    // Both effects go before the on test, so a repeated switch-on renews the pair instead of
    // stacking a second one.
    RemoveEach(s, First);
    RemoveEach(s, Second);
    if (!s.on) return;
    Launch(s, First);
    Launch(s, Second);
}

// The effect id is a template argument so that the function fits RowHandler, which has no room for
// a per-row parameter. The other effect templates here do the same.
template <int32_t Effect>
void Standard(const Status& s) {
    ShowStandardStatus(s.actor, Effect, s.on);
}

template <int32_t Effect>
void Renewed(const Status& s) {
    RemoveOne(s, Effect);
    if (s.on) Launch(s, Effect);
}

// Clears the effect whether the status goes on or off, and launches nothing.
template <int32_t Effect>
void RemovedEach(const Status& s) {
    RemoveEach(s, Effect);
}

// Ignores switching off: nothing is removed, and each switch-on launches another copy.
template <int32_t Effect>
void LaunchedWhenOn(const Status& s) {
    if (s.on) Launch(s, Effect);
}

// Keeps a copy that is already attached instead of renewing it, unlike Renewed.
template <int32_t Effect>
void LaunchedOnceWhenOn(const Status& s) {
    if (s.on && !s.actor.HasAttachedEffect(Effect)) Launch(s, Effect);
}

// The screen turned over while on (the camera's own turn waits for the view to take one).
void UpsideDown(const Status& s) {
    if (!IsPlayer(s)) return;
    // Switching on sets both fields; switching off clears the counter alone and leaves the second
    // field as it was.
    if (s.on)
        g_screenEffectState = {10000, 2};
    else
        g_screenEffectState.counter = 0;
}

// Does not look at on, so either message from the server sets the flash.
void ScreenFlash(const Status& s) {
    if (IsPlayer(s)) g_screenEffectState = {1, 1};
}

// Statuses 121 and 122 share effect 396, so either one replaces or removes the copy of the other.
// Only 121 also removes 395.
void Shadows(const Status& s) {
    if (s.id == 121) RemoveOne(s, 395);
    RemoveEach(s, 396);
    if (s.on) Launch(s, 396);
}

void Ground(const Status& s) {
    // The test must come before the removal: 443 is launched only where 442 was still attached.
    if (s.actor.HasAttachedEffect(442)) Launch(s, 443);
    RemoveOne(s, 442);
}

// Runs for on and off alike. It takes 442 away without the 443 that Ground would launch in its
// place.
void WallKick(const Status& s) {
    PlayWaveFromPlayer("effect\\T_벽차기.wav", s.actor.m_pos);
    Launch(s, 426);
    if (s.actor.HasAttachedEffect(442)) RemoveOne(s, 442);
}

// The screen changes only for the player, while effect 424 is removed from whichever actor loses
// the status. PlayerDarkness does the screen part alone.
void Darkness(const Status& s) {
    CCameraPort* host = GetCameraPort();
    if (host && IsPlayer(s)) host->SetScreenDarken(s.on);
    if (!s.on) RemoveEach(s, 424);
}

void PlayerDarkness(const Status& s) {
    CCameraPort* host = GetCameraPort();
    if (host && IsPlayer(s)) host->SetScreenDarken(s.on);
}

// The mark follows the player's own level of skill 441, not the message's value: level 1 gives
// effect 475, level 3 gives 477 and level 10 gives 484. A mark already attached for that level
// stops the launches and the sound.
void SkillMark(const Status& s) {
    if (!IsPlayer(s)) return;
    const int32_t level = g_clientContext.SkillLists().GetSkill(441).m_level;
    if (level < 1 || level > 10 || s.actor.HasAttachedEffect(474 + level)) return;
    Launch(s, 474 + level);
    Launch(s, 487);
    g_actorSeams.playWave("effect\\_blind.wav", Vector3d{0, -100, 0}, 250, 40, 1.0f);
}

void Boost(const Status& s) {
    static const char* const kSayings[] = {"FLEE UP!", "ATK UP!", "HP UP!", "SP UP!", "DEX UP!"};
    // The index is the id less 277, so status 279 says "HP UP!". The row range 277 to 281 in
    // kOtherRows must match the five sayings. The text travels as a pointer in an integer argument
    // and stays valid because the strings are static.
    s.actor.SendMsg(&s.actor, actor_msgs::kSay, reinterpret_cast<intptr_t>(kSayings[s.id - 277]), 0, 0, 0);
    Launch(s, 456);
}

void Marks(const Status& s) {
    // A switch-on with a value out of range returns here and leaves the present mark alone;
    // switching off needs no valid value.
    if (s.on && (s.value < 1 || s.value > 10)) return;
    // Values 1 to 10 map to effects 758 to 767, so value 3 launches 760. The earlier value is not
    // kept, so all ten are removed before the new one is launched.
    for (int32_t effect = 758; effect <= 767; ++effect) RemoveOne(s, effect);
    if (s.on) Launch(s, 757 + s.value);
}

void Pushed(const Status& s) {
    CGameObject* made = ShowStandardStatus(s.actor, 833, s.on);
    // The message carries the address of this local vector, so the receiver may read it only
    // during the SendMsg call.
    const Vector3d push{2.0f, 0, 0};
    if (made) made->SendMsg(nullptr, actor_msgs::kPlaceAtPoint, reinterpret_cast<intptr_t>(&push), 0, 0, 0);
}

// The gauge shows the reverse of the status: hidden while it is on, shown again when it is off. An
// actor without a gauge still gets the effect.
void Gauge(const Status& s) {
    ShowStandardStatus(s.actor, 744, s.on);
    if (s.actor.m_monsterGage) s.actor.m_monsterGage->SetShow(s.on ? 0 : 1);
}

// Statuses 363 to 367 become orb indexes 0 to 4, so 365 is orb 2.
void Orb(const Status& s) { s.actor.SetOrbEffect(s.id - 363, s.on, s.value); }

// Effect 819 is only ever removed here; a switch-on brings back 809 alone.
void Seal(const Status& s) {
    RemoveEach(s, 809);
    RemoveOne(s, 819);
    if (s.on) Launch(s, 809);
}

// Locks the colour together with the motion and darkens the actor to a grey of 64; switching off
// unlocks both and puts full 255 back.
void Frozen(const Status& s) {
    s.actor.m_motionFrozen = s.on;
    s.actor.m_colorLocked = s.on;
    const int32_t byte = s.on ? 64 : 255;
    s.actor.SetArgb(-1, byte, byte, byte);
}

void Manhole(const Status& s) {
    RemoveEach(s, 823);
    if (!s.on) return;
    PlayWaveFromPlayer("effect\\manhole.wav", s.actor.m_pos);
    // Jobs 1001 to 3999 hear the sound but get no effect.
    if (!IsIdBetween(s.actor.GetEffectiveJob(), 1001, 3999)) Launch(s, 823);
}

void Sleep(const Status& s) { Send(s, s.on ? actor_msgs::kShowSleepSprite : actor_msgs::kDropSleepSprite); }

void Stance(const Status& s) {
    if (!s.on) return;
    int32_t effect = 0;
    switch (s.id) {
        case 439: effect = 865; break;
        case 441: effect = 867; break;
        case 451: effect = 871; break;
        case 452: effect = 873; break;
        // With the rows of kOtherRows, only status 453 reaches the default.
        default: effect = 875; break;
    }
    RemoveOne(s, effect);
    Launch(s, effect);
}

void HitEffect(const Status& s) {
    if (CManagedEffectsPort* host = GetManagedEffects()) host->SetHitEffect(s.actor.m_gid, s.on, s.value);
}

void Override(const Status& s) {
    // The kinds are 0 for status 621, 1 for 651 and 2 for 665, the one other status routed here.
    // An override is ended by passing -1 as the job.
    const int32_t kind = s.id == 621 ? 0 : s.id == 651 ? 1 : 2;
    s.actor.SetJobOverride(s.on ? s.value : -1, kind);
    // An actor that is dead when the override ends enters the dead state anew, after the job has
    // been changed back.
    if (!s.on && s.actor.m_state == kStateDead) s.actor.SetState(kStateDead, 1);
}

// The manager's effect released, and made again at the actor when on.
template <int32_t Effect, bool OnlyRegistered>
void Managed(const Status& s) {
    CManagedEffectsPort* host = GetManagedEffects();
    if (!host) return;
    // The release comes first and does not depend on registration, so a renewed status leaves no
    // older effect beside the new one.
    host->ReleaseEffect(s.actor.m_gid, Effect);
    if (s.on && (!OnlyRegistered || host->IsEffectRegistered(Effect)))
        host->CreateManagedEffect(s.actor.m_gid, Effect, s.actor.m_pos, -1);
}

void Hallucination(const Status& s) {
    ShowStandardStatus(s.actor, 394, s.on);
    // The effect's own tint (180, 180, -1) waits for the scripted effects to take one.
}

// Effect 1005 belongs to the manager and is skipped without one, while 963 hangs on the actor and
// is handled either way.
void Spirits(const Status& s) {
    CManagedEffectsPort* host = GetManagedEffects();
    if (host) host->ReleaseEffect(s.actor.m_gid, 1005);
    RemoveEach(s, 963);
    if (!s.on) return;
    if (host) host->CreateManagedEffect(s.actor.m_gid, 1005, s.actor.m_pos, 10);
    Launch(s, 963);
}

void NameHidden(const Status& s) { s.actor.m_nameHidden = s.on; }

void Cart(const Status& s) {
    if (!s.on) return Send(s, actor_msgs::kDropCart);
    if (s.value == s.actor.m_cartType) return;
    s.actor.m_cartType = s.value;
    const auto effectState = uint32_t(s.actor.m_effectState);
    // Bits 1, 2 and 6 are those SetStateWords handles through Hidden, Cloaked and Bit6, which put
    // the cart away. The new type is stored before this return, so the cart shown when the bit
    // clears is the new one.
    if (effectState & (1u << 1 | 1u << 2 | 1u << 6)) return;
    Send(s, actor_msgs::kDropCart);
    Send(s, actor_msgs::kShowCart);
}

void Tinted(const Status& s) {
    if (s.on) s.actor.SendMsg(&s.actor, actor_msgs::kTint, 50, 150, 255, 0);
}

// Removal goes through the actor's message, so it works without a manager; only the creation needs
// one, and a registered effect.
void Cloud(const Status& s) {
    s.actor.SendMsg(&s.actor, actor_msgs::kRemoveEffect, 1056, 0, 0, 0);
    CManagedEffectsPort* host = GetManagedEffects();
    if (s.on && host && host->IsEffectRegistered(1056))
        host->CreateManagedEffect(s.actor.m_gid, 1056, s.actor.m_pos, -1);
}

void Transformed(const Status& s) { ShowTransformedOutfit(s.actor, s.on); }

// Searches the standard rows first, then the counted ones, and stops at the first match. An id in
// neither table changes nothing.
void Regular(const Status& s) {
    for (const StandardRow& row : kStandardRows)
        if (row.status == s.id) {
            ShowStandardStatus(s.actor, row.effect, s.on);
            if (s.on && s.id == kTwiceLaunchedStatus) Launch(s, row.effect);
            return;
        }
    for (const CountedRow& row : kCountedRows)
        if (row.status == s.id) {
            if (s.id == kPcOnlyStatus && !CGameActor::IsPcJob(s.actor.GetEffectiveJob())) return;
            return Counted(s, row.effect, row.word, row.a);
        }
}

void Shield(const Status& s) {
    ShowStandardStatus(s.actor, 203, s.on);
    Counted(s, 166, 0xFFFE, 128);
}

// The range includes both ends; a row for one status repeats its id.
struct OtherRow {
    int32_t first, last;
    RowHandler handler;
};

// Searched from the top, first match wins, so rows need no sorting but ranges must not overlap.
// Boost, Orb, Stance and Override derive their choice from the id, so widening their ranges means
// changing those handlers too.
constexpr OtherRow kOtherRows[] = {
    {29, 29, &Stand},
    {34, 34, &UpsideDown},
    {86, 86, &Shield},
    {95, 95, &RemovedEach<453>},
    {97, 97, &Crosses},
    {103, 103, &Pair<367, 474>},
    {105, 105, &Renewed<369>},
    {110, 110, &RemovedEach<375>},
    {473, 473, &RemovedEach<375>},
    {121, 122, &Shadows},
    {133, 133, &Ground},
    {134, 134, &WallKick},
    {149, 149, &Darkness},
    {152, 152, &SkillMark},
    {159, 159, &LaunchedWhenOn<546>},
    {160, 160, &PlayerDarkness},
    {165, 167, &Pair<418, 544>},
    {232, 232, &Pair<418, 544>},
    {264, 264, &ScreenFlash},
    {277, 281, &Boost},
    {339, 339, &Marks},
    {350, 350, &Pushed},
    {360, 360, &Gauge},
    {363, 367, &Orb},
    {394, 394, &Seal},
    {405, 405, &LaunchedOnceWhenOn<909>},
    {416, 417, &Frozen},
    {422, 422, &Manhole},
    {434, 434, &Renewed<879>},
    {435, 435, &Sleep},
    {439, 439, &Stance},
    {441, 441, &Stance},
    {451, 453, &Stance},
    {571, 571, &HitEffect},
    {613, 613, &Transformed},
    {621, 621, &Override},
    {645, 645, &Managed<998, true>},
    {646, 646, &Hallucination},
    {651, 651, &Override},
    {655, 655, &Standard<963>},
    {659, 659, &Spirits},
    {665, 665, &Override},
    {672, 672, &NameHidden},
    {673, 673, &Cart},
    {675, 675, &Managed<1013, false>},
    {710, 710, &Tinted},
    {722, 722, &Cloud},
};

}  // namespace status_rows

int32_t RemoveAttachedEffects(CGameActor& actor, int32_t effectId) {
    // One message per copy attached now: a message that leaves its copy in place (a managed effect,
    // an actor that keeps it) must not hold the frame in a loop.
    int32_t copies = 0;
    // The copies are counted before the first message, since handling a removal may change the
    // list; each match adds 1.
    for (const AttachedEffect& entry : actor.m_effectList) copies += entry.effectId == effectId;
    int32_t sent = 0;
    // Ends at the counted number or as soon as no copy is left, whichever comes first, so one
    // message that clears several copies is not followed by needless ones.
    for (; sent < copies && actor.HasAttachedEffect(effectId); ++sent)
        actor.SendMsg(nullptr, actor_msgs::kRemoveEffect, effectId, 0, 0, 0);
    return sent;
}

// Removing first means that a repeated switch-on ends with one fresh copy rather than a growing
// pile.
CGameObject* ShowStandardStatus(CGameActor& actor, int32_t effectId, bool on) {
    RemoveAttachedEffects(actor, effectId);
    return on ? actor.LaunchEffectObject(effectId) : nullptr;
}

void StatusOnOff(CGameActor& actor, CGameObject*, const ActorMsgArgs& a) {
    using namespace status_rows;
    // The arguments are the status id, on as any nonzero number, and the value; the sender is not
    // used.
    const Status s{actor, int32_t(a[0]), a[1] != 0, int32_t(a[2])};
    // These rows take precedence: an id found here never reaches the standard and counted tables.
    for (const OtherRow& row : kOtherRows)
        if (s.id >= row.first && s.id <= row.last) return row.handler(s);
    Regular(s);
}
