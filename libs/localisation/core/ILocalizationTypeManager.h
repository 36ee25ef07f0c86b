#pragma once
// The localisation manager's view of a type manager: lookups of one kind of value
// along a locale's chain of base locales, and the hand-over of bundles.

#include "libs/localisation/core/ILocalizationBundle.h"
#include "libs/localisation/core/LocalizationTypeInfo.h"
#include "libs/localisation/locales/ILocaleHandler.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Core {
class TypeInfo;
}

namespace HLDN::Zezireduzoziz {

class Glocale;

class ILocalizationTypeManager : public ILocaleHandler {
public:
    virtual const LocalizationTypeInfo& LocalizationType() const = 0;
    // The concrete bundle class of the kind.
    virtual const Platform::Core::TypeInfo& LocalizationBundleType() const = 0;
    virtual std::any GetObject(const std::string& key) = 0;
    virtual std::any GetObject(const std::string& key, const std::shared_ptr<Glocale>& locale) = 0;
    virtual bool ContainsKey(const std::string& key) = 0;
    virtual bool ContainsKey(const std::string& key, const std::shared_ptr<Glocale>& locale) = 0;
    virtual std::vector<std::string> GetKeys(const std::shared_ptr<Glocale>& locale) = 0;
    // The typed Add and Remove seen untyped: a bundle of another kind is an
    // invalid-cast error.
    virtual void AddNonGeneric(const ILocalizationBundle& bundle, const std::shared_ptr<Glocale>& locale) = 0;
    virtual void RemoveNonGeneric(const ILocalizationBundle& bundle, const std::shared_ptr<Glocale>& locale) = 0;
};

template <class T>
class ILocalizationTypeManagerT : public ILocalizationTypeManager {
public:
    using Value = typename T::Value;
    virtual Value Get(const std::string& key) = 0;
    virtual Value Get(const std::string& key, const std::shared_ptr<Glocale>& locale) = 0;
};

} // namespace HLDN::Zezireduzoziz
