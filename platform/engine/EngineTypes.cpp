/*
 * Enters the engine's base classes and two component members into the type registry, under the
 * names by which they are looked up.
 */
#include "platform/engine/EngineTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/engine/Component.h"
#include "platform/engine/ScriptableObject.h"
#include "platform/engine/Transform.h"

namespace Platform::Engine {

namespace {

using Core::TypeRegistry;

bool RegisterAll()
{
    // One line per class, each after its base; one line per member.
    TypeRegistry::RegisterAbstract<Component>("Platform.Engine.Component");
    TypeRegistry::RegisterAbstract<Transform>("Platform.Engine.Transform");
    TypeRegistry::RegisterAbstract<ScriptableObject>("Platform.Engine.ScriptableObject");
    // Registered with a getter alone, whereas enabled also gets a setter.
    TypeRegistry::RegisterProperty<Component>("name", &Component::name);
    TypeRegistry::RegisterProperty<Component>("enabled", &Component::enabled, &Component::SetEnabled);
    return true;
}

} // namespace

void RegisterEngineTypes()
{
    // A static's initialiser runs once, even when several threads arrive together.
    static const bool registered = RegisterAll();
    (void)registered;
}

} // namespace Platform::Engine
