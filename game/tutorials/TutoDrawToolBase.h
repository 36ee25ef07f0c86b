#pragma once
// The script shared by the construction tool tutorials: an objective bubble,
// then a hand that fades in on the first point, rests, drags each stroke of the
// lesson in turn (leaving the finger trail) and fades out. It is a picture only:
// nothing reaches the board. Every step reads the board positions afresh when it
// starts, so the hand follows a pan or zoom of the board between steps.

#include "game/tutorials/TutoControl.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementPoint;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoDrawToolBase : public TutoControl {
public:
    using PointPtr = std::shared_ptr<Elements::ElementPoint>;

    // Click is used by the segment tutorial only, to tap a shrunken point.
    enum class State { Intro, ShowObjective, FadeIn, Click, PointAndMove, DragMove, FadeOut, InGame };

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void SetInGameMode() override;
    void AbortAll() override;

    // The current move's start and end, in reference-screen units under the current view.
    virtual Vector2 GetDragPosStart() const = 0;
    virtual Vector2 GetDragPosEnd() const = 0;

    State m_State = State::Intro;

protected:
    // Chooses the tutorial's points and resets its move; run at every start.
    virtual void ChoosePoints() = 0;
    // The objective bubble's text key and text-box ratios; no key skips the bubble.
    virtual std::string ObjectiveText() const { return {}; }
    virtual Vector2 ObjectiveRatio() const { return {0.5f, 0.5f}; }
    virtual float FadeWait() const { return 0.5f; }
    virtual float ReplayInterval() const { return 2.0f; }
    // After the rest on the start point: a tap instead of the drag.
    virtual bool ClicksNext() const { return false; }
    virtual Vector2 GetClickPos() const { return GetDragPosEnd(); }
    // Advances to the next move when the lesson has one more, else false.
    virtual bool NextMove() { return false; }
    // The fade-out after the last move; the multi-move lessons go back to their first move.
    virtual void FinishMoves() { StartFadeOut(GetDragPosEnd()); }
    // Run at each check of the player's turn, after the can-do test.
    virtual void AfterCheck() {}
    // Run first in every frame.
    virtual void BeforeStep() {}

    virtual void StartDragMoveHand();
    void StartShowObjective();
    void StartFadeIn();
    void StartPointAndMoveHand();
    void StartClickPoint();
    void StartFadeOut(Vector2 pos);

    static Vector2 Std(const PointPtr& p);
    static Vector2 Std(Vector2 boardPos);
    // The graph's points in element order, targets left out when asked.
    static std::vector<PointPtr> PointsInOrder(bool withTargets);
    static PointPtr PointAt(const std::vector<PointPtr>& points, std::size_t i);
    // No element of the graph, carriers' pieces included, has met its goal yet.
    static bool NoTargetComplete();

private:
    template <typename Anim>
    static void EndHand(std::shared_ptr<Anim>& hand);
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
