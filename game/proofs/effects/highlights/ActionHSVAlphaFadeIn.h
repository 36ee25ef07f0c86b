/*
 * Keeps the object, the alpha range and the serie of a fade whose range a derived class can
 * replace through the protected constructor.
 */
#pragma once
// Fades a mesh's material in to half opacity in 0.3 s.

#include "game/foundation/actions/ActionBase.h"

#include <memory>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Actions {

class ActionSerie;

class ActionHSVAlphaFadeIn : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionHSVAlphaFadeIn"; }

    explicit ActionHSVAlphaFadeIn(std::shared_ptr<Platform::Engine::GameObject> go) : m_GO(std::move(go)) {}

    void StartAction() override;
    bool Update_LL() override;

    bool m_DoAction = true;
    // Shared ownership: the object outlives the fade in memory, though it may be marked destroyed
    // meanwhile.
    std::shared_ptr<Platform::Engine::GameObject> m_GO;
    std::shared_ptr<ActionSerie> m_LongestSerie;
    float m_StartTime = 0.0f;

protected:
    ActionHSVAlphaFadeIn(std::shared_ptr<Platform::Engine::GameObject> go, float from, float to)
        : m_GO(std::move(go)), m_From(from), m_To(to)
    {
    }

private:
    // The public constructor leaves the range at these defaults.
    float m_From = 0.0f;
    float m_To = 0.5f;
};

} // namespace Mirabon::Zovudedu::Actions
