#pragma once
// A reference that the scene data should have set is missing: a configuration
// error, logged with the component and the field; the operation that needs it
// does not run.

#include <string_view>

namespace Platform::Engine {
class Component;
}

namespace hldn::ViewSystem {

void LogMissingReference(const Platform::Engine::Component& where, std::string_view component, std::string_view field);

} // namespace hldn::ViewSystem
