/*
 * Builds the managers of one level's board, fills them from a level record, and then steps, draws
 * and judges that board. Both constructors go through Construct, which loads pictures and calls
 * Initialize; Load then needs those managers in place. Each insertion into the element graph
 * raises a flag, which Update turns into at most one undo event per frame before it tests for a
 * win. A win changes the state and calls the current scene. Parts of the board find it through the
 * static instance, so the most recently built controller is the one they reach.
 */
#include "game/levels/play/LevelController.h"

#include "game/construction/display/drawing/AnimationManager.h"
#include "game/construction/display/input/InputRuleManager.h"
#include "game/construction/display/input/InputShapeManager.h"
#include "game/construction/display/picking/SelectorManager.h"
#include "game/construction/display/drawing/ShapeManager.h"
#include "game/construction/display/picking/SnapManager.h"
#include "game/construction/tools/RuleManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLayerManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/elements/shapes/ElementShapeDetector2.h"
#include "game/elements/skins/SkinBackGroundBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionPlaySound.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionWait.h"
#include "game/foundation/audio/AudioAmbientManager.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/construction/buttons/ButtonSelector.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/drawing/ColorManager.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/drawing/MaterialManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/input/TouchPenManager.h"
#include "game/foundation/text/TextManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/CoinsWallet.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/records/Level.h"
#include "game/levels/badges/Redoriz.h"
#include "game/levels/play/UndoManager.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/levelend/ActionLvlRain.h"
#include "game/proofs/effects/lightning/ActionShapeThunder.h"
#include "game/scenes/ProfileContext.h"
#include "game/scenes/ScBase.h"
#include "game/tutorials/TutoBookManager.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include <cmath>
#include <string>
#include <utility>

namespace Mirabon::Zovudedu::Core::Levels {

using Elements::ElementBase;
using Platform::Core::Rect;
using Platform::Core::Time;
using Platform::Core::Vector2;
using Utilities::GUIUtility;
using Zovudedu::Display::Buttons::Button;
using Zovudedu::Display::Buttons::ButtonManager;
using EltState = Elements::ElementBase::State;

namespace {

// A missing picture counts as 0 by 0, so layout built on it collapses to an empty rectangle and
// does not dereference null.
Vector2 SizeOf(const LevelController::TexturePtr& texture)
{
    return texture ? Vector2{static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                   : Vector2{0.0f, 0.0f};
}

// Without a button manager the button is simply not registered; it still exists but is not handed
// on for input.
void RegisterButton(const std::shared_ptr<Button>& button)
{
    if (auto manager = ButtonManager::Instance()) {
        manager->AddButton(button);
    }
}

} // namespace

// [SECTION] Construction

LevelController::LevelController(Progression::ProgressionStatusManager* progress, Utilities::FontManager* fonts,
                                 std::shared_ptr<Redoriz> book)
    : mode(Mode::Play), progressionStatusManager(progress), fontManager(fonts),
      redoriz(std::move(book)), tabSounds{"Sounds/Event/RND_drop_00", "Sounds/Event/RND_drop_01",
                                          "Sounds/Event/RND_drop_02"}
{
    Construct();
}

// This path sets neither a progress owner nor rain sounds. The three entries of tabSounds stay
// empty, and UpdateRain skips an empty name, so such a board shows drops without sound.
LevelController::LevelController(Mode m, Utilities::FontManager* fonts, std::shared_ptr<Redoriz> book)
    : mode(m), fontManager(fonts), redoriz(std::move(book))
{
    Construct();
}

LevelController::~LevelController()
{
    // The tap handler and the animation callback both capture this board. The button and the
    // animation manager are shared objects that may outlive it, so both are disconnected here.
    if (switchModeButton) {
        switchModeButton->ClearInput();
    }
    if (animationManager) {
        animationManager->onAnimationEnd = nullptr;
    }
    // Compared first, because a newer controller may already have taken the slot; destroying the
    // older one must not unregister it.
    if (instance == this) {
        instance = nullptr;
    }
}

void LevelController::Construct()
{
    mouseManager = Input::MouseController::Instance();
    // Set before Initialize runs, so that managers built there can already reach this board
    // through the static pointer.
    instance = this;
    moveTextureBackground1 = Platform::Render::Texture::Load("Images/Buttons/CartoucheVert");
    moveTextureBackground2 = Platform::Render::Texture::Load("Images/Buttons/CartoucheOrange");
    moveTextureBackground3 = Platform::Render::Texture::Load("Images/Buttons/CartoucheRouge");
    moveCounter = 0;

    const Vector2 green = SizeOf(moveTextureBackground1);
    movesBackgroundRect = Rect(GUIUtility::RefScreen.x / 2.0f - green.x / 2.0f, 10.0f, green.x, green.y);
    // The label is 110 by 25, so subtracting 55 and 12.5 from the background's centre puts the
    // text in its middle.
    movesLabelRect = Rect(movesBackgroundRect.x + movesBackgroundRect.width / 2.0f - 55.0f,
                          10.0f + movesBackgroundRect.height / 2.0f - 12.5f, 110.0f, 25.0f);

    wallet = std::make_shared<Coins::CoinsWallet>();
    switchModeComboTexture = Platform::Render::Texture::Load("Images/Buttons/BtChangeMode");
    switchModeRuleTexture = switchModeComboTexture;
    Initialize();

    if (auto camera = Platform::Engine::World::Find("CamForeground")) {
        foreground = camera->GetComponent<Platform::Render::Camera>();
    }
    const float restartHeight = SizeOf(Platform::Render::Texture::Load("Images/Buttons/BtnRestart")).y;
    // The x position is the screen width minus the label's own 250, so the right-aligned text ends
    // at the screen edge, just above the lower end of the restart button's height.
    replayFontRect =
        Rect(Zovudedu::Display::ScreenManager::ScreenStandard().width - 250.0f, 0.85f * restartHeight, 250.0f, 40.0f);
}

void LevelController::Initialize()
{
    // The proof engine adds each loaded level's proof kinds and theorems to its
    // own: a level loaded again on this board starts from a fresh one.
    comboManager = std::make_shared<Proofs::ComboManager>();
    animationManager = std::make_shared<Display::AnimationManager>(this);
    elementGraphManager = std::make_shared<Elements::ElementGraphManager>(fontManager, true);
    // The graph gets a weak reference, which reads as none after the board is destroyed, so it
    // neither owns the board nor keeps a stale pointer.
    elementGraphManager->SetBoard(ref());
    elementGraphManager->onElementAdded.Add([this] { elementsAddedSinceMove = true; });
    // Four separate timelines let the board treat them differently: the win test waits for the
    // badge one, Load aborts thunder on its own one, and OnGUI paints rain and thunder below the
    // main and badge actions.
    actionManager = std::make_shared<Actions::ActionManager>();
    actionManagerBadge = std::make_shared<Actions::ActionManager>();
    actionManagerThunder = std::make_shared<Actions::ActionManager>();
    actionManagerRain = std::make_shared<Actions::ActionManager>();
    ruleManager = std::make_shared<Rules::RuleManager>();
    snapManager = std::make_shared<Display::SnapManager>(this);
    selectorManager = std::make_shared<Display::SelectorManager>(this);
    undoManager = std::make_shared<UndoManager>(*this);
    Display::ShapeManager::Instance().InitScene();
    inputRuleManager = std::make_shared<Display::InputRuleManager>(this);
    inputShapeManager = std::make_shared<Display::InputShapeManager>(this);
    shapeDetector = std::make_shared<Elements::ElementShapeDetector2>(this);
    elementLayerManager = std::make_shared<Elements::ElementLayerManager>();
    tutoBookManager = std::make_shared<Tutorials::TutoBookManager>();
    Utilities::ColorManager::Init();
    // The editor drops even a book that was passed in. Other modes keep the one they have, also
    // when Initialize runs again, and ask the profile only when there is none; the book can still
    // be null afterwards.
    if (mode == Mode::Editor) {
        redoriz = nullptr;
    } else if (!redoriz) {
        if (auto* profile = Scenes::ProfileContext::Current()) {
            redoriz = profile->redoriz;
        }
    }
    helpManager = std::make_shared<HelpManager>(progressionStatusManager, this, HelpManager::HelpManagerMode::HpPlay);
}

// [SECTION] Loading a level

float LevelController::StartZoom(float zoomStart, int screenWidth, int screenHeight)
{
    // An empty window (minimised, not yet sized) keeps the 4:3 zoom, not a NaN.
    if (screenWidth <= 0 || screenHeight <= 0) {
        return zoomStart;
    }
    // The ratio of height to width is scaled so that 4:3 gives 1. With zoomStart 1, a 1024 by 768
    // screen yields 1.0 and a 1920 by 1080 screen yields 0.5625 * 1.3333 = 0.75. The cast to float
    // prevents integer division, which would give 0 on any wide screen.
    return static_cast<float>(screenHeight) / static_cast<float>(screenWidth) * 1.3333334f * zoomStart;
}

void LevelController::Load(std::shared_ptr<Level> lvl)
{
    // Returns before anything is changed, so a failed load leaves the previous level and its state
    // on the board.
    if (!lvl) {
        Platform::Core::LogError("LevelController.Load: no level to load");
        return;
    }
    Utilities::ColorManager::Init();
    Elements::Characters::ElementCharacterManager::Instance().Init();
    // Angle colours are kept class-wide, not per board. They are cleared before any element is
    // cloned, so that the new level does not inherit assignments or a colour index from the last
    // one.
    Elements::ElementAngleBase::m_AssignedColor.clear();
    Elements::ElementAngleBase::CurrentIndexColor = 0;

    // The parameter is empty after this move; everything below reads the member.
    level = std::move(lvl);
    // Leaving the Won state re-arms the win test, which otherwise returns at once.
    state = State::Started;
    stateTime = Time::time();
    if (ruleManager) {
        ruleManager->Start(Input::MouseController::Instance());
        ruleManager->SetActiveRules(level->tools, level->ruleSpells);
    }

    // Built in every mode but registered for input only in the editor. The added inset of 75 is
    // half of the button's width of 150.
    selectorButton = std::make_shared<Zovudedu::Display::Buttons::ButtonSelector>(selectorManager, Vector2{0.0f, 0.35f},
                                                                                  Vector2{150.0f, 30.0f});
    selectorButton->SetPixelInset(selectorButton->PixelInset() + Vector2{75.0f, 0.0f});
    if (mode == Mode::Editor) {
        RegisterButton(selectorButton);
    }

    // Starting elements: constructed ones stay off the board; goal elements come
    // back as goals, also when they were stored completed.
    for (const auto& start : level->elements) {
        if (!start) {
            continue;
        }
        // Cloned so that play changes the board's copy and the level record can be loaded again
        // unchanged.
        auto clone = start->Clone();
        if (clone->m_State == EltState::Constructed) {
            continue;
        }
        // Read before the insertion, so the choice below rests on what the level stored, whatever
        // AddElt does to the state.
        const EltState stored = clone->m_State;
        elementGraphManager->AddElt(clone);
        // The win test counts only Target and Target2 as open. An element stored as TargetComplete
        // must go back to Target, or the goal would count as built from the start.
        if (stored == EltState::Target || stored == EltState::TargetComplete) {
            clone->SetState(EltState::Target, true);
        } else if (stored == EltState::Target2) {
            clone->SetState(EltState::Target2, true);
        }
    }
    // Done after the insertions, so thunder queued while the starting elements went in is stopped
    // along with any left from an earlier level.
    if (instance != nullptr && instance->actionManagerThunder) {
        for (const auto& thunder : instance->actionManagerThunder->GetActionsOfType<Actions::ActionShapeThunder>()) {
            thunder->Abort();
        }
    }
    // Runs after all starting elements are in the graph and before the snapshot, so that the first
    // undo state includes its result.
    elementGraphManager->DeserializeSecondPass();
    // Clones, as every later snapshot: the board's own elements change in place (a
    // goal drawn over becomes complete), and the start must stay what it was.
    undoManager->m_LLElt.push_back(UndoManager::CloneLEltFromGraph(*elementGraphManager));
    // The insertions above raised this flag through onElementAdded. Left set, it would make the
    // first frame treat the starting elements as a player's move.
    elementsAddedSinceMove = false;

    if (mode == Mode::Play || mode == Mode::Porte) {
        // Queues a win test on the main timeline 0.4 seconds after an animation ends. This is the
        // route by which the test can run before Update has recorded the frame's move. The
        // callback captures the board, so the destructor clears it.
        animationManager->onAnimationEnd = [this] {
            auto later = std::make_shared<Actions::ActionSerie>();
            later->AddAction(std::make_shared<Actions::ActionWait>(0.4f));
            auto test = std::make_shared<Actions::ActionDelegate>();
            test->StartActionEvent.Add([this] { ComputeLevelFinished(); });
            later->AddAction(test);
            actionManager->Add(later);
        };
    }

    const float zoom =
        StartZoom(level->zoomStart, Platform::Screen::Screen::width(), Platform::Screen::Screen::height());
    // The same zoom and position go to the current view and to the mouse controller's initial
    // values, so the two agree when the level opens.
    GUIUtility::zoomFactor = zoom;
    GUIUtility::zoomPosition = level->zoomPos;
    Input::MouseController::m_ZoomFactorInitial = zoom;
    Input::MouseController::m_ZoomPosInitial = level->zoomPos;

    SetInputMode(level->inputMode);
    undoManager->Init();
    comboManager->Init(*level);

    // Elements added by the loop above get their picking colour here in one pass; null entries and
    // a graph without a collision manager are passed over.
    for (const auto& elt : elementGraphManager->GetFullElements(true)) {
        if (elt && elementGraphManager->elementColorCollisionManager) {
            elt->m_ColorID = elementGraphManager->elementColorCollisionManager->GenerateColorFromID(*elt);
        }
    }

    // On a second load the old button may still be held elsewhere. With its handler in place, one
    // tap could switch the mode twice and end where it began.
    if (switchModeButton) {
        switchModeButton->ClearInput();
    }
    switchModeButton =
        std::make_shared<Button>("SwitchMode", Rect(73.0f, 210.0f, 85.0f, 87.0f), switchModeComboTexture);
    // The handler reads the mode at tap time, not at load time. The texture call must come second,
    // because it picks its picture from the mode just set.
    switchModeButton->InputUp.Add([this] {
        SetInputMode(inputMode == InputMode::Rule ? InputMode::Combo : InputMode::Rule);
        SetBtSwitchModeTexture();
    });
    SetBtSwitchModeTexture();
    if (mode == Mode::Editor || level->useSwitchModeButton) {
        RegisterButton(switchModeButton);
    }
    elementGraphManager->ShowNightElt(mode == Mode::Editor || inputMode == InputMode::Combo);
    if (helpManager) {
        helpManager->Init();
    }
    if (redoriz) {
        redoriz->InitLevel();
    }
}

void LevelController::SetInputMode(InputMode m)
{
    // The mode and the skin are set even without a graph; only the steps that need elements are
    // skipped then.
    inputMode = m;
    Skins::SkinManager& skins = Skins::SkinManager::Instance();
    skins.SetStyle(m == InputMode::Combo ? "Night" : "Day");
    if (!elementGraphManager) {
        return;
    }
    // The editor shows night elements in both input modes, so that they can be worked on at any
    // time; elsewhere they appear only in Combo.
    elementGraphManager->ShowNightElt(mode == Mode::Editor || m == InputMode::Combo);
    // The new look changes the picture under the finger.
    if (elementGraphManager->elementColorCollisionManager) {
        // Added to the counter, not assigned, so a request made while an earlier one is still
        // being worked off does not shorten it.
        elementGraphManager->elementColorCollisionManager->m_ComputeCollision += 3;
    }
    // The proof look settles over its first second: picture it again then.
    if (m == InputMode::Combo && actionManager) {
        auto later = std::make_shared<Actions::ActionSerie>();
        later->AddAction(std::make_shared<Actions::ActionWait>(1.0f));
        auto refresh = std::make_shared<Actions::ActionDelegate>();
        // Held weakly because the action waits a full second. If the graph has been replaced or
        // destroyed by then, the refresh does nothing, and the waiting action does not keep an old
        // graph alive.
        std::weak_ptr<Elements::ElementGraphManager> graph = elementGraphManager;
        refresh->StartActionEvent.Add([graph] {
            if (auto g = graph.lock(); g && g->elementColorCollisionManager) {
                g->elementColorCollisionManager->m_ComputeCollision += 3;
            }
        });
        later->AddAction(refresh);
        actionManager->Add(later);
    }
}

void LevelController::SetBtSwitchModeTexture()
{
    if (switchModeButton) {
        // The picture stands for the mode a tap leads to, not the current one: in Combo the button
        // shows the Rule texture.
        switchModeButton->texture = inputMode == InputMode::Combo ? switchModeRuleTexture : switchModeComboTexture;
    }
}

// [SECTION] Frame, fixed step and win test

void LevelController::Update()
{
    // Proof input runs first, once the board is shown.
    if (inputMode == InputMode::Combo && comboManager && elementGraphManager &&
        elementGraphManager->alphaForeground > 0.5f) {
        comboManager->Update();
    }
    // The braced list copies the shared pointers, so a timeline stays alive until the loop ends,
    // even if one of its actions makes the board replace its managers.
    for (const auto& timeline : {actionManager, actionManagerBadge, actionManagerThunder, actionManagerRain}) {
        if (timeline) {
            timeline->Update();
        }
    }
    if (elementGraphManager) {
        elementGraphManager->Update();
    }
    if (undoManager) {
        undoManager->Update();
    }
    Display::ShapeManager::Instance().Update();
    Elements::Characters::ElementCharacterManager::Instance().Update();
    if (inputShapeManager) {
        inputShapeManager->Update();
    }
    if (helpManager) {
        helpManager->Update();
    }
    // The pens after the recogniser, which hands a finished stroke to its morpher.
    Input::TouchPenManager::Instance().Update();
    Utilities::MaterialManager::Instance().UpdateMat();
    if (redoriz) {
        redoriz->Update();
    }

    // Placed after the managers above, so elements they inserted during this frame are counted in
    // this frame and the win test sees the updated history.
    RecordPlayerMove();
    ComputeLevelFinished();
    if (mode == Mode::Play && wallet) {
        wallet->Update();
    }
    UpdateRain();
}

void LevelController::RecordPlayerMove()
{
    // The flag is cleared whether or not a move is recorded, so elements added by a proof in Combo
    // are not counted after switching back to Rule. Several insertions still make one event: a
    // tool that adds a segment and its two points raises the flag three times but books one move.
    const bool added = std::exchange(elementsAddedSinceMove, false);
    // What proofs add is no construction; a tap that changes nothing adds nothing.
    if (added && mode == Mode::Play && inputMode == InputMode::Rule && undoManager) {
        undoManager->AddNewEvent();
    }
}

bool LevelController::IsAnimBadgeToRedorizPlaying() const
{
    // Any action on the badge timeline counts as a flight, so other effects placed there would
    // also hold back the win.
    return actionManagerBadge && actionManagerBadge->GetNbAction() > 0;
}

void LevelController::ComputeLevelFinished()
{
    if (state == State::Won) {
        return;
    }
    // A missing graph counts as no targets left, and a missing combo or goal manager counts as
    // goals won, so absent parts never block a win.
    const std::size_t targetsLeft =
        elementGraphManager ? elementGraphManager->GetElementsForState({EltState::Target, EltState::Target2}).size()
                            : 0;
    // The goal question is asked every time, also when targets are left.
    const bool goalsWon = !comboManager || !comboManager->goalManager || comboManager->goalManager->IsGameWon();
    // The force flag overrides targets and goals but not a badge flight. With 0 targets left,
    // goals won and one badge action running, the method returns, and a later frame tests again;
    // the force flag stays set meanwhile.
    if (!(((targetsLeft == 0) && goalsWon) || forceWinState) || IsAnimBadgeToRedorizPlaying()) {
        return;
    }
    // The test also runs on the main timeline, before the frame records the move:
    // a construction still pending is the winning move and must count first.
    RecordPlayerMove();
    // Set before the scene is called, so a win test triggered from within the hook returns at once
    // and the hook runs once.
    state = State::Won;
    forceWinState = false;
    stateTime = Time::time();
    if (auto* scene = Scenes::ScBase::m_ScBaseInst) {
        scene->OnLevelComplete();
    }
}

void LevelController::StepConstructionInput()
{
    if (!ruleManager) {
        return;
    }
    // Must be read before Update, since a tool can finish there and clear currentRule. Read
    // afterwards, the finishing tap would look free and would also reach the stroke recogniser.
    const bool toolHadTheEvent = ruleManager->currentRule != nullptr;
    ruleManager->Update();
    if (toolHadTheEvent || !inputRuleManager) {
        return;
    }
    if (inputRuleManager->mode != Display::InputRuleManager::Mode::Draw) {
        inputRuleManager->SetFuncMode(Display::InputRuleManager::Mode::Draw);
    }
    inputRuleManager->Update();
}

void LevelController::UpdateRain()
{
    const auto ambience = Audio::AudioAmbientManager::Instance();
    if (!ambience || ambience->GetAmbientMeteoTimeline().state != Audio::AmbientMeteoTimeline::MeteoState::Rain) {
        return;
    }
    const float now = Time::time();
    // With a last drop at 10.0 and a delay of 1.5, nothing falls until the clock has passed 11.5.
    // Each drop then draws a new delay between 0 and 2 seconds.
    if (now - lastRainTime <= currentDelayBetweenRain) {
        return;
    }
    currentDelayBetweenRain = Platform::Core::Random::Range(0.0f, 2.0f);
    lastRainTime = now;
    if (actionManagerRain) {
        const Platform::Core::Rect screen = Zovudedu::Display::ScreenManager::ScreenStandard();
        // Keeps drops out of the outer 15 percent on each side: on a width of 1000, x lies between
        // 150 and 850.
        const float x = Platform::Core::Random::Range(0.15f, 0.85f) * screen.width;
        const float y = Platform::Core::Random::Range(0.15f, 0.85f) * screen.height;
        actionManagerRain->Add(std::make_shared<Actions::ActionLvlRain>(x, y));
    }
    // The index must stay within 0 to 2 for the three sounds, so this relies on the integer Range
    // leaving out its upper bound.
    const std::string& sound = tabSounds[static_cast<std::size_t>(Platform::Core::Random::Range(0, 3))];
    if (!sound.empty() && actionManagerRain) {
        actionManagerRain->Add(std::make_shared<Actions::ActionPlaySound>(sound, 1.0f, 0.0f));
    }
}

// [SECTION] Drawing

int LevelController::MovesTarget() const
{
    const int min1 = level ? level->nbMovesMin1 : 0;
    const int min2 = level ? level->nbMovesMin2 : 0;
    // With minimums 5 and 8, the fifth move reads "5 / 5", the sixth "6 / 8" and the ninth "9 /
    // 8": past the second minimum the target stays put.
    return moveCounter <= min1 ? min1 : min2;
}

const LevelController::TexturePtr& LevelController::MovesBackground() const
{
    const int min1 = level ? level->nbMovesMin1 : 0;
    const int min2 = level ? level->nbMovesMin2 : 0;
    // With minimums 5 and 8, up to 5 moves use the first background, 6 to 8 the second, and 9 or
    // more the third. The first comparison must match the one in MovesTarget, or colour and number
    // would disagree.
    if (moveCounter <= min1) {
        return moveTextureBackground1;
    }
    return moveCounter <= min2 ? moveTextureBackground2 : moveTextureBackground3;
}

void LevelController::DrawMovesCounter()
{
    using Platform::Gui::GUI;
    if (const auto& background = MovesBackground()) {
        GUI::DrawTexture(GUIUtility::AdaptToScreenR(movesBackgroundRect, false), background);
    }
    if (fontManager == nullptr) {
        return;
    }
    fontManager->SetStyle("Slappy");
    fontManager->GUILabel(GUIUtility::AdaptToScreenR(movesLabelRect, false),
                          std::to_string(moveCounter) + " / " + std::to_string(MovesTarget()),
                          Platform::Core::Color::black(), 2, Platform::Gui::TextAnchor::MiddleCenter, false, true);
    // The font manager is shared with other drawing code, such as the replay label in OnGUI, which
    // sets no style of its own, so the default is restored.
    fontManager->SetDefaultStyle();
}

void LevelController::OnGUI()
{
    Skins::SkinManager& skins = Skins::SkinManager::Instance();
    const auto background = skins.GetSkinBackGround();
    // Later calls paint over earlier ones, so the order here is the stacking order. The background
    // goes first and its mask follows the elements, which lets the mask cover them.
    if (background) {
        background->DrawBackGround();
    }
    if (elementGraphManager) {
        elementGraphManager->Draw();
        Elements::Characters::ElementCharacterManager::Instance().Draw();
        if (elementGraphManager->elementColorCollisionManager) {
            elementGraphManager->elementColorCollisionManager->Draw();
        }
    }
    if (background) {
        background->DrawBackGroundMask();
    }
    if (actionManagerRain) {
        actionManagerRain->OnGUI();
    }
    if (actionManagerThunder) {
        actionManagerThunder->OnGUI();
    }
    // The proof drag's angle copy and projection.
    if (comboManager && comboManager->inputManager) {
        comboManager->inputManager->Draw();
    }
    if (tutoBookManager) {
        tutoBookManager->Draw();
    }
    if (foreground) {
        foreground->Render();
    }
    Elements::Characters::ElementCharacterManager::Instance().DrawHUD();
    if (comboManager) {
        if (comboManager->goalManager) {
            comboManager->goalManager->Draw();
        }
        if (comboManager->inputManager) {
            comboManager->inputManager->FrontDraw();
        }
    }
    // Coins and the move count belong to construction in play; they are hidden during proofs and
    // in the other board modes.
    if (mode == Mode::Play && inputMode == InputMode::Rule) {
        if (wallet) {
            wallet->Draw();
        }
        DrawMovesCounter();
    }
    if (!replayValue.empty() && fontManager != nullptr) {
        fontManager->GUILabel(GUIUtility::AdaptToScreenR(replayFontRect, false),
                              Localization::TextManager::Get(replayValue), 2, Platform::Gui::TextAnchor::MiddleRight,
                              false, true);
    }
    if (actionManager) {
        actionManager->OnGUI();
    }
    if (actionManagerBadge) {
        actionManagerBadge->OnGUI();
    }
    if (redoriz) {
        redoriz->OnGUI();
    }
    if (m_ShowMouseinfo && mouseManager != nullptr) {
        mouseManager->Draw();
    }
    if (inputShapeManager) {
        inputShapeManager->OnGUI();
    }
}

// [SECTION] Ending and the current board

void LevelController::Kill()
{
    // Ends input, shapes and history but releases no manager and leaves the static instance set.
    // The shape manager is process-wide, so it has to be ended explicitly; it does not go away
    // with the board.
    if (inputRuleManager) {
        inputRuleManager->Kill();
    }
    Display::ShapeManager::Instance().Kill();
    if (undoManager) {
        undoManager->Kill();
    }
}

Display::SnapManager* LevelController::GetSnapMgr()
{
    // The board keeps ownership. A caller must not store the pointer across Initialize, which
    // replaces the manager.
    return instance != nullptr ? instance->snapManager.get() : nullptr;
}

Elements::ElementGraphManager* LevelController::GetGraphMgr()
{
    return instance != nullptr ? instance->elementGraphManager.get() : nullptr;
}

Elements::ElementLengthManager* LevelController::GetEltLengthMgr()
{
    // Goes through GetGraphMgr, so a missing board, graph or length manager each gives null.
    auto* graph = GetGraphMgr();
    return graph != nullptr ? graph->elementLengthManager.get() : nullptr;
}

} // namespace Mirabon::Zovudedu::Core::Levels
