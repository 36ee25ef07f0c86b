/*
 * Runs the tower as a small state machine over one zoomable view: a start screen, a scrollable
 * column of chapters, and a door whose board hides shapes to find. InternalStart builds the
 * buttons, then the stages, then the board, and enters a mode. After that ChangeMode animates the
 * view towards a mode's anchor while the mode is Transition, and InitMode sets up input, layers
 * and content on arrival. The view itself lives in GUIUtility's shared zoom position and factor.
 * Door states are class-wide, so they outlive a single visit.
 */
#include "game/scenes/tower/ScTower.h"

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/elements/skins/SkinManager.h"
#include "game/elements/skins/porte/SkinPorteBackGround.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/records/Book.h"
#include "game/levels/records/Chapter.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/progress/ChapterStatus.h"
#include "game/levels/records/Level.h"
#include "game/levels/banks/LevelBank.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/banks/LevelManager.h"
#include "game/levels/progress/PlayerStatus.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/levels/play/UndoManager.h"
#include "game/proofs/effects/ActionZoomMove.h"
#include "game/scenes/AppStatusManager.h"
#include "game/scenes/ProfileContext.h"
#include "game/scenes/tower/AmuletManager.h"
#include "game/scenes/tower/AmuletVictory.h"
#include "game/scenes/tower/DoorBoard.h"

#include "platform/core/Log.h"
#include "platform/core/StateReset.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include "profiles/profiles/IProfile.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Mirabon::Zovudedu::Scenes {

namespace {

using Display::Buttons::Button;
using Display::Buttons::ButtonManager;
using Platform::Core::Rect;
using Platform::Core::Time;
using Platform::Core::Vector2;
using Utilities::GUIUtility;
using Porte = Skins::Porte::SkinPorteBackGround;

// Shared by the zoom and the door fade, so both finish together before ChangeMode's closing step
// enters the new mode.
constexpr float kChangeDuration = 1.0f;

// The fallback stands in for a texture that failed to load, so that the rectangles built from the
// result keep a usable area.
Vector2 SizeOf(const std::shared_ptr<Platform::Render::Texture>& texture, Vector2 fallback = {100.0f, 100.0f})
{
    return texture ? Vector2{static_cast<float>(texture->width()), static_cast<float>(texture->height())} : fallback;
}

// The centres of the twelve doors around the door board, in screen fractions.
constexpr std::array<Vector2, 12> kDoorCentres{{{0.241f, 0.058f},
                                                {0.136f, 0.143f},
                                                {0.911f, 0.704f},
                                                {0.927f, 0.334f},
                                                {0.866f, 0.19f},
                                                {0.189f, 0.941f},
                                                {0.947f, 0.513f},
                                                {0.099f, 0.768f},
                                                {0.139f, 0.872f},
                                                {0.791f, 0.078f},
                                                {0.072f, 0.308f},
                                                {0.873f, 0.839f}}};

// Returns an empty list when the level manager, the current book or the chapter bank is absent;
// callers compare their index with the size before reading a chapter.
std::vector<std::shared_ptr<Core::Levels::Chapter>> BookChapters()
{
    auto* levels = Core::Levels::LevelManager::Instance();
    auto* chapters = Core::Levels::ChapterBank::Instance();
    if (levels == nullptr || !levels->currentBook || chapters == nullptr) {
        return {};
    }
    return chapters->GetChapter(levels->currentBook->chapterNames);
}

// A record saved before its chapter gained levels, or cut short, lacks some: the
// tower only reads it, so a level it lacks counts as the fresh, unwon status the
// record gets when a menu takes it.
bool ChapterFinished(Core::Progression::PlayerStatus& status, const Core::Levels::Chapter& chapter)
{
    auto record = status.GetOrCreateChapter(chapter, false);
    // all_of is true for an empty range, so the empty check is what keeps a record without levels
    // from counting as finished.
    if (!record || record->levels.empty() ||
        !std::all_of(record->levels.begin(), record->levels.end(), [](const auto& l) { return l && l->isWon; })) {
        return false;
    }
    // Winning everything in the record is not enough: each level id of the chapter must be found
    // in it too. Ten won levels recorded for a chapter of twelve still give false.
    return std::all_of(chapter.levelIds.begin(), chapter.levelIds.end(), [&](const std::string& levelId) {
        return record->FindShippedLevel(levelId) != record->levels.cend();
    });
}

} // namespace

// [SECTION] Door buttons

ScTower::ButtonDoor::ButtonDoor(ScTower& tower, int index, std::shared_ptr<Core::Levels::Level> level,
                                const std::string& textureName)
    : Button("ButtonDoor" + std::to_string(index) + (level ? level->name : std::string()),
             kDoorCentres[static_cast<std::size_t>(index)],
             SizeOf(Platform::Render::Texture::Load("Images/ChapterContent/amulettes/" + textureName)),
             Platform::Render::Texture::Load("Images/ChapterContent/amulettes/" + textureName)),
      m_Level(std::move(level)), m_MyIdenx(m_BtIndex++), m_Tower(&tower)
{
    // The slot in the shared state array comes from m_BtIndex, not from the index argument. The
    // two agree because BuildButtons sets the counter to 0 and creates the doors in order.
    const std::string path = "Images/ChapterContent/amulettes/" + textureName;
    m_TexGlow = Platform::Render::Texture::Load(path + "Glow");
    m_TexGold = Platform::Render::Texture::Load(path + "Gold");
    onUpdate.Add([this] { Step(); });
}

// Reads the class-wide array, and gives Locked as long as that array has not been created.
ScTower::StateV ScTower::ButtonDoor::GetState() const
{
    return m_BtVState ? (*m_BtVState)[static_cast<std::size_t>(m_MyIdenx)] : StateV::Locked;
}

void ScTower::ButtonDoor::SetState(StateV state)
{
    // The optional must hold an array before it is indexed. Creating it here also fills the other
    // doors' states from the player's progress.
    if (!m_BtVState) {
        CreateDoorStates();
    }
    (*m_BtVState)[static_cast<std::size_t>(m_MyIdenx)] = state;
    m_VState = state;
}

// Runs from the button's onUpdate. It copies the shared state, lets the selected door become Won
// once the board reports its shape found, then matches texture, activity and visibility to the
// state.
void ScTower::ButtonDoor::Step()
{
    m_VState = GetState();
    // The selected door pulses between 0.5 and 1.1, with a period of about 2.1 seconds (2 pi / 3);
    // Draw clamps the part above 1. The other doors stay at 1.
    m_Opacite = m_Selected ? 0.8f + 0.3f * std::cos(3.0f * static_cast<float>(Time::realtimeSinceStartup())) : 1.0f;
    if (m_Selected && m_VState != StateV::Won) {
        if (auto* board = m_Tower->DoorBoardOf(); board != nullptr && board->foundShape()) {
            // SetState refreshes m_VState as well, so the switch below already picks the gold
            // texture in this same update.
            SetState(StateV::Won);
        }
    }
    switch (m_VState) {
    case StateV::Won:
        // A missing gold or glow image leaves the texture the button already has.
        baseTexture = m_TexGold ? m_TexGold : baseTexture;
        active = true;
        visible = true;
        break;
    case StateV::Unlock:
        baseTexture = m_TexGlow ? m_TexGlow : baseTexture;
        active = true;
        visible = true;
        break;
    case StateV::Locked:
        active = false;
        visible = false;
        break;
    }
}

void ScTower::ButtonDoor::Draw()
{
    // Asks the shared array rather than m_VState, which is only as fresh as the last Step or
    // SetState.
    if (GetState() == StateV::Locked) {
        return;
    }
    // The GUI colour is global to the drawing code, so it is put back after the button; otherwise
    // this opacity would tint whatever is drawn next.
    const auto saved = Platform::Gui::GUI::color();
    auto c = saved;
    c.a = std::clamp(m_Opacite, 0.0f, 1.0f);
    Platform::Gui::GUI::SetColor(c);
    Button::Draw();
    Platform::Gui::GUI::SetColor(saved);
}

// [SECTION] Class-wide state

void ScTower::ResetStatics()
{
    // With the array gone, the next InternalStart works the door states out from progress again.
    m_BtVState.reset();
    m_ModeToLoad = Mode::Start;
    m_DemoPos = {0.0f, 0.0f};
    m_DemoZoom = 1.0f;
    ButtonDoor::m_BtIndex = 0;
}

// The result indexes both anchor tables, so this order must match their initialisers in
// InternalStart. Door is 3 and Transition 4 there. A value outside the enum gives -1, which
// AnchorPos and AnchorZoom turn into neutral values.
int ScTower::ModeToIndex(Mode mode)
{
    switch (mode) {
    case Mode::Start:
        return 0;
    case Mode::Chapter:
        return 1;
    case Mode::Level:
        return 2;
    case Mode::Door:
        return 3;
    case Mode::Transition:
        return 4;
    case Mode::Demo:
        return 5;
    }
    return -1;
}

// These strings double as button layer names: InitMode and SetLayers pass them to the button
// manager, and BuildButtons files its buttons under the same words. Changing one side alone would
// leave buttons on a layer that is not switched with the mode.
const char* ScTower::ModeName(Mode mode)
{
    switch (mode) {
    case Mode::Start:
        return "Start";
    case Mode::Chapter:
        return "Chapter";
    case Mode::Level:
        return "Level";
    case Mode::Transition:
        return "Transition";
    case Mode::Door:
        return "Door";
    case Mode::Demo:
        return "Demo";
    }
    return "";
}

// The position of the chapter's name in the current book, counted from 0, or -1 for a null
// chapter, no current book or a name the book does not list.
int ScTower::GetStageIndexFromChapterPto(const Core::Levels::Chapter* chapter)
{
    auto* levels = Core::Levels::LevelManager::Instance();
    if (chapter == nullptr || levels == nullptr || !levels->currentBook) {
        return -1;
    }
    const auto& names = levels->currentBook->chapterNames;
    const auto it = std::find(names.begin(), names.end(), chapter->name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

Vector2 ScTower::GetStageCenterFromChapterPto(const Core::Levels::Chapter* chapter)
{
    const int k = GetStageIndexFromChapterPto(chapter);
    // Only nine anchors: a chapter past them has no stage and shows the door's.
    if (k < 0 || k > 8) {
        return m_APos[0];
    }
    // The anchors run opposite to the book: chapter 0 takes entry 8, chapter 3 entry 5, and
    // chapter 8 entry 0, the same one as the fallback above.
    return m_APos[static_cast<std::size_t>(8 - k)];
}

// InternalStart copies these values into the Demo entries of the anchor tables, so they have to be
// set before the scene starts to affect it.
void ScTower::SetDemoZoomPos(float zoom, float x, float y)
{
    m_DemoZoom = zoom;
    m_DemoPos = {x, y};
}

void ScTower::CreateDoorStates()
{
    // The array is created and filled with Locked before progress is looked up, so the early
    // return below still leaves a valid array for GetState and SetState.
    m_BtVState.emplace();
    m_BtVState->fill(StateV::Locked);
    auto* profile = ProfileContext::Current();
    auto* progress = profile != nullptr ? profile->progressionStatusManager.get() : nullptr;
    if (progress == nullptr || !progress->Status()) {
        return;
    }
    const auto chapters = BookChapters();
    // Door k depends on chapter k alone: with chapters 0 and 2 finished, doors 0 and 2 unlock and
    // door 1 stays hidden. The second bound ignores chapters beyond the number of doors.
    for (std::size_t k = 0; k < chapters.size() && k < m_BtVState->size(); ++k) {
        if (ChapterFinished(*progress->Status(), *chapters[k])) {
            (*m_BtVState)[k] = StateV::Unlock;
        }
    }
}

// [SECTION] Scene

ScTower::ScTower() : ScBase("ScTower") {}

ScTower::~ScTower()
{
    // The button manager shares ownership of the buttons and may keep them longer than this scene.
    // Kill drops the callbacks that captured this; running it a second time merely clears empty
    // lists.
    Kill();
}

void ScTower::BuildScene(Platform::Engine::Scene& /*scene*/)
{
    using Platform::Engine::GameObject;
    auto cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Platform::Render::Camera>()->SetOrthographicSize(
        static_cast<float>(Platform::Screen::Screen::height()) / 2.0f);
    auto root = GameObject::Create(SceneName);
    root->AddComponent<Display::ScreenManager>();
    root->AddComponent<Input::MouseController>();
    // After the pointer interpreter, so that buttons read this frame's event.
    GameObject::Create("Buttons")->AddComponent<ButtonManager>();
    root->AddComponent<ScTower>();
}

void ScTower::InternalAwake()
{
    ScBase::InternalAwake();
}

void ScTower::InternalStart()
{
    auto buttons = ButtonManager::Instance();
    if (buttons) {
        for (const auto& button : buttons->buttons) {
            if (button && !buttons->IsButtonInPermanentLayer(*button)) {
                buttons->RemoveButton(button);
            }
        }
        buttons->ClearCache();
    }
    m_Mode = Mode::Start;
    m_ActionManager = std::make_shared<Actions::ActionManager>();

    // On a later visit the array already exists and is kept, so a door won earlier stays won
    // instead of falling back to what progress alone would give.
    if (!m_BtVState) {
        CreateDoorStates();
    }
    m_SceneToLoadBackOnReturn = SceneName;
    BuildButtons();
    if (buttons) {
        // BuildButtons has just filled these layers; switching them off leaves the start screen's
        // buttons as the scene's only responsive ones.
        for (const char* layer : {"Chapter", "Level", "Door"}) {
            buttons->SetLayerEnabled(layer, false);
        }
    }
    BuildStages();
    m_Scroll.m_TargetUp = 0.0f;
    // Needs BuildStages first: the lower scroll target is the top edge of the last stage. The
    // wider limits below, 150 above and 100 beneath the targets, are also the range DrawBackground
    // maps onto its texture.
    m_Scroll.m_TargetDown = m_Stages.back().rect.y;
    m_Scroll.m_BornUp = -150.0f;
    m_Scroll.m_BornDown = m_Scroll.m_TargetDown + 100.0f;

    auto* profile = ProfileContext::Current();
    m_DoorBoard = std::make_unique<DoorBoard>(fontManager, profile != nullptr ? profile->redoriz : nullptr, true);
    // Comes after BuildButtons, because the scene's own buttons are recognised by being in
    // m_Buttons. The board's buttons join the Door layer, which is off at this point.
    AdoptBoardButtons();
    Skins::SkinManager::Instance().SetStyle("Porte");
    // Undo belongs to the open door: InitMode switches it on for Door and LeaveDoor switches it
    // off again.
    if (auto& undo = Board()->undoManager) {
        undo->SetActive(false);
    }
    Porte::m_Locked = false;
    Porte::m_Opacite = 0.0f;

    // One entry per mode in ModeToIndex order: Start, Chapter, Level, Door, Transition, Demo. The
    // zoom table below follows the same order.
    m_ModePosStartAnchor = {Vector2{480.0f, -100.0f}, Vector2{512.0f, 80.0f}, Vector2{512.0f, 0.0f},
                            Vector2{508.0f, 163.0f},  Vector2{0.0f, 0.0f},    m_DemoPos};
    m_ModeZoomStartAnchor = {2.0f, 0.45f, 1.05f, 9.0f, 1.0f, m_DemoZoom};
    // Start is initialised even when another mode is wanted, since this is where the door stage
    // and background textures are loaded and the door's tap rectangle is set.
    InitMode(Mode::Start);
    if (m_ModeToLoad != Mode::Start) {
        const Mode wanted = m_ModeToLoad;
        m_Mode = wanted;
        InitMode(wanted);
        // m_Mode was already overwritten, so InitMode could not switch off the Start layer enabled
        // just before. SetLayers turns off the layers of all modes and leaves only the wanted one
        // on.
        SetLayers(wanted);
    }
}

void ScTower::BuildButtons()
{
    auto buttons = ButtonManager::Instance();
    const auto add = [&](const std::shared_ptr<Button>& button, const char* layer) {
        button->SetLayer(layer);
        if (buttons) {
            buttons->AddButton(button, layer);
        }
        // Kept even without a button manager: Kill walks this list to clear callbacks, and
        // AdoptBoardButtons uses it to tell the scene's buttons from the board's.
        m_Buttons.push_back(button);
    };
    const auto about = Platform::Render::Texture::Load("Std/Tex/Button2/About");
    const auto play = Platform::Render::Texture::Load("Std/Tex/Button2/Play");
    const auto back = Platform::Render::Texture::Load("Images/Buttons/Retour");

    const Vector2 aboutSize = SizeOf(about);
    auto aboutButton = std::make_shared<Button>("About", Vector2{0.975f, 0.025f}, aboutSize, about);
    aboutButton->SetPixelInset({-aboutSize.x / 2.0f, aboutSize.y / 2.0f});
    aboutButton->InputUp.Add([this] {
        PlayClickButtonSound();
        LoadLevel("ScAbout", true);
    });
    add(aboutButton, "Start");

    const Vector2 optionsSize = SizeOf(m_TexOptionButtonUp);
    auto options = std::make_shared<Button>("Options", Vector2{0.0f, 1.0f}, optionsSize, m_TexOptionButtonUp);
    // Half the size plus 15 on both axes: a 100 by 100 texture gives an inset of (65, -65) from
    // the corner at (0, 1).
    options->SetPixelInset({15.0f + optionsSize.x / 2.0f, -15.0f - optionsSize.y / 2.0f});
    options->InputUp.Add([this] { OnOptionBtnClicked(); });
    add(options, "Start");

    const Vector2 playSize = SizeOf(play);
    auto playButton = std::make_shared<Button>("Play", Vector2{0.5f, 0.5f}, playSize, play);
    playButton->SetPixelInset({playSize.x / 2.0f, -playSize.y / 2.0f});
    // A raw pointer, because a shared one captured in the button's own callback would make the
    // button keep itself alive.
    Button* playRaw = playButton.get();
    playButton->onUpdate.Add([playRaw] { playRaw->SetIsGreyed(false); });
    playButton->InputUp.Add([this] {
        PlayClickButtonSound();
        ChangeMode(Mode::Chapter);
    });
    add(playButton, "Start");

    const auto backButtonIn = [&](const char* name, const char* layer, std::function<void()> onRelease) {
        auto button = std::make_shared<Button>(name, Vector2{0.02f, 0.02f}, Vector2{100.0f, 100.0f}, back);
        button->SetPixelInset({50.0f, 50.0f});
        button->InputUp.Add(std::move(onRelease));
        add(button, layer);
    };
    backButtonIn("BtBackToStart", "Chapter", [this] {
        ChangeMode(Mode::Start);
        // ChangeMode has already taken its target, so this affects later rides only: the Chapter
        // anchor moves from y 80 to y -100, level with Start, and the next Play shifts the view
        // sideways by 32 while zooming out.
        m_ModePosStartAnchor[1].y = m_ModePosStartAnchor[0].y;
    });
    backButtonIn("BtBackToChapter", "Level", [this] { ChangeMode(Mode::Chapter); });
    // Goes through LeaveDoor rather than ChangeMode because the board must be cleared and its undo
    // switched off first.
    backButtonIn("BtBackToChapter2", "Door", [this] { LeaveDoor(); });

    // The counter is class-wide. Without this reset a second visit would hand out slots after
    // those of the first and index past the shared state array.
    ButtonDoor::m_BtIndex = 0;
    auto* bank = Core::Levels::LevelBank::Instance();
    // The twelve doors share this one level; what tells them apart is the tracked shape that
    // SelectDoor sets. A null level is accepted and only logged.
    const auto doorLevel = bank != nullptr ? bank->GetLevel("Door2Point") : nullptr;
    if (!doorLevel) {
        Platform::Core::LogWarning("ScTower: no level Door2Point: the doors open the empty board");
    }
    // The same i picks the amulet name, the door's centre and its place in m_Doors, where
    // SelectDoor looks it up. GetNb must not exceed the twelve entries of kDoorCentres, which are
    // indexed unchecked.
    for (int i = 0; i < AmuletManager::GetNb(); ++i) {
        auto door = std::make_shared<ButtonDoor>(*this, i, doorLevel, AmuletManager::GetName(i));
        door->InputUp.Add([this, i] { SelectDoor(i); });
        add(door, "Door");
        m_Doors.push_back(std::move(door));
    }
}

void ScTower::BuildStages()
{
    for (int i = 0; i < kNbStage; ++i) {
        auto& stage = m_Stages[static_cast<std::size_t>(i)];
        // Image numbers fall as the stages go on: stage 0 loads "8", stage 1 loads "7".
        stage.texture = Platform::Render::Texture::Load("Images/ChapterContent/" + std::to_string(8 - i));
        const Vector2 size = SizeOf(stage.texture, {512.0f, 512.0f});
        // Centred on x 512, so the fallback width of 512 starts at x 256. Anchor entry 0 belongs
        // to the door, hence i + 1.
        stage.rect = {512.0f - size.x / 2.0f, m_APos[static_cast<std::size_t>(i + 1)].y - 271.0f, size.x, size.y};
        // Chapters are attached when InitMode enters Chapter; until then a stage is drawn but has
        // no label and ignores taps.
        stage.chapter = nullptr;
    }
}

void ScTower::Kill()
{
    for (const auto& button : m_Buttons) {
        button->ClearInput();
        button->onUpdate.Clear();
    }
}

Core::Levels::LevelController* ScTower::Board() const
{
    // Null until InternalStart has created the door board, which is why callers test the result.
    return m_DoorBoard ? &m_DoorBoard->Controller() : nullptr;
}

Vector2 ScTower::AnchorPos(Mode mode) const
{
    const int i = ModeToIndex(mode);
    return i < 0 ? Vector2{0.0f, 0.0f} : m_ModePosStartAnchor[static_cast<std::size_t>(i)];
}

float ScTower::AnchorZoom(Mode mode) const
{
    const int i = ModeToIndex(mode);
    return i < 0 ? 1.0f : m_ModeZoomStartAnchor[static_cast<std::size_t>(i)];
}

void ScTower::JumpToAnchor(Mode mode)
{
    GUIUtility::zoomPosition = AnchorPos(mode);
    GUIUtility::zoomFactor = AnchorZoom(mode);
}

void ScTower::SetLayers(Mode enabled)
{
    auto buttons = ButtonManager::Instance();
    if (!buttons) {
        return;
    }
    for (const Mode m : kModes) {
        buttons->SetLayerEnabled(ModeName(m), false);
    }
    buttons->SetLayerEnabled(ModeName(enabled), true);
}

void ScTower::ReloadBoard(const std::shared_ptr<Core::Levels::Level>& level)
{
    m_DoorBoard->Reload(level);
    // Loading a level puts the construction look back: the door keeps its own.
    Skins::SkinManager::Instance().SetStyle("Porte");
    // Buttons that the reload put on the Main layer have to be moved again, or they would not
    // follow the Door layer when it is switched.
    AdoptBoardButtons();
}

void ScTower::AdoptBoardButtons()
{
    auto buttons = ButtonManager::Instance();
    if (!buttons) {
        return;
    }
    // Both lists are searched, as a button just added may still be waiting in buttonsToAdd. The
    // button named Back stays on its layer.
    for (auto* list : {&buttons->buttons, &buttons->buttonsToAdd}) {
        for (const auto& button : *list) {
            if (button && button->layer == "Main" && button->name != "Back" &&
                std::find(m_Buttons.begin(), m_Buttons.end(), button) == m_Buttons.end()) {
                button->SetLayer("Door");
            }
        }
    }
}

// [SECTION] Modes

void ScTower::InitMode(Mode mode)
{
    if (auto buttons = ButtonManager::Instance()) {
        // Off first, then on: when m_Mode and the new mode are the same, as on the first call, the
        // layer must end up enabled.
        buttons->SetLayerEnabled(ModeName(m_Mode), false);
        buttons->SetLayerEnabled(ModeName(mode), true);
    }
    using Input::MouseController;
    switch (mode) {
    case Mode::Start:
        MouseController::m_ZoomControl = false;
        MouseController::m_MoveControl = false;
        // Start is entered again on each return to the start screen, so the textures are loaded
        // only while still missing.
        if (!m_TexDoorStage) {
            m_TexDoorStage = Platform::Render::Texture::Load("Images/ChapterContent/9");
        }
        if (!m_TexBackground) {
            m_TexBackground = Platform::Render::Texture::Load("Images/ChapterContent/Fond");
        }
        {
            const Vector2 size = SizeOf(m_TexDoorStage, {512.0f, 520.0f});
            m_DoorStageRect = {512.0f - size.x / 2.0f, 384.0f - size.y / 2.0f, size.x, size.y};
            m_DoorRect = {kDoorCentre.x - 40.0f, kDoorCentre.y - 40.0f, 80.0f, 80.0f};
        }
        JumpToAnchor(Mode::Start);
        break;
    case Mode::Chapter: {
        MouseController::m_ZoomControl = false;
        MouseController::m_MoveControl = true;
        MouseController::m_SpecialMoveMouseInput = 0;
        MouseController::m_SpecialMoveNbrTouch = 1;
        // The column is far taller than a board: the pan keeps no board bounds.
        MouseController::m_ZoomFactorInitial = 0.0f;
        const auto chapters = BookChapters();
        for (int s = 0; s < kNbStage; ++s) {
            // Chapters fill the column from its last stage backwards. With three chapters in the
            // book, the last three stages receive chapters 2, 1 and 0, and the earlier ones get
            // null.
            const std::size_t k = static_cast<std::size_t>(kNbStage - 1 - s);
            m_Stages[static_cast<std::size_t>(s)].chapter = k < chapters.size() ? chapters[k] : nullptr;
        }
        // Forgets the previous scroll, so that leftover speed does not carry the column away from
        // the anchor it is about to jump to.
        m_Scroll.m_Slider = {};
        m_Scroll.m_IsScrolling = false;
        m_Scroll.m_Vy = 0.0f;
        JumpToAnchor(Mode::Chapter);
        break;
    }
    case Mode::Level:
        MouseController::m_ZoomControl = false;
        MouseController::m_MoveControl = false;
        JumpToAnchor(Mode::Level);
        break;
    case Mode::Door:
        // Set outright as well as by the fade, because InternalStart can enter Door directly
        // without any animation.
        Porte::m_Opacite = 1.0f;
        Porte::m_Locked = true;
        if (auto* board = Board(); board != nullptr) {
            // Each entry begins with an empty board; a level is loaded only when SelectDoor is
            // called.
            ReloadBoard();
            if (board->undoManager) {
                board->undoManager->SetActive(true);
            }
        }
        MouseController::m_ZoomControl = true;
        MouseController::m_MoveControl = true;
        MouseController::m_SpecialMoveMouseInput = 2;
        MouseController::m_SpecialMoveNbrTouch = 2;
        // The ride into the door ends at zoom 9 on the door's anchor. Here the view cuts to zoom 1
        // on (512, 384), the framing in which the board is used, by now under a fully opaque door
        // background.
        GUIUtility::zoomPosition = {512.0f, 384.0f};
        GUIUtility::zoomFactor = 1.0f;
        break;
    case Mode::Demo:
        JumpToAnchor(Mode::Demo);
        break;
    // Does not jump to its anchor: the view has to stay where it is for the zoom that ChangeMode
    // has queued.
    case Mode::Transition:
        break;
    }
    m_Mode = mode;
}

// Queues the zoom, plus a fade when the door is involved, followed by InitMode for the target. The
// queue advances in InternalUpdate, so this returns before the new mode is reached.
void ScTower::ChangeMode(Mode mode)
{
    const Mode from = m_Mode;
    auto group = std::make_shared<Actions::ActionParallel>();
    // Starts from the current view rather than the old mode's anchor, so a column scrolled halfway
    // leaves smoothly from there.
    group->AddAction(std::make_shared<Actions::ActionZoomMove>(
        GUIUtility::zoomFactor, AnchorZoom(mode), GUIUtility::zoomPosition, AnchorPos(mode), kChangeDuration));
    if (mode == Mode::Door || from == Mode::Door) {
        // Entering the door runs the opacity from 0 to 1, leaving it from 1 to 0.
        const float a = mode == Mode::Door ? 0.0f : 1.0f;
        auto fade = std::make_shared<Actions::ActionInterpolate>(Actions::ActionInterpolate::Equations::Linear, a,
                                                                 1.0f - a, kChangeDuration);
        // The callback belongs to the fade itself, so it holds a raw pointer; a shared one would
        // form a cycle and the action would not be freed.
        Actions::ActionInterpolate* raw = fade.get();
        fade->updateValueCallback.Add([raw] { Porte::m_Opacite = raw->GetValue(); });
        group->AddAction(fade);
    }
    auto serie = std::make_shared<Actions::ActionSerie>();
    serie->AddAction(group);
    auto then = std::make_shared<Actions::ActionDelegate>();
    then->StartActionEvent.Add([this, mode] { InitMode(mode); });
    serie->AddAction(then);
    m_ActionManager->Add(serie);
    // During the animation the mode is Transition: the old layer is off, ChapterStep does not run
    // and the back key is ignored, so a second change cannot be started from those.
    InitMode(Mode::Transition);
}

void ScTower::SelectDoor(int index)
{
    if (!m_DoorBoard || m_Mode != Mode::Door) {
        return;
    }
    // The shape to look for is the amulet's own name. Step later reads foundShape to decide
    // whether the door is won.
    m_DoorBoard->SetTrackedShape(AmuletManager::GetName(index));
    ReloadBoard(m_Doors[static_cast<std::size_t>(index)]->m_Level);
    for (const auto& door : m_Doors) {
        door->m_Selected = false;
    }
    // At most one door is selected, because Step credits a found shape to whichever door carries
    // this flag.
    m_Doors[static_cast<std::size_t>(index)]->m_Selected = true;
}

void ScTower::LeaveDoor()
{
    if (auto* board = Board(); board != nullptr) {
        // The door board is free drawing: nothing of it is kept.
        Platform::Core::Log("ScTower: leaving the door, its board cleared of " +
                            std::to_string(m_DoorBoard->ElementCount()) + " elements");
        if (board->undoManager) {
            board->undoManager->SetActive(false);
        }
        // Comes after the log line, which counts the elements while the board still holds them.
        ReloadBoard();
    }
    Core::Display::ShapeManager::ClearObjRoot();
    // The first change leaves the door for the transition at once; from the door's
    // anchor, the second animates to the chapters while the door fades out.
    ChangeMode(Mode::Chapter);
    // Drops the first change's actions, whose closing step would otherwise enter Chapter a second
    // time.
    m_ActionManager->Clear();
    // The open board is viewed around zoom 1 and may have been panned, so the view is put back at
    // zoom 9 on the door for the outward ride to begin there.
    JumpToAnchor(Mode::Door);
    // ChangeMode adds the fade only when it starts from Door, and the first call has left the mode
    // at Transition.
    m_Mode = Mode::Door;
    ChangeMode(Mode::Chapter);
}

void ScTower::OnOptionBtnClicked()
{
    PlayClickButtonSound();
    LoadLevel("ScOption", true);
}

void ScTower::OnButtonBackClicked(bool playSound)
{
    if (IsLeavingScene()) {
        return;
    }
    // The back key: from the start screen to the title, from anywhere else of the
    // tower back to its start screen.
    if (m_Mode == Mode::Start) {
        LoadLevel("Intro", true);
        if (playSound) {
            PlayBackButtonSound();
        }
        return;
    }
    // The chapter-end amulet still flies over the tower in Demo and ends it in the
    // door itself: leaving meanwhile would lose the chapter's door.
    if (m_Mode == Mode::Transition || m_Mode == Mode::Demo) {
        return;
    }
    if (m_Mode == Mode::Door) {
        LeaveDoor();
        return;
    }
    // Reached from Chapter and Level only, the other modes having returned above. Unlike the
    // on-screen button, this path leaves the Chapter anchor where it is.
    ChangeMode(Mode::Start);
}

// [SECTION] Frame

bool ScTower::Tapped(Rect boardRect) const
{
    auto* mouse = Input::MouseController::Instance();
    const Rect screen = GUIUtility::AdaptRealToScreen(boardRect);
    // A release counts as a tap only if the pointer moved less than 2 vertically, so that ending a
    // scroll over a stage does not open it. Without a mouse controller the movement test passes.
    return Input::MouseFinger::TestButtonUp(screen, true) &&
           (mouse == nullptr || mouse->GetStandardYMagnitude() < 2.0f);
}

void ScTower::ChapterStep()
{
    // The pan may shift the view both ways; fixing x here keeps the column centred and leaves only
    // vertical scrolling.
    GUIUtility::zoomPosition.x = 512.0f;
    for (const auto& stage : m_Stages) {
        if (stage.chapter && Tapped(stage.rect)) {
            if (auto* levels = Core::Levels::LevelManager::Instance()) {
                levels->SetCurrentChapter(stage.chapter);
            }
            LoadLevel("ScMenuLevel", true);
            // The scene is being left, so neither the scroll nor the door tap is handled in this
            // update.
            return;
        }
    }
    auto* mouse = Input::MouseController::Instance();
    const bool panning = mouse != nullptr && mouse->m_CurrentEvt.m_State == Input::MouseController::State::SpecialMove;
    GUIUtility::zoomPosition.y = m_Scroll.Step(GUIUtility::zoomPosition.y, panning, Time::deltaTime());
    if (Tapped(m_DoorRect)) {
        ChangeMode(Mode::Door);
    }
}

void ScTower::InternalUpdate()
{
    if (m_Mode == Mode::Door && m_DoorBoard) {
        m_DoorBoard->Step();
    } else if (m_Mode == Mode::Chapter) {
        ChapterStep();
    }
    // Runs after the mode's own step, so a change requested by ChapterStep gets its first advance
    // in the same update. In Transition this is the only work done here.
    if (m_ActionManager) {
        m_ActionManager->Update();
    }
}

void ScTower::DrawBackground() const
{
    if (!m_TexBackground) {
        return;
    }
    const int texW = m_TexBackground->width();
    const int texH = m_TexBackground->height();
    const int screenW = std::max(1, Platform::Screen::Screen::width());
    const int screenH = Platform::Screen::Screen::height();
    // The band has the screen's proportions so that the image is not stretched: a 1024 by 2048
    // texture on a 1024 by 768 screen shows 768 of its rows. It is capped at the texture's height.
    const int bandH = std::min(texH, texW * screenH / screenW);
    const float y = GUIUtility::zoomPosition.y;
    const float span = m_Scroll.m_BornDown - m_Scroll.m_BornUp;
    // 0 at the lower scroll limit and 1 at the upper one, clamped below for views outside the
    // range, such as the door's. In the example above the band's offset then runs from 0 to 1280 /
    // 2048 = 0.625.
    float lower = span > 0.0f ? (m_Scroll.m_BornDown - y) / span : 0.0f;
    lower = std::clamp(lower, 0.0f, 1.0f) * static_cast<float>(texH - bandH) / static_cast<float>(std::max(1, texH));
    Platform::Gui::GUI::DrawTextureWithTexCoords(
        {0.0f, 0.0f, static_cast<float>(screenW), static_cast<float>(screenH)}, m_TexBackground,
        {0.0f, lower, 1.0f, static_cast<float>(bandH) / static_cast<float>(std::max(1, texH))});
}

void ScTower::InternalOnGUI()
{
    DrawBackground();
    if (m_TexDoorStage) {
        Platform::Gui::GUI::DrawTexture(GUIUtility::AdaptRealToScreen(m_DoorStageRect), m_TexDoorStage);
    }
    if (m_Mode == Mode::Start && fontManager != nullptr) {
        const auto* profile = ProfileContext::Current();
        if (profile != nullptr && profile->Profile()) {
            fontManager->GUILabel(GUIUtility::AdaptToScreenR({0.7f * 1024.0f - 150.0f, 0.0f, 360.0f, 100.0f}, false),
                                  profile->Profile()->Nickname(), Platform::Core::Color::white(), 3,
                                  Platform::Gui::TextAnchor::UpperCenter, false, true);
        }
    } else if ((m_Mode == Mode::Transition || m_Mode == Mode::Door) && m_DoorBoard) {
        // Also drawn during Transition so that the door's fade can be seen, though the board is
        // stepped only in Door.
        m_DoorBoard->Draw();
    }
    // An open door fills the view and replaces the column. During a transition the stages are
    // drawn over the board instead.
    if (m_Mode != Mode::Door) {
        for (const auto& stage : m_Stages) {
            const Rect screen = GUIUtility::AdaptRealToScreen(stage.rect);
            if (stage.texture) {
                Platform::Gui::GUI::DrawTexture(screen, stage.texture);
            }
            if (stage.chapter && !AppStatusManager::m_ProdVersion && fontManager != nullptr) {
                // The middle half of the stage on both axes: a stage 512 wide at x 100 gives a
                // label from 228 to 484.
                const Rect half{screen.x + screen.width / 4.0f, screen.y + screen.height / 4.0f, screen.width / 2.0f,
                                screen.height / 2.0f};
                fontManager->GUILabel(half, stage.chapter->name, Platform::Core::Color::black(), 3,
                                      Platform::Gui::TextAnchor::UpperLeft, false, false);
            }
        }
    }
    if (m_ActionManager) {
        m_ActionManager->OnGUI();
    }
    // Drawn last so that the flying amulet stays above the stages and the board.
    if (auto amulet = Platform::Engine::World::FindObjectOfType<AmuletVictory>()) {
        amulet->DrawOverlay();
    }
}

} // namespace Mirabon::Zovudedu::Scenes

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp =
    Platform::Core::StateReset::SignUp("Mirabon::Zovudedu::Scenes::ScTower", Platform::Core::StateReset::Stage::Game,
                                       [] { Mirabon::Zovudedu::Scenes::ScTower::ResetStatics(); });
} // namespace
