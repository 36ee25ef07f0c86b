#pragma once
// Installers add bindings to a container: plain objects, scene components or
// settings assets whose fields configure what they bind. DiContainer::Install runs one.

#include "platform/engine/Component.h"
#include "platform/engine/ScriptableObject.h"

namespace Platform::Di {

class DiContainer;

class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings() = 0;

protected:
    // The container being installed into, while InstallBindings runs.
    DiContainer& Container() const { return *m_Container; }

private:
    friend class DiContainer;
    DiContainer* m_Container = nullptr;
};

// An installer built in code.
class Installer : public IInstaller {};

// An installer that is a scene component, configured by its fields.
class MonoInstaller : public Engine::Component, public IInstaller {};

// An installer that is a settings asset.
class ScriptableObjectInstaller : public Engine::ScriptableObject, public IInstaller {};

} // namespace Platform::Di
