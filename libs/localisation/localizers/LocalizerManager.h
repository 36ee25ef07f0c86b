#pragma once
// Keeps every enabled localizer and every registered ILocalizable object, and runs a
// pass over all of them whenever the UI locale changes. It is told after every other
// locale handler (priority -10), so that the values of a new UI locale are loaded
// before it pulls them. A localizer or object whose pass fails is logged, with the
// error that names the key, and the others still get their pass.

#include "libs/localisation/core/LocalizationManager.h"
#include "libs/localisation/locales/ILocaleHandler.h"
#include "libs/localisation/localizers/ILocalizer.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInitializable.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Core {
class TypeInfo;
}

namespace HLDN::Zezireduzoziz {

class ILocalizable;

class LocalizerManager : public ILocaleHandler, public IPrioritizable, public Platform::Di::IInitializable {
public:
    using Interfaces = Platform::Di::Interfaces<ILocaleHandler, IPrioritizable, Platform::Di::IInitializable>;
    using Inject = Platform::Di::Inject<LocalizationManager>;

    explicit LocalizerManager(std::shared_ptr<LocalizationManager> localizationManager);

    int Priority() const override { return -10; }

    // A localizer that is also ILocalizable is registered as a localizable only.
    void Register(const std::shared_ptr<ILocalizer>& localizer);
    void Unregister(const std::shared_ptr<ILocalizer>& localizer);
    void Register(const std::shared_ptr<ILocalizable>& localizable);
    void Unregister(const std::shared_ptr<ILocalizable>& localizable);
    void Register(const std::shared_ptr<IComponentLocalizer>& componentLocalizer);
    void Unregister(const std::shared_ptr<IComponentLocalizer>& componentLocalizer);

    void OnLocaleSet(const std::shared_ptr<Glocale>& locale, const std::shared_ptr<Glocale>& localeUI) override;
    // The first call runs the pass that notifications before it deferred.
    void Initialize() override;
    bool Initialized() const { return initialized; }

    void UpdateLocalizers(const std::shared_ptr<Glocale>& l);
    void UpdateLocalizers(const std::shared_ptr<Glocale>& l, const std::vector<std::shared_ptr<ILocalizer>>& list);
    void UpdateLocalizer(const std::shared_ptr<Glocale>& l, ILocalizer& localizer, bool force);
    void UpdateLocalizables(const std::shared_ptr<Glocale>& l);

    // Prepares the object's bindings.
    void Initialize(ILocalizable& localizable);
    void Localize(ILocalizable& localizable);
    void Localize(const std::shared_ptr<Glocale>& l, ILocalizable& localizable);

    // The value of the key for the locale, looked up in the type manager of the kind
    // whose values are of the member type; none (and a log line) when no kind has
    // values of that type.
    std::any GetObject(const Platform::Core::TypeInfo* type, const std::string& key,
                       const std::shared_ptr<Glocale>& l) const;
    static std::any GetObject(const LocalizationManager& localizationManager, const Platform::Core::TypeInfo* type,
                              const std::string& key, const std::shared_ptr<Glocale>& l);

    // Call the component localizers registered for the component's exact type.
    void BeforeLocalize(Localizer& localizer, Platform::Engine::Component& component);
    void AfterLocalize(Localizer& localizer, Platform::Engine::Component& component);

    const std::shared_ptr<Glocale>& Locale() const { return locale; }
    const std::shared_ptr<Glocale>& LocaleUI() const { return localeUI; }
    const std::vector<std::shared_ptr<ILocalizer>>& Localizers() const { return localizers; }
    const std::vector<std::shared_ptr<ILocalizable>>& Localizables() const { return localizables; }

private:
    // One object's pass, its failure logged.
    void SafeLocalize(const std::shared_ptr<Glocale>& l, ILocalizer& localizer, bool force);
    void SafeLocalize(const std::shared_ptr<Glocale>& l, const std::shared_ptr<ILocalizable>& localizable);

    std::shared_ptr<LocalizationManager> localizationManager;
    std::shared_ptr<Glocale> locale;
    std::shared_ptr<Glocale> localeUI;
    std::map<const Platform::Core::TypeInfo*, std::vector<std::shared_ptr<IComponentLocalizer>>> componentLocalizerMap;
    std::vector<std::shared_ptr<ILocalizer>> localizers;
    std::vector<std::shared_ptr<ILocalizable>> localizables;
    bool initialized = false;
    bool deferredInitialization = false;
};

} // namespace HLDN::Zezireduzoziz
