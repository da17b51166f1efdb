// Process-wide tuning of the C allocator: glibc's trim and mmap thresholds.
#include "platform/allocator.h"

#include <malloc.h>

namespace platform {

void TuneAllocator() {
    // Blocks up to 32 MiB (glibc's ceiling for the threshold) come from the heap, not from mmap,
    // and the heap top is trimmed only past 128 MiB free. Setting either also stops glibc from
    // moving the thresholds by itself.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
}

}  // namespace platform
