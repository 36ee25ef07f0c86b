/*
 * Reports level starts and completions to the analytics facade through one component that is
 * created on first use. A start event takes its name from the running controller, and a completion
 * event takes its data from the level status and progress passed in. Both add the difficulty, read
 * from the player's progress at the moment of sending, so a change in mid-level shows up in the
 * later event.
 */
#include "game/levels/play/GamingStatsMgr.h"

#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/banks/LevelManager.h"
#include "game/levels/progress/LevelStatus.h"
#include "game/levels/progress/ProgressionStatusManager.h"

#include "libs/analytics/AnalyticsHelper.h"
#include "platform/core/StateReset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Mirabon::Zovudedu::Analytics {

using Core::Progression::Difficulty;
using Core::Progression::ProgressionStatusManager;
using ::Mirabon::Analytics::AnalyticsHelper;

GamingStatsMgr::~GamingStatsMgr()
{
    // Only the registered instance clears the pointer, so destroying another component of this
    // type leaves the live one reachable. After the clearing, the next GetInstance call builds a
    // new object.
    if (m_Instance == this) {
        m_Instance = nullptr;
    }
}

GamingStatsMgr& GamingStatsMgr::GetInstance()
{
    // The object is marked to outlive scene loads before the component is attached. The static
    // pointer does not own it; the destructor or ResetInstance sets it back to null.
    if (m_Instance == nullptr) {
        auto object = Platform::Engine::GameObject::Create("gamingStatsMgr");
        Platform::Engine::World::DontDestroyOnLoad(object.get());
        m_Instance = object->AddComponent<GamingStatsMgr>().get();
    }
    return *m_Instance;
}

std::string GamingStatsMgr::DifficultyName()
{
    const auto* progress = ProgressionStatusManager::Instance();
    // A missing manager and a manager without a status both count as Normal, so events can be sent
    // before a profile exists.
    const Difficulty difficulty =
        progress != nullptr && progress->Status() ? progress->Status()->Difficulty() : Difficulty::Normal;
    switch (difficulty) {
    case Difficulty::Easy:
        return "Easy";
    case Difficulty::Hard:
        return "Hard";
    case Difficulty::Normal:
        break;
    }
    return "Normal";
}

void GamingStatsMgr::NotifyLevelStart(Core::Levels::LevelController* levelController, int levelIndex)
{
    m_CurrentLevel = levelController;
    // Without a controller or a loaded level the name is empty, but the event still goes out with
    // its index and difficulty.
    const std::string name = levelController != nullptr && levelController->level ? levelController->level->name : "";
    AnalyticsHelper::LogEvent(
        "Start Level", {{"level_name", name}, {"level_index", levelIndex}, {"level_difficulty", DifficultyName()}});
}

void GamingStatsMgr::NotifyLevelEnd(const Core::Progression::LevelStatus& levelStatus,
                                    const Core::Levels::ScPlayLevel::LevelProgress& levelProgress)
{
    AnalyticsHelper::SetUserProperties({{"game_completion_percentage", levelProgress.gameCompletionPercentage}});
    AnalyticsHelper::SetUserProperty("levels_completed", levelProgress.levelsCompletedCount);
    AnalyticsHelper::LogEvent("Complete Level", {{"level_name", levelStatus.id},
                                                 {"level_index", levelProgress.currentLevelIndex},
                                                 {"level_difficulty", DifficultyName()}});
}

void GamingStatsMgr::NotifyLevelHelp() const
{
    (void)GetLevelId();
}
void GamingStatsMgr::LogLevelHelpCounter(const std::string& /*name*/) const
{
    (void)GetLevelId();
}
void GamingStatsMgr::NotifyLevelReset(Core::Levels::LevelController* /*levelController*/) const
{
    (void)GetLevelId();
}
void GamingStatsMgr::LogLevelCounter(const std::string& /*name*/, int /*value*/, bool /*unique*/) const {}

std::string GamingStatsMgr::GetLevelId()
{
    const auto* levels = Core::Levels::LevelManager::Instance();
    // Book, chapter and level must all be set; if one is missing the result is empty, not a
    // partial id.
    if (levels == nullptr || !levels->currentBook || !levels->currentChapter || !levels->currentLevel) {
        return {};
    }
    return levels->currentBook->name + " : " + levels->currentChapter->name + " : " + levels->currentLevel->name;
}

} // namespace Mirabon::Zovudedu::Analytics

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Analytics::GamingStatsMgr", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Analytics::GamingStatsMgr::ResetInstance(); });
} // namespace
