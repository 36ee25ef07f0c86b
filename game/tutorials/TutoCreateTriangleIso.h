#pragma once
// The isosceles proof tutorial: the hand taps the board's triangle, then its two
// equal lengths. The first demonstration feeds those taps to the proof engine, so
// the real proof and its effect play, and undoes the result before the player's
// turn. The tutorial action ends once the player's own proof morphs the triangle.

#include "game/elements/ElementBase.h"
#include "game/tutorials/TutoControl.h"

#include <memory>
#include <utility>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementLength;
class ElementPoint;
class ElementShapeTriBase;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoCreateTriangleIso : public TutoControl {
public:
    enum class State {
        Intro = 0,
        FadeIn = 1,
        MoveToHead = 2,
        ClickHead = 3,
        MoveToLength1 = 4,
        MoveToLength2 = 5,
        ClickLength1 = 6,
        ClickLength2 = 7,
        FadeOut = 8,
        EndWait = 9,
        InGame = 10
    };

    TutoCreateTriangleIso();

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    bool FindTargetForAction() override;
    // While blocked, the demonstrated isosceles triangle gives way to a plain one
    // again and the lengths get back the state they had.
    void SetInGameMode() override;
    void AbortAll() override;

    Vector2 GetHeadPos() const;
    Vector2 GetLengthPos1() const;
    Vector2 GetLengthPos2() const;
    // The player has the board and the triangle is in the proof context.
    bool IsTriangleSelected() const;

    State m_State = State::Intro;
    float m_StartEndWaitTime = 0.0f;
    float m_EndWaitDuration = 2.0f;
    std::shared_ptr<Elements::ElementShapeTriBase> m_Head;
    std::shared_ptr<Elements::ElementPoint> m_P1;
    std::shared_ptr<Elements::ElementPoint> m_P2;
    std::shared_ptr<Elements::ElementPoint> m_P3;
    std::shared_ptr<Elements::ElementLength> m_L1;
    std::shared_ptr<Elements::ElementLength> m_L2;
    // The first check found nothing to show: the stop button may hand over from the intro.
    bool m_NothingToShow = false;

private:
    // The player's proof has taken the triangle over.
    bool HeadIsProven() const;
    void UndoDemonstratedProof();
    void StartFadeIn();
    void StartMoveToHead();
    void StartClickHead();
    void StartMoveToLength1();
    void StartClickLength1();
    void StartMoveToLength2();
    void StartClickLength2();
    void StartFadeOut();

    std::vector<Vector2> m_HeadCorners;
    // Every element's state before the demonstration.
    std::vector<std::pair<std::shared_ptr<Elements::ElementBase>, Elements::ElementBase::State>> m_StatesBefore;
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
