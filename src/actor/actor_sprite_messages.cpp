// The actor messages of attached sprites: the twelve kept one per kind, the child sprites kept in no
// field, carts, falcon and wolf, emotions and the message balloon.
#include <array>

#include "actor/actor_directory_port.h"
#include "actor/actor_message_steps.h"
#include "actor/actor_msgs.h"
#include "actor/actor_states.h"
#include "actor/effect_maker_port.h"
#include "actor/game_actor.h"
#include "actor/mode_port.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/id_classes.h"
#include "context/job_rules.h"
#include "context/small_queries.h"
#include "core/mode_msgs.h"

namespace {

using SpriteField = CGameObject* CGameActor::*;

constexpr int32_t kStateSleep = 10, kEmotionKept = 34, kFirstModeEmotion = 88;
constexpr float kFalconMotionSpeed = 6.0f;

// ForgetChild clears exactly these fields. A new field that keeps a sprite has to be added here,
// or it would go on pointing at a child that has gone.
constexpr SpriteField kKeptFields[] = {
    &CGameActor::m_falconSprite, &CGameActor::m_cartSprite,      &CGameActor::m_emotionSprite,
    &CGameActor::m_freezeSprite, &CGameActor::m_curseSprite,     &CGameActor::m_sleepSprite,
    &CGameActor::m_stunSprite,   &CGameActor::m_silenceSprite,   &CGameActor::m_msgSprite,
    &CGameActor::m_msgSprite2,   &CGameActor::m_emotion34Sprite, &CGameActor::m_cursorSprite,
};

// A kept sprite's pair of messages: made by one, dropped by the other (or a second one).
struct KeptRow {
    int32_t make, drop, drop2;
    SpriteField field;
    int32_t kind;
    bool visibleOnly;  // shown only while others see the actor
};

// A -1 means there is no such message. The falcon has only a drop here, because ShowFalcon makes
// it with a kind chosen by job.
constexpr KeptRow kKeptRows[] = {
    {56, 57, -1, &CGameActor::m_emotionSprite, 2, false},
    {58, 59, 107, &CGameActor::m_freezeSprite, 3, true},
    {67, 68, -1, &CGameActor::m_curseSprite, 6, false},
    {69, 70, -1, &CGameActor::m_sleepSprite, 7, false},
    {71, 72, -1, &CGameActor::m_stunSprite, 8, false},
    {73, 74, -1, &CGameActor::m_silenceSprite, 9, false},
    {75, 76, -1, &CGameActor::m_msgSprite, 10, false},
    {78, 79, -1, &CGameActor::m_msgSprite2, 11, false},
    {134, 135, -1, &CGameActor::m_cursorSprite, 31, false},
    {-1, 102, -1, &CGameActor::m_falconSprite, 0, false},
};

// The child sprites by message: kind and whether they show only while others see the actor.
struct ChildRow {
    int32_t message, kind;
    bool visibleOnly;
};
// No field remembers these, so repeating a message adds another sprite.
constexpr ChildRow kChildRows[] = {
    {62, 4, true}, {63, 5, false}, {92, 12, false}, {95, 13, false}, {131, 22, false}};

// Cart kinds by m_cartType: adult, baby.
constexpr int32_t kCartKinds[13][2] = {{21, 30}, {1, 25},  {16, 26}, {17, 27}, {18, 28}, {19, 29}, {45, 46},
                                       {47, 48}, {49, 50}, {51, 52}, {54, 55}, {56, 57}, {58, 59}};

// Attaches a made object to the actor: in its children, told its owner.
CGameObject* Attach(CGameActor& actor, CGameObject* made) {
    // A maker may return null, which passes through without touching the children.
    if (!made) return nullptr;
    actor.m_children.push_back(made);
    made->SendMsg(&actor, actor_msgs::kAttach, 0, 0, 0, 0);
    return made;
}

uint8_t ShownFlag(const CGameActor& actor, bool visibleOnly) {
    // Visibility is read once, when the sprite is made; this flag does not follow later changes.
    return !visibleOnly || actor.IsVisibleToPlayer() ? 1 : 0;
}

// Only while the field is empty; true when it was.
bool Keep(CGameActor& actor, SpriteField field, int32_t kind, uint8_t shown) {
    // True means the field was empty, not that a sprite now exists: without an effect maker it
    // stays null.
    if (actor.*field) return false;
    actor.*field = MakeSprite(actor, kind, shown);
    return true;
}

// Only while the field holds one; true when it did.
bool Drop(CGameActor& actor, SpriteField field) {
    CGameObject* kept = actor.*field;
    if (!kept) return false;
    // The field is emptied before the sprite hears kRemove, so whatever that message sets off
    // already finds the place free.
    actor.*field = nullptr;
    kept->SendMsg(&actor, actor_msgs::kRemove, 0, 0, 0, 0);
    return true;
}

int32_t FalconKind(int32_t job) {
    switch (job) {
        case 4012: return 23;
        case 4034: return 24;
        case 4050: return 32;
        case 4051: return 33;
        case 4052: return 34;
        case 4056:
        case 4062:
        case 4098: return 53;
        // Jobs without a falcon kind of their own share 14.
        default: return 14;
    }
}

int32_t WolfKind(int32_t job) {
    switch (job) {
        case 4056:
        case 4062:
        case 4084:
        case 4085: return 35;
        case 4098:
        case 4111: return 42;
        // -1 tells ShowWolf that the job has no wolf, and nothing is made.
        default: return -1;
    }
}

}  // namespace

CGameObject* MakeSprite(CGameActor& actor, int32_t kind, uint8_t shown) {
    CEffectMakerPort* host = GetEffectMakers();
    // The sprite starts at the actor's current position and carries its id. Without an effect
    // maker the result is null.
    return host ? Attach(actor, host->MakeSpriteEffect(kind, actor.m_pos, actor.m_gid, shown)) : nullptr;
}

void KeptSpriteRow(CGameActor& actor, CGameObject*, const ActorMsgArgs& a) {
    for (const KeptRow& row : kKeptRows) {
        if (a.message == row.make) {
            // Only the message that fills the sleep field changes the state, so a repeated 69
            // while the sprite is up does not set sleep again.
            if (Keep(actor, row.field, row.kind, ShownFlag(actor, row.visibleOnly)) &&
                row.field == &CGameActor::m_sleepSprite)
                actor.SetState(kStateSleep, 1);
            return;
        }
        if (a.message == row.drop || a.message == row.drop2) {
            // The previous state comes back only if a sleep sprite was really dropped; a stray 70
            // leaves the state alone.
            if (Drop(actor, row.field) && row.field == &CGameActor::m_sleepSprite)
                actor.SetState(actor.m_prevState, 1);
            return;
        }
    }
}

void ChildSpriteRow(CGameActor& actor, CGameObject*, const ActorMsgArgs& a) {
    for (const ChildRow& row : kChildRows)
        if (a.message == row.message) MakeSprite(actor, row.kind, ShownFlag(actor, row.visibleOnly));
}

void ShowCart(CGameActor& actor, CGameObject*, const ActorMsgArgs&) {
    const auto state = uint32_t(actor.m_effectState);
    // m_cartSprite is shared with the wolf, so an actor that has either gets no cart.
    if (CJobRules::IsStateBit1(state) || CJobRules::IsStateBit2(state) || actor.m_cartSprite) return;
    // The cart type comes from the server unchecked: one outside the table shows no cart.
    const int32_t job = actor.GetEffectiveJob();
    // This job family ignores the cart type and uses row 0, kind 21 or 30 for a baby. For other
    // jobs, type 3 gives 17, or 27 for a baby.
    const int32_t row = CSmallQueries::IsSuperTyrelFamilyJob(job) ? 0 : actor.m_cartType;
    if (row < 0 || row >= int32_t(std::size(kCartKinds))) return;
    Keep(actor, &CGameActor::m_cartSprite, kCartKinds[row][CIdClasses::IsBabyJob(job) ? 1 : 0], 1);
}

void DropCart(CGameActor& actor, CGameObject*, const ActorMsgArgs&) {
    // The field is shared, so this message removes a wolf as well.
    Drop(actor, &CGameActor::m_cartSprite);
}

void ShowFalcon(CGameActor& actor, CGameObject*, const ActorMsgArgs&) {
    // A falcon already there keeps its kind and speed, even if the job has changed since.
    if (!Keep(actor, &CGameActor::m_falconSprite, FalconKind(actor.GetEffectiveJob()), 1)) return;
    if (auto* falcon = dynamic_cast<CRenderObject*>(actor.m_falconSprite))
        falcon->SetMotionSpeed(kFalconMotionSpeed);
}

void ShowWolf(CGameActor& actor, CGameObject*, const ActorMsgArgs&) {
    const int32_t kind = WolfKind(actor.GetEffectiveJob());
    // Keep refuses while a cart is shown, so the cart must be dropped before a wolf can appear.
    if (kind >= 0) Keep(actor, &CGameActor::m_cartSprite, kind, 1);
}

void Emotion(CGameActor& actor, CGameObject*, const ActorMsgArgs& a) {
    CEffectMakerPort* host = GetEffectMakers();
    CModePort* mode = GetModePort();
    if (!host) return;
    const auto emotion = int32_t(a[0]);
    // Emotions from 88 up are left to the mode, and the actor gets no sprite for them.
    if (emotion >= kFirstModeEmotion) {
        mode->SendMsg(mode_msgs::kEmotionUnlock, 0, 0, 0, 0);
        return;
    }
    // Emotion 34 is held in a field, so it shows once until dropped. The others are attached anew
    // each time and may overlap.
    if (emotion == kEmotionKept) {
        if (!actor.m_emotion34Sprite)
            actor.m_emotion34Sprite =
                Attach(actor, host->MakeEmotionEffect(actor.m_pos, emotion, actor.m_gid));
        return;
    }
    Attach(actor, host->MakeEmotionEffect(actor.m_pos, emotion, actor.m_gid));
}

// Unlike Drop, this deletes the sprite through the directory and sends no kRemove. Without a
// directory the sprite stays.
void DropEmotion34(CGameActor& actor, CGameObject*, const ActorMsgArgs&) {
    // Its farewell (message 48) clears the field.
    if (CActorDirectoryPort* host = GetActorDirectory(); host && actor.m_emotion34Sprite)
        host->DeleteOwnedObject(actor.m_emotion34Sprite);
}

void MessageBalloon(CGameActor& actor, CGameObject*, const ActorMsgArgs& a) {
    CEffectMakerPort* host = GetEffectMakers();
    // With the balloon option off the message is ignored, and turning it on later does not bring
    // the balloon back.
    if (!host || !g_clientContext.GameOptionFlags().m_isShowMsgBalloon) return;
    Attach(actor, host->MakeMsgBalloon(actor.m_pos, uint32_t(a[0]), actor.m_gid));
}

// Only addresses are compared and the child is never read, so this works while it is being
// destroyed. It does not take the child out of m_children.
void CGameActor::ForgetChild(const CGameObject* child) {
    for (SpriteField field : kKeptFields)
        if (this->*field == child) this->*field = nullptr;
}
