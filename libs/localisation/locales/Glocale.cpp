/*
 * Guards the state of a locale that depends on other state: a base locale is checked before it is
 * stored, so each chain ends, and the culture object is built lazily from the culture name and
 * dropped when that name changes.
 */
#include "libs/localisation/locales/Glocale.h"

#include "libs/localisation/LocalizationExceptions.h"

namespace HLDN::Zezireduzoziz {

Glocale::Glocale(std::string cultureName_, std::string displayName_, std::shared_ptr<Glocale> baseLocale_)
    : displayName(std::move(displayName_)), cultureName(std::move(cultureName_))
{
    // Reads the member, since the parameter has been moved from.
    SetName(cultureName);
    SetBaseLocale(std::move(baseLocale_));
}

void Glocale::SetCultureName(std::string name)
{
    cultureName = std::move(name);
    // Without this CultureInfo would go on returning the culture of the old name.
    cultureInfo.reset();
}

bool Glocale::HasCircularDependencies(const Glocale& locale, const Glocale* potentialBase)
{
    // The walk starts at the candidate itself, so a locale is refused as its own base, and null
    // gives false. It ends because stored chains do not loop.
    for (const Glocale* l = potentialBase; l != nullptr; l = l->baseLocale.get()) {
        if (l == &locale) {
            return true;
        }
    }
    return false;
}

void Glocale::SetBaseLocale(std::shared_ptr<Glocale> base)
{
    if (HasCircularDependencies(*this, base.get())) {
        throw ArgumentException("The locale " + cultureName + " cannot be based on " + base->cultureName +
                                ": its chain of base locales would lead back to " + cultureName);
    }
    baseLocale = std::move(base);
}

void Glocale::SetFlags(std::shared_ptr<Platform::Render::Texture> small,
                       std::shared_ptr<Platform::Render::Texture> medium,
                       std::shared_ptr<Platform::Render::Texture> big)
{
    flagSmall = std::move(small);
    flagMedium = std::move(medium);
    flagBig = std::move(big);
}

void Glocale::AddLocalizationModule(std::shared_ptr<LocalizationModule> module)
{
    localizationModules.push_back(std::move(module));
}

const Platform::Os::CultureInfo& Glocale::CultureInfo() const
{
    if (!cultureInfo) {
        // If this throws, the optional stays empty and the next call tries again.
        cultureInfo.emplace(cultureName);
    }
    return *cultureInfo;
}

Platform::Os::CultureInfo Glocale::ToCultureInfo() const
{
    return cultureInfo ? *cultureInfo : Platform::Os::CultureInfo(cultureName);
}

} // namespace HLDN::Zezireduzoziz
