// Counts the heap allocations of the effect suite while a test asks for them.
#pragma once

namespace effect_testing {

// Allocations made on any thread since the counter was created.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    long Count() const;
};

}  // namespace effect_testing
