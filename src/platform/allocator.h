// Process-wide tuning of the C allocator.
#pragma once

namespace platform {

// Keeps freed large blocks in the process instead of handing them back to the kernel, so a
// buffer freed and allocated again every frame or every load does not fault its pages in anew.
void TuneAllocator();

// Hands the free pages inside the heap back to the kernel, which the thresholds above leave to the
// caller: for the moment a large owner is gone for good, as the display's GL context at shutdown.
void ReturnFreePages();

}  // namespace platform
