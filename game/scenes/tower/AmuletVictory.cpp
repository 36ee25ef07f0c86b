/*
 * Shows the won amulet and leads out of the finished chapter. If m_DoAmulette is set at Start, a
 * queued sequence fades to black, loads the tower, circles the amulet over it, opens the chapter's
 * door and destroys this object. If not, Update waits for a release and EndChapter picks the next
 * scene; FinishAnim can instead close the show where it is. The tweens only write opacity, radius
 * and size: Update runs them first, Orbit then derives the amulet's place, and DrawOverlay paints
 * the result.
 */
#include "game/scenes/tower/AmuletVictory.h"

#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionWait.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/banks/LevelManager.h"
#include "game/proofs/effects/ActionZoomMove.h"
#include "game/scenes/ScBase.h"
#include "game/scenes/tower/AmuletManager.h"
#include "game/scenes/tower/ScTower.h"
#include "game/scenes/worldmap/ScWorldMap.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include <cmath>

namespace Mirabon::Zovudedu::Scenes {

namespace {

using Actions::ActionInterpolate;
using Platform::Core::Rect;
using Platform::Core::Time;
using Platform::Core::Vector2;
using Utilities::GUIUtility;

// A linear tween of one value, written through set at every step.
std::shared_ptr<ActionInterpolate> Tween(float from, float to, float duration, std::function<void(float)> set)
{
    auto tween = std::make_shared<ActionInterpolate>(ActionInterpolate::Equations::Linear, from, to, duration);
    // The callback is stored inside the tween, so it holds a raw pointer: a shared one would make
    // the tween own itself and never be freed. The pointer is good for as long as the callback
    // exists.
    ActionInterpolate* raw = tween.get();
    tween->updateValueCallback.Add([raw, set = std::move(set)] { set(raw->GetValue()); });
    return tween;
}

// Wraps a function as an action, so that it can take its turn between the tweens of a serie.
std::shared_ptr<Actions::ActionDelegate> Call(std::function<void()> what)
{
    auto call = std::make_shared<Actions::ActionDelegate>();
    call->StartActionEvent.Add(std::move(what));
    return call;
}

// A side of 100 around (512, 384) gives x 462 and y 334, so a tween on the side grows the square
// evenly about its centre.
Rect SquareAt(Vector2 centre, float side)
{
    return {centre.x - side / 2.0f, centre.y - side / 2.0f, side, side};
}

} // namespace

// Maps whatever lies outside 0 to 11 to the first amulet: both -1 and 12 give 0. Start relies on
// this when it indexes m_AmuletPaths without a check.
int AmuletVictory::AmuletIndexFor(int bookPosition)
{
    return bookPosition < 0 || bookPosition >= AmuletManager::GetNb() ? 0 : bookPosition;
}

// Makes the action manager that Update and FinishAnim use, and one path per amulet for Start to
// choose from.
void AmuletVictory::Awake()
{
    m_ActionManager = std::make_shared<Actions::ActionManager>();
    m_AmuletPaths.clear();
    for (int i = 0; i < AmuletManager::GetNb(); ++i) {
        m_AmuletPaths.push_back(AmuletManager::TexturePath(i));
    }
    m_TexBlack = Platform::Render::Texture::Load("Std/Tex/Simple/Black64");
}

void AmuletVictory::Start()
{
    auto* levels = Core::Levels::LevelManager::Instance();
    const auto* chapter = levels != nullptr ? levels->currentChapter.get() : nullptr;
    m_AmuletIndex = AmuletIndexFor(ScTower::GetStageIndexFromChapterPto(chapter));
    m_TexAmulette = Platform::Render::Texture::Load(m_AmuletPaths[static_cast<std::size_t>(m_AmuletIndex)]);
    // Side 0 keeps the amulet out of sight until a tween or Orbit gives it a size.
    m_RectAmulette = SquareAt(GUIUtility::zoomPosition, 0.0f);
    // Must be set before RunFullSequence, which copies the value into the zoom action while
    // building it.
    m_StageY = ScTower::GetStageCenterFromChapterPto(chapter).y;
    if (m_DoAmulette) {
        RunFullSequence();
    }
}

// Queues the whole show at once; the steps run later, as Update drives the manager. Leaving the
// zoom aside, the timed steps add up to 10.5 seconds.
void AmuletVictory::RunFullSequence()
{
    auto serie = std::make_shared<Actions::ActionSerie>();
    serie->AddAction(Tween(0.0f, 1.0f, 2.5f, [this](float v) { m_BlackOpacite = v; }));
    // Comes after the fade has reached 1, so the change of scene happens behind full black.
    serie->AddAction(Call([this] { EnterTower(); }));
    // Stops at 0.6, which leaves the tower dimmed behind the amulet.
    serie->AddAction(Tween(1.0f, 0.6f, 2.5f, [this](float v) { m_BlackOpacite = v; }));
    serie->AddAction(
        Tween(0.0f, 100.0f, 1.5f, [this](float v) { m_RectAmulette = SquareAt(GUIUtility::zoomPosition, v); }));
    // The particle trail is left out when its template is missing.
    serie->AddAction(Call([this] { m_Mode = Mode::Load; }));
    // Orbit starts just before this, while the radius is still 0, so the amulet spirals out from
    // the centre instead of jumping onto its circle.
    serie->AddAction(Tween(0.0f, 150.0f, 2.0f, [this](float v) { m_Radius = v; }));
    serie->AddAction(std::make_shared<Actions::ActionWait>(1.0f));
    // Starts from the same zoom and point that EnterTower hands to SetDemoZoomPos; change one
    // without the other and the view would jump here.
    serie->AddAction(
        std::make_shared<Actions::ActionZoomMove>(0.6f, 0.45f, Vector2{512.0f, m_StageY}, ScTower::kDoorCentre, 2.0f));
    serie->AddAction(Tween(150.0f, 0.0f, 1.0f, [this](float v) { m_Radius = v; }));
    serie->AddAction(Call([this] { EndInTower(); }));
    m_ActionManager->Add(serie);
}

// The mode and zoom are static and are set before the load, so they are in place when the tower
// starts. The object is also kept alive first, since the rest of the sequence runs on it.
void AmuletVictory::EnterTower()
{
    ScTower::m_ModeToLoad = ScTower::Mode::Demo;
    ScTower::SetDemoZoomPos(0.6f, 512.0f, m_StageY);
    // The amulet finishes its flight over the tower.
    Platform::Engine::World::DontDestroyOnLoad(gameObject());
    Platform::Engine::SceneManager::LoadScene(ScTower::SceneName);
}

void AmuletVictory::EndInTower()
{
    auto* tower = dynamic_cast<ScTower*>(ScBase::m_ScBaseInst);
    if (tower != nullptr) {
        tower->ChangeMode(ScTower::Mode::Door);
        auto* levels = Core::Levels::LevelManager::Instance();
        // Looked up afresh rather than taken from m_AmuletIndex, which turns an unknown chapter
        // into 0. Here such a chapter opens no door instead of the first one.
        const int k = ScTower::GetStageIndexFromChapterPto(levels != nullptr ? levels->currentChapter.get() : nullptr);
        const auto& doors = tower->Doors();
        if (k >= 0 && k < static_cast<int>(doors.size())) {
            auto& door = *doors[static_cast<std::size_t>(k)];
            // A door already won keeps that state when its chapter is played again; it is still
            // made active below.
            if (door.GetState() != ScTower::StateV::Won) {
                door.SetState(ScTower::StateV::Unlock);
            }
            door.active = true;
        }
    } else {
        Platform::Core::LogError("AmuletVictory: the tower is not the current scene: no door to open");
    }
    // The next start of the tower opens on the chapters, not this demonstration again.
    ScTower::m_ModeToLoad = ScTower::Mode::Chapter;
    m_Done = true;
    DestroyParticle();
    Platform::Engine::World::Destroy(gameObject());
}

// Closes the show without the tower: the amulet shrinks while its circle closes, the particles go,
// the black clears and the object destroys itself.
void AmuletVictory::FinishAnim()
{
    // While this is on, Orbit sets the size every frame and would undo the shrinking.
    m_ForceSize = false;
    auto together = std::make_shared<Actions::ActionParallel>();
    together->AddAction(Tween(150.0f, 0.0f, 1.0f, [this](float v) { m_Radius = v; }));
    // The tween also resets the amulet to the centre, but in Load mode Orbit runs after it in the
    // same Update and puts the amulet back on its circle.
    together->AddAction(Tween(m_RectAmulette.width, 0.0f, 1.5f,
                              [this](float v) { m_RectAmulette = SquareAt(GUIUtility::zoomPosition, v); }));
    auto serie = std::make_shared<Actions::ActionSerie>();
    serie->AddAction(together);
    serie->AddAction(Call([this] { DestroyParticle(); }));
    // The starting opacity is read now, while the serie is built, not when this step begins 1.5
    // seconds later.
    serie->AddAction(Tween(m_BlackOpacite, 0.0f, 2.5f, [this](float v) { m_BlackOpacite = v; }));
    serie->AddAction(Call([this] { Platform::Engine::World::Destroy(gameObject()); }));
    m_ActionManager->Add(serie);
    // Makes Update run the actions, and stops it from taking a release as the end of the chapter.
    m_DoAmulette = true;
}

// Clearing the pointer makes a second call harmless, so each way of ending can call this without
// checking.
void AmuletVictory::DestroyParticle()
{
    if (m_Particle) {
        Platform::Engine::World::Destroy(m_Particle.get());
        m_Particle.reset();
    }
}

// Sets the static chapter flags before any scene is loaded, so the next scene can find them.
// Without the world map the chapter menu follows directly.
void AmuletVictory::EndChapter()
{
    ScWorldMap::JustFinishChapter = true;
    ScWorldMap::GoToChapter = ScWorldMap::CurrentChapterNumber;
    if (!ScWorldMap::EnableWorldMap) {
        Platform::Engine::SceneManager::LoadScene("ScMenuChapter");
        return;
    }
    Platform::Core::Log("CurrentChapterNumber " + std::to_string(ScWorldMap::CurrentChapterNumber));
    // Chapter 7 leads to the end video, any other to the world map: after 6 comes "ScWorldMap".
    const std::string next = ScWorldMap::CurrentChapterNumber == 7 ? "ScVideoEnd" : "ScWorldMap";
    if (ScBase::m_ScBaseInst != nullptr) {
        ScBase::m_ScBaseInst->LoadLevel(next, true);
    } else {
        Platform::Engine::SceneManager::LoadScene(next);
    }
}

// Places the amulet from the real time t, one lap taking 2π, about 6.3 seconds. Position follows
// from centre, size and radius, so whatever a tween wrote to x and y is replaced.
void AmuletVictory::Orbit()
{
    const float t = static_cast<float>(Time::realtimeSinceStartup());
    const Vector2 c = GUIUtility::zoomPosition;
    if (m_ForceSize) {
        // Swings between 80 and 180, as the factor runs from 0.8 to 1.8.
        const float side = 100.0f * (1.3f + 0.5f * std::cos(t));
        m_RectAmulette.width = side;
        m_RectAmulette.height = side;
    }
    const float w = m_RectAmulette.width;
    const float h = m_RectAmulette.height;
    const float r = m_Radius;
    // A ripple ten times as fast as the lap, up to 5 across and 10 down at radius 150. It shrinks
    // with the radius, so at 0 the amulet sits still in the centre.
    m_RectAmulette.x = c.x - w / 2.0f + std::cos(t) * (r + r / 150.0f * 5.0f * std::sin(10.0f * t));
    m_RectAmulette.y = c.y - h / 2.0f + std::sin(t) * (r + r / 150.0f * 10.0f * std::cos(10.0f * t));
    // Pulses between 0.4 and 1.0, twice per lap.
    m_AmuletteOpacite = 0.7f + 0.3f * std::cos(2.0f * t);
}

void AmuletVictory::Update()
{
    if (m_DoAmulette) {
        // Runs before Orbit, so that the position is worked out from this frame's size and radius.
        m_ActionManager->Update();
        if (m_Mode == Mode::Load) {
            Orbit();
        }
        return;
    }
    // Any release ends the chapter: the mouse button's, or in touch mode a finger's
    // lifting anywhere on the screen (fingers do not move the mouse).
    const Rect screen{0.0f, 0.0f, static_cast<float>(Platform::Screen::Screen::width()),
                      static_cast<float>(Platform::Screen::Screen::height())};
    const bool released = Input::MouseFinger::m_IsMultiTouch ? Input::MouseFinger::TestButtonUp(screen, false)
                                                             : Platform::Input::Input::GetMouseButtonUp(0);
    if (released) {
        EndChapter();
    }
}

// Draws nothing while the tower is the current scene; there DrawOverlay must be called from
// elsewhere for the amulet to show.
void AmuletVictory::OnGUI()
{
    if (dynamic_cast<ScTower*>(ScBase::m_ScBaseInst) == nullptr) {
        DrawOverlay();
    }
}

// Paints back to front: the black sheet, the particles, then the amulet, so the black never dims
// the amulet. The GUI colour is shared by whatever draws next, hence it is saved first and put
// back at the end.
void AmuletVictory::DrawOverlay()
{
    const auto saved = Platform::Gui::GUI::color();
    const float w = static_cast<float>(Platform::Screen::Screen::width());
    const float h = static_cast<float>(Platform::Screen::Screen::height());
    if (m_TexBlack) {
        auto c = saved;
        c.a = m_BlackOpacite;
        Platform::Gui::GUI::SetColor(c);
        Platform::Gui::GUI::DrawTexture({0.0f, 0.0f, w, h}, m_TexBlack);
    }
    if (m_ParticleCamera) {
        m_ParticleCamera->Render();
    }
    if (m_DoAmulette && m_TexAmulette) {
        auto c = saved;
        c.a = m_AmuletteOpacite;
        Platform::Gui::GUI::SetColor(c);
        Platform::Gui::GUI::DrawTexture(GUIUtility::AdaptRealToScreen(m_RectAmulette), m_TexAmulette);
    }
    Platform::Gui::GUI::SetColor(saved);
}

} // namespace Mirabon::Zovudedu::Scenes
