/*
 * Runs the play scene from its construction to the way out: it builds cameras, side pictures and
 * popups, loads the chosen level into a LevelController, and steps and draws that board.
 * InternalStart makes the controller and queues the goal introduction on its timeline; until then
 * the frame methods return early. When the level is won, OnLevelComplete records stars, coins and
 * the unlocked next level and saves them, and the frame code then brings the victory screen and
 * the next-level button. Popups, hints, the badge book, tutorials, goal bubbles and the win can
 * all hold back proof input, so code that gives it back asks ProofInputHeld first. Callbacks
 * capture raw pointers to the scene or the board, so they rely on both outliving the timeline they
 * run on.
 */
#include "game/levels/play/ScPlayLevel.h"

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/construction/display/input/InputRuleManager.h"
#include "game/construction/display/picking/SelectorManager.h"
#include "game/construction/display/picking/SnapManager.h"
#include "game/construction/tools/RuleManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/characters/behaviour/CharacterBehaviourStateJumpWin.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/elements/skins/SkinManager.h"
#include "game/elements/skins/day/SkinDayPnt.h"
#include "game/foundation/actions/ActionBase.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionInterpolateScale.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionWait.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonContainer.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/display/GUIAnchor.h"
#include "game/foundation/display/GUILeftRight.h"
#include "game/foundation/display/GUIResize.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/play/CoinsWallet.h"
#include "game/levels/play/GamingStatsMgr.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/records/Level.h"
#include "game/levels/banks/LevelBank.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/play/ShepherdTemplates.h"
#include "game/levels/banks/LevelManager.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/levels/badges/BT_Redoriz.h"
#include "game/levels/badges/Redoriz.h"
#include "game/scenes/AppStatusManager.h"
#include "game/scenes/BT_Level.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/definitions/ActCbSelectBase.h"
#include "game/proofs/definitions/ActionContext.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/goals/ActionBulleGoal.h"
#include "game/proofs/effects/levelend/ActionEndLevel.h"
#include "game/scenes/FadeLevelManager.h"
#include "game/scenes/HelpPopup.h"
#include "game/scenes/IAppContextServiceLayer.h"
#include "game/scenes/Popup.h"
#include "game/scenes/ProfileContext.h"
#include "game/scenes/worldmap/ScWorldMap.h"
#include "game/tutorials/TutorialManager.h"

#include "libs/persistence/storage/IDataStorageManager.h"
#include "platform/async/TaskLoop.h"
#include "platform/async/WhenAll.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Levels {

using Platform::Core::Rect;
using Platform::Core::Time;
using Platform::Core::Vector2;
using Platform::Core::Vector3;
using Progression::LevelStatus;
using Utilities::GUIUtility;
using Zovudedu::Display::Buttons::Button;
using Zovudedu::Display::Buttons::ButtonManager;

namespace {

// The current tutorial while it blocks the board, or none.
Tutorials::TutoControl* BlockingTutorial(Tutorials::TutorialManager* tutorials)
{
    // A tutorial that may be interrupted counts as none here, so callers can treat a non-null
    // result as a reason to hold the board.
    auto* tutorial = tutorials != nullptr ? tutorials->currentTutorial.get() : nullptr;
    return tutorial != nullptr && !tutorial->m_CanBeInterrupted ? tutorial : nullptr;
}

// One step of the tutorial timeline, while a tutorial is current or when a drag
// ends; the back button waits while the tutorial blocks the board.
void StepTutorial(Tutorials::TutorialManager* tutorials, Button* back)
{
    if (tutorials == nullptr || !tutorials->currentTutorial) {
        return;
    }
    const auto* mouse = Input::MouseController::Instance();
    const bool dragEnd = mouse != nullptr && mouse->m_CurrentEvt.m_Type == Input::MouseController::Type::DragEnd;
    if (tutorials->IsBlocking() || dragEnd) {
        tutorials->Update();
    }
    // Mirrors the tutorial's current permission after its step. With no current tutorial the
    // function has returned earlier and leaves the button as it was.
    if (back != nullptr) {
        back->active = tutorials->currentTutorial->m_CanBeInterrupted;
    }
}

// A missing texture gives a zero size, which would make a button or slot vanish; callers that need
// a visible size test the texture first and pass their own fallback.
Vector2 SizeOf(const std::shared_ptr<Platform::Render::Texture>& texture)
{
    return texture ? Vector2{static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                   : Vector2{0.0f, 0.0f};
}

// Raises one of the graph's opacities from 0 to 1, linearly.
class ActionFadeIn : public Actions::ActionBase {
public:
    // Keeps a plain pointer to the opacity, so the graph that holds it must live as long as the
    // action. Here both belong to the same controller.
    ActionFadeIn(float* target, float duration) : m_Target(target), m_Duration(duration) {}
    void StartAction() override
    {
        ActionBase::StartAction();
        // The clock starts when the action's turn comes and not when it is made, because it may
        // wait behind others in a serie.
        m_Start = Time::time();
        *m_Target = 0.0f;
    }
    bool Update_LL() override
    {
        // A zero duration gives 1 at once and avoids the division. With 0.7 s, half the time (0.35
        // s) gives an opacity of 0.5.
        const float t = m_Duration > 0.0f ? (Time::time() - m_Start) / m_Duration : 1.0f;
        *m_Target = std::clamp(t, 0.0f, 1.0f);
        // True means the action goes on. The value is written before this test, so the last step
        // leaves exactly 1.
        return t < 1.0f;
    }

private:
    float* m_Target;
    float m_Duration;
    float m_Start = 0.0f;
};

void SetProofInputBlocked(LevelController* board, bool blocked)
{
    if (board != nullptr && board->comboManager && board->comboManager->inputManager) {
        board->comboManager->inputManager->blockInput = blocked;
    }
}

// Wraps a function as a timeline step. It hangs on the start event alone, so the function runs
// once, when the serie reaches the step.
std::shared_ptr<Actions::ActionDelegate> Do(std::function<void()> what)
{
    auto action = std::make_shared<Actions::ActionDelegate>();
    action->StartActionEvent.Add(std::move(what));
    return action;
}

} // namespace

// [SECTION] Construction and the scene

ScPlayLevel::ScPlayLevel() : ScBase("ScPlayLevel") {}

ScPlayLevel::~ScPlayLevel()
{
    *m_Alive = false;
    // The button manager may still hold the button after this scene is gone, and its handler
    // captures this object; clearing it stops a later click from calling into a destroyed scene.
    if (replayLevelButton) {
        replayLevelButton->ClearInput();
    }
}

void ScPlayLevel::OnDestroy()
{
    Display::ShapeManager::ClearObjRoot();
}

namespace {

// A bottom corner of the screen, kept there through the main camera; the
// right-handed player's layout swaps the two corners.
std::shared_ptr<Platform::Engine::GameObject> CornerAnchor(const std::string& name, float viewportX,
                                                           const std::shared_ptr<Platform::Render::Camera>& camera)
{
    auto anchor = Platform::Engine::GameObject::Create(name);
    auto gui = anchor->AddComponent<Zovudedu::Display::GUIAnchor>();
    // The viewport point has y = 0 for the bottom edge and x = 0 or 1 for the left or right
    // corner, placed 16 units in front of the camera.
    gui->m_ViewportPosition = {viewportX, 0.0f, 16.0f};
    gui->m_Cam = camera;
    return anchor;
}

// A side picture standing in its corner; the chapter gives its texture. Held
// deeper than the corner, so that its own depth leaves it behind the board.
void SidePicture(Platform::Engine::GameObject& corner, const std::string& name, Zovudedu::Display::GUISide side)
{
    using Platform::Engine::GameObject;
    auto holder = GameObject::Create(name + "Holder", &corner.transform());
    holder->transform().SetLocalPosition({0.0f, 0.0f, 30.0f});
    auto picture = GameObject::Create(name, &holder->transform());
    // Puts the picture on the layer drawn by the foreground camera; on another layer it would go
    // through the main camera and end up under the board's background.
    picture->SetLayer(ScPlayLevel::kForegroundLayer);
    picture->transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    picture->AddComponent<Platform::Render::MeshFilter>()->SetSharedMesh(Platform::Render::Mesh::Plane());
    picture->AddComponent<Platform::Render::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<Platform::Render::Material>("Unlit/Transparent"));
    picture->AddComponent<Zovudedu::Display::GUIResize>()->m_Side = side;
}

} // namespace

void ScPlayLevel::BuildScene(Platform::Engine::Scene& /*scene*/)
{
    using Platform::Engine::GameObject;
    auto cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    auto mainCamera = cam->AddComponent<Platform::Render::Camera>();
    // The orthographic size is half the visible height, so one world unit is one pixel: a screen
    // 768 high gives 384, with the origin in the middle.
    mainCamera->SetOrthographicSize(static_cast<float>(Platform::Screen::Screen::height()) / 2.0f);

    // The guide and the side pictures stand on the board's background: the board
    // draws them with its foreground camera in its GUI pass, over the background.
    auto foreground = GameObject::Create("CamForeground");
    foreground->transform().SetPosition({0, 0, -10});
    auto foregroundCamera = foreground->AddComponent<Platform::Render::Camera>();
    foregroundCamera->SetOrthographicSize(static_cast<float>(Platform::Screen::Screen::height()) / 2.0f);
    foregroundCamera->SetCullingMask(1 << kForegroundLayer);
    foregroundCamera->SetClearFlags(Platform::Render::CameraClearFlags::Nothing);
    // Disabled, so it does not render by itself with the other cameras; it draws when the board
    // asks it to.
    foregroundCamera->SetEnabled(false);
    // Takes the foreground layer away from the main camera, which would otherwise draw the guide
    // and the pictures a second time.
    mainCamera->SetCullingMask(mainCamera->cullingMask() & ~(1 << kForegroundLayer));

    // The guide stands in the lower right as authored, a fifth of the screen in
    // from each edge: where the goal bubbles gather.
    ShepherdTemplates::RegisterAll();
    auto downRight = CornerAnchor("AnchorDownRight", 1.0f, mainCamera);
    auto downLeft = CornerAnchor("AnchorDownLeft", 0.0f, mainCamera);
    const float screenW = static_cast<float>(Platform::Screen::Screen::width());
    const float screenH = static_cast<float>(Platform::Screen::Screen::height());
    GameObject::Create("ShepGo", &downRight->transform())
        ->transform()
        .SetLocalPosition({-kGuideInset * screenW, kGuideInset * screenH, 0.0f});
    SidePicture(*downRight, "DR", Zovudedu::Display::GUISide::RIGHT);
    SidePicture(*downLeft, "DL", Zovudedu::Display::GUISide::LEFT);
    GameObject::Create("Handedness")->AddComponent<Zovudedu::Display::GUILeftRight>();
    // The badge book's camera draws only its own layer, when the book asks it to
    // in the GUI pass; the main camera leaves that layer to it.
    auto bookCamera = GameObject::Create("CamRedoRiz");
    bookCamera->transform().SetPosition({0, 0, -10});
    auto book = bookCamera->AddComponent<Platform::Render::Camera>();
    book->SetOrthographicSize(static_cast<float>(Platform::Screen::Screen::height()) / 2.0f);
    book->SetCullingMask(1 << Redoriz::kBookLayer);
    book->SetClearFlags(Platform::Render::CameraClearFlags::Nothing);
    book->SetEnabled(false);
    auto* main = cam->GetComponent<Platform::Render::Camera>().get();
    // Reads the mask back before changing it, so the foreground layer removed above stays removed.
    main->SetCullingMask(main->cullingMask() & ~(1 << Redoriz::kBookLayer));
    auto goalText = GameObject::Create("RedorizGoaText");
    goalText->SetLayer(Redoriz::kBookLayer);
    goalText->transform().SetPosition({Redoriz::kShepherdPos.x, Redoriz::kShepherdPos.y + 200.0f, 0.0f});
    auto goalMesh = goalText->AddComponent<Platform::Render::TextMesh>();
    goalMesh->SetAnchor(Platform::Render::TextAnchor::MiddleCenter);
    goalMesh->SetCharacterSize(10.0f);
    goalMesh->SetFontSize(32);
    // The book's brown, to be read on its cream paper.
    goalMesh->SetColor({0.36f, 0.22f, 0.1f, 1.0f});
    goalMesh->SetEnabled(false);

    auto root = GameObject::Create("ScPlayLevel");
    root->AddComponent<Zovudedu::Display::ScreenManager>();
    root->AddComponent<Input::MouseController>();
    // After the pointer interpreter, so that buttons read this frame's event.
    GameObject::Create("Buttons")->AddComponent<ButtonManager>();
    auto controller = root->AddComponent<ScPlayLevel>();
    // The popups are assigned after the component exists. InternalStart connects their handlers
    // and skips a popup that is null.
    controller->backPopup = GameObject::Create("BackPopup")->AddComponent<Scenes::Popup>();
    controller->backPopup->m_YourText = "Play.ConfirmLeave";
    controller->backPopup->m_Localised = true;
    controller->restartPopup = GameObject::Create("RestartPopup")->AddComponent<Scenes::Popup>();
    controller->restartPopup->m_YourText = "Play.ConfirmRestart";
    controller->restartPopup->m_Localised = true;
    // After the controller, whose start makes the board it registers with.
    GameObject::Create("HelpPopup")->AddComponent<Scenes::HelpPopup>();
    // The book button stands at the right, below the replay button.
    const float w = static_cast<float>(Platform::Screen::Screen::width());
    const float h = static_cast<float>(Platform::Screen::Screen::height());
    // Measured from the screen centre: on a 1024 x 768 screen this is (512 - 70, 384 - 190) =
    // (442, 194).
    controller->redorizButton = BT_Redoriz::CreateInScene({w / 2.0f - 70.0f, h / 2.0f - 190.0f, 0.0f});
}

Progression::ProgressionStatusManager* ScPlayLevel::ProgressionStatusManager()
{
    // Looks the manager up on first use and keeps it. A failed lookup is not remembered, so a
    // later call tries again once a profile exists. The pointer does not own the manager; the
    // profile does.
    if (progressionStatusManager == nullptr) {
        if (auto* profile = Scenes::ProfileContext::Current()) {
            progressionStatusManager = profile->progressionStatusManager.get();
        }
    }
    return progressionStatusManager;
}

// [SECTION] Scene start

bool ScPlayLevel::OpenFirstLevelNotWon(Progression::ProgressionStatusManager& progressManager)
{
    auto* progress = &progressManager;
    auto* levels = LevelManager::Instance();
    auto* chapters = ChapterBank::Instance();
    if (!progress->Status() || levels == nullptr || !levels->currentBook || chapters == nullptr) {
        return false;
    }
    // The first level neither won nor locked; when every one is, the first that
    // loads is played again. A saved entry may be empty or name a level no
    // longer shipped: it is passed over.
    for (const bool any : {false, true}) {
        // The chapter's floor on the map, which numbers the chapters it finds as this does.
        int floor = 0;
        // A chapter the bank cannot find takes no floor: with a first chapter, a missing one and a
        // third, the third stands on floor 1.
        for (const auto& name : levels->currentBook->chapterNames) {
            auto chapter = chapters->GetChapter(name);
            if (!chapter) {
                continue;
            }
            auto status = progress->Status()->GetOrCreateChapterStatus(*chapter);
            for (const auto& level : status->levels) {
                // The order of the conditions matters: LoadAndStoreLevel changes the manager's
                // state, so it is tried last and just for entries that qualify. On the first pass
                // these are neither won nor locked; the second pass takes any entry that loads.
                if (level && (any || (!level->isWon && !level->locked)) && levels->LoadAndStoreLevel(level->id)) {
                    // The chapter is set in both managers before the level, so all of them name
                    // the same place in the book once this returns true.
                    levels->SetCurrentChapter(chapter);
                    progress->currentChapter = status;
                    progress->LoadAndSetCurrentLevel(level);
                    // No map icon was tapped: the chapter's end must still find its floor.
                    Scenes::ScWorldMap::CurrentChapterNumber = floor;
                    return true;
                }
            }
            ++floor;
        }
    }
    return false;
}

void ScPlayLevel::InternalStart()
{
    auto* levels = LevelManager::Instance();
    auto* progress = ProgressionStatusManager();
    if (dataStorageManager == nullptr) {
        if (auto storage = Platform::Di::ProjectContext::Container()
                               ->TryResolve<Mirabon::AccountServices::Storage::IDataStorageManager>()) {
            dataStorageManager = storage.get();
        }
    }
    if (!appContextServiceLayer) {
        appContextServiceLayer =
            Platform::Di::ProjectContext::Container()->TryResolve<Scenes::IAppContextServiceLayer>();
    }

    // Whoever opens the play scene has chosen its level (OpenFirstLevelNotWon where
    // there is no level map): a scene started without one still opens a level it
    // can play.
    if (progress == nullptr) {
        Platform::Core::LogError("ScPlayLevel: no player progress: no level to play");
        return;
    }
    const auto levelBank = LevelBank::Instance();
    // The player's status alone is not enough: the record must be in the bank too, since
    // chosenLevel is taken from there and used without another test.
    const bool known =
        progress->currentLevel && levelBank != nullptr && levelBank->GetLevel(progress->currentLevel->id);
    if (!known) {
        Platform::Core::LogError(
            "ScPlayLevel: no current level status or level record: opening the first level not won");
        if (!OpenFirstLevelNotWon(*progress)) {
            Platform::Core::LogError("ScPlayLevel: the book has no level to play");
            return;
        }
    }

    // Counts from zero. A missing book or chapter gives 0 and therefore the guide and pictures of
    // chapter 1.
    const int chapterIndex = levels != nullptr && levels->currentBook && levels->currentChapter
                                 ? levels->currentBook->GetIndex(levels->currentChapter->name)
                                 : 0;
    isLevelComplete = false;
    if (auto fades = Scenes::FadeLevelManager::Instance()) {
        fades->SetTexture(Platform::Render::Texture::Load("Skin/Vorrel/Fond/fond"));
    }

    FillLevelStatesAndInitBook();
    // The controller has to exist before InitShepherd, which hands the guide's second copy to the
    // book held by the controller.
    levelController = std::make_unique<LevelController>(progress, fontManager);
    redoriz = levelController->redoriz;
    tutorialManager = std::make_shared<Tutorials::TutorialManager>();
    InitShepherd(chapterIndex + 1);

    levelStatus = progress->currentLevel;
    chosenLevelId = levelStatus->id;
    chosenLevel = LevelBank::Instance()->GetLevel(chosenLevelId);
    levelController->Load(chosenLevel);
    // Shape actions are cleared right after loading; the introduction calls InitShapeProperties
    // near its end, when the board has been shown.
    levelController->elementGraphManager->ClearShapeActions();
    if (auto buttons = ButtonManager::Instance()) {
        buttons->AddButton(levelController->ruleManager->toolbarMenuButton);
    }

    // These settings are static and outlive the scene. A popup sets the first two to false while
    // it is open, and leaving through it could carry that into the next level, so they are set
    // anew at each start.
    Input::MouseController::m_ZoomControl = true;
    Input::MouseController::m_MoveControl = true;
    Input::MouseController::m_SpecialMoveMouseInput = 2;
    Input::MouseController::m_SpecialMoveNbrTouch = 2;

    CreateScBackButton(Scenes::ScWorldMap::EnableWorldMap ? Scenes::ScWorldMap::SceneName : "ScMenuLevel");
    const auto menu = Platform::Render::Texture::Load("Images/Buttons/BtnMenu");
    // A "Back" still registered keeps its own look and handler.
    if (backButton) {
        backButton->texture = menu;
        backButton->clickTexture = menu;
        backButton->greyedTexture = menu;
        const Vector2 menuSize = menu ? SizeOf(menu) : backButton->Size();
        backButton->SetSize(menuSize);
        // Half the size plus 22 units upwards: a picture of 100 x 100 is inset by (50, 72).
        backButton->SetPixelInset({menuSize.x / 2.0f, menuSize.y / 2.0f + 22.0f});
    }
    CreateReplayLevelButton();

    m_GodRaysFx1 = Platform::Engine::World::Find("FxGodRay");
    m_GodRaysFx2 = Platform::Engine::World::Find("FxGodRayPrecis");
    CheckGodRaysFx();

    winSlotTexture = Platform::Render::Texture::Load("Images/MenuWin/VictorySlot");
    winStarTexture = Platform::Render::Texture::Load("Images/MenuWin/Star");
    playHarderButtonTexture = Platform::Render::Texture::Load("Images/MenuWin/Next");
    starSound = Platform::Audio::AudioClip::Load("Sounds/Menu/Win_scale");
    // The pictures must be loaded before this call, since the slots are laid out from their sizes.
    ComputeMenuWinLayout();
    // Without the three victory slots there is nothing to wait for, so the next-level button may
    // come as soon as the level is won.
    if (UseSimplifiedMenuWin()) {
        waitForEndOfLevel = 0.0f;
        waitForEndOfLevelButtons = 0.0f;
    }

    GoalIntro();
    SetActiveRedoriz(true);
    // Either number is -1 when the level or chapter is not found, and the label then shows that
    // value.
    levelNumber = std::to_string(getNumberOfLevel());
    chapterNumber = std::to_string(getNumberOfChapter());

    if (backButton) {
        // Drops the handler that came with the back button, so a click asks for confirmation
        // instead of leaving straight away. The confirmation's positive answer does the leaving.
        backButton->ClearInput();
        backButton->InputUp.Add([this] { OpenPopupIfNoneOpen(backPopup); });
    }
    if (backPopup) {
        backPopup->m_EvtOpen.Add([this] { OnOpenPopup(); });
        backPopup->m_EvtClose.Add([this] { OnClosePopup(); });
        backPopup->m_EvtOnClickPositiv.Add([this] { OnButtonBackClicked(true); });
        backPopup->m_EvtOnClickNegativ.Add([this] { backPopup->Close(); });
    }
    if (restartPopup) {
        restartPopup->m_EvtOpen.Add([this] { OnOpenPopup(); });
        restartPopup->m_EvtClose.Add([this] { OnClosePopup(); });
        restartPopup->m_EvtOnClickPositiv.Add([this] {
            OnButtonReplayClicked();
            Analytics::GamingStatsMgr::GetInstance().NotifyLevelReset(levelController.get());
        });
        restartPopup->m_EvtOnClickNegativ.Add([this] { restartPopup->Close(); });
    }

    // The count at the start of the level is the baseline for the rating request:
    // OnButtonPlayNextClicked compares it with the count after the win.
    lastLevelsCompleteCount = UpdateLevelsCompleteCount();
    Analytics::GamingStatsMgr::GetInstance().NotifyLevelStart(levelController.get(),
                                                              GetLevelIndexInCurrentDifficulty(chosenLevel->name));
}

void ScPlayLevel::FillLevelStatesAndInitBook()
{
    auto* profile = Scenes::ProfileContext::Current();
    auto* progress = ProgressionStatusManager();
    auto* levels = LevelManager::Instance();
    auto* chapters = ChapterBank::Instance();
    if (profile == nullptr || !profile->redoriz || progress == nullptr || !progress->Status() || levels == nullptr ||
        !levels->currentBook || chapters == nullptr) {
        return;
    }
    // What the map showed stands: it finishes levels not won in this book (won
    // in another difficulty, before a finished one), and gives its point to a
    // level it finds won after open, also when Next carried the child past it.
    // Only a new or closed entry moves up: finished when won, open when played
    // now.
    using Scenes::BT_Level;
    const std::string current = progress->currentLevel ? progress->currentLevel->id : std::string();
    for (const auto& name : levels->currentBook->chapterNames) {
        if (auto chapter = chapters->GetChapter(name)) {
            for (const auto& status : progress->Status()->GetOrCreateChapterStatus(*chapter)->levels) {
                if (!status) {
                    continue;
                }
                // The lookup adds an entry for an id not met before, so after this loop the book
                // has a state for each non-empty status of the chapters found.
                auto& state = BT_Level::m_DLevelState[status->id];
                if (state != BT_Level::LvState::Closed) {
                    continue;
                }
                state = status->isWon           ? BT_Level::LvState::Finished
                        : status->id == current ? BT_Level::LvState::Open
                                                : BT_Level::LvState::Closed;
            }
        }
    }
    // Comes last, so that the book is set up from level states already settled by the loop above.
    profile->redoriz->Init();
}

void ScPlayLevel::InitShepherd(int chapterNumber)
{
    using Platform::Engine::ObjectTemplates;
    using Platform::Engine::World;
    const std::string guide = ShepherdTemplates::PathOf(chapterNumber);
    std::shared_ptr<Platform::Engine::GameObject> shepherd;
    if (ObjectTemplates::Exists(guide)) {
        shepherd = ObjectTemplates::Instantiate(guide);
        // The layer is set on the whole tree, because the foreground camera draws by layer and a
        // child left on another one would drop out of the picture.
        Redoriz::ChangeLayerRecurs(*shepherd, kForegroundLayer);
        if (auto place = World::Find("ShepGo")) {
            shepherd->transform().SetParent(&place->transform(), false);
            shepherd->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
        // The book's Goal page shows its own copy.
        if (levelController && levelController->redoriz) {
            // A second instance, as the first one hangs in the scene with its own layer and
            // parent.
            levelController->redoriz->SetShepherd(ObjectTemplates::Instantiate(guide));
        }
    }
    if (auto laser = World::Find("UltraLaser")) {
        // The reference is kept before the object is switched off, so that CheckForEndChapterFX
        // can switch it on again without searching for an inactive object.
        ultraLaser = laser;
        laser->SetActive(false);
    }
    for (const auto& [name, suffix] : {std::pair{"DR", "D"}, std::pair{"DL", "G"}}) {
        auto side = World::Find(name);
        auto renderer = side ? side->GetComponent<Platform::Render::Renderer>() : nullptr;
        if (!renderer) {
            continue;
        }
        // The chapter number and the side's letter make the path: chapter 3 gives "Images/3D" on
        // the right and "Images/3G" on the left.
        renderer->material()->SetMainTexture(
            Platform::Render::Texture::Load("Images/" + std::to_string(chapterNumber) + suffix));
        if (auto resize = side->GetComponent<Zovudedu::Display::GUIResize>()) {
            // Repeated after the texture is set, since the picture's size can depend on the new
            // texture.
            resize->Init();
        }
    }
    if (shepherd && !IsRightHanded()) {
        // Facing the other way, its layers still in front.
        shepherd->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        MirrorDepth(shepherd->transform());
    }
}

bool ScPlayLevel::IsRightHanded()
{
    auto* progress = ProgressionStatusManager();
    // Without progress or a status the right-handed layout is used.
    return progress == nullptr || !progress->Status() || progress->Status()->IsRightHanded();
}

void ScPlayLevel::MirrorDepth(Platform::Engine::Transform& parent)
{
    for (Platform::Engine::Transform* child : parent.children()) {
        auto p = child->localPosition();
        // A half turn about y reverses depth: a child at z = -2 would end up at +2, behind what it
        // should cover. Storing +2 turns it back to -2 in the scene. This is done at each depth of
        // the tree, and calling it twice would undo it.
        p.z = -p.z;
        child->SetLocalPosition(p);
        MirrorDepth(*child);
    }
}

void ScPlayLevel::CreateReplayLevelButton()
{
    const auto picture = Platform::Render::Texture::Load("Images/Buttons/BtnRestart");
    auto buttons = ButtonManager::Instance();
    // If a "Replay" button is still registered, that one is kept and replayLevelButton stays null;
    // its users therefore test it.
    if (buttons && buttons->ButtonExists("Replay")) {
        return;
    }
    const Vector2 size = picture ? SizeOf(picture) : Vector2{100.0f, 100.0f};
    replayLevelButton =
        std::make_shared<Button>("Replay", Vector2{1.0f, 0.01f}, size, picture, nullptr, picture, picture);
    // Anchored at the right edge, the button moves left by half its width and up by half its
    // height: 100 x 100 gives (-50, 50).
    replayLevelButton->SetPixelInset({-size.x / 2.0f, size.y / 2.0f});
    replayLevelButton->InputUp.Add([this] { OpenPopupIfNoneOpen(restartPopup); });
    if (buttons) {
        buttons->AddButton(replayLevelButton);
    }
}

bool ScPlayLevel::AnyPopupOpen() const
{
    // Covers the two popups of this scene. The hints and the book have their own tests, since some
    // callers treat them differently.
    return (backPopup && backPopup->m_IsOpen) || (restartPopup && restartPopup->m_IsOpen);
}

bool ScPlayLevel::ProofInputHeld() const
{
    const auto* board = levelController.get();
    const bool hintsOpen = board != nullptr && board->helpManager && board->helpManager->GetIsOpen();
    const bool bookOpen = board != nullptr && board->redoriz && board->redoriz->IsOpened();
    // One true term is enough to hold proof input. Code that would switch it back on asks here, so
    // ending one hold does not lift another that is still in force.
    return m_BubblesBlockProofs || AnyPopupOpen() || BlockingTutorial(tutorialManager.get()) != nullptr ||
           isLevelComplete || hintsOpen || bookOpen;
}

bool ScPlayLevel::CurrentSceneHoldsProofInput()
{
    // The current scene may be of another kind or missing; the cast then gives null and nothing is
    // held.
    const auto* scene = dynamic_cast<const ScPlayLevel*>(Scenes::ScBase::m_ScBaseInst);
    return scene != nullptr && scene->ProofInputHeld();
}

void ScPlayLevel::OpenPopupIfNoneOpen(const std::shared_ptr<Scenes::Popup>& popup)
{
    // Refuses a second question while one is open, so that closing one cannot give the board back
    // under the other.
    if (popup && !AnyPopupOpen()) {
        popup->Open();
    }
}

void ScPlayLevel::GoalIntro()
{
    auto& graph = *levelController->elementGraphManager;
    const bool proof = chosenLevel->inputMode == LevelController::InputMode::Combo;
    // A proof level is visible at once. A construction level fades the foreground in over 0.7 s,
    // waits 1 s and fades the background in over 0.7 s, 2.4 s in all. InternalUpdate accepts
    // strokes once the foreground passes one half, about 0.35 s in.
    graph.alphaForeground = proof ? 1.0f : 0.0f;
    graph.alphaBackGround = proof ? 1.0f : 0.0f;
    // A static flag: the points stay small until the step after the fades clears it, so that step
    // has to run on both kinds of level.
    Skins::Day::SkinDayPnt::m_ForceMinimized = true;
    auto intro = std::make_shared<Actions::ActionSerie>();
    if (!proof) {
        intro->AddAction(std::make_shared<ActionFadeIn>(&graph.alphaForeground, 0.7f));
        intro->AddAction(std::make_shared<Actions::ActionWait>(1.0f));
        intro->AddAction(std::make_shared<ActionFadeIn>(&graph.alphaBackGround, 0.7f));
    }
    auto* board = levelController.get();
    intro->AddAction(Do([this, board, proof] {
        Skins::Day::SkinDayPnt::m_ForceMinimized = false;
        if (auto& collisions = board->elementGraphManager->elementColorCollisionManager) {
            // Added to the counter and not assigned, so refreshes already asked for are kept.
            collisions->m_ComputeCollision += 2;
        }
        if (proof) {
            InitBubbleGoal();
            if (board->redoriz) {
                board->redoriz->InitBubbleGoal();
            }
        }
    }));
    intro->AddAction(Do([board] { board->elementGraphManager->InitShapeProperties(); }));
    // A proof level's tutorial starts once its goal bubbles have been shown. A
    // level won during the introduction starts none: no demonstration over the
    // victory screen.
    if (!proof && LevelHasTutorial()) {
        intro->AddAction(Do([this] {
            if (!isLevelComplete) {
                tutorialManager->StartTutorial(chosenLevel->tutoName);
            }
        }));
    }
    // The serie goes on the board's own timeline, which is what makes the raw pointers to the
    // board and its graph usable inside it.
    levelController->actionManager->Add(intro);
}

// Counts the shapes already on the board into the goals, shows one bubble per goal, then queues a
// second serie that opens proof input, presents the shapes one by one and lowers the bubbles'
// counts. Both go on the board's timeline and run side by side.
void ScPlayLevel::InitBubbleGoal()
{
    using Actions::ActionBulleGoal;
    using Proofs::ComboGoalManager;
    auto* board = levelController.get();
    auto* combo = board->comboManager.get();
    if (combo == nullptr || !combo->goalManager) {
        return;
    }
    auto* input = combo->inputManager.get();
    if (input != nullptr) {
        input->blockInput = true;
    }
    // A separate flag next to blockInput: a popup closed during the introduction asks
    // ProofInputHeld, sees this flag and leaves the input blocked.
    m_BubblesBlockProofs = true;
    // The bubble list and count are static and may still hold entries of the previous level.
    ActionBulleGoal::m_LGoalBubble.clear();
    ActionBulleGoal::m_NbrBubble = 0;

    // The shapes already on the board join the goals of their kind, or become goals.
    std::vector<std::shared_ptr<Elements::ElementBase>> shapes;
    for (const auto& e : board->elementGraphManager->GetFullElements(true)) {
        if (e && Elements::ElementKind::Is(*e, Elements::EltKind::Shape)) {
            shapes.push_back(e);
        }
    }
    std::vector<std::shared_ptr<ComboGoalManager::ComboDescriptor>> descriptors;
    for (const auto& goal : combo->goalManager->comboGoals) {
        // The pointers are shared with the board's goals, so raising m_Nb below changes those
        // goals' own descriptors.
        descriptors.push_back(goal->descriptor);
    }
    std::vector<std::shared_ptr<Elements::ElementBase>> left = shapes;
    for (const auto& d : descriptors) {
        // The test also counts: a shape that matches raises the goal's number and leaves the list,
        // so it is counted once. With a goal of one square and a board holding two squares and a
        // triangle, the goal becomes three squares and the triangle is left over. If two goals ask
        // for one kind, the first takes all its shapes.
        std::erase_if(left, [&d](const auto& shape) {
            if (ComboGoalManager::ComboTypeFromElementName(shape->m_NameElt) != d->type) {
                return false;
            }
            ++d->m_Nb;
            return true;
        });
    }
    const std::size_t levelGoals = descriptors.size();
    for (const auto& shape : left) {
        const auto type = ComboGoalManager::ComboTypeFromElementName(shape->m_NameElt);
        // Searches just the descriptors added in this loop, so leftover shapes of one kind share a
        // goal: two such shapes give one descriptor with the number 2 and the group id of the
        // first.
        const auto known = std::find_if(descriptors.begin() + static_cast<std::ptrdiff_t>(levelGoals),
                                        descriptors.end(), [type](const auto& d) { return d->type == type; });
        if (known != descriptors.end()) {
            ++(*known)->m_Nb;
        } else {
            descriptors.push_back(std::make_shared<ComboGoalManager::ComboDescriptor>(type, 1, shape->m_GroupID));
        }
    }
    // Rebuilds the goal list from the descriptors, so the bubbles below have to be made from
    // comboGoals as it stands afterwards.
    combo->goalManager->InitGoal(descriptors);
    auto bubbles = std::make_shared<Actions::ActionParallel>();
    for (const auto& goal : combo->goalManager->comboGoals) {
        auto bubble = std::make_shared<ActionBulleGoal>(goal->descriptor->type, goal->descriptor->m_Nb,
                                                        ActionBulleGoal::BubbleState::Intro);
        bubble->m_Goal = goal;
        bubbles->AddAction(bubble);
    }
    auto& timeline = *board->actionManager;
    timeline.Add(bubbles);

    // A chapter number of -1, meaning not found, also counts as the first chapter and gets the
    // slower introduction.
    const bool firstChapter = getNumberOfChapter() <= 1;
    const float introWait = firstChapter ? 2.0f : 0.0f;
    auto run = std::make_shared<Actions::ActionSerie>();
    // The intro waits for its time or the first touch or click.
    auto hold = std::make_shared<Actions::ActionDelegate>();
    // Shared by the two callbacks: one writes the start time, the other reads it on later frames,
    // long after this method has returned.
    auto holdStart = std::make_shared<float>(0.0f);
    hold->StartActionEvent.Add([holdStart] { *holdStart = Time::time(); });
    hold->DoActionEvent.Add([holdStart, introWait] {
        using Platform::Input::Input;
        bool touched = Input::GetMouseButtonDown(0);
        for (const auto& touch : Input::touches()) {
            touched = touched || touch.phase == Platform::Input::TouchPhase::Began;
        }
        // True keeps waiting. With a wait of 0 the time test fails at the first check, so later
        // chapters go on at once.
        return !touched && Time::time() - *holdStart < introWait;
    });
    run->AddAction(hold);
    run->AddAction(Do([] {
        // Walks over a copy, so a bubble that changes the static list while switching state does
        // not upset the loop.
        for (auto* bubble : std::vector<ActionBulleGoal*>(ActionBulleGoal::m_LGoalBubble)) {
            bubble->ChangeState(ActionBulleGoal::BubbleState::InGame);
        }
    }));
    run->AddAction(std::make_shared<Actions::ActionWait>(1.0f));
    run->AddAction(Do([this, combo] {
        m_BubblesBlockProofs = false;
        // A question asked, the hints or the book opened meanwhile keep the taps
        // off until they are done, and so does a win.
        if (combo->inputManager && !ProofInputHeld()) {
            combo->inputManager->blockInput = false;
        }
    }));
    if (LevelHasTutorial()) {
        run->AddAction(Do([this] { tutorialManager->StartTutorial(chosenLevel->tutoName); }));
        auto wait = std::make_shared<Actions::ActionDelegate>();
        // Holds the serie while the tutorial just started blocks the board. It goes on when that
        // tutorial may be interrupted or is no longer current.
        wait->DoActionEvent.Add([this] {
            const auto* tutorial = tutorialManager ? tutorialManager->currentTutorial.get() : nullptr;
            return tutorial != nullptr && !tutorial->m_CanBeInterrupted;
        });
        run->AddAction(wait);
    }
    if (!shapes.empty()) {
        // The shapes share a fixed time: four shapes get 0.5 s each in the first chapter and 0.25
        // s each later. The test for an empty list also guards the division.
        const float between = (firstChapter ? 2.0f : 1.0f) / static_cast<float>(shapes.size());
        // Input is open again while the shapes are shown: the context the intro
        // leaves is its own only while no tap has reached the board since, also
        // one on the very shape shown.
        struct Shown {
            std::weak_ptr<Actions::ActionContext> context;
            int taps = 0;
        };
        auto shown = std::make_shared<Shown>();
        for (const auto& shape : shapes) {
            // Holds the shape weakly: if it leaves the board before its turn, the step does
            // nothing.
            run->AddAction(Do([combo, shown, weak = std::weak_ptr<Elements::ElementBase>(shape)] {
                if (const auto s = weak.lock()) {
                    combo->goalManager->ComputeGoalComplete(s, 1, false);
                    if (combo->contextManager) {
                        combo->contextManager->InitNewContext({s});
                        shown->context = combo->contextManager->actionContext;
                        // Notes the tap count at the moment the context is made. An equal count
                        // later means that the player has not touched the board since.
                        shown->taps = combo->inputManager ? combo->inputManager->boardTaps : 0;
                    }
                }
            }));
            run->AddAction(std::make_shared<Actions::ActionWait>(between));
        }
        run->AddAction(Do([combo, shown] {
            const auto own = shown->context.lock();
            const bool tapped = combo->inputManager && combo->inputManager->boardTaps != shown->taps;
            // Cancels the context just when it is the one made by this introduction and no tap
            // came in between; a selection begun by the player is left alone.
            if (combo->contextManager && own && combo->contextManager->actionContext == own && !tapped) {
                combo->contextManager->CancelCurrentContext();
            }
        }));
    }
    run->AddAction(std::make_shared<Actions::ActionWait>(1.0f));
    run->AddAction(Do([this, combo] {
        if (isLevelComplete || !chosenLevel || !combo->goalManager) {
            return;
        }
        // The board's goals open with the level's own, in order; each has its bubbles.
        const auto& goals = combo->goalManager->comboGoals;
        // The level's goals come first in the board's list and those made from shapes after them.
        // The smaller of the two sizes keeps the index within both lists.
        const std::size_t levelGoalCount = std::min(chosenLevel->goals.size(), goals.size());
        for (std::size_t i = 0; i < levelGoalCount; ++i) {
            const auto& goal = *goals[i];
            if (const auto bubble = ActionBulleGoal::GetActGoal(goal)) {
                bubble->ComputeActionDecrease(true);
            }
            if (const auto bubble = ActionBulleGoal::GetActRedorizGoal(goal)) {
                bubble->ComputeActionDecrease(true);
            }
        }
    }));
    timeline.Add(run);
}

// [SECTION] Frame, fixed step and GUI pass

void ScPlayLevel::InternalUpdate()
{
    if (!levelController) {
        return;
    }
    // The board goes first, so the tutorial, the input tests and the win tests below see this
    // frame's state.
    levelController->Update();
    StepTutorial(tutorialManager.get(), backButton.get());
    // The open badge book covers the board: no stroke reaches it; nor does one
    // before the goal introduction has faded the board in past half opacity.
    const bool bookOpen = levelController->redoriz && levelController->redoriz->IsOpened();
    const auto& shown = levelController->elementGraphManager;
    const bool boardShown = shown && shown->alphaForeground > 0.5f && shown->drawElement;
    // Nor while a popup asks its question over the board, or the hint popup stands
    // over it: that popup keeps only a proof board's taps off by itself.
    const bool hintsOpen = levelController->helpManager && levelController->helpManager->GetIsOpen();
    if (levelController->inputMode == LevelController::InputMode::Rule &&
        levelController->state != LevelController::State::Won && !bookOpen && boardShown && !AnyPopupOpen() &&
        !hintsOpen) {
        levelController->StepConstructionInput();
    }
    levelController->snapManager->Update();
    levelController->selectorManager->Update();
    // After every update of the frame: the picking picture is rebuilt once the board has settled.
    if (auto& graph = levelController->elementGraphManager; graph && graph->elementColorCollisionManager) {
        graph->elementColorCollisionManager->LateUpdate();
    }
    CheckForEndChapterFX();

    // Reached again on each frame after the delay; CreateNextLevelButtons returns early once its
    // action exists.
    if (levelController->state == LevelController::State::Won &&
        Time::time() > levelController->stateTime + waitForEndOfLevelButtons) {
        auto* progress = ProgressionStatusManager();
        // On the last level of a chapter there is no next level, and CheckForEndChapterFX brings
        // the button instead.
        if (progress != nullptr && progress->GetNextCurrentLevel()) {
            CreateNextLevelButtons();
        }
        if (levelController->wallet) {
            levelController->wallet->StartAnimation();
        }
    }
    // The level's GUI pass opens with the backdrop.
    if (levelController) {
        Skins::SkinManager::Instance().CoverScreenWithBackGround();
    }
}

void ScPlayLevel::InternalFixedUpdate()
{
    // The rule and the tutorial advance at the fixed step, so their motion does not depend on the
    // frame rate.
    if (levelController) {
        levelController->ruleManager->FixedUpdate();
    }
    if (tutorialManager) {
        tutorialManager->FixedUpdate();
    }
}

void ScPlayLevel::InternalOnGUI()
{
    if (!levelController) {
        return;
    }
    // Later calls draw over earlier ones: first the board, then the construction marks, the
    // tutorial, the level name and last the victory screen.
    levelController->OnGUI();
    // The board's own input marks would land on the open book's page.
    const bool bookOpen = levelController->redoriz && levelController->redoriz->IsOpened();
    const bool playing = levelController->state != LevelController::State::Won && !bookOpen;
    if (playing) {
        levelController->ruleManager->OnGUI();
    }
    if (!bookOpen) {
        levelController->selectorManager->Draw();
    }
    if (levelController->inputRuleManager && playing) {
        levelController->inputRuleManager->Draw();
    }
    if (tutorialManager) {
        tutorialManager->OnGUI();
    }
    DrawLevelName();
    if (levelController->state == LevelController::State::Won &&
        Time::time() > levelController->stateTime + waitForEndOfLevel) {
        DrawMenuWin();
    }
}

void ScPlayLevel::DrawLevelName()
{
    if (fontManager == nullptr) {
        return;
    }
    const bool hintsOpen = levelController && levelController->helpManager && levelController->helpManager->GetIsOpen();
    // A production build shows only the short label, and only beside the open hints.
    const bool shortForm = Scenes::AppStatusManager::m_ProdVersion || levelNameSize < 1;
    // With the hints closed, just the long form at size 2 or more is drawn. With them open a label
    // is drawn in either form.
    if (!hintsOpen && (shortForm || levelNameSize < 2)) {
        return;
    }
    const std::string d = Analytics::GamingStatsMgr::DifficultyName().substr(0, 1);
    auto* levels = LevelManager::Instance();
    const std::string chapter = levels != nullptr && levels->currentChapter ? levels->currentChapter->name : "";
    // For a difficulty name starting with H, chapter 2 and level 5, the short form reads "H2.5".
    const std::string text = shortForm ? d + chapterNumber + "." + levelNumber
                                       : "Chap : " + d + chapterNumber + " (" + chapter + "), Lvl : " + levelNumber +
                                             " (" + (chosenLevel ? chosenLevel->name : "") + ")";
    fontManager->GUILabel(GUIUtility::AdaptToScreenR(Rect(120.0f, 0.0f, 600.0f, 100.0f), false), text, levelNameSize,
                          Platform::Gui::TextAnchor::UpperLeft, false, true);
}

bool ScPlayLevel::HandleOnScBackButton()
{
    // True tells the caller that the back action has been dealt with; while the scene is already
    // leaving, further presses are swallowed.
    if (IsLeavingScene()) {
        return true;
    }
    if (!IsUserTriggersBack()) {
        return false;
    }
    const auto& hints = levelController ? levelController->helpManager : nullptr;
    // One press closes one thing: the book first, then an open question, then the hints. With
    // nothing open the scene is left at once, without the confirmation that the on-screen button
    // asks for.
    if (levelController && levelController->redoriz && levelController->redoriz->IsOpened()) {
        levelController->redoriz->OnBackButton();
    } else if (backPopup && backPopup->m_IsOpen) {
        backPopup->Close();
    } else if (restartPopup && restartPopup->m_IsOpen) {
        restartPopup->Close();
    } else if (hints && hints->GetIsOpen()) {
        hints->Close();
    } else {
        OnButtonBackClicked(true);
    }
    return true;
}

// [SECTION] Popups

void ScPlayLevel::OnOpenPopup()
{
    // The book is closed before the hint button is switched off below, because closing it gives
    // that button back.
    if (levelController && levelController->redoriz && levelController->redoriz->IsOpened()) {
        levelController->redoriz->Close();
    }
    Input::MouseController::m_ZoomControl = false;
    Input::MouseController::m_MoveControl = false;
    if (const auto& hints = levelController ? levelController->helpManager : nullptr; hints && hints->m_BtHpOpCl) {
        // Closes the hints through their own button, and before that button is made inactive.
        if (hints->GetIsOpen()) {
            hints->m_BtHpOpCl->SimulateClickedUp();
        }
        hints->m_BtHpOpCl->active = false;
    }
    // Also when neither the book nor the hints were open: the question holds proof taps.
    SetProofInputBlocked(levelController.get(), true);
    if (auto button = redorizButton.lock()) {
        // The book button is hidden as well, so the book cannot be opened over the question.
        button->SetActive(false);
    }
}

void ScPlayLevel::OnClosePopup()
{
    // A demonstration that started under the question blocks the board as well:
    // proof taps, zoom and pan stay off until it hands the board over itself.
    const bool tutorialBlocks = BlockingTutorial(tutorialManager.get()) != nullptr;
    // The win blocks proof input for the rest of the scene, the goal bubbles
    // until their introduction is done, that demonstration until it hands over.
    if (!ProofInputHeld()) {
        SetProofInputBlocked(levelController.get(), false);
    }
    if (auto button = redorizButton.lock()) {
        button->SetActive(true);
    }
    if (!tutorialBlocks) {
        Input::MouseController::m_ZoomControl = true;
        Input::MouseController::m_MoveControl = true;
    }
    // A running tutorial gives the hint button back itself when it succeeds;
    // one that has succeeded stays current and gives nothing back again.
    const auto& tutorial = tutorialManager ? tutorialManager->currentTutorial : nullptr;
    // m_ShowBravo tells a finished tutorial from one still running. A tutorial that remains
    // current after its success must not keep the hint button switched off.
    const bool tutorialRuns = tutorial && !tutorial->m_ShowBravo;
    if (const auto& hints = levelController ? levelController->helpManager : nullptr;
        hints && hints->m_BtHpOpCl && !isLevelComplete && !tutorialRuns) {
        hints->m_BtHpOpCl->active = true;
    }
}

void ScPlayLevel::ComputePopupScale(Platform::Engine::GameObject* popup)
{
    auto* board = LevelController::instance;
    if (popup == nullptr || board == nullptr || !board->actionManager) {
        return;
    }
    auto object = popup->shared_from_this();
    // Hidden until the timeline starts the animation; otherwise the popup could show at full size
    // for a moment before it grows from zero.
    object->SetActive(false);
    auto popIn = std::make_shared<Actions::ActionParallel>();
    popIn->AddAction(std::make_shared<Actions::ActionInterpolateScale>(
        board->actionManager.get(), object, Vector3{0.0f, 0.0f, 0.0f}, Vector3{1.0f, 1.0f, 1.0f}, 0.55f,
        Utilities::InterpolationUtility::Equations::ElasticEaseOut));
    auto show = std::make_shared<Actions::ActionDelegate>();
    std::weak_ptr<Platform::Engine::GameObject> weak = object;
    show->StartActionEvent.Add([weak] {
        if (auto o = weak.lock()) {
            o->SetActive(true);
        }
    });
    // The scale and the activation run in parallel, so the object becomes visible as the scaling
    // begins.
    popIn->AddAction(show);
    board->actionManager->Add(popIn);
}

// [SECTION] Level numbers

int ScPlayLevel::getNumberOfLevel() const
{
    auto* levels = LevelManager::Instance();
    if (levels == nullptr || !levels->currentChapter || !chosenLevel) {
        return -1;
    }
    const auto& ids = levels->currentChapter->levelIds;
    const auto it = std::find(ids.begin(), ids.end(), chosenLevel->name);
    // Counts from one, with -1 for a level that is not in the chapter. The level's name is looked
    // up among the chapter's ids, so the two must be the same text.
    return it == ids.end() ? -1 : static_cast<int>(it - ids.begin()) + 1;
}

int ScPlayLevel::getNumberOfChapter() const
{
    auto* levels = LevelManager::Instance();
    if (levels == nullptr || !levels->currentBook || !levels->currentChapter) {
        return -1;
    }
    const auto& names = levels->currentBook->chapterNames;
    const auto it = std::find(names.begin(), names.end(), levels->currentChapter->name);
    // The position in the book's full list, counted from one. Unlike the map floor in
    // OpenFirstLevelNotWon, a chapter the bank cannot find still takes a number here.
    return it == names.end() ? -1 : static_cast<int>(it - names.begin()) + 1;
}

bool ScPlayLevel::LevelHasTutorial() const
{
    return chosenLevel && !chosenLevel->tutoName.empty();
}

bool ScPlayLevel::UseSimplifiedMenuWin() const
{
    // Levels that use proofs, from the start or through the switch button, get no star slots,
    // since the stars depend on construction moves.
    return chosenLevel &&
           (chosenLevel->inputMode == LevelController::InputMode::Combo || chosenLevel->useSwitchModeButton);
}

// [SECTION] The win

namespace {

// The mouth waits hidden for the win, switched off or with its renderer off; a
// search among active objects alone would never find the first.
void ShowMouth()
{
    // Goes through all the world's objects and shows the first one that has the name and is not
    // destroyed.
    for (const auto& object : Platform::Engine::World::Instance().Objects()) {
        if (object->IsDestroyed() || object->name() != "Bouche") {
            continue;
        }
        object->SetActive(true);
        if (const auto renderer = object->GetComponent<Platform::Render::Renderer>()) {
            renderer->SetEnabled(true);
        }
        return;
    }
}

} // namespace

void ScPlayLevel::OnLevelComplete()
{
    ShowMouth();
    isLevelComplete = true;
    // Read before isWon is set below; the coins and the first-win mark depend on the earlier
    // value.
    const bool wonBefore = levelStatus->isWon;
    firstWin = firstWin || !wonBefore;
    const int moves = levelController->moveCounter;
    levelResult.stars.push_back(true);
    // With limits of 8 and 12, a win in 10 moves earns the first two stars and not the third. A
    // count equal to a limit still earns its star.
    levelResult.stars.push_back(moves <= chosenLevel->nbMovesMin2);
    levelResult.stars.push_back(moves <= chosenLevel->nbMovesMin1);

    levelStatus->isWon = true;
    levelStatus->star1 = true;
    // A star once earned is kept: a slower replay changes levelResult, which the victory screen
    // shows, but not the saved stars.
    levelStatus->star2 = levelStatus->star2 || levelResult.stars[1];
    levelStatus->star3 = levelStatus->star3 || levelResult.stars[2];
    // Coins are paid at the first win alone, so replaying a level earns nothing.
    if (!wonBefore && levelController->wallet) {
        levelController->wallet->AddCoinsToPlayer();
    }
    auto* progress = ProgressionStatusManager();
    // Just a free level is unlocked by the win; one with a price stays locked. The progress
    // pointer is used without a test, as InternalStart makes no board when there is none.
    if (auto next = progress->GetNextCurrentLevel(); next && next->coins == 0) {
        next->locked = false;
    }
    // Saved after the unlocking, so that the new stars and the opened level go out together.
    SaveProgress();
    Analytics::GamingStatsMgr::GetInstance().NotifyLevelEnd(*levelStatus, CalculateLevelProgress());
    CreateCharacterWinAnim();
    // Closing the book gives the hint button back: close it and the hints first,
    // then take the button and proof input away for the rest of the scene.
    if (levelController->redoriz && levelController->redoriz->IsOpened()) {
        levelController->redoriz->Close();
    }
    if (const auto& hints = levelController->helpManager; hints && hints->m_BtHpOpCl) {
        if (hints->GetIsOpen()) {
            hints->m_BtHpOpCl->SimulateClickedUp();
        }
        hints->m_BtHpOpCl->active = false;
    }
    SetProofInputBlocked(levelController.get(), true);
    Platform::Core::Log("Level Complete : " + levelStatus->id + ", Total completed levels : " +
                        std::to_string(progress->Status() ? progress->Status()->TotalCompletedLevels() : 0));
    if (dataStorageManager != nullptr) {
        dataStorageManager->PersistChanges();
    }
}

void ScPlayLevel::SaveProgress()
{
    if (auto* progress = ProgressionStatusManager(); progress != nullptr && levelStatus) {
        // Puts the status back into the progress under its id before the save that follows writes
        // it.
        progress->SetLevelStatus(levelStatus->id, levelStatus);
    }
    SaveChapterProgress();
}

void ScPlayLevel::SaveChapterProgress()
{
    if (auto* progress = Progression::ProgressionStatusManager::Instance()) {
        progress->Save();
    }
}

ScPlayLevel::LevelProgress ScPlayLevel::CalculateLevelProgress() const
{
    LevelProgress result;
    auto* levels = LevelManager::Instance();
    auto* chapters = ChapterBank::Instance();
    // The accessor stores what it finds, so it is not const; the cast lets this const method use
    // it.
    auto* progress = const_cast<ScPlayLevel*>(this)->ProgressionStatusManager();
    if (levels == nullptr || !levels->currentBook || chapters == nullptr || progress == nullptr ||
        !progress->Status()) {
        return result;
    }
    int position = 0;
    for (const auto& name : levels->currentBook->chapterNames) {
        auto chapter = chapters->GetChapter(name);
        if (!chapter) {
            continue;
        }
        for (const auto& status : progress->Status()->GetOrCreateChapterStatus(*chapter)->levels) {
            if (!status) {
                continue;
            }
            if (levelStatus && status->id == levelStatus->id) {
                // Counts from zero across all chapters of the book, leaving out empty entries.
                result.currentLevelIndex = position;
            }
            // A level won in another difficulty counts as completed here, whereas
            // UpdateLevelsCompleteCount takes just the wins of this one.
            if (status->isWon || levels->LevelIsDoneWithOtherDifficulty(status->id)) {
                ++result.levelsCompletedCount;
            }
            ++position;
        }
    }
    // A book without level statuses has completed none of them, not a NaN share.
    result.gameCompletionPercentage =
        position == 0 ? 0.0f : static_cast<float>(result.levelsCompletedCount) / static_cast<float>(position);
    return result;
}

int ScPlayLevel::UpdateLevelsCompleteCount() const
{
    int count = 0;
    auto* levels = LevelManager::Instance();
    auto* chapters = ChapterBank::Instance();
    auto* progress = const_cast<ScPlayLevel*>(this)->ProgressionStatusManager();
    if (levels == nullptr || !levels->currentBook || chapters == nullptr || progress == nullptr ||
        !progress->Status()) {
        return 0;
    }
    for (const auto& name : levels->currentBook->chapterNames) {
        if (auto chapter = chapters->GetChapter(name)) {
            for (const auto& status : progress->Status()->GetOrCreateChapterStatus(*chapter)->levels) {
                // Counts the wins in the current book, skipping empty entries. The rating request
                // compares this number before and after the level.
                count += status && status->isWon ? 1 : 0;
            }
        }
    }
    return count;
}

int ScPlayLevel::GetLevelIndexInCurrentDifficulty(const std::string& levelId) const
{
    auto* levels = LevelManager::Instance();
    auto* chapters = ChapterBank::Instance();
    auto* progress = const_cast<ScPlayLevel*>(this)->ProgressionStatusManager();
    if (levels != nullptr && levels->currentBook && chapters != nullptr && progress != nullptr && progress->Status()) {
        int position = 0;
        for (const auto& name : levels->currentBook->chapterNames) {
            if (auto chapter = chapters->GetChapter(name)) {
                for (const auto& status : progress->Status()->GetOrCreateChapterStatus(*chapter)->levels) {
                    if (status && status->id == levelId) {
                        return position;
                    }
                    // An empty entry also takes a position, so the index is the place in the
                    // stored lists, counted from zero over all chapters found.
                    ++position;
                }
            }
        }
    }
    Platform::Core::LogError("CurrentLevelIndexForCurrentDifficulty level not found");
    return -1;
}

Vector2 ScPlayLevel::CharacterWinTarget(int i, int n, float w, float h, bool rightHanded)
{
    const float x0 = rightHanded ? 30.0f : w - 330.0f;
    // Splits a strip 300 wide into n + 1 gaps, with i running from 1 to n. Two faces on a 1024 x
    // 768 screen stand at x = 130 and 230 for a right-handed player, or 794 and 894 otherwise, at
    // y = 738.
    return {x0 + 300.0f / static_cast<float>(n + 1) * static_cast<float>(i), h - 30.0f};
}

void ScPlayLevel::CreateCharacterWinAnim()
{
    // Under an open question zoom waits for its answer.
    if (!AnyPopupOpen()) {
        Input::MouseController::m_ZoomControl = true;
    }
    auto* graph = levelController ? levelController->elementGraphManager.get() : nullptr;
    if (graph == nullptr || !levelController->actionManager) {
        return;
    }
    // No proof effect outlives the win: selections, lightning and the context end,
    // and proof input stays blocked.
    for (const auto& select : levelController->actionManager->GetLActFromType<Actions::ActCbSelectBase>()) {
        // Ended before the faces leave the board, so no selection goes on working with a shape
        // that is on its way out.
        select->Abort();
    }
    Proofs::ComboDefinitionBank::KillAllActThLFromLAngle();
    Proofs::ComboDefinitionBank::KillAllActionThunderFromLength();
    if (auto* combo = levelController->comboManager.get(); combo != nullptr && combo->contextManager) {
        combo->contextManager->CancelCurrentContext();
    }
    SetProofInputBlocked(levelController.get(), true);
    // Every shape's face leaves the board for the goal row, one after the other.
    using Face = Elements::Characters::ElementCharacterBase;
    std::vector<std::shared_ptr<Face>> faces;
    const auto elements = graph->GetFullElements(true);
    for (const auto& e : elements) {
        if (!e || !Elements::ElementKind::Is(*e, Elements::EltKind::Shape)) {
            continue;
        }
        graph->RemoveShapeActProper(std::static_pointer_cast<Elements::ElementShapeBase>(e));
        if (const auto face = e->GetCharacter()) {
            // The face's rectangle is in real screen pixels; it is converted to the reference
            // screen, in which the goal row's targets are also given.
            face->InitHUD(GUIUtility::AdaptRealToStd(face->m_RBody));
            faces.push_back(face);
        }
    }
    // With no face there is nothing to animate, and CheckForEndChapterFX goes by time instead.
    if (faces.empty()) {
        return;
    }
    const auto screen = Zovudedu::Display::ScreenManager::ScreenStandard();
    const bool rightHanded = IsRightHanded();
    const int n = static_cast<int>(faces.size());
    auto run = std::make_shared<Actions::ActionSerie>();
    for (int i = 1; i <= n; ++i) {
        // A random pause before each jump: four faces set off over a span of 0.4 to 1 s.
        run->AddAction(std::make_shared<Actions::ActionWait>(Platform::Core::Random::Range(0.1f, 0.25f)));
        auto jump = std::make_shared<Actions::ActionDelegate>();
        const Vector2 target = CharacterWinTarget(i, n, screen.width, screen.height, rightHanded);
        // The target counts from 1 and the list from 0, hence i - 1. The face is held weakly, so
        // one that is gone by its turn is passed over.
        jump->StartActionEvent.Add([face = std::weak_ptr<Face>(faces[static_cast<std::size_t>(i - 1)]), target] {
            if (const auto f = face.lock()) {
                using Event = Elements::Characters::Behaviour::BehaviorEvent;
                f->GetBehavior()->SendEvent(Event(Event::Name::OnJumpToPos), {target});
            }
        });
        run->AddAction(jump);
    }
    levelController->actionManager->Add(run);
}

// [SECTION] Victory screen

void ScPlayLevel::ComputeMenuWinLayout()
{
    // Emptied first, so that a second call replaces the layout and does not add to it.
    winSlotRects.clear();
    winStarRects.clear();
    winLabelRects.clear();
    hasStarSoundPlayed.assign(static_cast<std::size_t>(starCount), false);
    const Vector2 slot = winSlotTexture ? SizeOf(winSlotTexture) : Vector2{200.0f, 240.0f};
    const Vector2 star = winStarTexture ? SizeOf(winStarTexture) : Vector2{120.0f, 120.0f};
    const Vector2 ref = GUIUtility::RefScreen;
    for (int i = 0; i < starCount; ++i) {
        // Slots overlap by a fifth of their width, and the row is centred for three of them. With
        // slots 200 wide on a 1024-wide reference, x is 252, 412 and 572; the last ends at 772,
        // which leaves 252 on either side.
        const float x = ref.x / 2.0f - (3.0f * slot.x - 0.4f * slot.x) / 2.0f + 0.8f * slot.x * static_cast<float>(i);
        const float y = ref.y - 265.0f;
        winSlotRects.emplace_back(x, y, slot.x, slot.y);
        winStarRects.emplace_back(x + 19.0f, y + 135.0f, star.x, star.y);
        const float side = 0.6f * slot.x;
        // The label is a square of 0.6 slot widths, centred across the slot: for 200 that is 120
        // wide, starting 40 in.
        winLabelRects.emplace_back(x + (slot.x - side) / 2.0f, y + 25.0f, side, side);
    }
}

std::string ScPlayLevel::MovesLabel(int moves)
{
    // Just the number 1 takes the singular, so 0 reads "0 moves".
    return std::to_string(moves) + (moves == 1 ? " move" : " moves");
}

void ScPlayLevel::DrawMenuWin()
{
    // Zero stands for not yet shown. The first draw stores the time, and the slots and stars take
    // their movement from it.
    if (startMenuWinTime == 0.0f) {
        startMenuWinTime = Time::time();
    }
    // OnLevelComplete adds three results; without them the indexes below would run past the end.
    if (UseSimplifiedMenuWin() || levelResult.stars.size() < 3) {
        return;
    }
    DrawMenuWinSlot(0, levelResult.stars[0], "Level complete");
    // The second star goes with nbMovesMin2 and the third with the stricter nbMovesMin1, in the
    // order in which OnLevelComplete stored them.
    DrawMenuWinSlot(1, levelResult.stars[1], MovesLabel(chosenLevel->nbMovesMin2));
    DrawMenuWinSlot(2, levelResult.stars[2], MovesLabel(chosenLevel->nbMovesMin1));
}

void ScPlayLevel::DrawMenuWinSlot(int slot, bool earned, const std::string& label)
{
    using Platform::Gui::GUI;
    const auto i = static_cast<std::size_t>(slot);
    if (i >= winSlotRects.size()) {
        return;
    }
    const float now = Time::time();
    const float t0 = startMenuWinTime;
    // The slots wait 0.3 s, then rise into place over the next 0.3 s. At 0.45 s p is 0.5 and the
    // slot is still 300 units too low; from 0.6 s on it rests.
    const float p = (now - t0 - 0.3f) / 0.3f;
    const float drop = p < 1.0f ? (1.0f - p) * 600.0f : 0.0f;
    Rect slotRect = winSlotRects[i];
    slotRect.y += drop;
    Rect labelRect = winLabelRects[i];
    labelRect.y += drop;
    if (winSlotTexture) {
        GUI::DrawTexture(GUIUtility::AdaptToScreenR(slotRect, false), winSlotTexture);
    }
    // Stars start one after the other, at 0.3, 0.6 and 0.9 s. Each reaches its slot 0.6 s after
    // its own start, so they land at 0.9, 1.2 and 1.5 s.
    const float b = t0 + 0.3f * static_cast<float>(slot + 1);
    if (earned && now >= b) {
        const float q = (now - b - 0.3f) / 0.3f;
        Rect starRect = winStarRects[i];
        if (q < 1.0f) {
            starRect.x += (1.0f - q) * 200.0f;
            starRect.y += (1.0f - q) * 600.0f;
        } else if (!hasStarSoundPlayed[i] && starSound) {
            // Played on the first draw after the star has landed; the flag keeps later frames from
            // repeating it.
            Audio::AudioManager::PlayClip2D(starSound, 1.0f);
            hasStarSoundPlayed[i] = true;
        }
        if (winStarTexture) {
            GUI::DrawTexture(GUIUtility::AdaptToScreenR(starRect, false), winStarTexture);
        }
    }
    if (fontManager != nullptr) {
        fontManager->SetStyle("Slappy");
        fontManager->GUILabel(GUIUtility::AdaptToScreenR(labelRect, false), label, Platform::Core::Color::black(), 2,
                              Platform::Gui::TextAnchor::MiddleCenter, false, true);
        // The style is shared by everything that draws text with this font manager, so it is put
        // back after the label.
        fontManager->SetDefaultStyle();
    }
}

void ScPlayLevel::CheckForEndChapterFX()
{
    if (!levelController || levelController->state != LevelController::State::Won) {
        return;
    }
    auto* progress = ProgressionStatusManager();
    if (progress == nullptr || progress->GetNextCurrentLevel()) {
        return;
    }
    // The chapter ends once every face jumps for joy on the goal row; a board
    // without shapes, which has no face to wait for, ends it when the next-level
    // button would come.
    const auto faces = Elements::Characters::ElementCharacterManager::Instance().GetLHUDCharacter();
    if (faces.empty()) {
        // A board without faces waits the same time as the ordinary next-level button in
        // InternalUpdate.
        if (Time::time() <= levelController->stateTime + waitForEndOfLevelButtons) {
            return;
        }
    } else if (!std::all_of(faces.begin(), faces.end(), [](const auto& face) {
                   return dynamic_cast<const Elements::Characters::Behaviour::CharacterBehaviourStateJumpWin*>(
                              face->GetBehavior()->GetCurrentState()) != nullptr;
               })) {
        return;
    }
    auto laser = ultraLaser.lock();
    // The active laser doubles as the sign that the end of the chapter has been handled, since
    // this method runs again on each frame. Without a laser, the test inside
    // CreateNextLevelButtons does that work.
    if (laser && laser->activeSelf()) {
        return;
    }
    if (laser) {
        laser->SetActive(true);
    }
    CreateNextLevelButtons();
}

void ScPlayLevel::CreateNextLevelButtons()
{
    // Can be called on any number of frames: the first call makes the action, and later ones stop
    // here or at a button that is already registered.
    if (endLevelAction) {
        return;
    }
    if (auto buttons = ButtonManager::Instance(); buttons && buttons->ButtonExists("PlayNext")) {
        return;
    }
    endLevelAction =
        std::make_shared<Actions::ActionEndLevel>(starSound, playHarderButtonTexture, UseSimplifiedMenuWin(),
                                                  [this] { OnButtonPlayNextClicked(WantedDifficulty::Same); });
    levelController->actionManager->Add(endLevelAction);
}

// [SECTION] Ways out

void ScPlayLevel::LeaveTo(const std::string& scene)
{
    // If the scene is not registered, a level still to be won is made current first, so that
    // whatever opens next finds a playable one.
    if (!Platform::Engine::SceneManager::IsRegistered(scene)) {
        if (auto* progress = ProgressionStatusManager()) {
            OpenFirstLevelNotWon(*progress);
        }
    }
    LoadLevel(scene, true);
}

void ScPlayLevel::OnButtonPlayNextClicked(WantedDifficulty /*wanted*/)
{
    // A second tap while the scene is already leaving must not pick another level or start a
    // second load.
    if (IsLeavingScene()) {
        return;
    }
    PlayClickButtonSound();
    auto* progress = ProgressionStatusManager();
    auto next = progress != nullptr ? progress->GetNextCurrentLevel() : nullptr;
    if (!next) {
        // The chapter is over. Without the map its amulet carries the player into
        // the tower, where it opens the chapter's door.
        if (!Scenes::ScWorldMap::EnableWorldMap && Platform::Engine::SceneManager::IsRegistered("ScChapterEnd")) {
            LoadLevel("ScChapterEnd", true);
            return;
        }
        // With it, the map opens on its floor and, after the chapter's first win,
        // moves on to the next one; a party left unplayed comes at the map's start.
        Scenes::ScWorldMap::JustFinishChapter = firstWin;
        // The map goes to the floor of the chapter just played, which is the number set by the map
        // or by OpenFirstLevelNotWon.
        Scenes::ScWorldMap::GoToChapter = Scenes::ScWorldMap::CurrentChapterNumber;
        LeaveTo("ScWorldMap");
        return;
    }
    // A next level that has a price and is still locked cannot be started from here, so the player
    // is sent to the level menu.
    if (next->coins != 0 && next->locked) {
        LeaveTo("ScMenuLevel");
        return;
    }
    // Asks once, when the count goes from 4 or fewer to 5 or more: starting at 4, a first win
    // gives 5. The next scene starts with 5 and skips this part.
    if (appContextServiceLayer && appContextServiceLayer->IsRequestRateAppEnabled() && lastLevelsCompleteCount <= 4) {
        lastLevelsCompleteCount = UpdateLevelsCompleteCount();
        if (lastLevelsCompleteCount >= 5) {
            RequestRating();
            // Does not go on to the next level. The button comes back when the request is over,
            // and as the stored count is now at least 5, the next tap goes straight to
            // PlayNextLevel.
            return;
        }
    }
    PlayNextLevel();
}

void ScPlayLevel::RequestRating()
{
    struct Hidden {
        std::shared_ptr<Button> button;
        Vector2 size;
    };
    std::vector<Hidden> hidden;
    auto playNext = endLevelAction ? endLevelAction->button() : nullptr;
    // The sizes are remembered and set to zero, which leaves nothing to see or tap while the
    // request is open. Buttons that do not exist are skipped.
    for (const auto& button : {replayLevelButton, backButton, playNext}) {
        if (button) {
            hidden.push_back({button, button->Size()});
            button->SetSize({0.0f, 0.0f});
        }
    }
    auto request = appContextServiceLayer->RequestRateApp();
    // This lambda is a coroutine and captures nothing: the values it needs after a wait come in as
    // parameters, which are kept in the coroutine's own frame. Captures would be gone once
    // RequestRating returns.
    auto wait = [](Platform::Async::Task<> answer, float timeout, std::vector<Hidden> buttons,
                   std::shared_ptr<bool> alive) -> Platform::Async::Task<> {
        try {
            // The answer races against a delay, so a host that never replies cannot leave the
            // buttons hidden. Index 0 is the answer and index 1 the timeout.
            std::vector<Platform::Async::Task<>> race{answer, Platform::Async::Delay(timeout)};
            const int first = co_await Platform::Async::WhenAny(std::move(race));
            if (first == 0) {
                Platform::Core::Log("requesting review result:()");
            } else {
                Platform::Core::LogWarning("requesting review: no answer from the host");
            }
        } catch (const std::exception&) {
            Platform::Core::LogError("exception requesting review");
        }
        // The scene may have been destroyed during the wait. Its destructor clears this shared
        // flag, and the sizes are then left as they are.
        if (*alive) {
            for (const auto& b : buttons) {
                b.button->SetSize(b.size);
            }
        }
    };
    wait(std::move(request), rateAppTimeout, std::move(hidden), m_Alive).Forget();
}

void ScPlayLevel::PlayNextLevel()
{
    auto* progress = ProgressionStatusManager();
    // Needs a next level, which the caller has checked. It is made current before the load,
    // because the same scene starts again and takes its level from there.
    progress->LoadAndSetCurrentLevel(progress->GetNextCurrentLevel());
    LoadLevel(SceneName, true);
}

void ScPlayLevel::OnButtonReplayClicked()
{
    if (IsLeavingScene()) {
        return;
    }
    Audio::AudioManager::PlayClip2D("Sounds/Menu/Restart", 1.0f);
    // As leaving: the pen and the book outlive the board a demonstration blocked.
    if (auto* tutorial = BlockingTutorial(tutorialManager.get())) {
        // Ends a blocking demonstration first, so that the settings it holds do not carry over
        // into the restarted level.
        tutorial->ForceInGameMode();
    }
    if (isLevelComplete) {
        // Writes the won status once more before the board goes away; an unfinished level has
        // nothing new to keep.
        SaveProgress();
    }
    LoadLevel(SceneName, true);
}

void ScPlayLevel::OnButtonBackClicked(bool playSound)
{
    if (IsLeavingScene()) {
        return;
    }
    // Leaving ends a blocked demonstration, so that the board's input is on again.
    if (auto* tutorial = BlockingTutorial(tutorialManager.get())) {
        tutorial->ForceInGameMode();
    }
    // With no scene to go back to, the current level is cleared. If the play scene opens again,
    // InternalStart then finds none and picks the first level not won.
    if (!Platform::Engine::SceneManager::IsRegistered(m_SceneToLoadBack)) {
        if (auto* progress = ProgressionStatusManager()) {
            progress->currentLevel = nullptr;
        }
    }
    // Set before the base class starts leaving, so that the map opens on the floor the player came
    // from.
    Scenes::ScWorldMap::GoToChapter = Scenes::ScWorldMap::CurrentChapterNumber;
    ScBase::OnButtonBackClicked(playSound);
    if (isLevelComplete) {
        SaveProgress();
    }
    SetActiveRedoriz(false);
}

} // namespace Mirabon::Zovudedu::Core::Levels
