/*
 * Stores each record three ways at once: a hash map answers lookups by key, and two vectors hold
 * the same shared records in insertion order, one typed and one through the untyped interface. Add
 * and Remove are the only places that change them, and both touch all three so that they keep
 * describing the same set. Callers that know only ILocalization use the NonGeneric methods, which
 * cast down to the typed record where needed and then join the typed path.
 */
#pragma once
// The loaded values of one kind for one locale: at most one record per key (keys
// compare exactly), enumerated in insertion order.

#include "libs/localisation/LocalizationExceptions.h"
#include "libs/localisation/core/ILocalization.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace HLDN::Zezireduzoziz::Internal {

// A base without a type parameter, so that repositories of different T can be held and enumerated
// through one pointer type.
class ILocalizationRepository {
public:
    virtual ~ILocalizationRepository() = default;
    virtual const std::vector<std::shared_ptr<ILocalization>>& LocalizationsNonGeneric() const = 0;
};

template <class T>
class ILocalizationRepositoryT : public ILocalizationRepository {
public:
    virtual const std::vector<std::shared_ptr<ILocalizationT<T>>>& Localizations() const = 0;
};

template <class T>
class LocalizationRepository : public ILocalizationRepositoryT<T> {
public:
    using Value = typename T::Value;
    using Record = std::shared_ptr<ILocalizationT<T>>;

    // A key already present throws the key map's duplicate-key error.
    void Add(const Record& localization)
    {
        const std::string& key = localization->Key();
        // The map is tried first: when emplace finds the key taken it inserts nothing, so the
        // throw leaves both lists untouched.
        if (!localizationMap.emplace(key, localization).second) {
            throw ArgumentException("An item with the same key has already been added. Key: " + key);
        }
        localizationTypeList.push_back(localization);
        localizationList.push_back(localization);
    }
    void AddNonGeneric(const std::shared_ptr<ILocalization>& localization) { Add(Cast(localization)); }

    // Only the record's key counts: whatever is stored under that key goes, even when it is a
    // different object.
    void Remove(const Record& localization) { Remove(localization->Key()); }
    void RemoveNonGeneric(const std::shared_ptr<ILocalization>& localization) { Remove(Cast(localization)); }
    // Removes the record stored under the key, if any.
    void Remove(const std::string& key)
    {
        const auto it = localizationMap.find(key);
        if (it == localizationMap.end()) {
            return;
        }
        // The raw pointer is only compared, never followed. Erasing the map entry drops one owner,
        // while each list still shares the record until its own erase_if takes it out.
        const ILocalizationT<T>* stored = it->second.get();
        localizationMap.erase(it);
        std::erase_if(localizationTypeList, [&](const auto& r) { return r.get() == stored; });
        std::erase_if(localizationList, [&](const auto& r) { return r.get() == stored; });
    }

    bool ContainsKey(const std::string& key) const { return localizationMap.contains(key); }
    // The value under the key, or T's default value (none) when the key is absent.
    Value Get(const std::string& key) const
    {
        // An absent key and a record that holds the default value give the same result here; Find
        // or ContainsKey tells them apart.
        const auto it = localizationMap.find(key);
        return it == localizationMap.end() ? Value{} : it->second->Resource();
    }
    // The record under the key, or none: one map probe.
    const ILocalizationT<T>* Find(const std::string& key) const
    {
        // The returned pointer is borrowed and lasts only while some owner keeps the record;
        // GetLocalization shares the ownership instead.
        const auto it = localizationMap.find(key);
        return it == localizationMap.end() ? nullptr : it->second.get();
    }
    Record GetLocalization(const std::string& key) const
    {
        const auto it = localizationMap.find(key);
        return it == localizationMap.end() ? nullptr : it->second;
    }
    std::shared_ptr<ILocalization> GetLocalizationNonGeneric(const std::string& key) const
    {
        return GetLocalization(key);
    }

    // The keys in insertion order.
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        keys.reserve(localizationTypeList.size());
        for (const auto& r : localizationTypeList) {
            keys.push_back(r->Key());
        }
        return keys;
    }
    const LocalizationTypeInfo& GetLocalizationType() const { return LocalizationTypeInfo::Of<T>(); }

    const std::vector<Record>& Localizations() const override { return localizationTypeList; }
    // A vector of typed pointers cannot be returned as a vector of base pointers, hence the second
    // list. The reference is to the live list, so an Add or Remove during enumeration invalidates
    // the iterators.
    const std::vector<std::shared_ptr<ILocalization>>& LocalizationsNonGeneric() const override
    {
        return localizationList;
    }
    auto begin() const { return localizationTypeList.begin(); }
    auto end() const { return localizationTypeList.end(); }
    std::size_t Count() const { return localizationTypeList.size(); }

private:
    // A null pointer fails the cast as well and ends in the same exception, with "null" in place
    // of the key.
    static Record Cast(const std::shared_ptr<ILocalization>& localization)
    {
        auto typed = std::dynamic_pointer_cast<ILocalizationT<T>>(localization);
        if (!typed) {
            throw InvalidCastException("The localization " +
                                       (localization ? localization->Key() : std::string("null")) + " is not of type " +
                                       LocalizationTypeInfo::Of<T>().ShortName());
        }
        return typed;
    }

    std::unordered_map<std::string, Record> localizationMap;
    std::vector<Record> localizationTypeList;
    std::vector<std::shared_ptr<ILocalization>> localizationList;
};

} // namespace HLDN::Zezireduzoziz::Internal
