#pragma once
// Resources loaded by path without extension ("LD/Book", "Std/Text/Trad_en") from
// the asset roots. Each asset kind tries its own extensions. A missing resource is
// a log line and an empty result, never a crash.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Engine {

struct TextAsset {
    std::string name; // file name without extension
    std::string path; // resource path without extension, e.g. "LD/Level/12"
    std::string text;
};

class AsyncOperation;

enum class AssetKind { Text, Texture, Sound, Font, Video, Any };

class Resources {
public:
    // The asset roots, searched in order. Default: $ZOVUDEDU_ASSETS (colon separated)
    // or what the game binary sets at start.
    static void SetRoots(std::vector<std::string> roots);
    static const std::vector<std::string>& Roots();

    // The extensions tried for a kind, in order (text: .json, .txt; texture: .png,
    // .svg; sound: .wav, .ogg; font: .ttf, .otf; video: .mp4).
    static const std::vector<std::string>& Extensions(AssetKind kind);

    // The file that serves a resource path, or none. Does not log.
    static std::optional<std::string> FindFile(const std::string& resourcePath, AssetKind kind);

    // The resource paths of the assets of a kind directly under a folder, sorted
    // by name (the first root that has a name wins); empty when none.
    static std::vector<std::string> ListFolder(const std::string& folderPath, AssetKind kind);

    // A text asset, or none (with the log line "Resource not found: <path>").
    static std::optional<TextAsset> LoadText(const std::string& resourcePath);
    // Every text asset directly under a folder, sorted by name; empty when none.
    static std::vector<TextAsset> LoadAllText(const std::string& folderPath);

    // Releases the loaded assets that nothing outside their cache holds any
    // more; the release happens at once and the operation is already done.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    // Each cache of loaded assets registers how it drops its unheld entries
    // (answering how many it dropped).
    static void AddUnusedAssetsReleaser(std::function<std::size_t()> release);
    // Assets released by UnloadUnusedAssets since the start.
    static std::size_t ReleasedAssetCount();

    // Whether missing resources are logged (a test may silence expected misses).
    static void SetLogMisses(bool on);
};

} // namespace Platform::Engine
