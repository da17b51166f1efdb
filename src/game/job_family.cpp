// The job families: a first job with its advanced, baby and further lines.
#include "game/job_family.h"

#include <algorithm>
#include <initializer_list>

namespace {

struct Family {
    uint32_t head;
    std::initializer_list<uint32_t> members;
};

const Family kFamilies[] = {
    {0, {0, 4001, 4023}},
    {7, {7, 4008, 4030, 4054, 4060, 4096}},
    {8, {8, 4009, 4031, 4057, 4063, 4099}},
    {9, {9, 4010, 4032, 4055, 4061, 4097}},
    {10, {10, 4011, 4033, 4058, 4064, 4100}},
    {11, {11, 4012, 4034, 4056, 4062, 4098}},
    {12, {12, 4013, 4035, 4059, 4065, 4101}},
    {14, {14, 4015, 4037, 4066, 4073, 4102}},
    {15, {15, 4016, 4038, 4070, 4077, 4106}},
    {16, {16, 4017, 4039, 4067, 4074, 4103}},
    {17, {17, 4018, 4040, 4072, 4079, 4108}},
    {18, {18, 4019, 4041, 4071, 4078, 4107}},
    {19, {19, 4020, 4042, 4068, 4075, 4104}},
    {20, {20, 4021, 4043, 4069, 4076, 4105}},
    {23, {23, 4045, 4190, 4191}},
    {25, {25, 4211, 4212}},
};
// The first jobs 1 to 6: n, its advanced job 4001 + n and its baby job 4023 + n.
constexpr uint32_t kFirstJobs = 6, kAdvancedBase = 4001, kBabyBase = 4023;

}  // namespace

uint32_t GetJobFamily(uint32_t job) {
    for (uint32_t n = 1; n <= kFirstJobs; ++n)
        if (job == n || job == kAdvancedBase + n || job == kBabyBase + n) return n;
    for (const Family& family : kFamilies)
        if (std::find(family.members.begin(), family.members.end(), job) != family.members.end())
            return family.head;
    return job;
}
