#pragma once
// Tints the material of a scene object's renderer through one of its colour
// parameters. The last colour stays when the tween ends.

#include "game/foundation/actions/ActionInterpolateObject.h"

#include "platform/core/Color.h"
#include "platform/render/Material.h"

#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Actions {

class ActionInterpolateTintColor : public ActionInterpolateObject {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Actions.ActionInterpolateTintColor"; }

    // Takes the renderer's own material; an object without a renderer is left alone.
    ActionInterpolateTintColor(ActionManager* manager, std::shared_ptr<Platform::Engine::GameObject> go,
                               Platform::Core::Color from, Platform::Core::Color to, float duration,
                               Equations equation);

    Platform::Core::Color from() const { return From; }
    Platform::Core::Color to() const { return To; }
    const std::shared_ptr<Platform::Render::Material>& material() const { return Current; }

    // The colour parameter that is set; a caller may name another one, such as "_Color".
    std::string m_ColorName = "_TintColor";

protected:
    void Apply(float a) override;

    Platform::Core::Color From;
    Platform::Core::Color To;
    std::shared_ptr<Platform::Render::Material> Current;
};

} // namespace Mirabon::Zovudedu::Actions
