#include "game/levels/LevelManager.h"

#include "game/elements/skins/SkinManager.h"

namespace Mirabon::Zovudedu::Core::Levels {

LevelManager& LevelManager::Instance()
{
    static LevelManager manager;
    return manager;
}

void LevelManager::SetCurrentChapter(std::shared_ptr<Chapter> chapter)
{
    currentChapter = std::move(chapter);
    Skins::SkinManager::Instance().UpdateBackground();
}

} // namespace Mirabon::Zovudedu::Core::Levels
