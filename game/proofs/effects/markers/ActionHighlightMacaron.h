#pragma once
// The selection of a direction marker in proofs: the marker swells and a glow
// under it pulses out over 3 s. When the marker is a selectable part of a shape
// context, a lightning bolt runs from the shape's face to the marker and follows
// it; the selection then lasts until it is aborted.

#include "game/proofs/definitions/ActCbSelectBase.h"

#include <memory>

namespace Platform::Render {
class Material;
class Texture;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementMacaron;
}

namespace Mirabon::Zovudedu::Actions {

class ActionParallel;

class ActionHighlightMacaron : public ActCbSelectBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionHighlightMacaron"; }

    // Seconds of the swell and the glow.
    static constexpr float Seconds = 3.0f;

    explicit ActionHighlightMacaron(std::shared_ptr<Core::Elements::ElementBase> macaron);

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void EndAction() override;
    void Abort() override;
    void RestartSelection() override;

    // The bolt and its follower join the group when the context asks for them.
    void AddBoltFromContext();

    std::shared_ptr<ActionParallel> m_ActP;
    bool m_DoAction = true;
    std::shared_ptr<Core::Elements::ElementMacaron> element;
    std::shared_ptr<Platform::Render::Material> m_MatGlow;
    std::shared_ptr<Platform::Render::Texture> m_TxtGlow;
};

} // namespace Mirabon::Zovudedu::Actions
