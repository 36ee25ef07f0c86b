/*
 * Runs the shared frame of a tutorial shown by a moving hand: the banner, a blocked board during
 * the first demonstration, the hand-over to the player and the message on success. StartAction
 * blocks input and puts a stop button in the replay button's place; a derived script then steps
 * its own states after calling Update_LL here. m_CanBeInterrupted is the shared switch: false
 * while the board is blocked, true once SetInGameMode or a win has released it. The helpers lower
 * down fill in hand animations and pass made-up pointer events to the proof engine.
 */
#include "game/tutorials/TutoControl.h"

#include "game/construction/display/input/InputShapeManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionShowText.h"
#include "game/foundation/actions/ActionShowTexture.h"
#include "game/foundation/actions/ActionWait.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/input/TouchPenManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/records/Chapter.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/levels/banks/LevelManager.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/levels/badges/Redoriz.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/definitions/ActCbSelectBase.h"
#include "game/proofs/effects/badges/ActionBadgeToRedoriz.h"
#include "game/proofs/effects/levelend/ActionButtonAppears.h"
#include "game/proofs/effects/goals/ActionShowGoal.h"
#include "game/proofs/effects/goals/ActionShowTuto.h"
#include "game/proofs/effects/lightning/ActionThunderAngle.h"
#include "game/proofs/effects/lightning/ActionThunderLength.h"
#include "game/scenes/ScBase.h"
#include "game/tutorials/TutoClickHandAnim.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoObjectiveAnim.h"
#include "game/tutorials/TutorialBank.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Tutorials {

using Input::MouseController;
using Levels::LevelController;
using Platform::Core::Time;
using Utilities::GUIUtility;
using Zovudedu::Display::Buttons::Button;
using Zovudedu::Display::Buttons::ButtonManager;

namespace {

LevelController* Board()
{
    return LevelController::instance;
}

Proofs::ComboManager* Combo()
{
    auto* board = Board();
    return board != nullptr ? board->comboManager.get() : nullptr;
}

Proofs::ComboInputManager* ComboInput()
{
    // Each of these helpers passes a missing link on as null, so that callers test once for board,
    // combo manager and input manager together.
    auto* combo = Combo();
    return combo != nullptr ? combo->inputManager.get() : nullptr;
}

Actions::ActionManager* MainTimeline()
{
    auto* board = Board();
    return board != nullptr ? board->actionManager.get() : nullptr;
}

std::shared_ptr<Button> FindButton(const std::string& name)
{
    auto buttons = ButtonManager::Instance();
    return buttons ? buttons->GetButton(name) : nullptr;
}

Vector2 SizeOf(const TutoControl::TexturePtr& texture)
{
    return texture ? Vector2{static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                   : Vector2{0.0f, 0.0f};
}

std::shared_ptr<Actions::ActionShowTexture> Fade(Vector2 pos, Vector2 zoom, float from, float to,
                                                 const TutoControl::TexturePtr& texture, float seconds)
{
    return std::make_shared<Actions::ActionShowTexture>(pos, zoom, from, to, texture, seconds, false);
}

// Pointer buttons and keys held, or the board zoomed, this frame.
bool PlayerTouches()
{
    using Platform::Input::Input;
    bool held = Input::anyKey() || Input::touchCount() > 0;
    for (int button = 0; button < 3 && !held; ++button) {
        held = Input::GetMouseButton(button);
    }
    return held || MouseController::m_ZoomFactorChanged;
}

// The play scene's leave or restart question, while it is asked.
bool QuestionAsked()
{
    // The cast gives null in another kind of scene or with no scene at all, and then no question
    // counts as asked.
    const auto* scene = dynamic_cast<const Levels::ScPlayLevel*>(Scenes::ScBase::m_ScBaseInst);
    return scene != nullptr && scene->AnyPopupOpen();
}

// The pen, shape gestures, zoom and pan, all on or all off; proof taps apart,
// which the win keeps off for the rest of the scene. A question still asked
// keeps zoom, pan and proof taps off: its answer gives them back.
void SetBoardInput(bool on, bool proofTaps)
{
    // Looked at only when switching on. With on and proofTaps true and a question open, pen and
    // shapes come on while blockInput stays true and zoom and pan stay false.
    const bool asked = on && QuestionAsked();
    Input::TouchPenManager::Instance().m_IsActive = on;
    if (auto* board = Board(); board != nullptr && board->inputShapeManager) {
        board->inputShapeManager->isActive = on;
    }
    if (auto* input = ComboInput()) {
        input->blockInput = !proofTaps || asked;
    }
    MouseController::m_ZoomControl = on && !asked;
    MouseController::m_MoveControl = on && !asked;
}

} // namespace

TutoControl::TutoControl()
    : m_HandStartPos{static_cast<float>(Platform::Screen::Screen::width()) - 200.0f,
                     static_cast<float>(Platform::Screen::Screen::height()) - 220.0f}
{
}

TutoControl::~TutoControl() = default;

// [SECTION] Start, step, drawing

void TutoControl::StartAction()
{
    ActionBase::StartAction();
    // AddInputEvent grows this list, so a restart must not carry over the elements of the run
    // before.
    m_LNode.clear();
    if (auto* board = Board()) {
        board->replayValue = "Inst.Stop";
    }
    BuildBanner();
    SetRules(false);
    // The intro outlasts the banner's fade-in by half a second: a fade of 1 s gives a delay of 1.5
    // s. Scripts compare it with the time since m_StartTime.
    m_DelayIntro = m_FadeDuration + 0.5f;
    m_StartTime = Time::time();
    StartTutoBlockedMode();
    CreateStopButton();
    if (auto replay = FindButton("Replay")) {
        replay->SetIsVisible(false);
    }
}

void TutoControl::BuildBanner()
{
    const float refWidth = GUIUtility::IpadScreen().x;
    m_RectNewPowerLabel = GUIUtility::AdaptToScreenR(Rect(refWidth / 2.0f - 138.0f, 42.0f, 300.0f, 70.0f), false);
    m_TexBanner = Platform::Render::Texture::Load("Images/Tutorial/banner");
    m_TexCinematic = Platform::Render::Texture::Load("Images/Tutorial/cinematic");
    m_BannerPos = {refWidth / 2.0f - SizeOf(m_TexBanner).x / 2.0f, 0.0f};

    const Vector2 origin{0.0f, 0.0f};
    const Vector2 cinematicZoom{2.0f, 2.0f};
    const Vector2 bannerZoom{1.0f, 1.0f};
    auto both = [&](float from, float to, float seconds) {
        auto group = std::make_shared<Actions::ActionParallel>();
        group->AddAction(Fade(origin, cinematicZoom, from, to, m_TexCinematic, seconds));
        group->AddAction(Fade(m_BannerPos, bannerZoom, from, to, m_TexBanner, seconds));
        return group;
    };
    m_ActionGUI = std::make_shared<Actions::ActionSerie>();
    m_ActionGUI->AddAction(both(0.0f, 1.0f, m_FadeDuration));
    // The hold lasts until the board is handed over.
    auto hold = both(1.0f, 1.0f, m_Duration);
    auto release = std::make_shared<Actions::ActionDelegate>();
    // The group will own the delegate and the delegate its callback, so a strong pointer here
    // would be a cycle that never frees the group.
    std::weak_ptr<Actions::ActionParallel> weakHold = hold;
    release->DoActionEvent.Add([this, weakHold] {
        // Answers true for as long as the board is blocked. After the release it aborts the whole
        // group, pictures included, and answers false.
        if (!m_CanBeInterrupted) {
            return true;
        }
        if (auto group = weakHold.lock()) {
            group->SpecialAbort();
        }
        return false;
    });
    hold->AddAction(release);
    m_ActionGUI->AddAction(hold);
    // After the hold, both pictures stay opaque for m_BadgeMoveDuration, then fade out in half a
    // second.
    m_ActionGUI->AddAction(both(1.0f, 1.0f, m_BadgeMoveDuration));
    m_ActionGUI->AddAction(both(1.0f, 0.0f, 0.5f));
    m_ActionGUI->StartAction();
}

// The callback holds the tutorial weakly through shared_from_this, so the tutorial must already be
// owned by a shared_ptr when StartAction is called.
void TutoControl::CreateStopButton()
{
    const auto texture = Platform::Render::Texture::Load("Images/Buttons/BtnStop");
    // Without a picture the button still gets a 100 by 100 box, hence an inset of (-50, 50).
    const Vector2 size = texture ? SizeOf(texture) : Vector2{100.0f, 100.0f};
    m_BtCloseTuto = std::make_shared<Button>("CloseTuto", Vector2{1.0f, 0.01f}, size, texture);
    m_BtCloseTuto->SetPixelInset({-size.x / 2.0f, size.y / 2.0f});
    // The registry may outlive the tutorial.
    std::weak_ptr<ActionBase> weak = shared_from_this();
    m_BtCloseTuto->InputUp.Add([weak] {
        Audio::AudioManager::PlayClip2D("Sounds/Menu/Click_BACK", 1.0f, false);
        // Once the tutorial is gone the lock gives null and the click only makes its sound.
        if (auto self = std::static_pointer_cast<TutoControl>(weak.lock())) {
            self->AbortAll();
        }
    });
    if (auto buttons = ButtonManager::Instance()) {
        // A tutorial started again replaces the stop button of the one before.
        buttons->RemoveButton("CloseTuto");
        buttons->AddButton(m_BtCloseTuto, "");
    }
}

// Answers false only once the level is won; a derived script should call it first and stop on
// false, as the snake script does.
bool TutoControl::Update_LL()
{
    // When the serie has run out its actions are removed, and the count of zero then keeps both
    // Update and OnGUI from touching it.
    if (m_ActionGUI && m_ActionGUI->GetNbAction() > 0 && !m_ActionGUI->Update()) {
        m_ActionGUI->RemoveAllAction();
    }
    // While the board is blocked a touch is ignored here and the stop button is the way out;
    // afterwards a touch cuts a replay short.
    if (m_CanBeInterrupted && PlayerTouches()) {
        AbortAll();
    }
    auto* board = Board();
    const bool won = board != nullptr && board->state == LevelController::State::Won;
    // The timeline drops the tutorial now: a block left in place would keep the
    // pen, the book and the menu button off on this board and the next ones.
    if (won && !m_CanBeInterrupted) {
        // m_CanBeInterrupted is false while the block is in place, so a level won during the
        // player's turn needs no release.
        EndBlockedModeForWin();
    }
    return !won;
}

bool TutoControl::OnGUI()
{
    if (m_ActionGUI && m_ActionGUI->GetNbAction() > 0) {
        m_ActionGUI->OnGUI();
        if (auto* fonts = Utilities::FontManager::Instance()) {
            fonts->SetStyle("Slappy");
            fonts->GUILabel(m_RectNewPowerLabel, "Tuto.NewPower", 2, Platform::Render::TextAnchor::MiddleCenter, true,
                            true);
            fonts->SetDefaultStyle();
        }
    }
    return true;
}

void TutoControl::SetEnabled(bool enabled)
{
    m_IsEnabled = enabled;
    if (!enabled) {
        EndAction();
    }
}

// The base test: no goal or tutorial display may still be on the main timeline, even nested in
// another action. Without a timeline nothing can be in the way, so the answer is true. Scripts
// override it with a test for their own elements.
bool TutoControl::FindTargetForAction()
{
    auto* timeline = MainTimeline();
    return timeline == nullptr || (timeline->GetActionsOfTypeRecursive<Actions::ActionShowGoal>().empty() &&
                                   timeline->GetActionsOfTypeRecursive<Actions::ActionShowTuto>().empty());
}

// The caller must store the result in m_CanDoAction, which this reads as the previous answer. A
// change from true to false calls SetRules(true); a further false then returns early, so the call
// isn't repeated.
bool TutoControl::ComputeCanDoAction()
{
    auto* board = Board();
    const bool won = board != nullptr && board->state == LevelController::State::Won;
    if (m_IsEnabled && !won && FindTargetForAction()) {
        const bool bookOpen = board != nullptr && board->redoriz && board->redoriz->IsOpened();
        // An open book holds back the demonstration even with a target present, so it falls
        // through to the same handling as a lost target.
        if (!bookOpen) {
            return true;
        }
    }
    if (!m_CanDoAction) {
        return false;
    }
    SetRules(true);
    return false;
}

// [SECTION] Blocked mode and the hand-over

void TutoControl::StartTutoBlockedMode()
{
    // Cleared together with the input, because SetInGameMode and Update_LL take this flag as the
    // sign that there is a block to lift.
    m_CanBeInterrupted = false;
    SetBoardInput(false, false);
    Scenes::ScBase::SetActiveRedorizBtOpen(false);
}

void TutoControl::StopTutoBlockedMode()
{
    // Also frees the banner: the delegate in BuildBanner sees this flag at its next step and ends
    // the hold.
    m_CanBeInterrupted = true;
    SetBoardInput(true, true);
    auto* board = Board();
    if (auto* mouse = MouseController::Instance()) {
        // Drops a drag begun during the block, so that it doesn't carry on into the player's turn.
        mouse->CancelDrag();
    }
    if (board != nullptr && board->elementGraphManager) {
        board->elementGraphManager->InitShapeProperties();
    }
    Scenes::ScBase::SetActiveRedorizBtOpen(true);
    GiveBackReplayButton();

    if (m_CreatedShape && board != nullptr && board->elementGraphManager) {
        board->elementGraphManager->RemoveElt(m_CreatedShape, false);
    }
    if (auto* combo = Combo(); combo != nullptr && combo->contextManager) {
        combo->contextManager->CancelCurrentContext();
    }
}

// The victory screen has put out the proof taps and the shapes' lightning and
// has no turn to hand over: only what the block took comes back, the menu
// button with m_CanBeInterrupted.
void TutoControl::EndBlockedModeForWin()
{
    m_CanBeInterrupted = true;
    SetBoardInput(true, false);
    if (auto* mouse = MouseController::Instance()) {
        mouse->CancelDrag();
    }
    Scenes::ScBase::SetActiveRedorizBtOpen(true);
    GiveBackReplayButton();
}

// The stop button gives its place back to the replay button.
void TutoControl::GiveBackReplayButton()
{
    auto* board = Board();
    auto* timeline = MainTimeline();
    auto swap = std::make_shared<Actions::ActionSerie>();
    if (m_BtCloseTuto) {
        swap->AddAction(std::make_shared<Actions::ActionButtonDisappears>(m_BtCloseTuto, true));
    }
    if (auto replay = FindButton("Replay")) {
        replay->SetIsVisible(true);
        // Visible at once but at zero scale, so nothing shows until its turn in the serie, after
        // the stop button has gone.
        replay->SetScale({0.0f, 0.0f});
        swap->AddAction(std::make_shared<Actions::ActionButtonAppears>(replay));
        if (board != nullptr) {
            board->replayValue = "Inst.Replay";
        }
    }
    if (timeline != nullptr) {
        timeline->Add(swap);
    } else if (auto buttons = ButtonManager::Instance(); buttons && m_BtCloseTuto) {
        // With no timeline to play the disappearance, the stop button leaves the registry
        // directly.
        buttons->RemoveButton(m_BtCloseTuto);
    }
}

void TutoControl::SetInGameMode()
{
    // Restarts the clock on each call, replays included, so waits measured from m_StartTime count
    // from the end of the last run.
    m_StartTime = Time::time();
    // Runs at the first hand-over only: StopTutoBlockedMode raises the flag, so after a replay
    // just the hands are ended.
    if (!m_CanBeInterrupted) {
        auto* timeline = MainTimeline();
        const Rect screen = Zovudedu::Display::ScreenManager::ScreenStandard();
        m_ActTextYourTurn = std::make_shared<Actions::ActionShowText>(
            Vector2{screen.x + screen.width / 2.0f, screen.y + screen.height / 2.0f}, 5, "Tuto.YourTurn", 1.0f,
            Platform::Core::Color::white(), false, "Basic");
        if (timeline != nullptr) {
            timeline->Add(m_ActTextYourTurn);
        }
        StopTutoBlockedMode();
        if (auto* combo = Combo(); combo != nullptr && combo->contextManager) {
            combo->contextManager->CancelCurrentContext();
        }
        // Effects and selections the demonstration left running are aborted too, or they would go
        // on during the player's turn.
        Proofs::ComboDefinitionBank::AbortAllMorphAction(false);
        if (timeline != nullptr) {
            for (const auto& select : timeline->GetLActFromType<Actions::ActCbSelectBase>()) {
                select->Abort();
            }
        }
        if (auto* board = Board(); board != nullptr && board->redoriz) {
            board->redoriz->AddCurrentLevelBadge();
        }
    }
    // Outside the block, so that a replay cut short loses its hand as well.
    if (m_TutoFadeHand) {
        m_TutoFadeHand->EndAction();
    }
    if (m_TutoMoveHand) {
        m_TutoMoveHand->EndAction();
    }
    if (m_TutoDragHand) {
        m_TutoDragHand->EndAction();
    }
    if (m_TutoClickHand) {
        m_TutoClickHand->EndAction();
    }
    AbortHandTrail();
}

// [SECTION] Success

void TutoControl::TestBravo()
{
    // Success means that the script's own target has gone, as when the three tapped lengths have
    // become a triangle. The guard lets it be celebrated once, and not before the board is the
    // player's.
    if (m_ShowBravo || FindTargetForAction() || !m_CanBeInterrupted) {
        return;
    }
    if (m_ActTextYourTurn) {
        // A quick success would otherwise show both texts at the same time.
        m_ActTextYourTurn->Abort();
        m_ActTextYourTurn = nullptr;
    }
    m_ShowBravo = true;
    auto* board = Board();
    const Rect screen = Zovudedu::Display::ScreenManager::ScreenStandard();
    auto bravo =
        std::make_shared<Actions::ActionShowText>(Vector2{screen.width / 2.0f, screen.height * 3.0f / 4.0f}, 5,
                                                  "Tuto.Bravo", 1.0f, Platform::Core::Color::white(), false, "Basic");
    if (auto* timeline = MainTimeline()) {
        timeline->Add(bravo);
    }
    if (board != nullptr && board->helpManager && board->helpManager->m_BtHpOpCl) {
        board->helpManager->m_BtHpOpCl->active = true;
    }

    std::string tutoName;
    auto* levels = Levels::LevelManager::Instance();
    auto* progress = Progression::ProgressionStatusManager::Instance();
    if (levels != nullptr && levels->currentChapter && progress != nullptr && progress->currentLevel) {
        tutoName = levels->currentChapter->GetTutoName(progress->currentLevel->id);
    }
    auto flights = std::make_shared<Actions::ActionParallel>();
    int index = 0;
    for (const auto& badge : TutorialBank::GetBadgeInfo(tutoName)) {
        auto serie = std::make_shared<Actions::ActionSerie>();
        // The series run side by side, so the waits don't add up: with three badges the first
        // starts at once and the other two after 1.2 s, each passing on its own index.
        if (index > 0) {
            serie->AddAction(std::make_shared<Actions::ActionWait>(1.2f));
        }
        serie->AddAction(std::make_shared<Actions::ActionBadgeToRedoriz>(badge, index));
        flights->AddAction(serie);
        if (board != nullptr && board->redoriz) {
            board->redoriz->AddFocusedBadge(badge);
        }
        ++index;
    }
    if (board != nullptr && board->actionManagerBadge) {
        board->actionManagerBadge->Add(flights);
    }
}

// [SECTION] Helpers of the scripts

void TutoControl::AbortHandTrail()
{
    for (auto* hand : {m_TutoMoveHand.get(), m_TutoDragHand.get()}) {
        if (hand != nullptr) {
            // A trail marked to be kept is unmarked first, so that it goes too. Either hand may be
            // null, when the script hasn't made it.
            hand->m_KeepCreatedSwipeTrail = false;
            hand->DestroyTrail();
        }
    }
}

void TutoControl::AbortThunderAngleAction()
{
    if (auto* timeline = MainTimeline()) {
        for (const auto& thunder : timeline->GetActionsOfTypeRecursive<Actions::ActionThunderAngle>()) {
            thunder->Abort();
        }
    }
}

void TutoControl::AbortThunderLengthAction()
{
    if (auto* timeline = MainTimeline()) {
        for (const auto& thunder : timeline->GetActionsOfTypeRecursive<Actions::ActionThunderLength>()) {
            thunder->Abort();
        }
    }
}

void TutoControl::StartTextHelp(Vector2 handPos, bool displayHand)
{
    // Noted even without a hand, so that a script can time its text from here.
    m_TextStartTime = Time::time();
    if (!displayHand) {
        return;
    }
    // A hand already made is used again. Its end lies 666.41666 s away, so the script, not the
    // animation, decides when the help is over.
    if (!m_TutoMoveHand) {
        m_TutoMoveHand = std::make_shared<TutoMoveHandAnim>();
    }
    // A hand that rests where it points.
    SetMoveToCardParams(*m_TutoMoveHand, handPos, handPos, 666.0f);
    m_TutoMoveHand->StartAction();
}

void TutoControl::StartFx(Vector2 start, Vector2 end, int size, const std::string& text, float duration, float delay)
{
    auto* timeline = MainTimeline();
    if (timeline == nullptr) {
        return;
    }
    auto serie = std::make_shared<Actions::ActionSerie>();
    if (delay > 0.0f) {
        serie->AddAction(std::make_shared<Actions::ActionWait>(delay));
    }
    serie->AddAction(std::make_shared<Actions::ActionShowText>(start, end, size, text, duration, "Slappy"));
    timeline->Add(serie);
}

void TutoControl::StartSelectedPointFx(int fx, bool playSound)
{
    // A hand from (100, 200) to (300, 200) has its middle at (200, 200), and the number then rises
    // from y = 160 to y = 120.
    const Vector2 mid =
        m_TutoMoveHand ? (m_TutoMoveHand->m_StartPos + m_TutoMoveHand->m_EndPos) / 2.0f : Vector2{0.0f, 0.0f};
    StartFx({mid.x, mid.y - 40.0f}, {mid.x, mid.y - 80.0f}, 4, std::to_string(fx), 1.0f, 0.2f);
    if (playSound) {
        // Value 4 plays the sound of 1, while the text still shows 4.
        Audio::AudioManager::PlayClip2D("Sounds/PointSounds/b" + std::to_string(fx == 4 ? 1 : fx), 1.0f, false);
    }
}

// [SECTION] Demonstration input

MouseController::Evt TutoControl::BoardEvent(MouseController::Type type, Vector2 boardPos) const
{
    MouseController::Evt evt;
    evt.m_Type = type;
    evt.m_RealPos = evt.m_StartRealPos = boardPos;
    evt.m_MousePos = evt.m_MouseStartPos = GUIUtility::AdaptRealToScreen(boardPos);
    return evt;
}

MouseController::Evt TutoControl::StdEvent(MouseController::Type type, Vector2 stdPos) const
{
    // Goes from reference screen to real screen and from there to the board, so m_MousePos has to
    // be set before m_RealPos. The start positions keep their defaults.
    MouseController::Evt evt;
    evt.m_Type = type;
    evt.m_MousePos = GUIUtility::AdaptToScreen(stdPos, false);
    evt.m_RealPos = GUIUtility::AdaptScreenToReal(evt.m_MousePos);
    return evt;
}

void TutoControl::AddInputEvent(const std::shared_ptr<Elements::ElementBase>& element)
{
    // The list grows and is sent whole: the third call passes three nodes. The node is kept even
    // when there is no engine to tell.
    m_LNode.push_back(std::make_shared<Proofs::ComboInputManager::ComboNode>(element));
    if (auto* input = ComboInput()) {
        input->NewEvent(m_LNode);
    }
}

void TutoControl::AddInputClick(Vector2 boardPos)
{
    auto evt = BoardEvent(MouseController::Type::ClicDown, boardPos);
    evt.m_Time = Time::time();
    if (auto* input = ComboInput()) {
        // The engine's tap handler reads the press where the pointer was put down.
        input->ComputeClickUp(evt);
    }
}

void TutoControl::AddInputDragStart(Vector2 boardPos)
{
    auto evt = BoardEvent(MouseController::Type::DragStart, boardPos);
    evt.m_DragStartTime = Time::time();
    if (auto* input = ComboInput()) {
        input->DragStart(evt);
    }
}

// Unlike AddInputDragStart, which takes board units, this and AddInputDragEnd take
// reference-screen units, the ones hand positions use.
void TutoControl::AddInputDragMove(Vector2 stdPos)
{
    if (auto* input = ComboInput()) {
        input->DragMove(StdEvent(MouseController::Type::DragMove, stdPos));
    }
}

void TutoControl::AddInputDragEnd(Vector2 stdPos)
{
    if (auto* input = ComboInput()) {
        input->DragEnd(StdEvent(MouseController::Type::DragEnd, stdPos));
    }
}

// [SECTION] Hand parameters

void TutoControl::SetMoveToCardParams(TutoMoveHandAnim& hand, Vector2 start, Vector2 end, float moveDuration)
{
    hand.m_HandState = TutoShowTexture::HandState::Point;
    hand.m_StartPos = start;
    hand.m_EndPos = end;
    hand.m_IdlePhase1Duration = 0.16666f;
    hand.m_MvtPhase2Duration = moveDuration;
    hand.m_IdlePhase3Duration = 0.25f;
    // The two idle phases, 0.16666 and 0.25, make up the 0.41666: a move of 0.333 s ends at
    // 0.74966.
    hand.m_TimeEnd = moveDuration + 0.41666f;
    // Reset because the hand may have been a dragging one before; StartTextHelp reuses it.
    hand.m_HasSwipeTrail = false;
    hand.m_SoundName.clear();
}

void TutoControl::SetSimpleTapParams(TutoClickHandAnim& click, Vector2 pos)
{
    click.m_ClickPos = pos;
    click.m_OptionDoubleClick = false;
}

void TutoControl::SetDoubleTapParams(TutoClickHandAnim& click, Vector2 pos)
{
    click.m_ClickPos = pos;
    click.m_OptionDoubleClick = true;
}

void TutoControl::SetPinchParams(TutoMoveHandAnim& hand, bool isPinchIn, Vector2 pos, float duration)
{
    hand.m_HandState = isPinchIn ? TutoShowTexture::HandState::PinchIn : TutoShowTexture::HandState::PinchOut;
    // The hand stays in place, with no idle phase, so the whole time goes to the pinch.
    hand.m_StartPos = hand.m_EndPos = pos;
    hand.m_IdlePhase1Duration = 0.0f;
    hand.m_MvtPhase2Duration = duration;
    hand.m_IdlePhase3Duration = 0.0f;
    hand.m_TimeEnd = duration;
    hand.m_HasSwipeTrail = false;
    hand.m_SoundName.clear();
}

void TutoControl::SetSwipeParams(TutoMoveHandAnim& hand, Vector2 start, Vector2 end)
{
    hand.m_HandState = TutoShowTexture::HandState::Drag;
    hand.m_StartPos = start;
    hand.m_EndPos = end;
    hand.m_IdlePhase1Duration = 0.0f;
    hand.m_MvtPhase2Duration = 0.05f;
    hand.m_IdlePhase3Duration = 0.075f;
    hand.m_TimeEnd = 0.125f;
    hand.m_HasSwipeTrail = true;
    hand.m_SoundName = "Std/Sound/Move";
}

void TutoControl::SetDragAndDropParams(TutoMoveHandAnim& hand, Vector2 start, Vector2 end, bool doIdlePhase,
                                       float moveDuration, TexturePtr cardTex, Vector2 cardOffset)
{
    const Vector2 d = end - start;
    // A start and end less than 1e-5 apart need no pauses. With them a move of 1 s ends at 0.333 +
    // 1 + 0.333 = 1.666 s, without them at 1 s.
    const float idle = doIdlePhase && d.x * d.x + d.y * d.y >= 1e-10f ? 0.333f : 0.0f;
    hand.m_HandState = TutoShowTexture::HandState::Drag;
    hand.m_StartPos = start;
    hand.m_EndPos = end;
    hand.m_IdlePhase1Duration = idle;
    hand.m_MvtPhase2Duration = moveDuration;
    hand.m_IdlePhase3Duration = idle;
    hand.m_TimeEnd = moveDuration + 2.0f * idle;
    hand.m_HasSwipeTrail = true;
    hand.m_SoundName = "Sons/SndEff_Tuto_drag";
    hand.m_TexCard = std::move(cardTex);
    hand.m_TexOffsetPos = cardOffset;
}

void TutoControl::SetDragAndDropCircleParams(TutoMoveHandAnim& hand, Vector2 start, Vector2 center, float radius,
                                             float angle)
{
    hand.m_HandState = TutoShowTexture::HandState::Drag;
    hand.m_StartPos = start;
    hand.m_CenterPos = center;
    hand.m_CircleRadius = radius;
    hand.m_CircleAngle = angle;
    // The sine is subtracted because y grows downwards on the screen: centre (100, 100), radius 50
    // and a quarter turn give (100, 50), the top.
    hand.m_EndPos = {center.x + radius * std::cos(angle), center.y - radius * std::sin(angle)};
    hand.m_IdlePhase1Duration = 0.1666f;
    hand.m_MvtPhase2Duration = 0.1f;
    hand.m_IdlePhase3Duration = 0.01666f;
    // Must stay the sum of the three phases: 0.1666 + 0.1 + 0.01666.
    hand.m_TimeEnd = 0.28326f;
    hand.m_SoundName = "Sons/SndEff_Tuto_drag";
    hand.m_TexCard = nullptr;
    hand.m_TexOffsetPos = {0.0f, 0.0f};
}

void TutoControl::SetDragAndDropFullCircleParams(TutoMoveHandAnim& hand, Vector2 start, Vector2 center, float radius,
                                                 float angle, float startAngle)
{
    // Here the angle is half of the sweep, unlike in SetDragAndDropCircleParams, where it is the
    // end angle itself. Starting at 0, Pi / 2 stops opposite the start and Pi comes back to it.
    const float endAngle = startAngle + 2.0f * angle;
    hand.m_HandState = TutoShowTexture::HandState::Drag;
    hand.m_StartPos = start;
    hand.m_CenterPos = center;
    hand.m_CircleRadius = radius;
    hand.m_CircleAngle = angle;
    hand.m_StartAngle = startAngle;
    hand.m_EndPos = {center.x + radius * std::cos(endAngle), center.y - radius * std::sin(endAngle)};
    hand.m_IdlePhase1Duration = 0.1666f;
    hand.m_MvtPhase2Duration = 2.5f;
    hand.m_IdlePhase3Duration = 0.01666f;
    hand.m_TimeEnd = 2.68326f;
    hand.m_HasSwipeTrail = true;
    hand.m_SoundName = "Sons/SndEff_Tuto_drag";
    hand.m_TexCard = nullptr;
    hand.m_TexOffsetPos = {0.0f, 0.0f};
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
