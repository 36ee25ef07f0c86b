#pragma once
// The level menu of the current chapter: the chapter's levels as picture buttons
// in rows of six, with their stars, padlocks, coin prices and tutorial badges. An
// open level starts in the play scene; a level locked by coins is bought with the
// profile's coins, and the purchase is written to the profile's file at once.

#include "game/scenes/ScBase.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
struct Scene;
}

namespace Mirabon::Zovudedu::Core::Progression {
class ChapterStatus;
class PlayerStatus;
}

namespace Mirabon::Zovudedu::Core::Levels {
class Chapter;
class LevelManager;
}

namespace Mirabon::Zovudedu::Scenes {

class LevelButton;

class ScMenuLevel : public ScBase {
public:
    static constexpr const char* SceneName = "ScMenuLevel";
    static constexpr int m_NbLevelPerLine = 6;

    ScMenuLevel() : ScBase("ScMenuLevel") {}
    ~ScMenuLevel() override;

    // The camera, the backdrop "Fond", the button manager and the controller.
    static void BuildScene(Platform::Engine::Scene& scene);

    // Set whenever another chapter becomes current; the menu clears it at start.
    static void ResetSlidePos() { isFirstLaunch = true; }
    static inline bool isFirstLaunch = true;

    // The testers' nicknames (upper case): a development build opens every level
    // of the menu to them. A shipped build opens nothing to anybody.
    static inline std::vector<std::string> TesterNicknames{"ZOVU", "TESTEUR"};
    static bool IsTesterNickname(std::string_view nickname);

    // The chapter's status rebuilt in the chapter's level order: the first status of
    // each level id kept, a new open one at price 0 for a level without one, the
    // statuses of levels no longer in the chapter dropped.
    static void RebuildChapterStatus(Core::Progression::ChapterStatus& status, const Core::Levels::Chapter& chapter);
    // The centre of level button i of a w x h size, in reference units.
    static Platform::Core::Vector2 ButtonCentre(int i, Platform::Core::Vector2 size);

    const std::shared_ptr<Core::Progression::ChapterStatus>& chapterStatus() const { return m_ChapterStatus; }
    const std::vector<std::shared_ptr<LevelButton>>& levelButtons() const { return m_LevelButtons; }
    // A release on a level button: buys a coin-locked level, starts an open one.
    void OnLevelButtonReleased(LevelButton& button);

protected:
    void InternalAwake() override;
    void InternalStart() override;
    void InternalOnGUI() override;
    void Kill() override;

private:
    // Written now: the purchase must survive a quit in the next frame.
    void SavePurchase();

    Core::Levels::LevelManager* levelManager = nullptr;
    std::shared_ptr<Core::Levels::Chapter> m_Chapter;
    std::shared_ptr<Core::Progression::ChapterStatus> m_ChapterStatus;
    std::vector<std::shared_ptr<LevelButton>> m_LevelButtons;
    std::shared_ptr<Platform::Render::Texture> m_TexForeground;
    Platform::Core::Rect m_RectForeground;
};

} // namespace Mirabon::Zovudedu::Scenes
