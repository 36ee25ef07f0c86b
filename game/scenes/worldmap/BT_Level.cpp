/*
 * Turns a level's state into the icon's material, number and fade, and a tap on the icon into the
 * start of its level. UpdateState picks the look and records the state class-wide; it ends in
 * ApplyAlpha, because a new material has to take over the current fade. A tap goes from
 * OnPointerDown through OnPointerUp, which checks it and hands it to the nearest icon's Click;
 * Click stores the choice in the progress and asks the map to load the play scene. The second
 * component hides an icon at Awake and brings it to its size after Pop.
 */
#include "game/scenes/worldmap/BT_Level.h"

#include "game/foundation/audio/AudioAmbientManager.h"
#include "game/foundation/utilities/InterpolationUtility.h"
#include "game/levels/records/Chapter.h"
#include "game/levels/progress/ChapterStatus.h"
#include "game/levels/banks/LevelBank.h"
#include "game/levels/banks/LevelManager.h"
#include "game/levels/progress/LevelStatus.h"
#include "game/levels/progress/PlayerStatus.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/scenes/ProfileContext.h"
#include "game/scenes/worldmap/ScWorldMap.h"

#include "platform/core/StateReset.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

#include <cmath>
#include <limits>

namespace Mirabon::Zovudedu::Scenes {

namespace {

constexpr float kTapSlopPixels = 20.0f;

const char* StateName(BT_Level::LvState state)
{
    switch (state) {
    case BT_Level::LvState::Open:
        return "open";
    case BT_Level::LvState::Finished:
        return "finished";
    case BT_Level::LvState::Closed:
        // Leaves the switch for the shared return, so a value outside the enum also reads as
        // closed.
        break;
    }
    return "closed";
}

} // namespace

std::string BT_Level::MaterialPath(LvState state, bool pushed, bool minimized)
{
    // A finished, pressed, small icon gives "Images/WorldMap/Materials/lvl2 finished push".
    return std::string("Images/WorldMap/Materials/") + (minimized ? "lvl2 " : "lvl ") + StateName(state) +
           (pushed ? " push" : "");
}

void BT_Level::UpdateState(LvState state, bool pushed, bool minimized)
{
    m_State = state;
    m_minimized = minimized;
    const std::string path = MaterialPath(state, pushed, minimized);
    auto found = m_Dico.find(path);
    if (found == m_Dico.end()) {
        // The result is stored even when it is null, so a path without a material is looked up
        // once and the icon keeps the material it had.
        found = m_Dico.emplace(path, Platform::Render::Material::Find(path)).first;
    }
    if (auto renderer = m_Renderer.lock(); renderer && found->second) {
        // Each icon fades on its own: it draws with its own copy.
        renderer->SetMaterial(found->second->Instantiate());
    }
    if (auto label = m_PicName.lock()) {
        label->SetText(state != LvState::Closed ? Counter : std::string());
    }
    // The state is recorded even when the icon has no renderer or label, since the map compares
    // these records to find new wins.
    if (m_LvlStat) {
        m_DLevelState[m_LvlStat->id] = state;
    }
    // The material set above is a fresh copy with its source's tint, so the fade has to be written
    // into it again.
    ApplyAlpha();
}

void BT_Level::SetAlpha(float alpha)
{
    m_Alpha = alpha;
    ApplyAlpha();
}

void BT_Level::ApplyAlpha()
{
    for (const auto& picture : {m_Renderer.lock(), m_PicTuto.lock()}) {
        if (picture && picture->sharedMaterial()) {
            auto tint = picture->sharedMaterial()->GetColor("_TintColor");
            // The tinted shader doubles the tint, so 0.5 is full strength: a fade of 1 stores 0.5
            // and a fade of 0.5 stores 0.25. This writes to the shared material, which is why each
            // icon needs its own copy.
            tint.a = m_Alpha * 0.5f;
            picture->sharedMaterial()->SetColor("_TintColor", tint);
        }
    }
    if (auto label = m_PicName.lock()) {
        auto colour = label->color();
        colour.a = m_Alpha;
        label->SetColor(colour);
    }
}

void BT_Level::OnPointerUp(Platform::Core::Vector2 screen, Platform::Core::Vector2 world)
{
    auto* map = ScWorldMap::Instance();
    if (map != nullptr && map->IsInputBlocked()) {
        return;
    }
    // The distance is measured in pixels from the point OnPointerDown kept; exactly 20 still
    // counts as a tap.
    if ((screen - m_DownPos).magnitude() > kTapSlopPixels) {
        return;
    }
    // A closed icon answers with the locked sound and ends the tap before the search for the
    // nearest icon.
    if (m_State == LvState::Closed) {
        ScBase::PlayLockedSound();
        return;
    }
    // The icon nearest to the release is the one clicked; on a tie the first in
    // child order.
    auto levels = Platform::Engine::World::Find("Levels");
    // Without the parent of all icons there is nothing to compare, so this icon takes the tap
    // itself.
    if (!levels) {
        Click();
        return;
    }
    std::shared_ptr<BT_Level> nearest;
    float best = std::numeric_limits<float>::max();
    for (auto* child : levels->transform().children()) {
        auto icon = child->gameObject()->GetComponent<BT_Level>();
        if (!icon || child->gameObject()->IsDestroyed()) {
            continue;
        }
        const auto p = child->position();
        const float d = std::hypot(p.x - world.x, p.y - world.y, p.z);
        if (d < best) {
            best = d;
            nearest = icon;
        }
    }
    if (nearest) {
        nearest->Click();
    }
}

void BT_Level::Click()
{
    if (!m_Clickable || !m_LvlStat) {
        return;
    }
    // The pressed look comes first, so it shows even when no profile is there and the start stops
    // below.
    UpdateState(m_State, true, m_minimized);
    auto* profile = ProfileContext::Current();
    auto* progress = profile != nullptr ? profile->progressionStatusManager.get() : nullptr;
    if (progress == nullptr) {
        return;
    }
    // The level, its chapter and the last chapter played are all set before Save, and Save runs
    // before the scene change, so the play scene starts from progress that is already stored.
    progress->LoadAndSetCurrentLevel(m_LvlStat);
    if (auto* bank = Core::Levels::LevelBank::Instance()) {
        ToLoad = bank->GetLevel(m_LvlStat->id);
    }
    progress->currentChapter = m_ChapStatus;
    if (auto* levels = Core::Levels::LevelManager::Instance()) {
        levels->SetCurrentChapter(m_ChapStat);
    }
    ScWorldMap::CurrentChapterNumber = m_CurrentChapterNumber;
    if (progress->Status()) {
        progress->Status()->SetLastChapterPlayed(m_CurrentChapterNumber);
    }
    progress->Save();
    if (auto ambience = Audio::AudioAmbientManager::Instance()) {
        ambience->SetIsInsideLevel(true);
    }
    ScBase::PlayLoadLevelSound();
    if (auto* map = ScWorldMap::Instance()) {
        map->LoadLevel("ScPlayLevel", true);
    }
}

void BT_Level_Popping::Awake()
{
    // The scale is read before it is overwritten, so the icon must have its full size when this
    // component wakes.
    m_OriScale = transform().localScale();
    transform().SetLocalScale({0.0001f, 0.0001f, 0.0001f});
}

void BT_Level_Popping::Pop(bool useAnimation, int counter)
{
    m_UseAnimation = useAnimation;
    m_Counter = counter;
    // The counter staggers the icons by a tenth of a second: 5 starts half a second from now.
    m_TimeStart = Platform::Core::Time::time() + static_cast<float>(counter) / 10.0f;
    m_StartFrame = Platform::Core::Time::frameCount();
    m_Waiting = true;
    m_Animating = false;
}

void BT_Level_Popping::Update()
{
    const float now = Platform::Core::Time::time();
    if (m_Waiting) {
        // Even no delay waits for the next frame.
        if (Platform::Core::Time::frameCount() == m_StartFrame || now < m_TimeStart) {
            return;
        }
        m_Waiting = false;
        // Without animation the icon jumps to its kept scale and counts as popped in the same
        // frame.
        if (!m_UseAnimation) {
            transform().SetLocalScale(m_OriScale);
            m_Popped = true;
            return;
        }
        m_Animating = true;
        // The growth is timed from the frame that starts it, not from the planned moment, so a
        // late frame does not skip its beginning.
        m_TimeStart = now;
    }
    if (!m_Animating) {
        return;
    }
    const float progress = std::min((now - m_TimeStart) * 0.5f, 1.0f);
    // One value, taken from the kept width, drives all three axes, so this suits icons that are as
    // wide as they are high.
    const float s = Utilities::InterpolationUtility::ElasticEaseOut(progress, 0.0001f, m_OriScale.x, 1.0f);
    transform().SetLocalScale({s, s, s});
    if (progress >= 1.0f) {
        m_Animating = false;
        m_Popped = true;
        m_TimeStart = 0.0f;
    }
}

} // namespace Mirabon::Zovudedu::Scenes

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp =
    Platform::Core::StateReset::SignUp("Mirabon::Zovudedu::Scenes::BT_Level", Platform::Core::StateReset::Stage::Game,
                                       [] { Mirabon::Zovudedu::Scenes::BT_Level::ResetStatics(); });
} // namespace
