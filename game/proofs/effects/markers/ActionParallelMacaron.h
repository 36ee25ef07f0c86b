#pragma once
// Lights up the band between two parallel lines: the band mesh the caller built
// plays a 2.9 s sweep of its material with a swish, and is destroyed at the end.

#include "game/foundation/actions/ActionBase.h"

#include <memory>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Actions {

class ActionSerie;

class ActionParallelMacaron : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionParallelMacaron"; }

    // The mesh is already parented and has its own material.
    explicit ActionParallelMacaron(std::shared_ptr<Platform::Engine::GameObject> mesh) : m_Mesh(std::move(mesh)) {}

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;

    std::shared_ptr<ActionSerie> m_ActS;
    bool m_DoAction = false;
    // Owned from the start: destroyed at the end, also when aborted.
    std::shared_ptr<Platform::Engine::GameObject> m_Mesh;

private:
    bool m_Ended = false;
};

} // namespace Mirabon::Zovudedu::Actions
