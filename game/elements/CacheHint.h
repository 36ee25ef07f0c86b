#pragma once
// The board's elements lie all over memory, and a walk over them waits on each
// one it reads first: these ask for an object's cache lines before it is read, so
// that the wait overlaps the work done meanwhile. A hint only: nothing is read.

#include <cstddef>

namespace Mirabon::Zovudedu::Core::Elements {

inline void PrefetchObject(const void* object, std::size_t size)
{
    constexpr std::size_t line = 64;
    const auto* bytes = static_cast<const char*>(object);
    for (std::size_t offset = 0; offset < size; offset += line) {
        __builtin_prefetch(bytes + offset);
    }
}

} // namespace Mirabon::Zovudedu::Core::Elements
