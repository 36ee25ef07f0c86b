#include "game/levels/banks/LevelBank.h"

#include "game/foundation/drawing/ColorManager.h"
#include "game/foundation/json/FileUtility.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <exception>

namespace Mirabon::Zovudedu::Core::Levels {

void LevelBank::Dispose()
{
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
}

void LevelBank::Load(const std::string& path, bool isInternal)
{
    Level decoder;
    for (auto& level : Utilities::FileUtility::LoadJsonDirectory(decoder, path, isInternal)) {
        levels.push_back(std::move(level));
    }
}

std::shared_ptr<Level> LevelBank::LoadLevel(const std::string& path, bool isInternal)
{
    Utilities::ColorManager::Init();
    Level decoder;
    try {
        return Utilities::FileUtility::LoadJson(decoder, path, isInternal);
    } catch (const std::exception& e) {
        Platform::Core::LogError("Level " + path + " could not be loaded: " + e.what());
        return nullptr;
    }
}

std::shared_ptr<Level> LevelBank::LoadAndStoreLevel(const std::string& path, bool isInternal)
{
    std::shared_ptr<Level> level = LoadLevel(path, isInternal);
    if (level) {
        levels.push_back(level);
        std::erase_if(m_Sources, [](const auto& source) { return source.first.expired(); });
        m_Sources.emplace_back(level, path);
    }
    return level;
}

std::shared_ptr<Level> LevelBank::GetLevel(const std::string& name) const
{
    for (const auto& level : levels) {
        if (level->name == name) {
            return level;
        }
    }
    // A level that does not carry its id as its name is found by the file it was
    // stored from; found by name alone, it would be loaded and stored again at
    // each opening, and the board asking for it by its id would get none.
    if (name.empty()) {
        return nullptr;
    }
    const std::string tail = "/" + name;
    for (const auto& [weak, path] : m_Sources) {
        const auto level = weak.lock();
        if (!level || path.size() < tail.size() || path.compare(path.size() - tail.size(), tail.size(), tail) != 0) {
            continue;
        }
        if (std::find(levels.begin(), levels.end(), level) != levels.end()) {
            return level;
        }
    }
    return nullptr;
}

} // namespace Mirabon::Zovudedu::Core::Levels
