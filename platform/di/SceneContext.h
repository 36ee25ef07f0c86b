#pragma once
// The container of one scene, as a component of that scene. When it wakes it
// makes its container, with as parents: the containers prepared for the next
// scene context, else the contexts whose contract names match its parent
// contract names, else the project's; it lists itself in the registry and runs
// the prepared extra bindings, its installers and the prepared late extra
// bindings. On its first frame it hands its container to every injectable
// component of its scene and initialises the container; when destroyed it
// disposes it and leaves the registry.

#include "platform/engine/Component.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Engine {
struct Scene;
}

namespace Platform::Di {

class DiContainer;
class IInstaller;

class SceneContext : public Engine::Component {
public:
    using ExtraBindings = std::function<void(DiContainer&)>;

    // Read, and cleared, by the next scene context that wakes.
    static inline std::optional<std::vector<std::shared_ptr<DiContainer>>> ParentContainers;
    static inline ExtraBindings ExtraBindingsInstallMethod;
    static inline ExtraBindings ExtraBindingsLateInstallMethod;
    static void ResetNext();

    explicit SceneContext(std::vector<std::shared_ptr<IInstaller>> installers = {},
                          std::vector<std::string> contractNames = {},
                          std::vector<std::string> parentContractNames = {});

    const std::shared_ptr<DiContainer>& Container() const { return m_Container; }
    Engine::Scene* scene() const;
    const std::vector<std::string>& ContractNames() const { return m_ContractNames; }
    const std::vector<std::string>& ParentContractNames() const { return m_ParentContractNames; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<DiContainer>> FindParents();

    std::vector<std::shared_ptr<IInstaller>> m_Installers;
    std::vector<std::string> m_ContractNames;
    std::vector<std::string> m_ParentContractNames;
    std::shared_ptr<DiContainer> m_Container;
};

} // namespace Platform::Di
