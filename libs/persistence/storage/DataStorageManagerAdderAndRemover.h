#pragma once
// Registers one store with the data-storage manager (with its first load) for as
// long as this object is initialised, and unregisters it by its text form.

#include "libs/persistence/storage/DataStorageManager.h"

#include <memory>

namespace Mirabon::AccountServices::Storage {

class DataStorageManagerAdderAndRemover {
public:
    DataStorageManagerAdderAndRemover(std::shared_ptr<DataStorageManager> dataStorageManager,
                                      std::shared_ptr<HLDN::Persistence::IFullDataStorage> dataStorage)
        : m_Manager(std::move(dataStorageManager)), m_Storage(std::move(dataStorage))
    {
    }

    void Initialize()
    {
        if (!m_Manager->Contains(*m_Storage)) {
            m_Manager->Add(m_Storage, m_Storage->ToString(), true);
        }
    }
    void Dispose() { m_Manager->Remove(m_Storage->ToString()); }
    void LateDispose() { Dispose(); }

private:
    std::shared_ptr<DataStorageManager> m_Manager;
    std::shared_ptr<HLDN::Persistence::IFullDataStorage> m_Storage;
};

} // namespace Mirabon::AccountServices::Storage
