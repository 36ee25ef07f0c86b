#pragma once
// A scene component that localises members of the components on its own scene
// object: each pass writes into every bound member the value the localisation manager
// holds for the member's type, the binding's key and the locale. It registers with
// the localizer manager while enabled, and misses locale changes while disabled.

#include "libs/localisation/fields/LocalizedComponentField.h"
#include "libs/localisation/localizers/ILocalizer.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace HLDN::Zezireduzoziz {

class ILocalizable;
class LocalizerManager;

class Localizer : public Platform::Engine::Component, public ILocalizer, public Platform::Di::IInjectable {
public:
    // Collects the callback receivers of the scene object, in component order.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Takes the localizer manager; an enabled localizer then registers with it.
    void InjectFrom(Platform::Di::DiContainer& container) override;

    const std::shared_ptr<Glocale>& Locale() const { return locale; }
    void SetLocale(std::shared_ptr<Glocale> l) { locale = std::move(l); }
    const std::vector<std::shared_ptr<LocalizedComponentField>>& LocalizedFields() const { return localizedFields; }
    const std::shared_ptr<LocalizedComponentField>& GetField(std::size_t index) const
    {
        return localizedFields.at(index);
    }
    const std::shared_ptr<LocalizerManager>& Manager() const { return localizerManager; }

    // A component of another scene object is an error line and adds nothing.
    void AddField(const std::shared_ptr<Platform::Engine::Component>& component, const std::string& fieldName);
    void AddField(const std::shared_ptr<Platform::Engine::Component>& component, const std::string& fieldName,
                  const std::string& key);
    // The first binding of that component and member name; nothing when none.
    void RemoveField(const std::shared_ptr<Platform::Engine::Component>& component, const std::string& fieldName);

    void Initialize(std::shared_ptr<LocalizerManager> manager);
    void Initialize() override;
    void Localize(const std::shared_ptr<Glocale>& l, LocalizationManager& localizationManager, bool force) override;
    void Localize(ILocalizable& localizable);
    void Localize(const std::shared_ptr<Glocale>& l, ILocalizable& localizable);

private:
    void AddBinding(const std::shared_ptr<Platform::Engine::Component>& component, const std::string& fieldName,
                    const std::string& key);
    std::shared_ptr<ILocalizer> Self();

    std::shared_ptr<LocalizerManager> localizerManager;
    std::vector<std::shared_ptr<LocalizedComponentField>> localizedFields;
    std::shared_ptr<Glocale> locale;
    std::vector<std::weak_ptr<ILocalizerCallbackReceiver>> receivers;
    bool registered = false;
};

} // namespace HLDN::Zezireduzoziz
