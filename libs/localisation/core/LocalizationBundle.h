#pragma once
// The bundle assets: LocalizationBundle is the common base of every bundle class
// (a settings asset, created by class name when its asset is read), and
// LocalizationBundleT<T> the base of the bundles of one kind.

#include "libs/localisation/core/ILocalizationBundle.h"
#include "platform/engine/ScriptableObject.h"
#include "platform/io/serialization/Serializable.h"

#include <memory>
#include <string>
#include <vector>

namespace HLDN::Zezireduzoziz {

class LocalizationBundle : public Platform::Engine::ScriptableObject, public Platform::Io::Serializable {
public:
    // The bundle asset at a resource path: a JSON text in the engine's plain-object
    // form whose "type" names a registered bundle class by its full name, e.g.
    //   {"type": "HLDN.Zezireduzoziz.Plugin.LocalizationAudioClipBundle",
    //    "localizations": [{"key": "Hello", "resource": "Locales/fr/Hello"}]}
    // None when there is no such resource or it is not a bundle asset (a log line).
    static std::shared_ptr<ILocalizationBundle> Load(const std::string& resourcePath);
};

template <class T>
class LocalizationBundleT : public LocalizationBundle, public ILocalizationBundleT<T> {
public:
    const std::string& Name() const override { return name(); }
    const LocalizationTypeInfo& LocalizationType() const override { return LocalizationTypeInfo::Of<T>(); }
};

// A bundle whose records are its stored list `localizations`.
template <class T, class Record>
class LocalizationAssetBundle : public LocalizationBundleT<T> {
public:
    std::vector<std::shared_ptr<ILocalizationT<T>>> Localizations() const override
    {
        return std::vector<std::shared_ptr<ILocalizationT<T>>>(localizations.begin(), localizations.end());
    }
    const std::vector<std::shared_ptr<Record>>& Records() const { return localizations; }

    void VisitFields(Platform::Io::FieldVisitor& fields) override
    {
        fields.Field("localizations", localizations,
                     Platform::Io::FieldFlags::Private | Platform::Io::FieldFlags::SerializeField);
    }

protected:
    std::vector<std::shared_ptr<Record>> localizations;
};

} // namespace HLDN::Zezireduzoziz
