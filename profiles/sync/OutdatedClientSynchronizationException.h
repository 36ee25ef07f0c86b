#pragma once
// The remote copy comes from a newer client than this one can read.

#include "profiles/sync/SynchronizationException.h"

namespace Quillet::Synchronization {

class OutdatedClientSynchronizationException : public SynchronizationException {
public:
    explicit OutdatedClientSynchronizationException(SynchronizationState state) : SynchronizationException(state) {}
    const char* ClassName() const override { return "OutdatedClientSynchronizationException"; }
};

} // namespace Quillet::Synchronization
