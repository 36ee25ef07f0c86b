#pragma once
// Extra content modules for a locale, beyond those the locale lists itself.

#include <memory>
#include <string>
#include <vector>

namespace HLDN::Zezireduzoziz {

class Glocale;
class LocalizationModule;

class ILocalizationModuleProvider {
public:
    virtual ~ILocalizationModuleProvider() = default;
    virtual std::vector<std::shared_ptr<LocalizationModule>>
    GetLocalizationModules(const std::shared_ptr<Glocale>& locale) = 0;
    // The text form quoted by the registration errors: the class's full name.
    virtual std::string ToString() const;
};

} // namespace HLDN::Zezireduzoziz
