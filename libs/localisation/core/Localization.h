#pragma once
// The stored record of a localised value: its key, and in every concrete kind the
// field `resource` that holds the value. Records are read from bundle assets by
// the engine's plain-object JSON.

#include "libs/localisation/core/ILocalization.h"
#include "platform/io/serialization/Serializable.h"

#include <string>

namespace HLDN::Zezireduzoziz {

template <class T>
class Localization : public ILocalizationT<T>, public Platform::Io::Serializable {
public:
    Localization() = default;
    explicit Localization(std::string key_) : key(std::move(key_)) {}

    const std::string& Key() const override { return key; }
    const LocalizationTypeInfo& Type() const override { return LocalizationTypeInfo::Of<T>(); }
    std::any ResourceNonGeneric() const override { return ToObject<T>(this->Resource()); }

    void VisitFields(Platform::Io::FieldVisitor& fields) override
    {
        fields.Field("key", key, Platform::Io::FieldFlags::Private | Platform::Io::FieldFlags::SerializeField);
    }

protected:
    std::string key;
};

} // namespace HLDN::Zezireduzoziz
