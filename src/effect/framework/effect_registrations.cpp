// The kinds the effect manager makes, one row each in the order of their registration.
#include "effect/classes/cherry_blossom_effect.h"
#include "effect/classes/emitter_effect.h"
#include "effect/classes/energy_orb_effect.h"
#include "effect/classes/evils_paw_effect.h"
#include "effect/classes/ez2str_effect.h"
#include "effect/classes/ground_marker_effects.h"
#include "effect/classes/level150_effect.h"
#include "effect/classes/level150_sub_effect.h"
#include "effect/classes/level99_effect.h"
#include "effect/classes/level99_orb_effects.h"
#include "effect/classes/magic_floor_effect.h"
#include "effect/classes/map_chain_effect.h"
#include "effect/classes/pending_effect.h"
#include "effect/classes/ring_wall_effects.h"
#include "effect/classes/rotate_item_effect.h"
#include "effect/classes/rotate_line_effect.h"
#include "effect/classes/scatter_effect.h"
#include "effect/classes/smoke_effect.h"
#include "effect/classes/sprite_effect.h"
#include "effect/classes/throw_item_effect.h"
#include "effect/classes/whirl_heel_effect.h"
#include "effect/framework/effect_mgr.h"

namespace {

// Holds the table that ties each effect kind to the class built for it, and feeds it to the
// manager. RegisterAll walks the rows in order, calls a row's make function and hands the
// resulting allocator to Register, after which AllocateEffect can create that kind. Several kinds
// may share a class, as 978 and 1022 do; CreateEffect sets m_kind before Init, so the class can
// tell them apart there. The manager's constructor calls RegisterAll, and its result becomes m_ok.
struct Registration {
    // Must be unique in the table, since a repeated kind makes RegisterAll stop and fail.
    // CreateEffect also refuses a kind outside 0 to kHighestKind unless IsAlwaysShownKind accepts
    // it.
    int32_t kind;
    // A function pointer rather than an allocator, so the table can be a compile-time constant;
    // the allocator itself is made on the heap when RegisterAll reaches the row.
    std::unique_ptr<CAllocator> (*make)();
};

// Gives each class a plain function whose address fits the make field. Rows with the same class
// share that function, but each call returns a separate allocator, so each kind owns its own.
template <class T>
std::unique_ptr<CAllocator> Make() {
    // T must derive from CEffect and have a default constructor, because the allocator creates it
    // without arguments. The kind is therefore not passed to the constructor but set afterwards by
    // CreateEffect.
    return std::make_unique<CEffectAllocator<T>>();
}

// A row's class stands in the comment until it is built; its row then names it.
constexpr Registration kRegistrations[] = {
    {200, &Make<CLevel99Effect>},         // CLevel99Effect
    {976, &Make<CLevel99Orb1Effect>},     // CLevel99Orb1Effect
    {977, &Make<CLevel99Orb2Effect>},     // CLevel99Orb2Effect
    {44, &Make<CSmokeEffect>},            // CSmokeEffect
    {974, &Make<CEmitterEffect>},         // CEmitterEffect
    {978, &Make<CLevel150Effect>},        // CLevel150Effect
    {979, &Make<CLevel150SubEffect>},     // CLevel150SubEffect
    {1024, &Make<CMapChainEffect>},       // CMapChainEffect
    {1025, &Make<CMagicFloorEffect>},     // CMagicFloorEffect
    {1022, &Make<CLevel150Effect>},       // CLevel150Effect
    {1023, &Make<CLevel150SubEffect>},    // CLevel150SubEffect
    {204, &Make<CEZ2STREffect>},          // CEZ2STREffect
    {205, &Make<CEZ2STREffect>},          // CEZ2STREffect
    {206, &Make<CEZ2STREffect>},          // CEZ2STREffect
    {207, &Make<CEZ2STREffect>},          // CEZ2STREffect
    {208, &Make<CEZ2STREffect>},          // CEZ2STREffect
    {209, &Make<CEZ2STREffect>},          // CEZ2STREffect
    {210, &Make<CEZ2STREffect>},          // CEZ2STREffect
    {211, &Make<CEZ2STREffect>},          // CEZ2STREffect
    {298, &Make<CThrowItemEffect>},       // CThrowItemEffect
    {299, &Make<CThrowItemEffect>},       // CThrowItemEffect
    {308, &Make<CThrowItemEffect>},       // CThrowItemEffect
    {539, &Make<CThrowItemEffect>},       // CThrowItemEffect
    {980, &Make<CThrowItemEffect>},       // CThrowItemEffect
    {541, &Make<CThrowItemEffect>},       // CThrowItemEffect
    {600, &Make<CThrowItemEffect>},       // CThrowItemEffect
    {613, &Make<CThrowItemEffect>},       // CThrowItemEffect
    {614, &Make<CThrowItemEffect>},       // CThrowItemEffect
    {615, &Make<CThrowItemEffect>},       // CThrowItemEffect
    {616, &Make<CThrowItemEffect>},       // CThrowItemEffect
    {914, &Make<CThrowItemEffect>},       // CThrowItemEffect
    {983, &Make<CThrowItemEffect>},       // CThrowItemEffect
    {981, &Make<CThrowItemEffect>},       // CThrowItemEffect
    {982, &Make<CThrowItemEffect>},       // CThrowItemEffect
    {984, &Make<CRotateItemEffect>},      // CRotateItemEffect
    {986, &Make<CRotateLineEffect>},      // CRotateLineEffect
    {1000, &Make<CRotateLineEffect>},     // CRotateLineEffect
    {228, &Make<CEnergyOrbEffect>},       // CEnergyOrbEffect
    {737, &Make<CEnergyOrbEffect>},       // CEnergyOrbEffect
    {738, &Make<CEnergyOrbEffect>},       // CEnergyOrbEffect
    {735, &Make<CEnergyOrbEffect>},       // CEnergyOrbEffect
    {736, &Make<CEnergyOrbEffect>},       // CEnergyOrbEffect
    {989, &Make<CThrowItemEffect>},       // CThrowItemEffect
    {990, &Make<CSpriteEffect>},          // CSpriteEffect
    {991, &Make<CSquareRangeEffect>},     // CSquareRangeEffect
    {996, &Make<CEZ2STREffect>},          // CEZ2STREffect
    {997, &Make<CEZ2STREffect>},          // CEZ2STREffect
    {998, &Make<CEZ2STREffect>},          // CEZ2STREffect
    {999, &Make<CEZ2STREffect>},          // CEZ2STREffect
    {1005, &Make<CEnergyOrbEffect>},      // CEnergyOrbEffect
    {1002, &Make<CScatterEffect>},        // CScatterEffect
    {1007, &Make<CCellRangeEffect>},      // CCellRangeEffect
    {1008, &Make<CEZ2STREffect>},         // CEZ2STREffect
    {1009, &Make<CEZ2STREffect>},         // CEZ2STREffect
    {1010, &Make<CEZ2STREffect>},         // CEZ2STREffect
    {1001, &Make<CEZ2STREffect>},         // CEZ2STREffect
    {1011, &Make<CEZ2STREffect>},         // CEZ2STREffect
    {992, &Make<CEZ2STREffect>},          // CEZ2STREffect
    {995, &Make<CEZ2STREffect>},          // CEZ2STREffect
    {994, &Make<CEZ2STREffect>},          // CEZ2STREffect
    {993, &Make<CEZ2STREffect>},          // CEZ2STREffect
    {1013, &Make<CCherryBlossomEffect>},  // CCherryBlossomEffect
    {435, &Make<CWhirlHeelEffect>},       // CWhirlHeelEffect
    {1039, &Make<CEvilsPawEffect>},       // CEvilsPawEffect
    {1056, &Make<CCommonFloorEffect>},    // CCommonFloorEffect
    {1059, &Make<CVeldaChantEffect>},     // CVeldaChantEffect
};

}  // namespace

// Reads the table alone and needs no manager, so it lists a row's kind even if RegisterAll stopped
// before reaching it.
std::vector<int32_t> CEffectMgr::RegistrationOrder() {
    std::vector<int32_t> kinds;
    for (const Registration& row : kRegistrations) kinds.push_back(row.kind);
    return kinds;
}

// Meant to run once per manager: a second call finds the first row's kind, 200, already registered
// and returns false at once.
bool CEffectMgr::RegisterAll() {
    // Stops at the first kind that is already taken. The rows before it stay registered and those
    // after it are not tried, so their kinds get null from AllocateEffect.
    for (const Registration& row : kRegistrations)
        if (!Register(row.kind, row.make())) return false;
    return true;
}
