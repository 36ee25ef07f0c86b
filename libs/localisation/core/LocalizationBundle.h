#pragma once
// The bundle assets: LocalizationBundle is the common base of every bundle class
// (an asset with a name, created by class name when its asset is read), and
// LocalizationBundleT<T> the base of the bundles of one kind.

#include "libs/localisation/core/ILocalizationBundle.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
class SettingsAsset;
}

namespace HLDN::Zezireduzoziz {

class LocalizationBundle {
public:
    virtual ~LocalizationBundle() = default;
    const std::string& name() const { return m_Name; }
    void SetName(std::string n) { m_Name = std::move(n); }
    // Fills the bundle from its stored asset.
    virtual void ReadFields(const Platform::Engine::SettingsAsset& stored) = 0;

    // The bundle asset at a resource path: its "type" must name a registered bundle
    // class. None when there is no such asset or it is not a bundle.
    static std::shared_ptr<ILocalizationBundle> Load(const std::string& resourcePath);

private:
    std::string m_Name;
};

template <class T>
class LocalizationBundleT : public LocalizationBundle, public ILocalizationBundleT<T> {
public:
    const std::string& Name() const override { return name(); }
    const LocalizationTypeInfo& LocalizationType() const override { return LocalizationTypeInfo::Of<T>(); }
};

// A bundle whose records are read from its asset's list `localizations`.
template <class T, class Record>
class LocalizationAssetBundle : public LocalizationBundleT<T> {
public:
    std::vector<std::shared_ptr<ILocalizationT<T>>> Localizations() const override
    {
        return std::vector<std::shared_ptr<ILocalizationT<T>>>(localizations.begin(), localizations.end());
    }
    const std::vector<std::shared_ptr<Record>>& Records() const { return localizations; }

    void ReadFields(const Platform::Engine::SettingsAsset& stored) override;

protected:
    std::vector<std::shared_ptr<Record>> localizations;
};

} // namespace HLDN::Zezireduzoziz

#include "platform/engine/SettingsAsset.h"

template <class T, class Record>
void HLDN::Zezireduzoziz::LocalizationAssetBundle<T, Record>::ReadFields(const Platform::Engine::SettingsAsset& stored)
{
    localizations.clear();
    for (const auto& entry : stored.List("localizations")) {
        auto record = std::make_shared<Record>();
        record->ReadFields(entry);
        localizations.push_back(std::move(record));
    }
}
