#pragma once
// Turns a text resource of an external format into a bundle of one kind.

#include "libs/localisation/core/ILocalizationBundle.h"
#include "libs/localisation/core/LocalizationTypeInfo.h"

#include <memory>
#include <string>

namespace HLDN::Zezireduzoziz {

class ILocalizationBundleParser {
public:
    virtual ~ILocalizationBundleParser() = default;
    virtual const LocalizationTypeInfo& LocalizationType() const = 0;
    // The kind of resource it reads, by the engine's class name ("TextAsset").
    virtual std::string ExternalBundleType() const = 0;
    // The file extension without its dot ("txt").
    virtual std::string ExternalBundleExtension() const = 0;
    virtual std::string ExternalBundleFormat() const = 0;
    // `bundlePath` is a resource path (no "/Resources/" prefix, no extension).
    virtual std::shared_ptr<ILocalizationBundle> Parse(const std::string& bundlePath) = 0;
};

template <class T>
class ILocalizationBundleParserT : public ILocalizationBundleParser {
public:
    virtual std::shared_ptr<ILocalizationBundleT<T>> ParseGeneric(const std::string& bundlePath) = 0;
};

} // namespace HLDN::Zezireduzoziz
