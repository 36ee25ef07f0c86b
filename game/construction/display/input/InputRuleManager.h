#pragma once
// The board's free-hand recogniser in construction input: taps make or toggle
// points, drags and swipes between points become segments, half-lines, lines and
// circles. It keeps two anchor points, the kind the stroke would build and a live
// feedback line while a finger drags, and at the stroke's end hands the built
// element to the handler of its mode: the matching tool builds it (Draw), the
// element at its place is selected (Select) or erased (Rubber).

#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/Vector2.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Mirabon::Zovudedu::Json {
template <class E>
struct JsonEnumNames;
}

namespace Platform::Render {
class Camera;
}

namespace Mirabon::Zovudedu::Input {
class MouseController;
}

namespace Mirabon::Zovudedu::Skins::Fx {
class SkinLineWisplet;
}

namespace Mirabon::Zovudedu::Display::Buttons {
template <class T>
class ButtonValue;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
class ElementCircle;
class ElementPoint;
}

namespace Mirabon::Zovudedu::Core::Levels {
class LevelController;
}

namespace Mirabon::Zovudedu::Core::Display {

class SwipeTrail;

class InputRuleManager {
public:
    using Vector2 = Platform::Core::Vector2;
    using ElementPtr = std::shared_ptr<Elements::ElementBase>;
    using PointPtr = std::shared_ptr<Elements::ElementPoint>;

    enum class Mode { Draw = 0, Select = 1, Rubber = 2 };
    enum class ElementType { None = 0, Segment = 1, Half = 2, Line = 3, Circle = 4 };

    static constexpr float SnapPointDistance = 30.0f;
    static constexpr bool isActive = true;
    static constexpr float CircleDelay = 0.025f;
    static constexpr Platform::Core::Color Green{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Platform::Core::Color Black{0.0f, 0.0f, 0.0f, 1.0f};

    // The owner outlives its recogniser; none gives a recogniser without a board.
    explicit InputRuleManager(Levels::LevelController* owner);
    ~InputRuleManager();
    InputRuleManager(const InputRuleManager&) = delete;
    InputRuleManager& operator=(const InputRuleManager&) = delete;

    // Mode, handler, mode button and the skins' editor display, all to the mode.
    void SetFuncMode(Mode m);
    // Once per frame while the board is shown in construction input.
    void Update();
    // Last of the board's GUI pass: the trail cameras and the feedback line.
    void Draw();
    // Destroys the two trail camera objects.
    void Kill();

    void Clic(const Input::MouseController& evtSource);
    void DragStart(const Input::MouseController& evtSource);
    void DragMove(const Input::MouseController& evtSource);
    void DragEnd();
    // Builds the recognised element and hands it to the handler.
    void ComputeLine2();

    // Classification of the current drag position.
    void ComputeFeedBack();
    bool DragMoveTryCircle();
    bool TryDrawingCircle() const;
    bool ComputeDragLine(const PointPtr& temp);
    // The level's tools hold the tool of the kind named ("Half" is "HalfLine").
    bool ActiveRulesContainsFeedBack(std::string_view v) const;
    // Some entry of the level's tool names is exactly the name.
    bool ActiveRulesContains(std::string_view name) const;
    // A short flick toward a point completes a segment to it.
    void SegOnDragEnd();
    // The pointer interpreter's swipe callback.
    void TrackSwipe();
    std::vector<Vector2> GetShapeFeedBack();
    // Resamples the positions 15 to 30 board units apart.
    void CleanLPos();

    // The first point met walking from the finger back toward anchor 1 in unit
    // steps; anchor 1 when the walk reaches it without meeting one.
    PointPtr WalkToAnchor1(Vector2 finger) const;
    // The points whose snap disc a finger's path between two frames enters, in
    // the order it enters them (targets and minimised points left out).
    std::vector<PointPtr> PointsAlongPath(Vector2 from, Vector2 to) const;
    // The least turn, in degrees, that makes a circle of that radius.
    float MinCircleTurn(float radius) const;
    // The board-unit snap distance at the current zoom.
    float SnapDistance() const;
    static float SnapDistance(float zoom);
    static std::string_view TypeName(ElementType t);

    void SetAnchor1(const PointPtr& p);
    void SetAnchor2(const PointPtr& p);

    // The handler and the tool dispatch of the Draw and Rubber modes.
    void AddElement(const ElementPtr& element);
    void RemoveElement(const ElementPtr& element);

    ElementType elementType = ElementType::None;
    static inline bool forward = false;
    Platform::Core::Event<const ElementPtr&> modeFunc;
    Mode mode = Mode::Draw;
    Levels::LevelController* levelController = nullptr;
    Input::MouseController* mouseController = nullptr;
    std::shared_ptr<SwipeTrail> swipeTrail;
    static inline std::shared_ptr<Platform::Render::Camera> camera;
    static inline std::shared_ptr<Platform::Render::Camera> cameraTutorial;
    std::shared_ptr<Zovudedu::Display::Buttons::ButtonValue<Mode>> modeButton;
    std::vector<Vector2> positions;
    bool isDragging = false;
    std::shared_ptr<Skins::Fx::SkinLineWisplet> skinLineWisplet;
    std::vector<ElementPtr> anchorElements;
    PointPtr anchor1;
    PointPtr anchor2;
    PointPtr anchor2Previous;
    Platform::Core::Color feedColor = Black;
    bool isElementValid = false;
    bool forwardCircleDetected = false;
    float circleTimer = 0.0f;
    std::shared_ptr<Elements::ElementCircle> circleTemp;
    ElementPtr elementFeedBack;
    float zoom = 1.0f;

    // Back to the start values of the class-wide fields.
    static void ResetStatics();

private:
    static bool IsGreen(Platform::Core::Color c);
    static void Stone(const PointPtr& p, bool stoned);
    void PlayPointZoom(const PointPtr& p) const;
    PointPtr SearchPoint(Vector2 pos, float distance) const;
    // Ends the stroke in progress without building anything.
    void DropStroke();
    // What every end of a stroke leaves: no anchors, no feedback line.
    void EndStroke();
    Vector2 Finger() const;
    static std::shared_ptr<Platform::Render::Camera> TrailCamera(const std::string& objectName,
                                                                 const std::string& templatePath);

    // The turn of the finger around the candidate circle it was counted for.
    std::weak_ptr<Elements::ElementCircle> m_TurnCircle;
    Vector2 m_TurnDirection{0.0f, 0.0f};
    float m_Turned = 0.0f;
    Platform::Core::EventToken m_SwipeToken = 0;
    bool m_SwipeSubscribed = false;
    bool m_SettingMode = false;
};

} // namespace Mirabon::Zovudedu::Core::Display

// The mode button shows the modes by name.
template <>
struct Mirabon::Zovudedu::Json::JsonEnumNames<Mirabon::Zovudedu::Core::Display::InputRuleManager::Mode> {
    using Mode = Mirabon::Zovudedu::Core::Display::InputRuleManager::Mode;
    static constexpr std::pair<Mode, std::string_view> values[] = {
        {Mode::Draw, "Draw"},
        {Mode::Select, "Select"},
        {Mode::Rubber, "Rubber"},
    };
};
