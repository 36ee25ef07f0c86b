/*
 * All the public reads end in Read, which makes one typed get, substitutes a value if that fails,
 * and reports the substitution through a flag. GetSafe drops the flag, TryGetSafe returns its
 * opposite, and GetOrCreateSafe checks for the key first. The overloads without an activator pass
 * one that default-constructs the type.
 */
#pragma once
// Reads of a typed store that never fail because of a damaged value: a none
// value or one of another type is logged and replaced by a fresh default, which
// an optional callback receives (to store it, for instance). Absent keys and
// input/output errors still fail. The reads themselves never write to the store.

#include "libs/persistence/IFullDataStorage.h"
#include "libs/persistence/StorageExceptions.h"

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

#include <functional>
#include <memory>
#include <string>

namespace Mirabon::AccountServices::Utilities {

class DataStorageRecoveryExtensions {
public:
    template <class T>
    using OnRecovered = std::function<void(const std::string& key, const std::shared_ptr<T>& value)>;
    template <class T>
    using Activator = std::function<std::shared_ptr<T>()>;

    template <class T>
    static std::shared_ptr<T> GetSafe(HLDN::Persistence::IFullDataStorage& storage, const std::string& key,
                                      const Activator<T>& activator, const OnRecovered<T>& onRecovery)
    {
        // Read needs somewhere to report a replacement; this caller has no use for the answer.
        bool replaced = false;
        return Read<T>(storage, key, activator, onRecovery, replaced);
    }
    template <class T>
    static std::shared_ptr<T> GetSafe(HLDN::Persistence::IFullDataStorage& storage, const std::string& key,
                                      const OnRecovered<T>& onRecovery = nullptr)
    {
        return GetSafe<T>(storage, key, DefaultActivator<T>(), onRecovery);
    }

    // An absent key gives a new value without storing it or calling back.
    template <class T>
    static std::shared_ptr<T> GetOrCreateSafe(HLDN::Persistence::IFullDataStorage& storage, const std::string& key,
                                              const Activator<T>& activator, const OnRecovered<T>& onRecovered)
    {
        // Only the key's presence is tested. A key that holds a none value therefore goes through
        // recovery with its log entry and callback, while an absent one goes straight to the
        // activator.
        return storage.HasKey(key) ? GetSafe<T>(storage, key, activator, onRecovered) : activator();
    }
    template <class T>
    static std::shared_ptr<T> GetOrCreateSafe(HLDN::Persistence::IFullDataStorage& storage, const std::string& key,
                                              const OnRecovered<T>& onRecovered = nullptr)
    {
        return GetOrCreateSafe<T>(storage, key, DefaultActivator<T>(), onRecovered);
    }

    // False when the value was replaced.
    template <class T>
    static bool TryGetSafe(HLDN::Persistence::IFullDataStorage& storage, const std::string& key,
                           std::shared_ptr<T>& value, const Activator<T>& activator, const OnRecovered<T>& onRecovery)
    {
        bool replaced = false;
        // Assigned in both outcomes, so on false it holds the replacement. If Read throws, for an
        // absent key for instance, the caller's value is left as it was.
        value = Read<T>(storage, key, activator, onRecovery, replaced);
        return !replaced;
    }
    template <class T>
    static bool TryGetSafe(HLDN::Persistence::IFullDataStorage& storage, const std::string& key,
                           std::shared_ptr<T>& value, const OnRecovered<T>& onRecovery = nullptr)
    {
        return TryGetSafe<T>(storage, key, value, DefaultActivator<T>(), onRecovery);
    }

private:
    template <class T>
    static Activator<T> DefaultActivator()
    {
        // Requires T to have a default constructor; other types need the overloads that take an
        // activator.
        return [] { return std::make_shared<T>(); };
    }

    template <class T>
    static std::string NameOf()
    {
        const Platform::Core::TypeInfo* type = Platform::Core::TypeRegistry::Of<T>();
        // A type that is not registered still gets a readable log message, with a question mark as
        // its name.
        return type != nullptr ? type->Name() : std::string("?");
    }

    template <class T>
    static std::shared_ptr<T> Read(HLDN::Persistence::IFullDataStorage& storage, const std::string& key,
                                   const Activator<T>& activator, const OnRecovered<T>& onRecovery, bool& replaced)
    {
        std::string problem;
        try {
            // A none value falls through to the replacement below. Of the exceptions, only a wrong
            // type is caught; others pass to the caller.
            if (std::shared_ptr<T> value = storage.Get<T>(key)) {
                return value;
            }
            problem = "BugFix: null " + NameOf<T>();
        } catch (const HLDN::Persistence::InvalidCastException&) {
            problem = "BugFix: corrupted " + NameOf<T>();
        }
        // The exception is built only to be logged, not thrown.
        Platform::Core::LogException(HLDN::Persistence::InvalidOperationException(problem));
        replaced = true;
        std::shared_ptr<T> value = activator();
        if (onRecovery) {
            // Called outside the try block, so an exception from the callback reaches the caller.
            // It receives the same pointer that is returned, so storing it can leave caller and
            // store sharing one object.
            onRecovery(key, value);
        }
        return value;
    }
};

} // namespace Mirabon::AccountServices::Utilities
