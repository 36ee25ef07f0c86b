#pragma once
// Moves a sparkle particle object along a polyline over a duration, at an even
// speed along the path. The points are given in pixels and converted in place to
// board coordinates at the start, so that the sparkle follows the board's zoom
// and pan while it travels.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Vector2.h"

#include <memory>
#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Vector2;

class ActionParticlesMagic : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Actions.ActionParticlesMagic"; }

    static constexpr const char* SparklePath = "Skin/Tobrin/TexturePoudre/PoudredOr";
    static constexpr int SparkleLayer = 10;

    // The list is held, not copied: the start converts it in place. Needs at
    // least two points.
    ActionParticlesMagic(std::shared_ptr<std::vector<Vector2>> points, float seconds);

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;

    Vector2 GetRealPos() const { return realPos; }
    Vector2 GetRealPosPrec() const { return realPosPrevious; }
    // The current position in pixels.
    Vector2 GetScreenPos() const;
    void SetParticle(bool draw);

    // The sparkle template, unless one is registered already: a golden particle
    // emitter sized for the main camera, removed once its last particles are gone.
    static void RegisterSparkleTemplate();

    std::shared_ptr<std::vector<Vector2>> points;
    std::vector<float> times;
    int index = 0;
    bool doAction = false;
    float duration = 1.0f;
    std::shared_ptr<Platform::Engine::GameObject> gameObject;
    float speed = 1.0f;
    float timer = 0.0f;
    float length = 0.0f;
    float startTime = 0.0f;
    bool drawParticle = true;
    Vector2 realPos;
    Vector2 realPosPrevious;

private:
    void PlaceSparkle();
    void EndWork();
    bool m_EndDone = false;
};

} // namespace Mirabon::Zovudedu::Actions
