// The jobs whose body sprites stand in for a job when an actor shows its alternate body.
#include <algorithm>
#include <iterator>

#include "context/client_context.h"
#include "context/id_classes.h"

namespace {

// Finds the job whose body stands in for a given job by a binary search in a constant table. The
// search works only on rows in ascending job order, which is checked at compile time together with
// the number of rows, so a misplaced row stops the build. Several jobs may share one body, as 4047
// and 4048 both give 4123. A job without a row is its own answer.
struct AlternateBody {
    int job;
    int body;
};

// Sorted by job.
constexpr AlternateBody kAlternateBodies[] = {
    {0, 4124},    {1, 4116},    {2, 4130},    {3, 4122},    {4, 4126},    {5, 4119},    {6, 4141},
    {7, 4199},    {8, 4156},    {9, 4134},    {10, 4138},   {11, 4154},   {12, 4145},   {14, 4203},
    {15, 4125},   {16, 4131},   {17, 4142},   {18, 4137},   {19, 4149},   {20, 4147},   {23, 4128},
    {24, 4115},   {25, 4114},   {4001, 4183}, {4002, 4184}, {4003, 4185}, {4004, 4186}, {4005, 4187},
    {4006, 4188}, {4007, 4189}, {4008, 4200}, {4009, 4157}, {4010, 4136}, {4011, 4118}, {4012, 4150},
    {4013, 4146}, {4015, 4204}, {4016, 4139}, {4017, 4135}, {4018, 4144}, {4019, 4121}, {4020, 4153},
    {4021, 4152}, {4023, 4158}, {4024, 4159}, {4025, 4160}, {4026, 4161}, {4027, 4162}, {4028, 4163},
    {4029, 4181}, {4030, 4207}, {4031, 4194}, {4032, 4195}, {4033, 4196}, {4034, 4164}, {4035, 4165},
    {4037, 4210}, {4038, 4166}, {4039, 4167}, {4040, 4168}, {4041, 4169}, {4042, 4170}, {4043, 4171},
    {4045, 4172}, {4046, 4155}, {4047, 4123}, {4048, 4123}, {4049, 4117}, {4054, 4202}, {4055, 4133},
    {4056, 4198}, {4057, 4129}, {4058, 4197}, {4059, 4140}, {4060, 4202}, {4061, 4133}, {4062, 4198},
    {4063, 4129}, {4064, 4197}, {4065, 4140}, {4066, 4201}, {4067, 4132}, {4068, 4148}, {4069, 4151},
    {4070, 4127}, {4071, 4120}, {4072, 4143}, {4073, 4201}, {4074, 4132}, {4075, 4148}, {4076, 4151},
    {4077, 4127}, {4078, 4120}, {4079, 4143}, {4096, 4209}, {4097, 4173}, {4098, 4206}, {4099, 4174},
    {4100, 4205}, {4101, 4175}, {4102, 4208}, {4103, 4176}, {4104, 4177}, {4105, 4178}, {4106, 4179},
    {4107, 4180}, {4108, 4182}, {4190, 4192}, {4191, 4193}, {4211, 4213}, {4212, 4214},
};

// Two neighbouring rows with the same job would pass this test, and the search would then use the
// first of them; keep one row per job.
static_assert(std::is_sorted(std::begin(kAlternateBodies), std::end(kAlternateBodies),
                             [](const AlternateBody& a, const AlternateBody& b) { return a.job < b.job; }));

// Adding or removing a row means changing this count as well.
static_assert(std::size(kAlternateBodies) == 111);

}  // namespace

int CIdClasses::GetAlternateBodyJob(int job) {
    // Stops at the first row whose job is not below the one asked for. Job 13 has no row and lands
    // on the row of 14.
    const auto found = std::lower_bound(std::begin(kAlternateBodies), std::end(kAlternateBodies), job,
                                        [](const AlternateBody& entry, int j) { return entry.job < j; });
    // The end test must come first, since a job above 4212 leaves nothing to read. For 13 the
    // found job differs, so 13 itself is returned; 12 gives 4145.
    return found != std::end(kAlternateBodies) && found->job == job ? found->body : job;
}
