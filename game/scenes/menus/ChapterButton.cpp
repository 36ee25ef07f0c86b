/*
 * Turns a chapter and its saved status into a menu button whose label is composed once, at
 * construction, so later wins need a new button.
 */
#include "game/scenes/menus/ChapterButton.h"

#include "game/levels/records/Chapter.h"
#include "game/levels/progress/ChapterStatus.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Scenes {

// The base is initialised before the members, so the name is read before chapter is moved away.
// The chapter must not be null.
ChapterButton::ChapterButton(std::shared_ptr<Core::Levels::Chapter> chapter,
                             const Core::Progression::ChapterStatus& status, Core::Levels::LevelManager* levelManager)
    : Button(Text(chapter->name, status), Vector2{0.0f, 0.0f}, ButtonSize), m_Chapter(std::move(chapter)),
      m_LevelManager(levelManager)
{
    fontSize = FontSize;
}

std::string ChapterButton::Text(const std::string& chapterName, const Core::Progression::ChapterStatus& status)
{
    // A null entry counts as not won but still adds to the total.
    const auto won = std::count_if(status.levels.begin(), status.levels.end(),
                                   [](const auto& level) { return level && level->isWon; });
    return chapterName + "   " + std::to_string(won) + "/" + std::to_string(status.levels.size());
}

} // namespace Mirabon::Zovudedu::Scenes
