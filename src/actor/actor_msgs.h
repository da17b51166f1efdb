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
    kCompanionName = 9,  // a1: a 24-byte name, sent empty to the homunculus; no actor answers it
    kAttack = 11,
    kDie = 12,
    kPlaceAtPoint = 14,
    kGoToCell = 19,
    kPotionEffect = 20,  // launches effect 7
    kEmotion = 21,
    kSetKind = 22,
    kEffectEnded = 23,  // from an effect the actor owns
    kNumberOver = 24,
    kDamage = 26,
    kQueueDamage = 27,  // also queues a hit on an effect
    kRemoval = 28,
    kAimAtPoint = 29,
    kChatRoomTitle = 32,
    kDropChatRoomTitle = 33,
    kMvpEffect = 36,  // launches effect 68 and attaches it
    kSkillDamage = 37,
    kGroundSkill = 38,
    kDamageInPlace = 39,  // damage without the hit pose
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
    kShowEmotionSprite = 56,
    kDropEmotionSprite = 57,
    kShowFreezeSprite = 58,
    kDropFreezeSprite = 59,
    kPlaceAtCell = 61,
    kFreezeOverSprite = 62,
    kSmokeSprite = 63,
    kPlaceDigit = 64,
    kShowCurseSprite = 67,
    kDropCurseSprite = 68,
    kShowSleepSprite = 69,
    kDropSleepSprite = 70,
    kShowStunSprite = 71,
    kDropStunSprite = 72,
    kShowSilenceSprite = 73,
    kDropSilenceSprite = 74,
    kShowMsgSprite = 75,
    kDropMsgSprite = 76,
    kNudge = 77,  // from a hidden balloon every 34 ticks; a character ignores it
    kShowMsgSprite2 = 78,
    kDropMsgSprite2 = 79,
    kSetTarget = 81,
    kCastBar = 82,
    kDropCastBar = 83,
    kNumber = 88,
    kMessageBalloon = 89,
    kYellowFollowSprite = 92,
    kYellowDamage = 93,
    kMiss = 94,
    kMissSprite = 95,
    kColouredDamageA = 96,
    kColouredDamageB = 97,
    kRevive = 98,
    kFadeOut = 99,
    kHeadTurn = 100,  // a1: the stand or sit frame the head shows
    kShowFalcon = 101,
    kDropFalcon = 102,
    kStopKeyedEffect = 84,
    kKeyedEffect = 85,  // a1: the effect id, a2: the value it is sent
    kHeldEffect = 86,   // a1: the effect id, a2: the value it is sent
    kStopHeldEffect = 87,
    kDropFreezeSprite2 = 107,
    kAttackAgain = 108,
    kRemoveEffect = 109,  // stop an effect by id
    kStatusOnOff = 110,
    kDoubleNumberDamage = 111,
    kRankValues = 114,  // a1: the points, a2: the rank
    kDropEmotion34 = 118,
    kIsEffectRunning = 120,  // a1: an int32_t effect id, set to -1 when running
    kWalkingEnters2 = 122,
    kRefreshWalking2 = 123,
    kLevelAura = 125,
    kGuardEffect = 126,  // launches effect 336
    kTint = 127,
    kEndTint = 128,
    kSkillValueDamage = 129,
    kQueueTimedDamage = 130,
    kSkillValueSprite = 131,
    kPlainValueDamage = 132,
    kQueueSeriesDamage = 133,
    kShowCursorSprite = 134,
    kDropCursorSprite = 135,
    kShowWolf = 137,
    kDropWolf = 138,
    kShowEffect790 = 139,
    kStopEffect790 = 140,
    kBuyingTitle = 141,
    kDropBuyingTitle = 142,
    kPassEffectValue = 143,  // a1: the effect id, a2: the value passed to each such effect
    kKnockedAway = 144,
    kMonsterGauge = 145,
    kHighLevelAura = 146,
    kHomunLevelAura = 147,

    // The player's orders to itself: a number here may also name another receiver's message above.
    kStand = 8,
    kPredictWalk = 9,
    kAttackOrder = 10,
    kCancelOrder = 13,
    kEndContinuousOrder = 15,
    kTurnToCell = 16,
    kWalkOrder = 17,
    kPickUpOrder = 18,
    kAttackOnce = 29,
    kSitOrStand = 30,
    kSitOrStand2 = 31,
    kAttackOn = 40,
    kSkillOnActorOrder = 41,
    kCastNow = 42,
    kReattackOrder = 60,
    kGroundSkillOrder = 65,
    kCastGroundSkillNow = 66,
    kSetSkillLevel = 90,
    kWalkRequest = 91,
    kSkillOnUnitOrder = 103,

    // An NPC's own: its hit-point gauge (current, maximum).
    kNpcGauge = 34,
};

}  // namespace actor_msgs
