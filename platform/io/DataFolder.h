#pragma once
// The app's persistent data folder: the platform's per-user preference path,
// unless the environment variable ZOVUDEDU_DATA_DIR or SetPath names another.

#include <filesystem>
#include <string_view>

namespace Platform::Io {

class DataFolder {
public:
    static constexpr const char* EnvironmentVariable = "ZOVUDEDU_DATA_DIR";
    static constexpr const char* Organisation = "Mirabon";
    static constexpr const char* Application = "Zovudedu";

    // The folder, resolved and created on first use; throws IoError when it can
    // be neither found nor created.
    static std::filesystem::path Path();

    // Points the folder elsewhere (tests, tools); an empty path restores the
    // default resolution.
    static void SetPath(const std::filesystem::path& path);

    // Forgets the override and the resolved folder.
    static void Reset();

    // `relative` under the data folder. Throws PathError for an absolute path or
    // one that climbs out with "..".
    static std::filesystem::path Join(std::string_view relative);

    // The same rule under any base folder.
    static std::filesystem::path JoinUnder(const std::filesystem::path& base, std::string_view relative);
};

} // namespace Platform::Io
