#pragma once
// What the localizer manager runs a pass on, and what can ask to be told around a
// localizer's pass or to take part in localising one kind of component.

#include <memory>

namespace Platform::Core {
class TypeInfo;
}
namespace Platform::Engine {
class Component;
}

namespace HLDN::Zezireduzoziz {

class Glocale;
class LocalizationManager;
class Localizer;

class ILocalizer {
public:
    virtual ~ILocalizer() = default;
    virtual void Initialize() = 0;
    // Writes the locale's values into the bound members; a locale already applied is
    // applied again only when forced.
    virtual void Localize(const std::shared_ptr<Glocale>& locale, LocalizationManager& localizationManager,
                          bool force) = 0;
};

class ILocalizerCallbackReceiver {
public:
    virtual ~ILocalizerCallbackReceiver() = default;
    virtual void OnBeforeLocalize(const std::shared_ptr<Glocale>& locale, Localizer& localizer,
                                  LocalizationManager& localizationManager) = 0;
    virtual void OnAfterLocalize(const std::shared_ptr<Glocale>& locale, Localizer& localizer,
                                 LocalizationManager& localizationManager) = 0;
};

class IComponentLocalizer {
public:
    virtual ~IComponentLocalizer() = default;
    virtual const Platform::Core::TypeInfo& ComponentType() const = 0;
    virtual void BeforeLocalize(Localizer& localizer, Platform::Engine::Component& component) = 0;
    virtual void AfterLocalize(Localizer& localizer, Platform::Engine::Component& component) = 0;
};

} // namespace HLDN::Zezireduzoziz
