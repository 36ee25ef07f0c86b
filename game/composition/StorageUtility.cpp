#include "game/composition/StorageUtility.h"

#include "platform/io/DataFolder.h"

namespace Mirabon::Zovudedu::App::Storage {

std::filesystem::path StorageUtility::GetAppSavePath()
{
    return Platform::Io::DataFolder::Path() / "data" / "app.json";
}

std::filesystem::path StorageUtility::GetProfileSavePath(const std::string& profileId)
{
    // Joined as a file name, never as a path: an id holding "/" or ".." stays in "data".
    std::string name = "profile_" + profileId + ".json";
    for (char& c : name) {
        if (c == '/' || c == '\\') {
            c = '_';
        }
    }
    return Platform::Io::DataFolder::Path() / "data" / name;
}

} // namespace Mirabon::Zovudedu::App::Storage
