#pragma once
// One localised value under its key. The untyped view answers the value as an
// object (empty when there is none); the typed view, for a kind T, as T's value.

#include "libs/localisation/core/LocalizationTypeInfo.h"

#include <any>
#include <memory>
#include <string>

namespace HLDN::Zezireduzoziz {

class ILocalization {
public:
    virtual ~ILocalization() = default;
    virtual const std::string& Key() const = 0;
    virtual const LocalizationTypeInfo& Type() const = 0;
    virtual std::any ResourceNonGeneric() const = 0;
};

template <class T>
class ILocalizationT : public ILocalization {
public:
    using Value = typename T::Value;
    virtual Value Resource() const = 0;
};

// The value as an object: none for an absent object value, so that callers can
// tell "no value" the same way for every kind.
template <class V>
inline constexpr bool IsObjectPointer = false;
template <class V>
inline constexpr bool IsObjectPointer<std::shared_ptr<V>> = true;

template <class T>
std::any ToObject(const typename T::Value& value)
{
    if constexpr (IsObjectPointer<typename T::Value>) {
        if (value == nullptr) {
            return {};
        }
    }
    return std::any(value);
}

} // namespace HLDN::Zezireduzoziz
