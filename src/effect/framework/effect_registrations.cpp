// The kinds the effect manager makes, one row each in the order of their registration.
#include "effect/classes/cherry_blossom_effect.h"
#include "effect/classes/emitter_effect.h"
#include "effect/classes/evils_paw_effect.h"
#include "effect/classes/pending_effect.h"
#include "effect/framework/effect_mgr.h"

namespace {

struct Registration {
    int32_t kind;
    std::unique_ptr<CAllocator> (*make)();
};

template <class T>
std::unique_ptr<CAllocator> Make() {
    return std::make_unique<CEffectAllocator<T>>();
}

// A row's class stands in the comment until it is built; its row then names it.
constexpr Registration kRegistrations[] = {
    {200, &Make<CPendingEffect>},         // CLevel99Effect
    {976, &Make<CPendingEffect>},         // CLevel99Orb1Effect
    {977, &Make<CPendingEffect>},         // CLevel99Orb2Effect
    {44, &Make<CPendingEffect>},          // CSmokeEffect
    {974, &Make<CEmitterEffect>},         // CEmitterEffect
    {978, &Make<CPendingEffect>},         // CLevel150Effect
    {979, &Make<CPendingEffect>},         // CLevel150SubEffect
    {1024, &Make<CPendingEffect>},        // CMapChainEffect
    {1025, &Make<CPendingEffect>},        // CMagicFloorEffect
    {1022, &Make<CPendingEffect>},        // CLevel150Effect
    {1023, &Make<CPendingEffect>},        // CLevel150SubEffect
    {204, &Make<CPendingEffect>},         // CEZ2STREffect
    {205, &Make<CPendingEffect>},         // CEZ2STREffect
    {206, &Make<CPendingEffect>},         // CEZ2STREffect
    {207, &Make<CPendingEffect>},         // CEZ2STREffect
    {208, &Make<CPendingEffect>},         // CEZ2STREffect
    {209, &Make<CPendingEffect>},         // CEZ2STREffect
    {210, &Make<CPendingEffect>},         // CEZ2STREffect
    {211, &Make<CPendingEffect>},         // CEZ2STREffect
    {298, &Make<CPendingEffect>},         // CThrowItemEffect
    {299, &Make<CPendingEffect>},         // CThrowItemEffect
    {308, &Make<CPendingEffect>},         // CThrowItemEffect
    {539, &Make<CPendingEffect>},         // CThrowItemEffect
    {980, &Make<CPendingEffect>},         // CThrowItemEffect
    {541, &Make<CPendingEffect>},         // CThrowItemEffect
    {600, &Make<CPendingEffect>},         // CThrowItemEffect
    {613, &Make<CPendingEffect>},         // CThrowItemEffect
    {614, &Make<CPendingEffect>},         // CThrowItemEffect
    {615, &Make<CPendingEffect>},         // CThrowItemEffect
    {616, &Make<CPendingEffect>},         // CThrowItemEffect
    {914, &Make<CPendingEffect>},         // CThrowItemEffect
    {983, &Make<CPendingEffect>},         // CThrowItemEffect
    {981, &Make<CPendingEffect>},         // CThrowItemEffect
    {982, &Make<CPendingEffect>},         // CThrowItemEffect
    {984, &Make<CPendingEffect>},         // CRotateItemEffect
    {986, &Make<CPendingEffect>},         // CRotateLineEffect
    {1000, &Make<CPendingEffect>},        // CRotateLineEffect
    {228, &Make<CPendingEffect>},         // CEnergyOrbEffect
    {737, &Make<CPendingEffect>},         // CEnergyOrbEffect
    {738, &Make<CPendingEffect>},         // CEnergyOrbEffect
    {735, &Make<CPendingEffect>},         // CEnergyOrbEffect
    {736, &Make<CPendingEffect>},         // CEnergyOrbEffect
    {989, &Make<CPendingEffect>},         // CThrowItemEffect
    {990, &Make<CPendingEffect>},         // CSpriteEffect
    {991, &Make<CPendingEffect>},         // CSquareRangeEffect
    {996, &Make<CPendingEffect>},         // CEZ2STREffect
    {997, &Make<CPendingEffect>},         // CEZ2STREffect
    {998, &Make<CPendingEffect>},         // CEZ2STREffect
    {999, &Make<CPendingEffect>},         // CEZ2STREffect
    {1005, &Make<CPendingEffect>},        // CEnergyOrbEffect
    {1002, &Make<CPendingEffect>},        // CScatterEffect
    {1007, &Make<CPendingEffect>},        // CCellRangeEffect
    {1008, &Make<CPendingEffect>},        // CEZ2STREffect
    {1009, &Make<CPendingEffect>},        // CEZ2STREffect
    {1010, &Make<CPendingEffect>},        // CEZ2STREffect
    {1001, &Make<CPendingEffect>},        // CEZ2STREffect
    {1011, &Make<CPendingEffect>},        // CEZ2STREffect
    {992, &Make<CPendingEffect>},         // CEZ2STREffect
    {995, &Make<CPendingEffect>},         // CEZ2STREffect
    {994, &Make<CPendingEffect>},         // CEZ2STREffect
    {993, &Make<CPendingEffect>},         // CEZ2STREffect
    {1013, &Make<CCherryBlossomEffect>},  // CCherryBlossomEffect
    {435, &Make<CPendingEffect>},         // CWhirlHeelEffect
    {1039, &Make<CEvilsPawEffect>},       // CEvilsPawEffect
    {1056, &Make<CPendingEffect>},        // CCommonFloorEffect
    {1059, &Make<CPendingEffect>},        // CVeldaChantEffect
};

}  // namespace

std::vector<int32_t> CEffectMgr::RegistrationOrder() {
    std::vector<int32_t> kinds;
    for (const Registration& row : kRegistrations) kinds.push_back(row.kind);
    return kinds;
}

bool CEffectMgr::RegisterAll() {
    for (const Registration& row : kRegistrations)
        if (!Register(row.kind, row.make())) return false;
    return true;
}
