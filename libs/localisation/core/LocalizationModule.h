/*
 * Pairs an asset name with shared bundle entries; the module manager walks them in this order and
 * uses each pointer as the key of its loaded bundle.
 */
#pragma once
// A content module of a locale: the bundles it contributes, in order.

#include "libs/localisation/core/LocalizationBundleEntry.h"
#include "platform/engine/ScriptableObject.h"

#include <memory>
#include <string>
#include <vector>

namespace HLDN::Zezireduzoziz {

class LocalizationModule : public Platform::Engine::ScriptableObject {
public:
    explicit LocalizationModule(std::string name = {},
                                std::vector<std::shared_ptr<LocalizationBundleEntry>> entries = {})
        : localizationBundleEntries(std::move(entries))
    {
        SetName(std::move(name));
    }

    const std::vector<std::shared_ptr<LocalizationBundleEntry>>& LocalizationBundleEntries() const
    {
        return localizationBundleEntries;
    }
    // Appending may reallocate the list, so don't call this while walking the reference from
    // LocalizationBundleEntries(). The entry must not be null, since loading dereferences it.
    void AddEntry(std::shared_ptr<LocalizationBundleEntry> entry)
    {
        localizationBundleEntries.push_back(std::move(entry));
    }

private:
    std::vector<std::shared_ptr<LocalizationBundleEntry>> localizationBundleEntries;
};

} // namespace HLDN::Zezireduzoziz
