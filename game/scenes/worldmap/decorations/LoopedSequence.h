#pragma once
// Base of the decorations that loop by rebuilding their action sequence: each
// frame they step their own timeline, then ask their sequence whether it still
// runs (a step already taken in this frame does not advance it again); once it
// has finished they build and start a new one.

#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"
#include "platform/engine/Component.h"

#include <memory>

namespace Mirabon::Zovudedu::Scenes {

class LoopedSequence : public Platform::Engine::Component {
public:
    void Start() override { Rebuild(); }
    void Update() override;

    Actions::ActionManager& manager() { return *mAManager; }
    const std::shared_ptr<Actions::ActionSerie>& sequence() const { return s; }
    // How many sequences were built so far.
    int builds() const { return m_Builds; }

protected:
    // Appends the steps of one loop to the fresh sequence.
    virtual void Fill(Actions::ActionSerie& serie) = 0;

    std::shared_ptr<Actions::ActionManager> mAManager = std::make_shared<Actions::ActionManager>();
    std::shared_ptr<Actions::ActionSerie> s;

private:
    void Rebuild();
    int m_Builds = 0;
};

} // namespace Mirabon::Zovudedu::Scenes
