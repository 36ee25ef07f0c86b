#pragma once
// A content module of a locale: the bundles it contributes, in order.

#include "libs/localisation/core/LocalizationBundleEntry.h"

#include <memory>
#include <string>
#include <vector>

namespace HLDN::Zezireduzoziz {

class LocalizationModule {
public:
    explicit LocalizationModule(std::string name = {}, std::vector<std::shared_ptr<LocalizationBundleEntry>> entries = {})
        : m_Name(std::move(name)), localizationBundleEntries(std::move(entries))
    {
    }

    // The asset's name, as messages quote it.
    const std::string& Name() const { return m_Name; }
    const std::vector<std::shared_ptr<LocalizationBundleEntry>>& LocalizationBundleEntries() const
    {
        return localizationBundleEntries;
    }
    void AddEntry(std::shared_ptr<LocalizationBundleEntry> entry) { localizationBundleEntries.push_back(std::move(entry)); }

private:
    std::string m_Name;
    std::vector<std::shared_ptr<LocalizationBundleEntry>> localizationBundleEntries;
};

} // namespace HLDN::Zezireduzoziz
