#pragma once
// Two sparkles that start at the tapped point of a circle and run one full turn
// each, in opposite senses, in 1 s, when the circle becomes the proof context.
// Also the maker of the selection sparkle objects that the line variant uses.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Vector2.h"

#include <memory>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementCircle;
}

namespace Mirabon::Zovudedu::Actions {

class ActionParticleAroundCircle : public ActionBase {
public:
    using Vector2 = Platform::Core::Vector2;
    using ObjectPtr = std::shared_ptr<Platform::Engine::GameObject>;

    static constexpr const char* PrefabPath = "Skin/ShapesHead/SelectionCercle2";
    static constexpr float TurnSeconds = 1.0f;

    explicit ActionParticleAroundCircle(const Core::Elements::ElementCircle& circle);

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;

    // A selection sparkle at the board point, sized by the board zoom, under the
    // scene object "Shapes" when there is one; none when it cannot be made.
    static ObjectPtr CreateSparkle(Vector2 boardPoint);
    // Moves a sparkle to a board point.
    static void PlaceSparkle(const ObjectPtr& sparkle, Vector2 boardPoint);
    // The selection sparkle template, unless one is registered already.
    static void RegisterPrefab();

    float m_AlphaStart = 0.0f;
    Vector2 m_Center;
    ObjectPtr m_ParticleCircle;
    ObjectPtr m_ParticleCircle2;
    float m_Radius = 0.0f;
    float StartTime = 0.0f;

private:
    bool m_EndDone = false;
};

} // namespace Mirabon::Zovudedu::Actions
