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
// Adds a function that ReturnFreedMemory calls first, in the order added: one
// that lets go of memory kept for later use (a compiler's tables), so that
// its pages go back with the rest. Added once per function, at start-up.
void AddReleaseBeforeReturn(void (*release)());

} // namespace Platform::Core
