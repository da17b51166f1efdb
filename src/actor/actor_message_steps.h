// The rows of the actor message table that take more than a line, each in the source of its subject.
#pragma once
#include <cstdint>

class CGameActor;
class CGameObject;

// The four values of an actor message and its id.
struct ActorMsgArgs {
    intptr_t values[4];
    int32_t message;
    intptr_t operator[](int i) const { return values[i]; }
};

// A damage that shows no number.
inline constexpr int32_t kNoNumberDamage = -29999;

// True only for 7 while the player's account is on the administrator list.
bool IsListedSelfForType7(int32_t n);

// Appearance and walking (actor_walk_messages.cpp): 0, 3, 4, 5 and 123, 6 and 122, 19.
void WalkByRecord(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void RefreshStanding(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void StandingEnters(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void RefreshWalking(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void WalkingEnters(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void GoToCell(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
// The actor on a cell's centre, or at the sixteenths inside it, on the ground; the cell and
// sixteenths (0..15) of a world position.
void PlaceOnCell(CGameActor& actor, int32_t cellX, int32_t cellY);
void PlaceInCell(CGameActor& actor, int32_t cellX, int32_t cellY, int32_t subX, int32_t subY);
void FineCellOf(float x, float z, int32_t& cellX, int32_t& cellY, int32_t& subX, int32_t& subY);

// Attached sprites (actor_sprite_messages.cpp): the kept and child sprite rows, carts, falcon,
// wolf, emotions and the message balloon.
// A sprite effect of the kind made at the actor, in its children and told its owner; null when none.
CGameObject* MakeSprite(CGameActor& actor, int32_t kind, uint8_t shown);
void KeptSpriteRow(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void ChildSpriteRow(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void ShowCart(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void DropCart(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void ShowFalcon(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void ShowWolf(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void Emotion(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void DropEmotion34(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void MessageBalloon(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);

// Windows over the actor (actor_title_messages.cpp): 7, 32, 33, 54, 55, 141, 142.
void Say(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void ChatRoomTitle(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void DropChatRoomTitle(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void ShopTitle(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void DropShopTitle(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void BuyingTitle(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void DropBuyingTitle(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);

// Hits (actor_damage_messages.cpp): 11, 37, 38, the damage rows, the queue and the removal.
void Attack(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void SkillDamage(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void GroundSkill(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void TakeDamage(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void TakeColouredDamage(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void QueueDamage(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void Removal(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);

// Statuses and auras: 110 (actor_status_table.cpp), 125, 146 and 147 (actor_auras.cpp).
void StatusOnOff(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
void LevelAura(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a);
