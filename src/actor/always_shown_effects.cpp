// The always-shown effect kinds.
#include "actor/always_shown_effects.h"

#include "context/job_id_sets.h"

namespace {

// Answers whether an effect kind belongs to a fixed set of single ids, plus one range given by its
// two ends, 475 and 484.
constexpr IdRange kAlwaysShownEffects[] = {35,  36,  60,  114, 137, 138, 154,        155, 159, 160, 164,
                                           295, 296, 334, 338, 357, 371, 419,        424, 426, 445, 446,
                                           449, 542, 544, 548, 549, 582, {475, 484}, 655, 656, 718};

}  // namespace

bool IsAlwaysShownKind(int32_t kind) { return InIdSet(kAlwaysShownEffects, kind); }
