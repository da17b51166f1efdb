// The game mode's effect makers: each makes one short-lived object, hands it to the world and starts
// it with its placing message.
#include <new>

#include "actor/actor_msgs.h"
#include "actor/actor_states.h"
#include "actor/dummy_effect_launcher.h"
#include "actor/granny/granny_corpse3d.h"
#include "actor/msg_effect.h"
#include "actor/projectile_msgs.h"
#include "actor/projectiles.h"
#include "actor/short_lived_sprites.h"
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "core/lua_host.h"
#include "game/effect_makers.h"
#include "game/game_mode.h"
#include "game/sprite_effect_rows.h"
#include "math/vector3d.h"
#include "world/world.h"

namespace effect_makers {

// Turns requests for effects, arrows, corpses and damage numbers into objects in the world's owned
// list. NewOwned creates and registers an object, then the maker sets it up through messages that
// carry pointers packed as integers, or by writing its fields. The launcher and the Granny corpse
// are set up first and registered last through AddOwnedObject. Once registered, an object belongs
// to the world, so a returned pointer serves further set-up, not deletion.
constexpr int32_t kBalloonKind = 13, kEmotionKind = 1;
constexpr int32_t kMaxNumber = 9999, kDigitStep = 8;

// The receiver gets a bare address, so the object pointed to must outlive the SendMsg call;
// several callers pass locals.
intptr_t Value(const void* pointer) { return reinterpret_cast<intptr_t>(pointer); }

// A new object already in the world's owned list; null without a world or memory, so nothing is
// sent to an object the list did not take.
template <class T>
T* NewOwned(CGameMode& mode) {
    if (!mode.m_world) return nullptr;
    T* object = new (std::nothrow) T;
    if (object) mode.AddOwnedObject(object);
    return object;
}

// Message 14 of a sprite object: position, the file pair and the action.
void PlaceSprite(CGameObject* object, const Vector3d& position, const char* sprite, const char* act,
                 int32_t action) {
    const SpriteFilePair files{sprite, act};
    object->SendMsg(nullptr, actor_msgs::kPlaceAtPoint, Value(&position), Value(&files), action, 0);
}

}  // namespace effect_makers

// The row found for the kind supplies the files, the action and the kind number actually sent. It
// is kept in a local because the c_str() pointers given to PlaceSprite point into it.
CGameObject* CGameMode::MakeSpriteEffect(int32_t kind, const Vector3d& position, uint32_t ownerId,
                                         uint8_t shown) {
    using namespace effect_makers;
    auto* effect = NewOwned<CMsgEffect>(*this);
    if (!effect) return nullptr;
    const SpriteEffectRow row = GetSpriteEffectRow(kind);
    effect->SendMsg(nullptr, actor_msgs::kSetKind, ownerId, row.kind, 0, 0);
    effect->m_shown = shown;
    PlaceSprite(effect, position, row.sprite.c_str(), row.act.c_str(), row.action);
    return effect;
}

CGameObject* CGameMode::MakeMsgBalloon(const Vector3d& position, uint32_t colour, uint32_t ownerId) {
    using namespace effect_makers;
    auto* effect = NewOwned<CMsgEffect>(*this);
    if (!effect) return nullptr;
    effect->SendMsg(nullptr, actor_msgs::kSetKind, ownerId, kBalloonKind, 0, 0);
    PlaceSprite(effect, position, "이팩트\\msg.spr", "이팩트\\msg.act", 0);
    // Written after both messages, so the caller's colour stands whatever they set.
    effect->m_color = colour;
    return effect;
}

// The Lua function turns the emotion number into an action of the emotion sprite: an answer of 5
// plays action 5, an answer of -1 plays action 0.
CGameObject* CGameMode::MakeEmotionEffect(const Vector3d& position, int emotion, uint32_t ownerId) {
    using namespace effect_makers;
    int action = 0;
    // A failed call leaves no answer: the first action then, as for an answer of -1.
    if (!CallLuaFunction(g_clientContext.LuaDataFiles().GetLuaHost(), "GetEmotionAction", "d>d", emotion,
                         &action) ||
        action == -1)
        action = 0;
    auto* effect = NewOwned<CMsgEffect>(*this);
    if (!effect) return nullptr;
    effect->SendMsg(nullptr, actor_msgs::kSetKind, ownerId, kEmotionKind, 0, 0);
    PlaceSprite(effect, position, "이팩트\\emotion.spr", "이팩트\\emotion.act", action);
    return effect;
}

// The placing message goes out before the object joins the world, so the world is checked first:
// without one, AddOwnedObject would delete a launcher already set up.
void CGameMode::SpawnDummyEffectLauncher(const Vector3d* position, int effectId, int lifetime, int extra) {
    using namespace effect_makers;
    if (!m_world) return;
    auto* launcher = new (std::nothrow) CDummyEffectLauncher;
    if (!launcher) return;
    launcher->SendMsg(nullptr, actor_msgs::kPlaceAtPoint, Value(position), effectId, lifetime, extra);
    AddOwnedObject(launcher);
}

void MakeSkillArrowEffect(CGameMode& mode, const Vector3d* start, const Vector3d* target, float delay) {
    using namespace effect_makers;
    auto* arrow = NewOwned<CArrowEffect>(mode);
    if (!arrow) return;
    SendArrowAtPoint(*arrow, start, target, &delay);
}

void CGameMode::MakeAttackArrowEffect(const Vector3d& start, uint32_t targetId, float delay,
                                      int32_t shooterJob) {
    using namespace effect_makers;
    // Tested before NewOwned, so that target id 0 leaves no unplaced arrow in the world.
    if (targetId == 0) return;
    auto* arrow = NewOwned<CArrowEffect>(*this);
    if (!arrow) return;
    SendArrowAtActor(*arrow, start, targetId, &delay, shooterJob);
}

void CGameMode::MakeRootmaulAttackEffect(uint32_t targetId, int32_t attackerJob, float delay) {
    using namespace effect_makers;
    auto* attack = NewOwned<CRootmaulAttackEffect>(*this);
    if (!attack) return;
    SendAttackAtActor(*attack, targetId, &delay, attackerJob);
}

// A corpse gets no placing message: its position, files, angle and motion are set directly once it
// is in the world.
void PlaceCorpse(CGameMode& mode, float x, float y, float z, const char* actName, const char* sprName,
                 int32_t action, int32_t motion, float angle) {
    using namespace effect_makers;
    auto* corpse = NewOwned<CCorpse>(mode);
    if (!corpse) return;
    corpse->m_pos = {x, y, z};
    corpse->SetAct(actName);
    corpse->SetSprite(sprName);
    corpse->m_angle = angle;
    corpse->m_baseAction = corpse->m_curAction = action;
    corpse->m_curMotion = motion;
}

void CGameMode::PlaceGrannyCorpse(float x, float y, float z, float yaw, const char* modelName) {
    if (!m_world) return;
    // NewOwned does not fit here, since it passes no constructor arguments and this one takes the
    // model name.
    auto* corpse = new (std::nothrow) CGrannyCorpse3d(modelName ? modelName : "");
    if (!corpse) return;
    corpse->m_pos = {x, y, z};
    corpse->m_yaw = yaw;
    AddOwnedObject(corpse);
}

// Makes one object per decimal digit, units first, with offsets centred on zero: 1234 gives 4 at
// 12, 3 at 4, 2 at -4 and 1 at -12.
void MakeNumberEffect(CGameMode& mode, const Vector3d& position, int value, uint32_t colour, int fourth) {
    using namespace effect_makers;
    // Keeps the number within four digits: -5 becomes 0 and 12345 becomes 9999.
    value = value < 0 ? 0 : value > kMaxNumber ? kMaxNumber : value;
    const int digits = value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
    // Half the distance between the first and last digit: 57 starts at 4 and ends at -4, and a
    // single digit sits at 0.
    int offset = 4 * digits - 4;
    for (int i = 0; i < digits; ++i, value /= 10, offset -= kDigitStep) {
        auto* digit = NewOwned<CNumEffect>(mode);
        if (!digit) return;
        digit->SendMsg(nullptr, actor_msgs::kPlaceAtPoint, Value(&position), value % 10, offset, 0);
        digit->m_color = colour;
        digit->SendMsg(nullptr, actor_msgs::kSetKind, fourth, 0, 0, 0);
    }
}

void MakeBlowEffect(CGameMode& mode, float x, float y, float z) {
    using namespace effect_makers;
    auto* blow = NewOwned<CBlowEffect>(mode);
    if (!blow) return;
    const Vector3d at{x, y, z};
    blow->SendMsg(nullptr, actor_msgs::kPlaceAtPoint, Value(&at), 0, 0, 0);
}

// Takes ownership either way. Without a world the object is deleted at once, so a caller that has
// not checked m_world must not touch it afterwards.
void CGameMode::AddOwnedObject(CGameObject* object) {
    if (m_world)
        m_world->m_ownedObjects.push_back(object);
    else
        delete object;
}
