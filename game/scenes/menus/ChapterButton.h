#pragma once
// One chapter of the chapter menu: a text button with the chapter's name and the
// number of its levels won out of all its levels.

#include "game/foundation/buttons/Button.h"

#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Core::Levels {
class Chapter;
class LevelManager;
}

namespace Mirabon::Zovudedu::Core::Progression {
class ChapterStatus;
}

namespace Mirabon::Zovudedu::Scenes {

class ChapterButton : public Display::Buttons::Button {
public:
    using Rect = Platform::Core::Rect;
    using Vector2 = Platform::Core::Vector2;
    using TexturePtr = Display::Buttons::TexturePtr;
    static constexpr Vector2 ButtonSize{240.0f, 50.0f};
    static constexpr int FontSize = 20;

    ChapterButton(std::shared_ptr<Core::Levels::Chapter> chapter, const Core::Progression::ChapterStatus& status,
                  Core::Levels::LevelManager* levelManager);

    // "{0}   {1}/{2}": the name, the levels won, all levels of the status.
    static std::string Text(const std::string& chapterName, const Core::Progression::ChapterStatus& status);

    const std::shared_ptr<Core::Levels::Chapter>& chapter() const { return m_Chapter; }
    Core::Levels::LevelManager* levelManager() const { return m_LevelManager; }

private:
    std::shared_ptr<Core::Levels::Chapter> m_Chapter;
    Core::Levels::LevelManager* m_LevelManager = nullptr;
};

} // namespace Mirabon::Zovudedu::Scenes
