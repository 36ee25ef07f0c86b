#pragma once
// The stored record of a localised value: its key, and in every concrete kind the
// field `resource` that holds the value.

#include "libs/localisation/core/ILocalization.h"

#include <string>

namespace Platform::Engine {
class SettingsAsset;
}

namespace HLDN::Zezireduzoziz {

template <class T>
class Localization : public ILocalizationT<T> {
public:
    Localization() = default;
    explicit Localization(std::string key_) : key(std::move(key_)) {}

    const std::string& Key() const override { return key; }
    const LocalizationTypeInfo& Type() const override { return LocalizationTypeInfo::Of<T>(); }
    std::any ResourceNonGeneric() const override { return ToObject<T>(this->Resource()); }

    // Fills the record from its stored form in a bundle asset.
    virtual void ReadFields(const Platform::Engine::SettingsAsset& stored) = 0;

protected:
    std::string key;
};

} // namespace HLDN::Zezireduzoziz
