// Process-wide tuning of the C allocator.
#pragma once

namespace platform {

// Keeps freed large blocks in the process instead of handing them back to the kernel, so a
// buffer freed and allocated again every frame or every load does not fault its pages in anew.
void TuneAllocator();

}  // namespace platform
