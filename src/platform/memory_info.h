// The machine's memory size.
#pragma once
#include <cstdint>

namespace platform {

// Total physical memory in bytes; 0 when the system does not say.
uint64_t TotalPhysicalMemory();

}  // namespace platform
