#pragma once
// The level manager: holds the current chapter, whose backdrop the theme follows.

#include "game/levels/Chapter.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Levels {

class LevelManager {
public:
    static LevelManager& Instance();

    // Stores the chapter (none outside a chapter) and reloads the backdrop.
    void SetCurrentChapter(std::shared_ptr<Chapter> chapter);

    std::shared_ptr<Chapter> currentChapter;
};

} // namespace Mirabon::Zovudedu::Core::Levels
