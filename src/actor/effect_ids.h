// The effect ids that code beyond their table rows names: launched, removed or tested by id.
#pragma once
#include <cstdint>

namespace effect_ids {

enum EffectId : int32_t {
    kHide = 16,
    kSight = 22,
    kSight2 = 33,
    kStorm = 89,
    kLatch = 131,
    kUnitLauncher = 141,
    kUnitAura = 145,
    kRankNumber = 159,
    kSnowLoop = 162,
    kSakuraLoop = 163,
    kMarker = 164,
    kColourAura = 166,  // shown on characters only
    kSpiritOrb = 228,
    kLink = 232,
    kPalgokPetal = 297,
    kPalgokLead = 301,
    kPortal = 321,
    kHpRecovery = 331,
    kSpRecovery = 332,
    kBlind = 334,
    kPoison = 335,
    kAppearing = 344,
    kDeath = 372,
    kGrannyMesh = 373,
    kHpTarget = 432,
    kPoseMark = 449,
    kTwinned = 539,
    kDesignation = 543,
    kHomunLevelUp = 568,
    kStrikeCharge = 604,
    kAccessory = 678,  // and the two after it, removed when the middle accessory changes
    kLightStorm = 708,
    kIllusion = 793,
    kSmokeEmitter = 974,
    kTwin = 980,
    kSmoke = 1021,
    kChant = 1059,
};

}  // namespace effect_ids
