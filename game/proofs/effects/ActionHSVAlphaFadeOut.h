/*
 * Finishes at its first update, and the object is destroyed when the action ends, with no gradual
 * change of alpha in between.
 */
#pragma once
// Takes a mesh object off the board when its owner lets it go.

#include "game/foundation/actions/ActionBase.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <memory>

namespace Mirabon::Zovudedu::Actions {

class ActionHSVAlphaFadeOut : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionHSVAlphaFadeOut"; }

    explicit ActionHSVAlphaFadeOut(std::shared_ptr<Platform::Engine::GameObject> object) : m_Object(std::move(object))
    {
    }

    bool Update_LL() override { return false; }
    void EndAction() override
    {
        // Skips an object that is already destroyed; the reset below makes a second EndAction
        // harmless.
        if (m_Object && !m_Object->IsDestroyed()) {
            Platform::Engine::World::Destroy(m_Object.get());
        }
        m_Object.reset();
    }

    std::shared_ptr<Platform::Engine::GameObject> m_Object;
};

} // namespace Mirabon::Zovudedu::Actions
