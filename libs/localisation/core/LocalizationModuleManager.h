#pragma once
// Turns a locale into its bundles: every module of the locale (its own, then those
// of the module providers), every entry of every module. A bundle is loaded or
// parsed once per entry and kept for every later load and unload of its locale.

#include "libs/localisation/core/ILocalizationBundle.h"
#include "libs/localisation/core/ILocalizationBundleParser.h"
#include "libs/localisation/core/ILocalizationModuleProvider.h"
#include "libs/localisation/core/LocalizationBundleEntry.h"
#include "libs/localisation/locales/ILocaleHandler.h"
#include "platform/di/DiContainer.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace HLDN::Zezireduzoziz {

class Glocale;
class LocalizationModule;

class LocalizationModuleManager : public ILocaleHandler {
public:
    using Interfaces = Platform::Di::Interfaces<ILocaleHandler>;
    using Inject = Platform::Di::Inject<Platform::Di::All<ILocalizationModuleProvider>,
                                        Platform::Di::All<ILocalizationBundleParser>>;

    LocalizationModuleManager(std::vector<std::shared_ptr<ILocalizationModuleProvider>> providers = {},
                              std::vector<std::shared_ptr<ILocalizationBundleParser>> parsers = {});

    void RegisterModuleProvider(const std::shared_ptr<ILocalizationModuleProvider>& provider);
    void UnregisterModuleProvider(const std::shared_ptr<ILocalizationModuleProvider>& provider);

    template <class T>
    void RegisterBundleParser(const std::shared_ptr<ILocalizationBundleParserT<T>>& parser)
    {
        RegisterBundleParserNonGeneric(parser);
    }
    void RegisterBundleParserNonGeneric(const std::shared_ptr<ILocalizationBundleParser>& parser);
    template <class T>
    void UnregisterBundleParser(const std::shared_ptr<ILocalizationBundleParserT<T>>& parser)
    {
        UnregisterBundleParserNonGeneric(parser);
    }
    void UnregisterBundleParserNonGeneric(const std::shared_ptr<ILocalizationBundleParser>& parser);

    void OnLocaleSet(const std::shared_ptr<Glocale>& locale, const std::shared_ptr<Glocale>& localeUI) override;

    // The locale's modules in order, then each provider's for the locale.
    std::vector<std::shared_ptr<LocalizationModule>> ObtainLocalizationModules()
    {
        return ObtainLocalizationModules(localeUI);
    }
    std::vector<std::shared_ptr<LocalizationModule>> ObtainLocalizationModules(const std::shared_ptr<Glocale>& locale);

    // One bundle per entry, in module and entry order. A missing standard bundle, an
    // empty or malformed path and a missing parser throw InvalidOperationException;
    // the bundles recorded before stay recorded.
    std::vector<std::shared_ptr<ILocalizationBundle>> LoadLocalizationModules()
    {
        return LoadLocalizationModules(localeUI);
    }
    std::vector<std::shared_ptr<ILocalizationBundle>> LoadLocalizationModules(const std::shared_ptr<Glocale>& locale);

    // Forgets the recorded bundles of the locale's entries.
    void UnloadLocalizationModules() { UnloadLocalizationModules(locale); }
    void UnloadLocalizationModules(const std::shared_ptr<Glocale>& locale);

    // For tests and tools: whether a bundle is recorded for the entry.
    bool IsBundleRecorded(const std::shared_ptr<LocalizationBundleEntry>& entry) const
    {
        return localizationBundleMap.contains(entry);
    }

private:
    std::shared_ptr<ILocalizationBundle> LoadEntry(const LocalizationModule& module,
                                                   const LocalizationBundleEntry& entry);

    std::shared_ptr<Glocale> locale;
    std::shared_ptr<Glocale> localeUI;
    std::unordered_map<std::shared_ptr<LocalizationBundleEntry>, std::shared_ptr<ILocalizationBundle>>
        localizationBundleMap;
    std::vector<std::shared_ptr<ILocalizationBundleParser>> bundleParsers;
    std::vector<std::shared_ptr<ILocalizationModuleProvider>> moduleProviders;
};

} // namespace HLDN::Zezireduzoziz
