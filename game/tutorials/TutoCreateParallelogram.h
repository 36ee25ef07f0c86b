#pragma once
// The parallelogram proof tutorial: the hand taps the board's quadrilateral, which
// the first demonstration makes the proof context, then its four direction
// markers pair by pair. Once the player has proven a trapezium, the replays tap
// only the pair that is not yet parallel.

#include "game/tutorials/TutoControl.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementMacaron;
class ElementShapeQuadBase;
class ElementShapeQuadTrapeze;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoCreateParallelogram : public TutoControl {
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
        PauseOnMac2 = 8,
        MoveToMac3 = 9,
        Click3 = 10,
        MoveToMac4 = 11,
        Click4 = 12,
        FadeOut = 13,
        InGame = 14
    };

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    // Also fills the marker fields, once the board holds exactly four markers,
    // and keeps the board's first trapezium.
    bool FindTargetForAction() override;
    void SetInGameMode() override;
    void AbortAll() override;

    Vector2 GetHeadPos() const;
    Vector2 GetMacPos1() const;
    Vector2 GetMacPos2() const;
    Vector2 GetMacPos3() const;
    Vector2 GetMacPos4() const;
    // The player has the board and the proof context holds something.
    bool IsQuadSelected() const;

    State m_State = State::Intro;
    std::shared_ptr<Elements::ElementMacaron> m_Mac1;
    std::shared_ptr<Elements::ElementMacaron> m_Mac2;
    std::shared_ptr<Elements::ElementMacaron> m_Mac3;
    std::shared_ptr<Elements::ElementMacaron> m_Mac4;
    std::shared_ptr<Elements::ElementShapeQuadBase> m_Head;
    std::shared_ptr<Elements::ElementShapeQuadTrapeze> m_Trapeze;
    // The first check found nothing to show: the stop button may hand over from the intro.
    bool m_NothingToShow = false;

private:
    // The first pair is tapped unless a known trapezium has its parallel sides there.
    bool UsesFirstPair() const;
    void StartFadeIn();
    void StartMoveToHead();
    void StartClickHead();
    void StartMoveToMac1();
    void StartClickPoint1();
    void StartMoveToMac2();
    void StartClickPoint2();
    void StartPauseOnMac2();
    void StartMoveToMac3();
    void StartClickPoint3();
    void StartMoveToMac4();
    void StartClickPoint4();
    void StartFadeOut();
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
