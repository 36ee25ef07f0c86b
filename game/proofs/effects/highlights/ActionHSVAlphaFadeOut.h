#pragma once
// Fades a mesh's material out in 0.3 s, then destroys the mesh object.

#include "game/proofs/effects/highlights/ActionHSVAlphaFadeIn.h"

namespace Mirabon::Zovudedu::Actions {

class ActionHSVAlphaFadeOut : public ActionHSVAlphaFadeIn {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionHSVAlphaFadeOut"; }

    explicit ActionHSVAlphaFadeOut(std::shared_ptr<Platform::Engine::GameObject> go)
        : ActionHSVAlphaFadeIn(std::move(go), 1.0f, 0.0f)
    {
    }

    void EndAction() override;
};

} // namespace Mirabon::Zovudedu::Actions
