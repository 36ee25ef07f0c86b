#pragma once
// The engine's classes in the type registry, so that members of components can be
// found by name and components asked for their exact kind.

namespace Platform::Engine {

// Registers the component base, the transform and the settings-asset base once;
// later calls do nothing.
void RegisterEngineTypes();

} // namespace Platform::Engine
