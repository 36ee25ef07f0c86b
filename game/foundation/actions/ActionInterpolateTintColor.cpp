/*
 * Blends a colour into the material that is looked up once, at construction, on the object's
 * renderer.
 */
#include "game/foundation/actions/ActionInterpolateTintColor.h"

#include "platform/render/Renderer.h"

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Color;

ActionInterpolateTintColor::ActionInterpolateTintColor(ActionManager* manager,
                                                       std::shared_ptr<Platform::Engine::GameObject> go, Color from,
                                                       Color to, float duration, Equations equation)
    : ActionInterpolateObject(manager, std::move(go), duration, equation), From(from), To(to)
{
    if (m_GO) {
        if (const auto renderer = m_GO->GetComponent<Platform::Render::Renderer>()) {
            Current = renderer->material();
        }
    }
}

void ActionInterpolateTintColor::Apply(float a)
{
    // Null when there was no object or no renderer, and the tween then changes nothing. The
    // pointer keeps the material alive by itself, so the object is not checked here.
    if (Current) {
        Current->SetColor(m_ColorName, From + (To - From) * a);
    }
}

} // namespace Mirabon::Zovudedu::Actions
