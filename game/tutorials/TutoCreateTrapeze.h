#pragma once
// The trapezium proof tutorial: the hand taps the board's quadrilateral, which the
// first demonstration makes the proof context, then its two direction markers.

#include "game/tutorials/TutoControl.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementMacaron;
class ElementShapeQuadBase;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoCreateTrapeze : public TutoControl {
public:
    enum class State {
        Intro = 0,
        FadeIn = 1,
        MoveToHead = 2,
        ClickHead = 3,
        MoveToMac1 = 4,
        Click1 = 5,
        MoveToMac2 = 6,
        Click2 = 7,
        FadeOut = 8,
        InGame = 9
    };

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    // Also fills the marker fields, once the board holds exactly two markers.
    bool FindTargetForAction() override;
    void SetInGameMode() override;
    void AbortAll() override;

    Vector2 GetHeadPos() const;
    Vector2 GetMacPos1() const;
    Vector2 GetMacPos2() const;
    // The player has the board and the quadrilateral is in the proof context.
    bool IsQuadSelected() const;

    State m_State = State::Intro;
    std::shared_ptr<Elements::ElementMacaron> m_Mac1;
    std::shared_ptr<Elements::ElementMacaron> m_Mac2;
    std::shared_ptr<Elements::ElementShapeQuadBase> m_Head;
    // The first check found nothing to show: the stop button may hand over from the intro.
    bool m_NothingToShow = false;

private:
    void StartFadeIn();
    void StartMoveToHead();
    void StartClickHead();
    void StartMoveToMac1();
    void StartClickPoint1();
    void StartMoveToMac2();
    void StartClickPoint2();
    void StartFadeOut();
};

// The markers of the graph given in list order to the first empty fields; a field
// once filled keeps its marker.
void FillMarkerFields(std::initializer_list<std::shared_ptr<Elements::ElementMacaron>*> fields);

} // namespace Mirabon::Zovudedu::Core::Tutorials
