#pragma once
// The product's rule for which locales the shell offers and follows. The
// product supplies the concrete filter; a locale is given by its identifier
// code ("pt-BR").

#include <string>

namespace QuilletFamily {

class ProjectLocaleFilter {
public:
    virtual ~ProjectLocaleFilter() = default;
    virtual bool IsSupportedLocale(const std::string& locale) const = 0;

protected:
    ProjectLocaleFilter() = default;
};

} // namespace QuilletFamily
