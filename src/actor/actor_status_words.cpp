// CGameActor::SetStateWords: the body, effect and health words the server sends, turned into
// visibility, mounts, tints, sounds and the sprites that show them.
#include "actor/actor_directory_port.h"
#include "actor/actor_message_steps.h"
#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/actor_status_steps.h"
#include "actor/darkness_flag.h"
#include "actor/effect_ids.h"
#include "actor/game_actor.h"
#include "actor/mode_port.h"
#include "actor/msg_effect.h"
#include "actor/player.h"
#include "actor/status_restore.h"
#include "context/client_context.h"
#include "context/id_classes.h"

// Turns changes in an actor's three state words into what is seen and heard of it. SetStateWords
// stores the new words, then compares the old ones bit by bit and calls a helper for each effect
// bit that changed. A changed body state is left before the new one is entered, while the health
// word is applied on every call. The helpers share one Words value with the actor, whether to
// announce, and whether it is the player. Locks and tints are lifted last, once body and health
// have both had their say. This counter advances only on the player's calls.
CStaticObject<uint8_t> g_statusRestoreCountObject;
constinit uint8_t& g_statusRestoreCount = g_statusRestoreCountObject.Object();

namespace status_words {

constexpr int32_t kHiddenMarkMsg = 35, kMountOnMsg = 105, kMountOffMsg = 106;
constexpr int32_t kHideSilentJob = 25;
// Each bit is compared by itself, so two changed bits send two messages, in this order.
constexpr int32_t kMountBits[] = {19, 23, 21, 22, 5, 15, 24, 25, 26};

// The cast makes the shift unsigned, so bit 31 reads correctly too.
bool WordBit(int32_t word, int bit) { return (uint32_t(word) >> bit & 1u) != 0; }
bool Changed(int32_t before, int32_t after, int bit) { return WordBit(before, bit) != WordBit(after, bit); }

// Built anew for each SetStateWords call. The announce flag holds back entry sounds and launches,
// not tints or state changes.
struct Words {
    CGameActor& actor;
    bool announce;
    bool isPlayer;

    void Send(int32_t message, intptr_t a1 = 0) const { actor.SendMsg(&actor, message, a1, 0, 0, 0); }
    void Sound(const char* name) const { PlayWaveFromPlayer(name, actor.m_pos); }
    void ClearStateSound() const {
        if (CModePort* host = GetModePort()) host->SetModeFlag(ActorModeFlag::StateSound, 0);
    }
    void Colour(int32_t red, int32_t green, int32_t blue) const {
        actor.m_colorLocked = 1;
        actor.SetArgb(-1, red, green, blue);
    }
    // The motion is marked finished as well as frozen; LeaveBody or the end of SetStateWords lifts
    // the freeze.
    void Freeze(int32_t red, int32_t green, int32_t blue) const {
        actor.m_motionFrozen = 1;
        actor.m_motionFinished = 1;
        Colour(red, green, blue);
    }
    // The cart and falcon put away or shown again with the body.
    void Companions(bool show) const {
        if (actor.m_cartType > 0) Send(show ? actor_msgs::kShowCart : actor_msgs::kDropCart);
        // Reads the new effect word, which is stored before the helpers run, so a falcon bit
        // arriving in the same message already counts.
        if (WordBit(actor.m_effectState, 4)) Send(show ? actor_msgs::kShowFalcon : actor_msgs::kDropFalcon);
    }
    void DropWindows() const {
        if (g_clientContext.IdClasses().GetWorldFlagA()) actor.RemoveEmblemWnd();
        actor.RemoveWordWnd();
    }
    // Out of sight: others lose its shadow and mark, its companions and windows go.
    void Vanish() const {
        // The player keeps its own shadow, as does an actor that IsListedSelfForType7 accepts.
        if (!isPlayer && !IsListedSelfForType7(7)) {
            actor.m_hasShadow = 0;
            Send(actor_msgs::kRemoveEffect, effect_ids::kRankNumber);
            Send(kHiddenMarkMsg);
        }
        Companions(false);
        DropWindows();
    }
    // Does not restore the shadow; each caller decides that for itself.
    void ShowAgain() const {
        Companions(true);
        actor.AttachEmblemWnd();
        if (actor.m_auraWanted) actor.ChooseIdleAction();
    }
};

// Leaves m_isVisible alone and hides only the body, whereas Cloaked changes both.
void Hidden(const Words& w, bool set) {
    CGameActor& a = w.actor;
    a.ClearBuffEffects();
    if (set) {
        if (w.announce) {
            w.Send(actor_msgs::kSmokeSprite);
            // Job 25 gets the smoke but not the hide effect.
            if (a.GetEffectiveJob() != kHideSilentJob) a.LaunchEffectObject(effect_ids::kHide);
        }
        a.m_showBody = 0;
        w.Vanish();
        return;
    }
    if (w.announce) {
        w.Send(actor_msgs::kSmokeSprite);
        w.ClearStateSound();
    }
    a.m_showBody = 1;
    if (!w.isPlayer) a.m_hasShadow = 1;
    w.ShowAgain();
}

void Cloaked(const Words& w, bool set) {
    CGameActor& a = w.actor;
    a.ClearBuffEffects();
    a.m_showBody = set ? 0 : 1;
    a.m_isVisible = a.m_showBody;
    if (set) {
        w.Vanish();
        return;
    }
    if (!w.isPlayer) a.m_hasShadow = 1;
    w.ShowAgain();
}

// The cast gives null for children of other types, which are left as they are.
void SetChildrenShown(CGameActor& actor, uint8_t shown) {
    for (CGameObject* child : actor.m_children)
        if (auto* sprite = dynamic_cast<CMsgEffect*>(child)) sprite->m_shown = shown;
}

// Leaves m_showBody untouched, so the body setting made by Hidden or Cloaked outlives this bit.
// The player's own sprites stay shown while it is set.
void Bit6(const Words& w, bool set) {
    CGameActor& a = w.actor;
    a.ClearBuffEffects();
    if (set) {
        a.m_hasShadow = 0;
        a.m_isVisible = 0;
        w.Send(actor_msgs::kRemoveEffect, effect_ids::kRankNumber);
        SetChildrenShown(a, w.isPlayer ? 1 : 0);
        w.Companions(false);
        w.DropWindows();
        return;
    }
    a.m_isVisible = 1;
    // Another actor gets its shadow back only if its body is shown; one still hidden by bit 1
    // stays without.
    a.m_hasShadow = w.isPlayer || a.m_showBody ? 1 : 0;
    SetChildrenShown(a, 1);
    w.ShowAgain();
}

// Undoes the old body state by its number. State 1 plays its sound here but leaves its freeze and
// grey to the end of SetStateWords; state 2 clears its own at once.
void LeaveBody(const Words& w, int32_t body) {
    switch (body) {
        case 1:
            w.Sound("_stone_explosion.wav");
            w.ClearStateSound();
            break;
        case 2:
            w.Send(59);
            w.Send(62);
            w.Sound("_frozen_explosion.wav");
            w.actor.m_motionFrozen = 0;
            w.actor.m_colorLocked = 0;
            w.actor.m_motionFinished = 1;
            w.actor.SetArgb(-1, 255, 255, 255);
            w.ClearStateSound();
            break;
        case 3:
            w.Send(72);
            w.ClearStateSound();
            break;
        case 4:
            w.Send(70);
            w.ClearStateSound();
            break;
        case 7: w.Send(140); break;
        default: break;
    }
}

void EnterBody(const Words& w, int32_t body) {
    switch (body) {
        case 1: w.Freeze(64, 64, 64); break;
        case 2:
            w.Send(58);
            w.Freeze(0, 128, 255);
            if (w.announce) w.Sound("_petrihex.wav");
            break;
        case 3:
            w.Send(71);
            if (w.announce) w.Sound("_stun.wav");
            break;
        case 4: w.Send(69); break;
        case 6: w.Colour(128, 128, 128); break;
        case 7: w.Send(139); break;
        default: break;
    }
}

// The player's effect of a health bit, launched once while the bit holds and removed once after.
void PlayerMark(const Words& w, bool on, uint8_t& remembered, int32_t effect) {
    // The remembered flag is set even when nothing is launched, unannounced or already attached,
    // so the removal is still sent once when the bit clears.
    CGameActor& a = w.actor;
    if (on) {
        if (w.isPlayer) {
            if (w.announce && !a.HasAttachedEffect(effect)) a.LaunchEffectObject(effect);
            remembered = 1;
        }
        return;
    }
    if (w.isPlayer && remembered) {
        w.Send(actor_msgs::kRemoveEffect, effect);
        remembered = 0;
    }
}

// Later tints overwrite earlier ones: health 0x03 is coloured for poison first and ends in the
// curse's 200, 50, 50. Bit 0x80 wins over 0x01. The messages for clear bits are sent on every
// call, not just on a change.
void Health(const Words& w, int32_t health) {
    CGameActor& a = w.actor;
    const bool heavyPoison = health & 0x80, poison = health & 0x01;
    if (heavyPoison)
        w.Colour(255, 50, 255);
    else if (poison)
        w.Colour(255, 128, 255);
    if ((heavyPoison || poison) && w.announce) w.Sound("_poison.wav");
    PlayerMark(w, heavyPoison || poison, a.m_poisonShown, effect_ids::kPoison);
    if (health & 0x02) {
        w.Send(67);
        w.Colour(200, 50, 50);
        if (w.announce) w.Sound("_curse.wav");
    } else {
        w.Send(68);
    }
    if (health & 0x04) {
        if (w.announce) w.Sound("_silence.wav");
        w.Send(73);
    } else {
        w.Send(74);
    }
    w.Send(health & 0x20 ? 75 : 76);
    if ((health & 0x08) && w.announce) w.Sound("_confusion.wav");
    const bool blind = health & 0x10;
    if (blind && w.announce) w.Sound("_blind.wav");
    PlayerMark(w, blind, a.m_blindShown, effect_ids::kBlind);
    if (w.isPlayer) SetDarknessFromHealth(health);
}

// The first two calls only count, the third restores the player's effects and raises the count to
// 3, and later calls return at once, so the byte cannot wrap.
void CountRestore() {
    if (g_statusRestoreCount > 2) return;
    if (g_statusRestoreCount == 2) {
        CActorDirectoryPort* host = GetActorDirectory();
        if (host) RestoreStateEffects(host->GetPlayer());
    }
    ++g_statusRestoreCount;
}

}  // namespace status_words

void CGameActor::SetStateWords(int32_t bodyState, int32_t effectState, int32_t healthState,
                               int32_t announce) {
    using namespace status_words;
    // The old words must be saved before the fields are overwritten, as every comparison below
    // needs them.
    const int32_t oldBody = m_bodyState, oldEffect = m_effectState;
    m_bodyState = bodyState;
    m_effectState = effectState;
    m_healthState = healthState;
    CActorDirectoryPort* host = GetActorDirectory();
    const CGameActor* player = host ? host->GetPlayer() : nullptr;
    const Words w{*this, announce != 0, player == this};

    // The sound plays for whichever actor newly gains bit 0 or 13, provided a player exists, and
    // regardless of announce.
    for (int bit : {0, 13})
        if (player && !WordBit(oldEffect, bit) && WordBit(effectState, bit)) w.Sound("effect\\EF_Sight.wav");
    if (Changed(oldEffect, effectState, 1)) Hidden(w, WordBit(effectState, 1));
    if (Changed(oldEffect, effectState, 2)) Cloaked(w, WordBit(effectState, 2));
    if (Changed(oldEffect, effectState, 4))
        w.Send(WordBit(effectState, 4) ? actor_msgs::kShowFalcon : actor_msgs::kDropFalcon);
    if (Changed(oldEffect, effectState, 20))
        w.Send(WordBit(effectState, 20) ? actor_msgs::kShowWolf : actor_msgs::kDropWolf);
    for (int bit : kMountBits)
        if (Changed(oldEffect, effectState, bit))
            w.Send(WordBit(effectState, bit) ? kMountOnMsg : kMountOffMsg);
    // Comes after Hidden and Cloaked because it reads the m_showBody they set: when bits 1 and 6
    // clear together, the body is shown first and the shadow returns.
    if (Changed(oldEffect, effectState, 6)) Bit6(w, WordBit(effectState, 6));
    if (oldBody != bodyState) {
        LeaveBody(w, oldBody);
        EnterBody(w, bodyState);
    }
    Health(w, healthState);
    if (bodyState == 0) m_motionFrozen = 0;
    // The mask 0x83 covers the three health bits that tint, and bodies 1, 2 and 6 are those that
    // colour. Blindness alone, 0x10 with body 3, therefore still resets the colour to white.
    if (!(healthState & 0x83) && bodyState != 1 && bodyState != 2 && bodyState != 6) {
        m_colorLocked = 0;
        SetArgb(-1, 255, 255, 255);
    }
    if (w.isPlayer) CountRestore();
}
