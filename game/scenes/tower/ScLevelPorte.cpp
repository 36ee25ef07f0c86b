/*
 * Runs the tower: a scrolling column of chapter pictures with a vortex on it, and behind the
 * vortex a drawing board with amulet doors. InternalStart builds the stages, doors and board and
 * queues an opening series. From then on InternalUpdate serves either the column or the board by
 * m_Mode, and neither while m_Zooming is set; ZoomIn and ZoomOut queue series whose last call
 * switches the mode. View centre, zoom, pan gesture and backdrop opacity are static values of
 * other classes, so a change of mode has to set them, and Kill resets the pan.
 */
#include "game/scenes/tower/ScLevelPorte.h"

#include "game/elements/skins/SkinManager.h"
#include "game/elements/skins/porte/SkinPorteBackGround.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionWait.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/records/Book.h"
#include "game/levels/records/Chapter.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/records/Level.h"
#include "game/levels/banks/LevelBank.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/banks/LevelManager.h"
#include "game/levels/play/UndoManager.h"
#include "game/proofs/effects/ActionZoomMove.h"
#include "game/scenes/AppStatusManager.h"
#include "game/scenes/ProfileContext.h"
#include "game/scenes/tower/AmuletManager.h"
#include "game/scenes/tower/AmuletVictory.h"
#include "game/scenes/tower/DoorBoard.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include <cmath>

namespace Mirabon::Zovudedu::Scenes {

namespace {

using Actions::ActionInterpolate;
using Actions::ActionZoomMove;
using Display::Buttons::Button;
using Display::Buttons::ButtonManager;
using Input::MouseController;
using Platform::Core::Rect;
using Platform::Core::Time;
using Platform::Core::Vector2;
using Utilities::GUIUtility;
using Porte = Skins::Porte::SkinPorteBackGround;

// Indexed by door number, as fractions between 0 and 1 on both axes. The ButtonDoor constructor
// does no range check, so a door index has to stay within 0 to 11.
constexpr std::array<Vector2, 12> kDoorCentres{{{0.136f, 0.143f},
                                                {0.866f, 0.19f},
                                                {0.791f, 0.078f},
                                                {0.927f, 0.334f},
                                                {0.947f, 0.513f},
                                                {0.911f, 0.704f},
                                                {0.873f, 0.839f},
                                                {0.189f, 0.941f},
                                                {0.139f, 0.872f},
                                                {0.099f, 0.768f},
                                                {0.072f, 0.308f},
                                                {0.241f, 0.058f}}};

Vector2 SizeOf(const std::shared_ptr<Platform::Render::Texture>& texture, Vector2 fallback)
{
    return texture ? Vector2{static_cast<float>(texture->width()), static_cast<float>(texture->height())} : fallback;
}

std::shared_ptr<Actions::ActionDelegate> Call(std::function<void()> what)
{
    auto call = std::make_shared<Actions::ActionDelegate>();
    call->StartActionEvent.Add(std::move(what));
    return call;
}

std::shared_ptr<ActionInterpolate> Fade(float from, float to, float duration)
{
    auto fade = std::make_shared<ActionInterpolate>(ActionInterpolate::Equations::Linear, from, to, duration);
    ActionInterpolate* raw = fade.get();
    // The callback lives inside the action it reads. Capturing the shared pointer would make the
    // action own itself and never be freed; the raw pointer is valid as long as the callback is.
    fade->updateValueCallback.Add([raw] { Porte::m_Opacite = raw->GetValue(); });
    return fade;
}

void PanWith(int mouseButton, int fingers)
{
    MouseController::m_SpecialMoveMouseInput = mouseButton;
    MouseController::m_SpecialMoveNbrTouch = fingers;
}

} // namespace

// The Button base is built before m_Level, so level is still whole when the name is read and is
// moved from only afterwards. Door 3 with no level becomes ButtonDoor3.
ScLevelPorte::ButtonDoor::ButtonDoor(int index, std::shared_ptr<Core::Levels::Level> level)
    // A bank of fewer than twelve levels leaves doors without one: the index keeps
    // their names apart, as the button manager takes one button of a name.
    : Button("ButtonDoor" + (level ? level->name : std::to_string(index)),
             kDoorCentres[static_cast<std::size_t>(index)],
             SizeOf(Platform::Render::Texture::Load(AmuletManager::TexturePath(index)), {96.0f, 96.0f}),
             Platform::Render::Texture::Load(AmuletManager::TexturePath(index))),
      m_Level(std::move(level))
{
    onUpdate.Add([this] { Step(); });
}

void ScLevelPorte::ButtonDoor::Step()
{
    // The cosine swings the value between 0.5 and 1.1 about every 2.1 seconds; Draw caps it at 1,
    // which holds the door fully opaque for part of each swing. An unlocked door gets 0 and is not
    // drawn.
    m_Opacite = m_Locked ? 0.8f + 0.3f * std::cos(3.0f * static_cast<float>(Time::realtimeSinceStartup())) : 0.0f;
}

void ScLevelPorte::ButtonDoor::Draw()
{
    if (m_Opacite <= 0.0f) {
        return;
    }
    const auto saved = Platform::Gui::GUI::color();
    auto c = saved;
    c.a = std::min(m_Opacite, 1.0f);
    Platform::Gui::GUI::SetColor(c);
    Button::Draw();
    Platform::Gui::GUI::SetColor(saved);
}

ScLevelPorte::ScLevelPorte() : ScBase("ScLevelPorte") {}

ScLevelPorte::~ScLevelPorte()
{
    Kill();
}

void ScLevelPorte::BuildScene(Platform::Engine::Scene& /*scene*/, bool withAmulet)
{
    using Platform::Engine::GameObject;
    auto cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Platform::Render::Camera>()->SetOrthographicSize(
        static_cast<float>(Platform::Screen::Screen::height()) / 2.0f);
    auto root = GameObject::Create(SceneName);
    root->AddComponent<Display::ScreenManager>();
    root->AddComponent<MouseController>();
    GameObject::Create("Buttons")->AddComponent<ButtonManager>();
    root->AddComponent<ScLevelPorte>();
    if (withAmulet) {
        GameObject::Create(AmuletVictory::ObjectName)->AddComponent<AmuletVictory>();
    }
}

void ScLevelPorte::InternalAwake()
{
    ScBase::InternalAwake();
    // Holds back scrolling and taps on the column until the opening hands over control.
    m_Intro = true;
    PanWith(0, 1);
    m_Scroll = TowerScroll{};
    m_TexBackground = Platform::Render::Texture::Load("Images/ChapterContent/Fond");
}

void ScLevelPorte::InternalStart()
{
    auto* levels = Core::Levels::LevelManager::Instance();
    auto* bank = Core::Levels::ChapterBank::Instance();
    std::vector<std::shared_ptr<Core::Levels::Chapter>> chapters;
    if (levels != nullptr && levels->currentBook && bank != nullptr) {
        chapters = bank->GetChapter(levels->currentBook->chapterNames);
    }
    const int n = static_cast<int>(chapters.size());
    // The last chapter comes first: with 12 chapters, k = 0 takes chapters[11] at y 844 and k = 11
    // takes chapters[0] at y 3374. Picture numbers run 5, 6, 7, 8, 1, 2 and so on. Rects are 384
    // high but only 230 apart, so neighbours overlap by 154.
    for (int k = 0; k < n; ++k) {
        Stage stage;
        stage.chapter = chapters[static_cast<std::size_t>(n - 1 - k)];
        stage.texture = Platform::Render::Texture::Load("Images/ChapterContent/" + std::to_string((k + 4) % 8 + 1));
        stage.rect = {256.0f, 844.0f + 230.0f * static_cast<float>(k), 512.0f, 384.0f};
        m_Stages.push_back(std::move(stage));
    }
    m_TexDoorStage = Platform::Render::Texture::Load("Images/ChapterContent/9");

    auto* profile = ProfileContext::Current();
    m_DoorBoard = std::make_unique<DoorBoard>(fontManager, profile != nullptr ? profile->redoriz : nullptr, false);
    Skins::SkinManager::Instance().SetStyle("Porte");
    CreateScBackButton("Intro");
    m_Mode = Mode::Chapter;
    if (auto& undo = m_DoorBoard->Controller().undoManager) {
        undo->SetActive(false);
    }
    m_Zooming = false;
    m_ActionManager = std::make_shared<Actions::ActionManager>();
    Porte::m_Locked = false;

    const auto back = Platform::Render::Texture::Load("Images/Buttons/Retour");
    // Not handed to the button manager: InternalUpdate and InternalOnGUI drive it themselves, and
    // only in door mode.
    m_ExitDoor = std::make_shared<Button>("ExitDoor", Vector2{0.0f, 1.0f}, Vector2{64.0f, 64.0f}, back);
    m_ExitDoor->SetPixelInset({32.0f, -32.0f});
    m_ExitDoor->InputUp.Add([this] { ZoomOut(); });
    auto buttons = ButtonManager::Instance();
    auto* levelBank = Core::Levels::LevelBank::Instance();
    for (int i = 0; i < AmuletManager::GetNb(); ++i) {
        std::shared_ptr<Core::Levels::Level> level;
        // A door beyond the end of the bank keeps a null level; opening it loads the empty board.
        if (levelBank != nullptr && static_cast<std::size_t>(i) < levelBank->levels.size()) {
            level = levelBank->levels[static_cast<std::size_t>(i)];
        }
        auto door = std::make_shared<ButtonDoor>(i, level);
        door->InputUp.Add([this, i] { OpenDoor(i); });
        if (buttons) {
            buttons->AddButton(door);
        }
        m_Doors.push_back(std::move(door));
    }
    // Scroll limits of the column. With 12 chapters and a current zoom factor of 1, m_TargetDown
    // is 230 * 14 = 3220 and m_BornDown is 3620.
    m_Scroll.m_TargetUp = 384.0f;
    m_Scroll.m_BornUp = 200.0f;
    m_Scroll.m_TargetDown = GUIUtility::zoomFactor * 230.0f * static_cast<float>(n + 2);
    m_Scroll.m_BornDown = m_Scroll.m_TargetDown + 400.0f;
    if (buttons) {
        buttons->RemoveButton("Undo");
    }

    // The scene's start.
    const bool chapterEnd = Platform::Engine::World::Find(AmuletVictory::ObjectName) != nullptr;
    GUIUtility::zoomPosition = {512.0f, 384.0f};
    GUIUtility::zoomFactor = m_ZoomChapter;
    MouseController::m_ZoomControl = false;
    MouseController::m_MoveControl = false;
    // The column is far taller than a board: the pan keeps no board bounds.
    MouseController::m_ZoomFactorInitial = 0.0f;
    auto serie = std::make_shared<Actions::ActionSerie>();
    if (chapterEnd) {
        m_Mode = Mode::ChapterEnd;
        GUIUtility::zoomPosition = {512.0f, 5630.0f};
        m_Mode = Mode::Chapter;
        m_Intro = false;
        MouseController::m_MoveControl = true;
        // Waits of 3 seconds stand on either side of the 4 second ride, so the amulet is told to
        // finish about 10 seconds in.
        serie->AddAction(std::make_shared<Actions::ActionWait>(3.0f));
        serie->AddAction(std::make_shared<ActionZoomMove>(Vector2{512.0f, 5630.0f}, kVortexCentre, 4.0f));
        serie->AddAction(std::make_shared<Actions::ActionWait>(3.0f));
        // The amulet is looked up again at that moment, not captured now, since it may be gone by
        // then; in that case nothing happens.
        serie->AddAction(Call([] {
            if (auto object = Platform::Engine::World::Find(AmuletVictory::ObjectName)) {
                if (auto amulet = object->GetComponent<AmuletVictory>()) {
                    amulet->FinishAnim();
                }
            }
        }));
    } else {
        // Set at once to the values the first actions start from, so that the view does not jump
        // when they begin. The series lasts 0.3 + 0.5 + 0.5 + 0.25 + 0.2 = 1.75 seconds, and only
        // its last call gives the player the column.
        GUIUtility::zoomFactor = 20.0f;
        GUIUtility::zoomPosition = {488.0f, 800.0f};
        serie->AddAction(std::make_shared<ActionZoomMove>(20.0f, 1.0f, 0.3f));
        serie->AddAction(std::make_shared<Actions::ActionWait>(0.5f));
        serie->AddAction(std::make_shared<ActionZoomMove>(Vector2{488.0f, 800.0f},
                                                          Vector2{512.0f, m_Scroll.m_TargetDown + 300.0f}, 0.5f));
        serie->AddAction(std::make_shared<Actions::ActionWait>(0.25f));
        serie->AddAction(std::make_shared<ActionZoomMove>(1.0f, 1.5f, 0.2f));
        serie->AddAction(Call([this] {
            m_Intro = false;
            MouseController::m_MoveControl = true;
        }));
    }
    m_ActionManager->Add(serie);
}

void ScLevelPorte::Kill()
{
    // Other scenes pan with the second button and two fingers.
    PanWith(2, 2);
    // The button manager shares ownership of the doors and may keep them after this object; their
    // handlers capture this, so they are dropped here.
    for (const auto& door : m_Doors) {
        door->ClearInput();
        door->onUpdate.Clear();
    }
    if (m_ExitDoor) {
        m_ExitDoor->ClearInput();
    }
}

void ScLevelPorte::ReloadBoard(const std::shared_ptr<Core::Levels::Level>& level)
{
    m_DoorBoard->Reload(level);
    Skins::SkinManager::Instance().SetStyle("Porte");
}

void ScLevelPorte::OpenDoor(int index)
{
    // The doors stay registered with the button manager on the column too, where they are
    // invisible; a tap there must not replace the board.
    if (m_Mode != Mode::Door) {
        return;
    }
    ReloadBoard(m_Doors[static_cast<std::size_t>(index)]->m_Level);
}

void ScLevelPorte::ZoomIn()
{
    // Stops the column's scroll and taps and makes InternalOnGUI draw the board. m_Mode stays
    // Chapter until the closing call below.
    m_Zooming = true;
    auto serie = std::make_shared<Actions::ActionSerie>();
    // The ride's duration follows the distance: 2000 units take 2 seconds. A view already at 384
    // skips it.
    const float y = GUIUtility::zoomPosition.y;
    if (y != 384.0f) {
        // The ride to the vortex at 1000 units a second.
        serie->AddAction(std::make_shared<ActionZoomMove>(GUIUtility::zoomPosition, kVortexCentre,
                                                          std::abs(y - kVortexCentre.y) / 1000.0f));
    }
    auto together = std::make_shared<Actions::ActionParallel>();
    // The zoom factor is read now, when the series is built, not when this action starts. Zoom and
    // fade share the same second, so the board's backdrop is fully opaque just as the zoom reaches
    // 20.
    together->AddAction(std::make_shared<ActionZoomMove>(GUIUtility::zoomFactor, 20.0f, 1.0f));
    together->AddAction(Fade(0.0f, 1.0f, 1.0f));
    serie->AddAction(together);
    // Runs behind the opaque backdrop, so the jump from zoom 20 on the vortex to zoom 1 on the
    // board is not seen.
    serie->AddAction(Call([this] {
        m_Zooming = false;
        Porte::m_Locked = true;
        m_Mode = Mode::Door;
        // With no argument this loads the empty level, so each entry starts on a blank board.
        ReloadBoard();
        if (auto& undo = m_DoorBoard->Controller().undoManager) {
            undo->SetActive(true);
        }
        MouseController::m_ZoomControl = true;
        MouseController::m_MoveControl = true;
        // Locked here means that the amulets are shown and pulse, as ButtonDoor::Step computes it.
        for (const auto& door : m_Doors) {
            door->m_Locked = true;
        }
        PanWith(2, 2);
        GUIUtility::zoomPosition = {513.0f, 384.0f};
        GUIUtility::zoomFactor = 1.0f;
    }));
    m_ActionManager->Add(serie);
}

// Mirrors ZoomIn. m_Mode stays Door until the closing call, so the exit button is still drawn
// during the second of zooming out, but m_Zooming keeps it from being updated.
void ScLevelPorte::ZoomOut()
{
    for (const auto& door : m_Doors) {
        door->m_Locked = false;
    }
    MouseController::m_ZoomControl = false;
    ReloadBoard();
    // Written after the reload, so that these values stand whatever loading the level does to the
    // view.
    GUIUtility::zoomPosition = kVortexCentre;
    GUIUtility::zoomFactor = 20.0f;
    MouseController::m_ZoomFactorInitial = 0.0f;
    Porte::m_Locked = false;
    m_Zooming = true;
    auto together = std::make_shared<Actions::ActionParallel>();
    together->AddAction(std::make_shared<ActionZoomMove>(20.0f, 1.5f, 1.0f));
    together->AddAction(Fade(1.0f, 0.0f, 1.0f));
    auto serie = std::make_shared<Actions::ActionSerie>();
    serie->AddAction(together);
    serie->AddAction(Call([this] {
        m_Zooming = false;
        m_Mode = Mode::Chapter;
        if (auto& undo = m_DoorBoard->Controller().undoManager) {
            undo->SetActive(false);
        }
        PanWith(0, 1);
    }));
    m_ActionManager->Add(serie);
}

// A release counts only with a vertical movement below 2, so that a drag which ends on a picture
// scrolls and does not open it. Without a mouse controller only the release is tested.
bool ScLevelPorte::Tapped(Rect boardRect) const
{
    auto* mouse = MouseController::Instance();
    const Rect screen = GUIUtility::AdaptRealToScreen(boardRect);
    return Input::MouseFinger::TestButtonUp(screen, true) &&
           (mouse == nullptr || mouse->GetStandardYMagnitude() < 2.0f);
}

void ScLevelPorte::InternalUpdate()
{
    if (!m_Zooming) {
        if (m_Mode == Mode::Door) {
            m_DoorBoard->Step();
            m_ExitDoor->Update();
        } else if (!m_Intro) {
            auto* mouse = MouseController::Instance();
            const bool panning = mouse != nullptr && mouse->m_CurrentEvt.m_State == MouseController::State::SpecialMove;
            GUIUtility::zoomPosition.y = m_Scroll.Step(GUIUtility::zoomPosition.y, panning, Time::deltaTime());
            // Keeps the column centred: a stage starts at x 256 and is 512 wide, so its middle is
            // 512.
            GUIUtility::zoomPosition.x = 512.0f;
            for (const auto& stage : m_Stages) {
                if (stage.chapter && Tapped(stage.rect)) {
                    if (auto* levels = Core::Levels::LevelManager::Instance()) {
                        levels->SetCurrentChapter(stage.chapter);
                    }
                    LoadLevel("ScMenuLevel", true);
                    // Leaves at once: the remaining stages, the vortex test and the actions are
                    // skipped after the scene change is asked for.
                    return;
                }
            }
        }
        // When the exit button starts ZoomOut in this same update, the mode is still Door, so the
        // tap cannot also start ZoomIn.
        if (m_Mode == Mode::Chapter && !m_Intro && Tapped(m_RectVortex)) {
            ZoomIn();
        }
    }
    // Comes after the scroll step, so that a running ride has the last word on the view position.
    m_ActionManager->Update();
}

void ScLevelPorte::InternalOnGUI()
{
    if (m_TexBackground) {
        Platform::Gui::GUI::DrawTexture(GUIUtility::AdaptToScreenR({0.0f, 0.0f, 1024.0f, 768.0f}, false),
                                        m_TexBackground);
    }
    m_ActionManager->OnGUI();
    if (m_TexDoorStage) {
        Platform::Gui::GUI::DrawTexture(GUIUtility::AdaptRealToScreen(m_RectDoorStage), m_TexDoorStage);
    }
    for (const auto& stage : m_Stages) {
        const Rect screen = GUIUtility::AdaptRealToScreen(stage.rect);
        if (stage.texture) {
            Platform::Gui::GUI::DrawTexture(screen, stage.texture);
        }
        if (stage.chapter && !AppStatusManager::m_ProdVersion && fontManager != nullptr) {
            // The middle half of the picture: a rect of 400 by 200 at (0, 0) gives 200 by 100 at
            // (100, 50).
            const Rect half{screen.x + screen.width / 4.0f, screen.y + screen.height / 4.0f, screen.width / 2.0f,
                            screen.height / 2.0f};
            fontManager->GUILabel(half, stage.chapter->name, Platform::Core::Color::black(), 3,
                                  Platform::Gui::TextAnchor::UpperLeft, false, false);
        }
    }
    // The board shows while the door opens, is open or closes; on the column its
    // backdrop would hide the stages.
    if (m_Mode == Mode::Door || m_Zooming) {
        m_DoorBoard->Draw();
    }
    if (m_Mode == Mode::Door) {
        m_ExitDoor->Draw();
    }
}

} // namespace Mirabon::Zovudedu::Scenes
