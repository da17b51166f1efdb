// The actor messages by number: what actors, their attached objects and their effects tell each
// other through SendMsg. The packet handlers, the effects and the game mode send them too.
#pragma once
#include <cstdint>

namespace actor_msgs {

enum ActorMsgId : int32_t {
    kWalkByRecord = 0,
    kRefreshStanding = 3,
    kStandingEnters = 4,
    kRefreshWalking = 5,
    kWalkingEnters = 6,
    kSay = 7,
    kAttack = 11,
    kDie = 12,
    kPlaceAtPoint = 14,
    kGoToCell = 19,
    kEmotion = 21,
    kSetKind = 22,
    kNumberOver = 24,
    kQueueDamage = 27,  // also queues a hit on an effect
    kRemoval = 28,
    kAimAtPoint = 29,
    kChatRoomTitle = 32,
    kDropChatRoomTitle = 33,
    kSkillDamage = 37,
    kGroundSkill = 38,
    kStateChange = 43,
    kEffectCount = 44,  // a count or value
    kChildGone = 48,
    kChildOwnerGone = 49,  // to a child: its owner is gone
    kAttach = 50,          // attach to the sender
    kShowCart = 51,
    kDropCart = 52,
    kRemove = 53,
    kDropShopTitle = 54,
    kShopTitle = 55,
    kPlaceAtCell = 61,
    kPlaceDigit = 64,
    kSetTarget = 81,
    kCastBar = 82,
    kDropCastBar = 83,
    kNumber = 88,
    kMessageBalloon = 89,
    kRevive = 98,
    kFadeOut = 99,
    kShowFalcon = 101,
    kAttackAgain = 108,
    kRemoveEffect = 109,  // stop an effect by id
    kStatusOnOff = 110,
    kDropEmotion34 = 118,
    kLevelAura = 125,
    kTint = 127,
    kEndTint = 128,
    kShowWolf = 137,
    kBuyingTitle = 141,
    kDropBuyingTitle = 142,
    kKnockedAway = 144,
    kMonsterGauge = 145,
};

}  // namespace actor_msgs
