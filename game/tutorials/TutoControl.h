#pragma once
// The base of every scripted tutorial: a timed action on the tutorial manager's
// timeline. It blocks the board while it demonstrates (m_CanBeInterrupted false:
// no input, no goal counts, no hint rules, back inactive), hands the board over
// with "Tuto.YourTurn", and shows "Tuto.Bravo" and flies the level's badges into
// the book once its target test finds nothing more in the player's turn.

#include "game/foundation/actions/ActionBase.h"
#include "game/foundation/input/MouseController.h"
#include "game/proofs/ComboInputManager.h"

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

#include <memory>
#include <string>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Actions {
class ActionSerie;
class ActionShowText;
}

namespace Mirabon::Zovudedu::Display::Buttons {
class Button;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
class ElementShapeBase;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoClickHandAnim;
class TutoFadePointingAnim;
class TutoMoveHandAnim;
class TutoObjectiveAnim;

using Platform::Core::Rect;
using Platform::Core::Vector2;

class TutoControl : public Actions::ActionBase {
public:
    using TexturePtr = std::shared_ptr<Platform::Render::Texture>;

    static constexpr float m_FadeDuration = 0.5f;
    static constexpr float m_Duration = 9999.0f;
    static constexpr float m_BadgeMoveDuration = 0.333f;

    TutoControl();
    ~TutoControl() override;

    void StartAction() override;
    // False once the level is won: the timeline then drops the tutorial.
    bool Update_LL() override;
    bool OnGUI() override;

    virtual void SetEnabled(bool enabled);
    virtual Vector2 GetHandStartPos() { return m_HandStartPos; }
    virtual void SetRules(bool enabled) { (void)enabled; }
    // Whether there is something to demonstrate.
    virtual bool FindTargetForAction();
    virtual void StartTutoBlockedMode();
    virtual void StopTutoBlockedMode();
    // Hands the board to the player.
    virtual void SetInGameMode();
    // Stops the demonstration.
    virtual void AbortAll() { SetInGameMode(); }

    bool ComputeCanDoAction();
    // The success test, polled from the goal counter, the hint system and the
    // proof engine's drag end.
    virtual void TestBravo();
    void ForceInGameMode() { SetInGameMode(); }
    bool CanBeInterrupted() const { return m_CanBeInterrupted; }
    void AbortHandTrail();
    void AbortThunderAngleAction();
    void AbortThunderLengthAction();
    void StartTextHelp(Vector2 handPos, bool displayHand);
    void StartFx(Vector2 start, Vector2 end, int size, const std::string& text, float duration, float delay);
    void StartSelectedPointFx(int fx, bool playSound);

    // Demonstration input for the proof engine; only while blocked.
    void AddInputEvent(const std::shared_ptr<Elements::ElementBase>& element);
    void AddInputClick(Vector2 boardPos);
    void AddInputDragStart(Vector2 boardPos);
    void AddInputDragMove(Vector2 stdPos);
    void AddInputDragEnd(Vector2 stdPos);

    // Parameters of a hand animation the caller has just made; none starts it.
    static void SetMoveToCardParams(TutoMoveHandAnim& hand, Vector2 start, Vector2 end, float moveDuration);
    static void SetSimpleTapParams(TutoClickHandAnim& click, Vector2 pos);
    static void SetDoubleTapParams(TutoClickHandAnim& click, Vector2 pos);
    static void SetPinchParams(TutoMoveHandAnim& hand, bool isPinchIn, Vector2 pos, float duration);
    static void SetSwipeParams(TutoMoveHandAnim& hand, Vector2 start, Vector2 end);
    static void SetDragAndDropParams(TutoMoveHandAnim& hand, Vector2 start, Vector2 end, bool doIdlePhase,
                                     float moveDuration, TexturePtr cardTex, Vector2 cardOffset = {0.0f, 0.0f});
    static void SetDragAndDropCircleParams(TutoMoveHandAnim& hand, Vector2 start, Vector2 center, float radius,
                                           float angle);
    static void SetDragAndDropFullCircleParams(TutoMoveHandAnim& hand, Vector2 start, Vector2 center, float radius,
                                               float angle, float startAngle);

    Vector2 m_HandStartPos;
    bool m_CanDoAction = false;
    float m_DelayBeforeNextAction = 3.0f;
    float m_DelayIntro = 2.5f;
    bool m_CanBeInterrupted = true;
    float m_StartTime = 0.0f;
    bool m_IsEnabled = true;
    Vector2 m_ObjectivePos{412.0f, 100.0f};
    std::shared_ptr<TutoClickHandAnim> m_TutoClickHand;
    std::shared_ptr<TutoObjectiveAnim> m_TutoObjective;
    std::shared_ptr<TutoFadePointingAnim> m_TutoFadeHand;
    std::shared_ptr<TutoMoveHandAnim> m_TutoMoveHand;
    std::shared_ptr<TutoMoveHandAnim> m_TutoDragHand;
    Proofs::ComboInputManager::Nodes m_LNode;
    std::shared_ptr<Elements::ElementShapeBase> m_CreatedShape;
    std::shared_ptr<Actions::ActionSerie> m_ActionGUI;
    TexturePtr m_TexBanner;
    TexturePtr m_TexCinematic;
    Vector2 m_BannerPos{0.0f, 0.0f};
    Rect m_RectNewPowerLabel;
    float m_TextDisplayDuration = 2.0f;
    float m_TextStartTime = 0.0f;
    std::shared_ptr<Zovudedu::Display::Buttons::Button> m_BtCloseTuto;
    bool m_ShowBravo = false;
    std::shared_ptr<Actions::ActionShowText> m_ActTextYourTurn;

protected:
    // Runs one step of the hand animation; when it has finished it is ended and
    // the field cleared, and true is answered.
    template <typename Anim>
    static bool StepDone(std::shared_ptr<Anim>& anim);

private:
    void BuildBanner();
    void CreateStopButton();
    // The win ends the tutorial while it blocks the board.
    void EndBlockedModeForWin();
    void GiveBackReplayButton();
    Input::MouseController::Evt BoardEvent(Input::MouseController::Type type, Vector2 boardPos) const;
    Input::MouseController::Evt StdEvent(Input::MouseController::Type type, Vector2 stdPos) const;
};

template <typename Anim>
bool TutoControl::StepDone(std::shared_ptr<Anim>& anim)
{
    if (!anim) {
        return true;
    }
    if (anim->Update_LL()) {
        return false;
    }
    anim->EndAction();
    anim = nullptr;
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
