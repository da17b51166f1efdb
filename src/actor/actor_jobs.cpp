// CGameActor's job rules: the effective job, mounted jobs, the action bases of the states and the
// display job.
#include <cstdint>

#include "actor/actor_directory_port.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/job_rules.h"

namespace {

// A transformation shown in place of any job while its effect-state bit is set; bit 15 holds back
// all but the first.
struct Transformation {
    int bit;
    bool heldByBit15;
    int32_t job;
};
// The order is the priority, since the first row that applies wins: with bits 12 and 16 both set
// the job is 22.
constexpr Transformation kTransformations[] = {
    {12, false, 22}, {16, true, 26}, {18, true, 27}, {27, true, 28}};

// The word is shifted as unsigned, so a negative one brings in zeros from the top.
bool Bit(int32_t word, int bit) { return (static_cast<uint32_t>(word) >> bit) & 1; }

}  // namespace

int32_t CGameActor::GetEffectiveJob() const {
    const int32_t transformed = GetTransformedJob(m_effectState);
    return transformed != -1 ? transformed : MapMountedJob(m_job, m_effectState);
}

// With bits 15 and 16 set the second row is held back, and if no other row applies the result is
// -1, meaning no transformation.
int32_t CGameActor::GetTransformedJob(int32_t effectState) {
    for (const Transformation& t : kTransformations)
        if (Bit(effectState, t.bit) && !(t.heldByBit15 && Bit(effectState, 15))) return t.job;
    return -1;
}

int32_t CGameActor::MapMountedJob(int32_t job, int32_t effectState) {
    return CJobRules::ApplyMountRules(job, static_cast<uint32_t>(effectState));
}

void CGameActor::SetSex(int32_t sex) { m_sex = sex & 1; }

// m_job keeps the unmounted job, and GetEffectiveJob applies the mount again from the effect
// state. It must be stored first, because GetEffectiveJob reads it.
void CGameActor::SetJobId(int32_t job) {
    m_job = CJobRules::GetUnmountedJob(job);
    SetJob(GetEffectiveJob());
}

bool CGameActor::IsPcJob(int32_t job) { return CIdClasses::IsPcJob(job); }

int32_t CGameActor::GetHitMotionBase(int32_t kind) {
    switch (kind) {
        case 0: return 0;
        case 1: return 8;
        case 3: return 32;
        case 4: return 24;
        default: return 16;
    }
}

// Results are multiples of 8. Kinds 13 and 26 also depend on the effective job, so their base can
// change with a transformation or mount; an unlisted kind gives 0.
int32_t CGameActor::GetActionBase(int32_t kind) {
    switch (kind) {
        case 1: return 8;
        case 2:
        case 43:
        case 44: return 80;
        case 3: return 64;
        case 4: return 48;
        case 5:
        case 20:
        case 25: return 24;
        case 9:
        case 18:
        case 32: return 88;
        case 11: return 32;
        case 12:
        case 19:
        case 28:
        case 40:
        case 42: return 40;
        case 13:
            return g_clientContext.JobRules().IsJobWeaponMatch(GetEffectiveJob(), m_sex, GetWeapon()) ? 88
                                                                                                      : 80;
        case 16:
        case 17:
        case 21:
        case 22:
        case 23:
        case 24:
        case 27:
        case 30:
        case 33:
        case 34:
        case 35:
        case 36:
        case 37:
        case 38:
        case 39:
        case 41:
        case 45: return 96;
        case 26: return GetEffectiveJob() == 4049 ? 88 : 40;
        default: return 0;
    }
}

int32_t CGameActor::GetOverrideKind(int32_t statusId) {
    if (statusId == 651) return 1;
    return statusId == 665 ? 2 : 0;
}

// Slot 3 wins over everything, even for the player. After it kinds 2, 1 and 0 are tried in that
// order, and -1 means unset: overrides of 5, -1, 7, -1 give 7.
int32_t CGameActor::GetDisplayJob() const {
    if (m_jobOverride[3] != -1) return m_jobOverride[3];
    const CActorDirectoryPort* host = GetActorDirectory();
    // The player's kinds are read from the client context instead of its own slots. With no host
    // nobody counts as the player, and the slots are used.
    const bool isPlayer = host && host->GetPlayer() == this;
    for (int kind = 2; kind >= 0; --kind) {
        const int32_t job = isPlayer ? g_clientContext.IdClasses().GetViewId(kind) : m_jobOverride[kind];
        if (job != -1) return job;
    }
    return -1;
}
