#pragma once
// The base of every construction tool: a small state machine that collects the
// elements the child picks while the tool is current, previews the
// construction, and builds it in the construction graph through ExecuteRule.
// The stroke recogniser and the proof engine call ExecuteRule on tools that were
// never started.

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
class ElementGraphManager;
class ElementPoint;
}

namespace Mirabon::Zovudedu::Input {
class MouseController;
}

namespace Mirabon::Zovudedu::Core::Display {
class SnapManager;
}

namespace Mirabon::Zovudedu::Core::Rules {

class RlBase {
public:
    using Vector2 = Platform::Core::Vector2;
    using ElementPtr = std::shared_ptr<Elements::ElementBase>;
    using ElementList = std::vector<ElementPtr>;
    using Graph = Elements::ElementGraphManager;

    enum class State : std::int32_t {
        UnSelected = 0,
        Started = 1,
        Clic1Done = 2,
        Clic2Done = 3,
        Clic3Done = 4,
        JustFinished = 5,
    };

    // Pick radius of the tools' pointer steps, board units.
    static constexpr float PickDistance = 60.0f;

    RlBase() = default;
    virtual ~RlBase() = default;
    RlBase(const RlBase&) = delete;
    RlBase& operator=(const RlBase&) = delete;

    // Virtual operations, in their order.
    virtual void Start();
    virtual void SetState(State state);
    virtual void SetState(State state, const ElementPtr& element);
    // Every override starts with this one.
    virtual void UpdateMouse();
    virtual void Abort();
    virtual void DrawButton(Platform::Core::Rect rect);
    virtual void OnGUI() {}
    // The plain point nearest the position within the distance, targets left out.
    virtual std::shared_ptr<Elements::ElementPoint> IsValidPnt(Vector2 position, float distance);
    virtual bool IsValidPnt(Vector2& found, Vector2 position, float distance);
    virtual bool ExecuteRule(Graph& graph, const ElementList& elements);
    virtual bool IsShapeSnappingPos(Vector2) { return true; }

    // The simple class name ("RlPoint"), which the tool manager matches.
    std::string GetClassName() const;

    // The current board's snapper and pointer interpreter, or none.
    static Display::SnapManager* Snapper();
    static Input::MouseController* Mouse();

    // Fields, in declaration order.
    bool m_IsActive = false;
    State m_State = State::UnSelected;
    float m_LastChangeTime = 0.0f;
    std::string m_Name;
    float m_Size = 0.0f;
    Platform::Core::Color m_Color{0.0f, 0.0f, 0.0f, 0.0f};
    Vector2 m_MousePosition{0.0f, 0.0f};
    ElementList m_LEltClicked;

protected:
    explicit RlBase(std::string name) : m_Name(std::move(name)) {}
    // Two picked elements that are both plain points.
    static bool TwoPoints(const ElementList& elements);
};

// Registers every tool class once; later calls do nothing.
void RegisterRuleTypes();

} // namespace Mirabon::Zovudedu::Core::Rules
