#pragma once
// What code outside the composition needs of the data-storage manager.

#include "libs/persistence/IFullDataStorage.h"

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace Mirabon::AccountServices::Storage {

// Raised with a store's registration id and the store.
using DataModelEvent =
    Platform::Core::Event<const std::string& /*id*/, const std::shared_ptr<HLDN::Persistence::IFullDataStorage>&>;

class IDataStorageManager {
public:
    virtual ~IDataStorageManager() = default;

    virtual DataModelEvent& onDataModelChanged() = 0;
    virtual DataModelEvent& onDataModelPersisted() = 0;
    virtual void SetEnabled(const std::string& id, bool enabled) = 0;
    // False for a store the manager switched off or does not keep.
    virtual bool IsEnabled(const std::string& id) const = 0;
    virtual void SetDirty(const std::string& id, bool dirty) = 0;
    virtual void PersistChanges() = 0;
    virtual std::shared_ptr<HLDN::Persistence::IFullDataStorage> Get(const std::string& id) = 0;
};

} // namespace Mirabon::AccountServices::Storage
