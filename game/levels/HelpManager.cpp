/*
 * Loads the hint record of a level by its name. A missing record and an unreadable one both give
 * an empty HelpData.
 */
#include "game/levels/HelpManager.h"

#include "game/foundation/json/FileUtility.h"

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"

#include <exception>

namespace Mirabon::Zovudedu::Core::Levels {

std::shared_ptr<HelpData> HelpManager::LoadRecord(const std::string& levelName) const
{
    // Null is the answer while in this mode, before any file is looked for.
    if (mode == Mode::HpRecord) {
        return nullptr;
    }
    const std::string path = std::string(HelpData::ResourcePrefix) + levelName;
    // Most levels have no recorded solution: that is not worth a log line.
    if (!Platform::Engine::Resources::FindFile(path, Platform::Engine::AssetKind::Text)) {
        return std::make_shared<HelpData>();
    }
    HelpData decoder;
    try {
        return Utilities::FileUtility::LoadJson(decoder, path, true);
    } catch (const std::exception& e) {
        // Unlike a missing file, a record that fails to load is logged, and the exception stops
        // here.
        Platform::Core::LogError("Hint record " + path + " could not be read, the level has no hints: " + e.what());
        return std::make_shared<HelpData>();
    }
}

} // namespace Mirabon::Zovudedu::Core::Levels
