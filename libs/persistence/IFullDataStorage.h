#pragma once
// A store of typed records with explicit loading and saving and a change event.
// Records are kept by reference: Set does not copy, Get returns the stored object
// itself, and a record changed after Set is written in its changed state at the
// next Save (callers call Set again to raise the change event).

#include "libs/persistence/IDataStorage.h"
#include "libs/persistence/StorageExceptions.h"
#include "libs/persistence/MissingSave.h"

#include "platform/core/Event.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/serialization/Serializable.h"

#include <functional>
#include <memory>
#include <string>

namespace HLDN::Persistence {

class IFullDataStorage;

// Raised with the store whose content changed.
using FullDataStorageEvent = Platform::Core::Event<IFullDataStorage& /*source*/>;
// Raised by the file store after a write, with the text that was written.
using FullDataStorageContentEvent = Platform::Core::Event<IFullDataStorage& /*source*/, const std::string& /*content*/>;
// Called with the stored model and the moment ("Pre Save", "Post Load").
using ConsistencyCheckCallback = std::function<void(Platform::Io::Serializable& source, const std::string& where)>;

class IFullDataStorage : public IDataStorage {
public:
    using Object = std::shared_ptr<Platform::Io::Serializable>;

    virtual FullDataStorageEvent& OnDataChanged() = 0;

    virtual void Set(const std::string& key, Object value) = 0;
    // An absent key throws KeyNotFoundException.
    virtual Object Get(const std::string& key) = 0;
    // The object under `key` when it is none or of `type` (or derived from it);
    // an absent key throws KeyNotFoundException, another type InvalidCastException.
    virtual Object GetAs(const std::string& key, const Platform::Core::TypeInfo& type) = 0;

    virtual void Save() = 0;
    virtual void Load() = 0;
    // What Load would miss; a store that reads no file misses nothing.
    virtual MissingSave WhatLoadMisses() const { return MissingSave::Nothing; }

    template <class T>
    std::shared_ptr<T> Get(const std::string& key)
    {
        const Platform::Core::TypeInfo* type = Platform::Core::TypeRegistry::Of<T>();
        if (type == nullptr) {
            throw std::logic_error("Get of a type that is not registered");
        }
        Object value = GetAs(key, *type);
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(value);
        if (value && !typed) {
            throw InvalidCastException("Unable to cast object to type '" + type->FullName() + "'.");
        }
        return typed;
    }
};

} // namespace HLDN::Persistence
