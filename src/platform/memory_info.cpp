// The machine's memory size, from sysinfo.
#include "platform/memory_info.h"

#include <sys/sysinfo.h>

namespace platform {

uint64_t TotalPhysicalMemory() {
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return 0;
    return static_cast<uint64_t>(info.totalram) * info.mem_unit;
}

}  // namespace platform
