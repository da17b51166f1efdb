// The jobs that belong to one sex only.
#include <algorithm>
#include <iterator>

#include "context/small_queries.h"

namespace {

constexpr int kJobSexMaleOnly[] = {19, 4020, 4042, 4068, 4075, 4104};
constexpr int kJobSexFemaleOnly[] = {20, 4021, 4043, 4069, 4076, 4105};

}  // namespace

bool CSmallQueries::IsJobOfOtherSex(int job, int sex) {
    const auto& others = sex == 1 ? kJobSexFemaleOnly : kJobSexMaleOnly;
    return std::find(std::begin(others), std::end(others), job) != std::end(others);
}
