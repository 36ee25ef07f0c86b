#pragma once
// Where the game keeps its settings and each profile's progress in the data folder.

#include <filesystem>
#include <string>

namespace Mirabon::Zovudedu::App::Storage {

class StorageUtility {
public:
    // data/app.json
    static std::filesystem::path GetAppSavePath();
    // data/profile_<id>.json
    static std::filesystem::path GetProfileSavePath(const std::string& profileId);
};

} // namespace Mirabon::Zovudedu::App::Storage
