#include "platform/core/FreedMemory.h"

#include <atomic>
#include <vector>

#if defined(ZOV_WITH_JEMALLOC)
#include <jemalloc/jemalloc.h>
#else
#include <malloc.h>
#endif

namespace Platform::Core {

namespace {
std::atomic<std::uint64_t> s_Returns{0};

std::vector<void (*)()>& Releases()
{
    static std::vector<void (*)()> releases;
    return releases;
}
} // namespace

void AddReleaseBeforeReturn(void (*release)())
{
    Releases().push_back(release);
}

void ReturnFreedMemory()
{
    for (auto* release : Releases()) {
        release();
    }
#if defined(ZOV_WITH_JEMALLOC)
    // Every arena at once; a failure leaves the pages where they are, which costs only memory.
    static_assert(MALLCTL_ARENAS_ALL == 4096);
    mallctl("arena.4096.purge", nullptr, nullptr, nullptr, 0);
#else
    malloc_trim(0);
#endif
    s_Returns.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t FreedMemoryReturns()
{
    return s_Returns.load(std::memory_order_relaxed);
}

} // namespace Platform::Core
