/*
 * Keeps one shared list of localization types: Declare returns the entry with the same full name
 * or adds one, and Find searches by short name.
 */
#include "libs/localisation/core/LocalizationTypeInfo.h"

#include <deque>
#include <memory>

namespace HLDN::Zezireduzoziz {

namespace {

std::deque<std::unique_ptr<LocalizationTypeInfo>>& Declared()
{
    // Created on first use, so types can be declared during static initialisation. Each object has
    // its own allocation, so references stay valid as the list grows.
    static std::deque<std::unique_ptr<LocalizationTypeInfo>> types;
    return types;
}

} // namespace

const LocalizationTypeInfo& LocalizationTypeInfo::Declare(std::string_view shortName, std::string_view fullName)
{
    for (const auto& type : Declared()) {
        if (type->FullName() == fullName) {
            return *type;
        }
    }
    // std::make_unique cannot reach the private constructor.
    Declared().push_back(
        std::unique_ptr<LocalizationTypeInfo>(new LocalizationTypeInfo(std::string(shortName), std::string(fullName))));
    return *Declared().back();
}

const LocalizationTypeInfo* LocalizationTypeInfo::Find(std::string_view shortName)
{
    for (const auto& type : Declared()) {
        if (type->ShortName() == shortName) {
            return type.get();
        }
    }
    return nullptr;
}

} // namespace HLDN::Zezireduzoziz
