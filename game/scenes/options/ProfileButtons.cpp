/*
 * Implements the buttons that change the current profile's difficulty and dominant hand, and the
 * one that opens the options. Start installs the release action, and Step decides on each run
 * whether the button shows and, for the difficulty and hand buttons, brings its picture and label
 * in line with the profile. The profile's status is the single source of truth: the buttons keep
 * no copy of the setting, but look it up through Status() and tolerate having no profile. A change
 * is written to the status first and saved after it.
 */
#include "game/scenes/options/ProfileButtons.h"

#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/text/TextManager.h"
#include "game/levels/progress/PlayerStatus.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/scenes/IAppContextServiceLayer.h"
#include "game/scenes/ProfileContext.h"
#include "game/scenes/ScBase.h"
#include "game/scenes/ScIntro.h"
#include "game/scenes/worldmap/ScWorldMap.h"
#include "game/scenes/worldmap/cinematic/Cinematic_Intro.h"

#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Scenes {

namespace {

constexpr const char* TingSound = "Std/Sound/Ting";

Core::Progression::ProgressionStatusManager* Progress()
{
    auto* profile = ProfileContext::Current();
    return profile != nullptr ? profile->progressionStatusManager.get() : nullptr;
}

// Returns null when there is no profile, no progress manager or no status, so callers need one
// check. A non-null result also means that Progress() is non-null. The pointer is not owning and
// is fetched anew for each use, so a change of profile is picked up.
Core::Progression::PlayerStatus* Status()
{
    auto* progress = Progress();
    return progress != nullptr && progress->Status() ? progress->Status().get() : nullptr;
}

bool CutSceneIsPlaying()
{
    return Cinematic_Intro::Instance != nullptr && Cinematic_Intro::Instance->IsPlaying;
}

} // namespace

bool ProfileButtonsMayShow()
{
    return !CutSceneIsPlaying() && !ScWorldMap::JustFinishChapter;
}

// Draws nothing while the title is asking its question. The picture doesn't depend on the fonts,
// so it is drawn before the font check.
void ProfileSettingButton::OnGUI()
{
    const auto* title = ScIntro::instance;
    if (!m_Visible || (title != nullptr && title->state == ScIntro::State::Question)) {
        return;
    }
    using Utilities::GUIUtility;
    if (m_Texture) {
        Platform::Gui::GUI::DrawTexture(GUIUtility::AdaptToScreenR(m_Rect, false), m_Texture);
    }
    auto* fonts = Utilities::FontManager::Instance();
    if (fonts == nullptr || m_Text.empty()) {
        return;
    }
    // The label box sticks out 40 units on each side so that long words fit, and stays centred on
    // the picture: a rect at x 100 and 80 wide gives a label from 60 to 220, both centred on 140.
    const Platform::Core::Rect label{m_Rect.x - 40.0f, m_Rect.y + m_Rect.height, m_Rect.width + 80.0f, 30.0f};
    fonts->SetStyle("Slappy");
    fonts->GUILabel(GUIUtility::AdaptToScreenR(label, false), m_Text, Platform::Core::Color::black(), 1,
                    Platform::Gui::TextAnchor::MiddleCenter, false, true);
    // The style is shared through the font manager, so it is put back for whatever is drawn next.
    // The early returns above come before SetStyle and have nothing to restore.
    fonts->SetDefaultStyle();
}

void OptionsButton::Start()
{
    // The press-start screen's caption; that screen is not part of this game.
    m_Text.clear();
    if (!appContextServiceLayer) {
        appContextServiceLayer = Platform::Di::ProjectContext::Container()->TryResolve<IAppContextServiceLayer>();
    }
    // Asked once at start; Step only reads the stored answer, so a host that changes its mind
    // later is not noticed.
    m_HiddenByHost = appContextServiceLayer && appContextServiceLayer->HasExternalServiceOptionButton();
    // Captures nothing and looks the title up at release time, so a release with no title present
    // only turns AutoPlay off.
    m_OnRelease = [] {
        Cinematic_Intro::AutoPlay = false;
        if (ScIntro::instance != nullptr) {
            ScIntro::instance->OnOptionBtnClicked();
        }
    };
}

void OptionsButton::Step()
{
    m_Visible = !m_HiddenByHost && ProfileButtonsMayShow();
}

void DifficultyButton::Start()
{
    // The button itself has no release action; the difficulty is changed through ChangeMode, which
    // the items call.
    m_OnRelease = nullptr;
    Refresh();
}

void DifficultyButton::Step()
{
    m_Visible = ProfileButtonsMayShow() && Progress() != nullptr;
    if (m_Visible) {
        // Refreshed on every visible step, so a difficulty changed elsewhere or another profile
        // shows up without a notification.
        Refresh();
    }
}

void DifficultyButton::Refresh()
{
    const auto* status = Status();
    if (status == nullptr) {
        return;
    }
    switch (status->Difficulty()) {
    case Difficulty::Easy:
        m_Texture = m_MeshEasy;
        m_Text = Localization::TextManager::Get("Profile.Easy");
        break;
    case Difficulty::Normal:
        m_Texture = m_MeshNormal;
        m_Text = Localization::TextManager::Get("Profile.Normal");
        break;
    case Difficulty::Hard:
        m_Texture = m_MeshHard;
        m_Text = Localization::TextManager::Get("Profile.Hard");
        break;
    }
}

void DifficultyButton::RefreshAndSave()
{
    Refresh();
    if (auto* progress = Progress()) {
        progress->Save();
    }
}

void DifficultyButton::ChangeMode(Difficulty difficulty)
{
    auto* status = Status();
    // Choosing the current difficulty stops here, before the sound and the save, so repeated
    // presses cost no write.
    if (status == nullptr || status->Difficulty() == difficulty) {
        return;
    }
    Cinematic_Intro::AutoPlay = false;
    Audio::AudioManager::PlayClip2D(TingSound);
    status->SetDifficulty(difficulty);
    // Has to follow SetDifficulty, since both the label and the saved data are taken from the
    // status. It also comes before the level load, so the choice is stored before the scene is
    // left.
    RefreshAndSave();
    if (m_BtIsOnTower && ScBase::m_ScBaseInst != nullptr) {
        ScBase::m_ScBaseInst->LoadLevel(ScWorldMap::SceneName, true);
    }
}

void DifficultyButtonItem::Start()
{
    // The sibling is looked up on each release, not at start, so the order in which the two
    // objects are created doesn't matter. With no parent, no such sibling or no DifficultyButton
    // on it, the release does nothing.
    m_OnRelease = [this] {
        // The sibling under the same parent takes the choice.
        auto* parent = transform().parent();
        auto* sibling = parent != nullptr ? parent->Find(DifficultyButton::ObjectName) : nullptr;
        if (sibling == nullptr) {
            return;
        }
        if (auto button = sibling->gameObject()->GetComponent<DifficultyButton>()) {
            button->ChangeMode(m_Diff);
        }
    };
}

void DifficultyButtonItem::Step()
{
    m_Visible = ProfileButtonsMayShow() && Progress() != nullptr;
}

void DominantHandButton::Start()
{
    m_OnRelease = [this] { OnRelease(); };
}

void DominantHandButton::OnRelease()
{
    auto* status = Status();
    if (status == nullptr) {
        return;
    }
    status->SetIsRightHanded(!status->IsRightHanded());
    Audio::AudioManager::PlayClip2D(TingSound);
    // Needs no null check: Status() above was non-null, which it can only be when Progress() is
    // too.
    Progress()->Save();
}

void DominantHandButton::Step()
{
    const auto* status = Status();
    // Visibility depends only on there being a status, which the lines below also need.
    m_Visible = status != nullptr;
    if (status == nullptr) {
        return;
    }
    const bool right = status->IsRightHanded();
    m_Text = Localization::TextManager::Get(right ? "Profile.RightHanded" : "Profile.LeftHanded");
    m_Texture = right ? RightHand : LeftHand;
}

} // namespace Mirabon::Zovudedu::Scenes
