#pragma once
// How far an entity is in step with its remote copy. The numeric order matters:
// an aggregate state is the lowest of its members'.

#include <cstdint>
#include <string_view>

namespace Quillet::Synchronization {

enum class SynchronizationState : std::int32_t {
    Faulted = 0,         // the last synchronisation failed; Fault holds the error
    None = 1,            // never synchronised
    NonSynchronized = 2, // a local change waits to be synchronised
    Synchronized = 3,    // local and remote copies agree
};

std::string_view SynchronizationStateName(SynchronizationState state);

} // namespace Quillet::Synchronization
