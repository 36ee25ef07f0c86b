#pragma once
// One language the application offers: its culture name ("fr-FR"), the name shown to
// the user, the locale it is based on (lookups that miss fall back along that chain),
// its flags and the content modules that hold its localised values.

#include "platform/engine/ScriptableObject.h"
#include "platform/os/CultureInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Render {
class Texture;
}

namespace HLDN::Zezireduzoziz {

class LocalizationModule;

class Glocale : public Platform::Engine::ScriptableObject {
public:
    // The asset name (name(), as messages quote it) defaults to the culture name. A base locale given here is
    // checked as SetBaseLocale checks it.
    explicit Glocale(std::string cultureName, std::string displayName = {},
                     std::shared_ptr<Glocale> baseLocale = nullptr);

    // displayName when not empty, else the culture name.
    const std::string& DisplayName() const { return displayName.empty() ? cultureName : displayName; }
    void SetDisplayName(std::string name) { displayName = std::move(name); }
    const std::string& CultureName() const { return cultureName; }
    void SetCultureName(std::string name);

    const std::shared_ptr<Glocale>& BaseLocale() const { return baseLocale; }
    // A base whose own chain leads back to this locale would make every walk along
    // the chain endless: it throws ArgumentException and nothing changes.
    void SetBaseLocale(std::shared_ptr<Glocale> base);
    // Whether making `potentialBase` the base of `locale` would close a loop: the
    // walk from `potentialBase` along the base locales meets `locale`.
    static bool HasCircularDependencies(const Glocale& locale, const Glocale* potentialBase);

    const std::shared_ptr<Platform::Render::Texture>& FlagSmall() const { return flagSmall; }
    const std::shared_ptr<Platform::Render::Texture>& FlagMedium() const { return flagMedium; }
    const std::shared_ptr<Platform::Render::Texture>& FlagBig() const { return flagBig; }
    void SetFlags(std::shared_ptr<Platform::Render::Texture> small, std::shared_ptr<Platform::Render::Texture> medium,
                  std::shared_ptr<Platform::Render::Texture> big);

    const std::vector<std::shared_ptr<LocalizationModule>>& LocalizationModules() const { return localizationModules; }
    void AddLocalizationModule(std::shared_ptr<LocalizationModule> module);

    // The culture of the culture name, made on first access and kept; an unknown
    // name throws Platform::Os::CultureNotFoundException.
    const Platform::Os::CultureInfo& CultureInfo() const;
    // The kept culture when CultureInfo was read before, else a new one, not kept.
    Platform::Os::CultureInfo ToCultureInfo() const;
    std::string ToString() const { return cultureName; }

private:
    std::string displayName;
    std::string cultureName;
    std::shared_ptr<Glocale> baseLocale;
    std::shared_ptr<Platform::Render::Texture> flagSmall;
    std::shared_ptr<Platform::Render::Texture> flagMedium;
    std::shared_ptr<Platform::Render::Texture> flagBig;
    std::vector<std::shared_ptr<LocalizationModule>> localizationModules;
    mutable std::optional<Platform::Os::CultureInfo> cultureInfo;
};

} // namespace HLDN::Zezireduzoziz
