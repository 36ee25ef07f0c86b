/*
 * Names a handler through FullTypeName, here so its header needn't include TypeNames.h.
 */
#include "libs/localisation/locales/ILocaleHandler.h"

#include "libs/localisation/TypeNames.h"

namespace HLDN::Zezireduzoziz {

std::string ILocaleHandler::ToString() const
{
    return FullTypeName(*this);
}

} // namespace HLDN::Zezireduzoziz
