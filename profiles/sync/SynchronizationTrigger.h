#pragma once
// What starts synchronisations on events: a trigger is bound to its synchroniser
// by Initialize(synchronizer), subscribes to its events in Initialize() and
// unsubscribes in Dispose(). The synchroniser owns its triggers and outlives
// them, so a trigger keeps a plain pointer to it.

#include "profiles/sync/ISynchronizer.h"

#include "libs/persistence/StorageExceptions.h"

namespace Quillet::Synchronization {

class ISynchronizationTrigger : public IInitializable, public IDisposable {
public:
    using IInitializable::Initialize;
    virtual void Initialize(ISynchronizer* synchronizer) = 0;
};

class SynchronizationTrigger : public ISynchronizationTrigger {
public:
    using ISynchronizationTrigger::Initialize;
    // Stores the synchroniser, then subscribes.
    void Initialize(ISynchronizer* synchronizer) final
    {
        m_Synchronizer = synchronizer;
        Initialize();
    }

    ISynchronizer* Synchronizer() const { return m_Synchronizer; }

private:
    ISynchronizer* m_Synchronizer = nullptr;
};

// The bound synchroniser as one of entity T, or none when it is of another kind.
template <class T>
class SynchronizationTriggerOf : public SynchronizationTrigger {
public:
    ISynchronizerOf<T>* Synchronizer() const
    {
        return dynamic_cast<ISynchronizerOf<T>*>(SynchronizationTrigger::Synchronizer());
    }
};

// The bound synchroniser as the class S; one that is not an S is an invalid cast.
template <class S, class T>
class SynchronizationTriggerFor : public SynchronizationTriggerOf<T> {
public:
    S* Synchronizer() const
    {
        ISynchronizerOf<T>* typed = SynchronizationTriggerOf<T>::Synchronizer();
        if (typed == nullptr) {
            return nullptr;
        }
        S* exact = dynamic_cast<S*>(typed);
        if (exact == nullptr) {
            throw HLDN::Persistence::InvalidCastException("The synchronizer is not of the trigger's class");
        }
        return exact;
    }
};

} // namespace Quillet::Synchronization
