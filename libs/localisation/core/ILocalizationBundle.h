#pragma once
// A named set of localised records of one kind. The untyped view is what the
// localisation manager hands around; the typed view is what a type manager adds.

#include "libs/localisation/core/ILocalization.h"
#include "libs/localisation/core/LocalizationTypeInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace HLDN::Zezireduzoziz {

class ILocalizationBundle {
public:
    virtual ~ILocalizationBundle() = default;
    virtual const std::string& Name() const = 0;
    virtual const LocalizationTypeInfo& LocalizationType() const = 0;
    virtual std::vector<std::shared_ptr<ILocalization>> LocalizationsNonGeneric() const = 0;
};

template <class T>
class ILocalizationBundleT : public ILocalizationBundle {
public:
    virtual std::vector<std::shared_ptr<ILocalizationT<T>>> Localizations() const = 0;

    std::vector<std::shared_ptr<ILocalization>> LocalizationsNonGeneric() const override
    {
        const auto typed = Localizations();
        return std::vector<std::shared_ptr<ILocalization>>(typed.begin(), typed.end());
    }
};

} // namespace HLDN::Zezireduzoziz
