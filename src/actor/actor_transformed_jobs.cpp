// Status 613: the alternative outfit, and the table of transformed jobs turned back to the job they
// were made from when it ends.
#include <algorithm>
#include <iterator>

#include "actor/actor_status_steps.h"
#include "actor/game_actor.h"

namespace transformed_jobs {

// Switching the outfit sets the actor's flag and refreshes its job; switching it off first turns a
// transformed job back. UntransformedJob searches kStoredDirectly, then kTurnedBack, and its out
// flag tells ShowTransformedOutfit whether to write the result straight into m_job or hand it to
// SetJobId. That has to happen before the effective job is asked for and passed to SetJob.
struct JobPair {
    int32_t transformed, stored;
};

// Stored as they are; the rest of the table goes through SetJobId's mount rule.
constexpr JobPair kStoredDirectly[] = {{4114, 25}, {4115, 24}, {4116, 1}, {4117, 4049}, {4118, 4011}};

// Some results are numbers from the same span, such as 4190 for 4192 and 4211 for 4213. They have
// no entry of their own, and a result is not looked up again.
constexpr JobPair kTurnedBack[] = {
    {4119, 5},    {4120, 4078}, {4121, 4019}, {4122, 3},    {4123, 4047}, {4124, 0},    {4125, 15},
    {4126, 4},    {4127, 4070}, {4128, 23},   {4129, 4057}, {4130, 2},    {4131, 16},   {4132, 4067},
    {4133, 4055}, {4134, 9},    {4135, 4017}, {4136, 4010}, {4137, 18},   {4138, 10},   {4139, 4016},
    {4140, 4059}, {4141, 6},    {4142, 17},   {4143, 4072}, {4144, 4018}, {4145, 12},   {4146, 4013},
    {4147, 20},   {4148, 4068}, {4149, 19},   {4150, 4012}, {4151, 4069}, {4152, 4021}, {4153, 4020},
    {4154, 11},   {4155, 4046}, {4156, 8},    {4157, 4009}, {4158, 4023}, {4159, 4024}, {4160, 4025},
    {4161, 4026}, {4162, 4027}, {4163, 4028}, {4164, 4034}, {4165, 4035}, {4166, 4038}, {4167, 4039},
    {4168, 4040}, {4169, 4041}, {4170, 4042}, {4171, 4043}, {4172, 4045}, {4173, 4097}, {4174, 4099},
    {4175, 4101}, {4176, 4103}, {4177, 4104}, {4178, 4105}, {4179, 4106}, {4180, 4107}, {4181, 4029},
    {4182, 4108}, {4183, 4001}, {4184, 4002}, {4185, 4003}, {4186, 4004}, {4187, 4005}, {4188, 4006},
    {4189, 4007}, {4192, 4190}, {4193, 4191}, {4194, 4031}, {4195, 4032}, {4196, 4033}, {4197, 4058},
    {4198, 4056}, {4199, 7},    {4200, 4008}, {4201, 4066}, {4202, 4054}, {4203, 14},   {4204, 4015},
    {4205, 4100}, {4206, 4098}, {4207, 4030}, {4208, 4102}, {4209, 4096}, {4210, 4037}, {4213, 4211},
    {4214, 4212},
};

// Returns the entry rather than the job, which keeps a miss apart from a stored job of 0: 4124
// finds {4124, 0}, an unlisted job gives null.
const JobPair* Find(const JobPair* first, const JobPair* last, int32_t job) {
    const JobPair* found =
        std::find_if(first, last, [job](const JobPair& p) { return p.transformed == job; });
    return found == last ? nullptr : found;
}

}  // namespace transformed_jobs

int32_t UntransformedJob(int32_t job, bool& throughSetJobId) {
    using namespace transformed_jobs;
    // Cleared before both searches so that every return leaves the flag defined. An unlisted job
    // comes back unchanged with the flag false.
    throughSetJobId = false;
    if (const JobPair* p = Find(std::begin(kStoredDirectly), std::end(kStoredDirectly), job))
        return p->stored;
    if (const JobPair* p = Find(std::begin(kTurnedBack), std::end(kTurnedBack), job)) {
        throughSetJobId = true;
        return p->stored;
    }
    return job;
}

void ShowTransformedOutfit(CGameActor& actor, bool on) {
    actor.m_altOutfit = on ? 1 : 0;
    if (!on) {
        bool throughSetJobId = false;
        const int32_t job = UntransformedJob(actor.m_job, throughSetJobId);
        // Job 4115 is written to m_job as 24, while 4119 goes to SetJobId as 5.
        if (throughSetJobId)
            actor.SetJobId(job);
        else
            actor.m_job = job;
    }
    actor.SetJob(actor.GetEffectiveJob());
    if (on) actor.SetBodyPalette(actor.m_usePaletteName);
    actor.SetExtraState(0, 1);
}
