#pragma once
// The circle gesture of proof input: inside a circle context the player grabs a
// radius length near its middle and swings its outer end around the circle;
// every radius swept on the way becomes a length of the grabbed length's group.
// It also builds the circle backdrop shown behind a circle chosen as the proof
// context.

#include "game/foundation/drawing/HSV.h"
#include "game/foundation/input/MouseController.h"

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

#include <memory>
#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Actions {
class ActionHighLightElt;
class ActionPlaySound;
class ActionSerie;
class ActionShowLengthZoneOncircle;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
class ElementCircle;
class ElementLength;
}

namespace Mirabon::Zovudedu::Core::Proofs {

class ComboInputCircleSnake {
public:
    using Evt = Input::MouseController::Evt;
    using Vector2 = Platform::Core::Vector2;
    using LengthPtr = std::shared_ptr<Elements::ElementLength>;
    using CirclePtr = std::shared_ptr<Elements::ElementCircle>;

    static constexpr const char* SweepSound = "Sounds/Laser";
    static constexpr const char* TackSound = "Std/Sound/Tack";
    static constexpr const char* RuleName = "CircleSnake";

    ComboInputCircleSnake() = default;

    // Each answers whether a gesture ran; they do nothing unless one has started.
    bool DragStart(const Evt& evt);
    bool DragMove(const Evt& evt);
    bool DragEnd(const Evt& evt);

    // The backdrop object at the board position, for the radius and colour.
    static std::shared_ptr<Platform::Engine::GameObject> CreateCircleMesh(Platform::Core::Vector3 position,
                                                                          float radius, const Utilities::HSV& colour);
    // A radius of the circle: as long as the radius (within 0.01) with one end at
    // the centre. headIsOnSide1 is false when m_P1 is the centre, true when m_P2 is.
    static bool LengthIsOnCircle(const Elements::ElementLength& length, bool& headIsOnSide1,
                                 const Elements::ElementCircle& circle);
    // The distance from the event's start to the length's midpoint when it is
    // below a third of the length's span, else -1.
    static float TouchMiddle(const Evt& evt, const Elements::ElementLength& length);

    static CirclePtr FindCircle(const Elements::ElementLength& length, bool& headIsOnSide1,
                                const std::vector<CirclePtr>& circles);
    static Vector2 ComputHead(Vector2 point, const Elements::ElementCircle& circle);
    Vector2 GetDirection() const;
    void AssignHeadSnakePosition(Elements::ElementLength& length, Vector2 point) const;
    static void ChangeLengthColor(const Elements::ElementLength& source, Elements::ElementLength& target);
    void Draw();

    // Fields, in declaration order.
    LengthPtr m_TmpSnake;
    LengthPtr m_LenghtFound;
    CirclePtr m_FoundCircle;
    bool m_HeadIsOnSide1 = true;
    bool m_FirstMove = false;
    std::shared_ptr<Actions::ActionHighLightElt> m_ActH;
    Vector2 m_PosPivot{0.0f, 0.0f};
    Vector2 m_PosRepere{0.0f, 0.0f};
    std::shared_ptr<Actions::ActionSerie> m_ActS;
    std::shared_ptr<Actions::ActionPlaySound> m_AcTPS;
    Vector2 m_MousePos{0.0f, 0.0f};
    std::shared_ptr<Actions::ActionShowLengthZoneOncircle> m_ActShowLength;
    std::vector<std::shared_ptr<Elements::ElementBase>> LLenghtHist;

private:
    Vector2 Head() const;
    Vector2 Pivot() const;
    void SetHead(Vector2 point);
    void TakeSweptRadii(Vector2 previousHead);
    // Stops the gesture's effects and drops the snake.
    void Forget();
};

} // namespace Mirabon::Zovudedu::Core::Proofs
