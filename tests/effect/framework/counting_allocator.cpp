// The suite's operator new and delete: malloc and free, counted while an AllocationCounter lives.
#include "counting_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Both are constant-initialised, so allocations made by other files' static constructors can
// already read them.
std::atomic<bool> g_counting{false};
std::atomic<long> g_count{0};

// A size of 0 becomes 1 because malloc(0) may return null, which operator new would take for a
// failure and throw on. The count goes up before malloc runs, so it counts requests, not
// successes.
void* Allocate(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_count.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

// The size is rounded up to a multiple of the alignment, as aligned_alloc requires in C11: 20
// bytes at alignment 16 become (20 + 15) / 16 * 16 = 32.
void* AllocateAligned(std::size_t size, std::align_val_t align) {
    if (g_counting.load(std::memory_order_relaxed)) g_count.fetch_add(1, std::memory_order_relaxed);
    const std::size_t a = static_cast<std::size_t>(align);
    return std::aligned_alloc(a, (size + a - 1) / a * a);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
// Forwarding to the scalar form keeps an array allocation at one count.
void* operator new[](std::size_t size) { return operator new(size); }
// The nothrow forms hand the null on to the caller where the others throw.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) {
    if (void* p = AllocateAligned(size, align)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
// Seen inlined beside a new-expression, the free of memory from our own operator new looks to GCC
// like a mismatched pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
// Memory from malloc and from aligned_alloc alike goes back through free, so every form of delete
// can ignore the size and alignment it is given.
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace effect_testing {

// The old total is cleared before counting starts, so nothing counted under this counter is lost.
// Flag and total are shared by all counters, so only one may live at a time: a second would zero
// the first one's total and, when destroyed, stop its counting.
AllocationCounter::AllocationCounter() {
    g_count = 0;
    g_counting = true;
}

AllocationCounter::~AllocationCounter() { g_counting = false; }

long AllocationCounter::Count() const { return g_count.load(); }

}  // namespace effect_testing
