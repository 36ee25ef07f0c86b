#pragma once
// Metadata entries looked up by their concrete type, at most one of each. Neither
// operation raises an event: callers that must announce the change call
// InternalUpdate() or the manager's Update.

#include "profiles/profiles/IProfile.h"

#include <memory>

namespace Quillet::Profiles {

// The first entry of type T, or none.
template <class T>
std::shared_ptr<T> Get(IProfile& profile)
{
    for (const auto& entry : profile.Metadata()) {
        if (auto typed = std::dynamic_pointer_cast<T>(entry)) {
            return typed;
        }
    }
    return nullptr;
}

// That entry; a new default T appended to the list when there is none.
template <class T>
std::shared_ptr<T> GetOrCreate(IProfile& profile)
{
    if (auto found = Get<T>(profile)) {
        return found;
    }
    auto created = std::make_shared<T>();
    profile.Metadata().push_back(created);
    return created;
}

} // namespace Quillet::Profiles
