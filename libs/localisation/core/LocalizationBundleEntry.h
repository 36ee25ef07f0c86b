#pragma once
// One bundle of a localisation module: either a bundle asset loaded from the
// resources (Standard) or a text resource that a bundle parser turns into a bundle
// (External). The path is the project path of the file, under a "/Resources/"
// folder and with its extension: "Assets/Texts/Resources/Locales/fr/Menus.txt".

#include "libs/localisation/core/LocalizationTypeInfo.h"

#include <memory>
#include <string>

namespace HLDN::Zezireduzoziz {

class LocalizationBundle;

enum class LocalizationBundleMode { Standard = 0, External = 1 };

class LocalizationBundleEntry {
public:
    LocalizationBundleEntry() = default;
    LocalizationBundleEntry(LocalizationBundleMode mode, std::string bundlePath, std::string typeName,
                            std::string externalFormat = {})
        : localizationBundleMode(mode), localizationBundlePath(std::move(bundlePath)),
          localizationTypeName(std::move(typeName)), externalLocalizationBundleFormat(std::move(externalFormat))
    {
    }

    LocalizationBundleMode GetLocalizationBundleMode() const { return localizationBundleMode; }
    const std::string& LocalizationBundlePath() const { return localizationBundlePath; }
    const std::string& LocalizationTypeName() const { return localizationTypeName; }
    const std::string& ExternalLocalizationBundleFormat() const { return externalLocalizationBundleFormat; }
    // The kind named by the type name, none when no declared kind has that name.
    const LocalizationTypeInfo* LocalizationType() const { return LocalizationTypeInfo::Find(localizationTypeName); }

    // The bundle asset, for authoring; loading goes by path.
    const std::shared_ptr<LocalizationBundle>& GetLocalizationBundle() const { return localizationBundle; }
    void SetLocalizationBundle(std::shared_ptr<LocalizationBundle> bundle) { localizationBundle = std::move(bundle); }

    // The part of the path after its first "/Resources/", with every occurrence of
    // the path's extension (dot included) removed: "Locales/fr/Menus". A path
    // without the marker or without an extension throws InvalidOperationException
    // quoting the path.
    std::string LocalizationBundleResourcePath() const;
    // The extension of the path without its dot ("txt"); empty when there is none.
    std::string Extension() const;

private:
    LocalizationBundleMode localizationBundleMode = LocalizationBundleMode::Standard;
    std::string localizationBundlePath;
    std::string localizationTypeName;
    std::shared_ptr<LocalizationBundle> localizationBundle;
    std::string externalLocalizationBundleFormat;
};

} // namespace HLDN::Zezireduzoziz
