#pragma once
// The heap keeps the pages of freed objects for the next ones; after a large drop
// (a scene's objects, its decoded pictures) they can go back to the system.

#include <cstdint>

namespace Platform::Core {

// Gives the allocator's unused pages back to the system. Costs a walk of the
// allocator's free lists: meant for the moments after a large drop, not per frame.
void ReturnFreedMemory();
// How often ReturnFreedMemory ran in this process.
std::uint64_t FreedMemoryReturns();

} // namespace Platform::Core
