/*
 * Turns resource paths without extension into files under an ordered list of roots, and reads the
 * text ones. LoadText goes through FindFile, which stops at the first match; LoadAllText and
 * ListFolder scan the folder in each root and merge the results by name in a sorted map. Both
 * routes pass the path through IsSafeRelative before touching the disk. The roots, the miss flag,
 * the releasers and the release count are shared by the whole process.
 */
#include "platform/engine/Resources.h"

#include "platform/core/Log.h"
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace Platform::Engine {

namespace {

bool g_LogMisses = true;
std::size_t g_Released = 0;

// Built on first use, so a cache can register from a global initialiser without depending on the
// order in which source files are initialised.
std::vector<std::function<std::size_t()>>& Releasers()
{
    static std::vector<std::function<std::size_t()>> releasers;
    return releasers;
}

// Empty items are dropped: "/a::/b:" gives "/a" and "/b". With the variable unset there are no
// roots, and lookups find nothing until SetRoots is called.
std::vector<std::string> RootsFromEnvironment()
{
    std::vector<std::string> roots;
    if (const char* env = std::getenv("ZOVUDEDU_ASSETS")) {
        std::stringstream ss(env);
        std::string item;
        while (std::getline(ss, item, ':')) {
            if (!item.empty()) {
                roots.push_back(item);
            }
        }
    }
    return roots;
}

// The environment is read once, on the first call; a later change of the variable has no effect.
std::vector<std::string>& RootList()
{
    static std::vector<std::string> roots = RootsFromEnvironment();
    return roots;
}

// None means the file could not be opened. An empty file gives an empty string, and binary mode
// keeps line ends as they are.
std::optional<std::string> ReadWholeFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A resource path must stay inside its root: not absolute, no ".." part. Read
// from the text itself, the way a POSIX path splits: every asset miss passes
// here, and building a path object cost more than the rest of the lookup.
bool IsSafeRelative(const std::string& path)
{
    if (!path.empty() && path.front() == '/') {
        return false;
    }
    std::size_t start = 0;
    // Compares whole parts: "LD/../x" is refused at its second part, while "LD/..x" passes. The
    // last part has no slash after it, so end is clamped to the size and start then steps past it,
    // which ends the loop. An empty path passes; the folder functions take it as the root itself.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.compare(start, end - start, "..") == 0) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

} // namespace

void Resources::SetRoots(std::vector<std::string> roots)
{
    RootList() = std::move(roots);
}

// This is the live list, not a copy. A caller that wants to restore the roots later must copy them
// before SetRoots.
const std::vector<std::string>& Resources::Roots()
{
    return RootList();
}

void Resources::SetLogMisses(bool on)
{
    g_LogMisses = on;
}

void Resources::AddUnusedAssetsReleaser(std::function<std::size_t()> release)
{
    Releasers().push_back(std::move(release));
}

// A releaser must not register another one while it runs, since that could reallocate the list
// being walked.
std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets()
{
    for (const auto& release : Releasers()) {
        g_Released += release();
    }
    return AsyncOperation::Completed();
}

std::size_t Resources::ReleasedAssetCount()
{
    return g_Released;
}

const std::vector<std::string>& Resources::Extensions(AssetKind kind)
{
    static const std::map<AssetKind, std::vector<std::string>> table = {
        {AssetKind::Text, {".json", ".txt"}},
        {AssetKind::Texture, {".png", ".svg"}},
        {AssetKind::Sound, {".wav", ".ogg"}},
        {AssetKind::Font, {".ttf", ".otf"}},
        {AssetKind::Video, {".mp4"}},
        {AssetKind::Any, {".json", ".txt", ".png", ".svg", ".wav", ".ogg", ".ttf", ".otf"}},
    };
    // Throws for a kind without a row, so a new AssetKind needs an entry in the table.
    return table.at(kind);
}

// The root counts before the extension: "a.txt" in the first root wins over "a.json" in the
// second.
std::optional<std::string> Resources::FindFile(const std::string& resourcePath, AssetKind kind)
{
    if (resourcePath.empty() || !IsSafeRelative(resourcePath)) {
        return std::nullopt;
    }
    for (const std::string& root : Roots()) {
        for (const std::string& ext : Extensions(kind)) {
            // The extension is appended, not replaced, so dots in a name survive: "x.." becomes
            // "x...json".
            fs::path candidate = fs::path(root) / (resourcePath + ext);
            // With an error code, a path that cannot be examined counts as a miss instead of
            // throwing.
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec)) {
                return candidate.string();
            }
        }
    }
    return std::nullopt;
}

std::optional<TextAsset> Resources::LoadText(const std::string& resourcePath)
{
    if (auto file = FindFile(resourcePath, AssetKind::Text)) {
        if (auto text = ReadWholeFile(*file)) {
            return TextAsset{fs::path(resourcePath).filename().string(), resourcePath, std::move(*text)};
        }
    }
    // Reached for a refused path and for a file that was found but could not be opened, as well as
    // for a plain miss.
    if (g_LogMisses) {
        Core::LogWarning("Resource not found: " + resourcePath);
    }
    return std::nullopt;
}

std::vector<TextAsset> Resources::LoadAllText(const std::string& folderPath)
{
    std::map<std::string, TextAsset> byName; // the first root that has a name wins
    if (!IsSafeRelative(folderPath)) {
        return {};
    }
    const auto& exts = Extensions(AssetKind::Text);
    for (const std::string& root : Roots()) {
        const fs::path folder = fs::path(root) / folderPath;
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) {
            continue;
        }
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if (!entry.is_regular_file()) {
                continue;
            }
            const std::string ext = entry.path().extension().string();
            if (std::find(exts.begin(), exts.end(), ext) == exts.end()) {
                continue;
            }
            const std::string name = entry.path().stem().string();
            if (byName.count(name)) {
                continue;
            }
            // A file that cannot be read leaves its name free, so a later root may still supply
            // it.
            if (auto text = ReadWholeFile(entry.path())) {
                // At the root the name stands alone: a leading slash would make the path absolute,
                // and loading it again would be refused.
                const std::string rp = folderPath.empty() ? name : folderPath + "/" + name;
                byName.emplace(name, TextAsset{name, rp, std::move(*text)});
            }
        }
    }
    std::vector<TextAsset> out;
    out.reserve(byName.size());
    // The map's order is the sort, and it compares text: "10" comes before "2".
    for (auto& [name, asset] : byName) {
        out.push_back(std::move(asset));
    }
    return out;
}

std::vector<std::string> Resources::ListFolder(const std::string& folderPath, AssetKind kind)
{
    std::map<std::string, std::string> byName;
    if (!IsSafeRelative(folderPath)) {
        return {};
    }
    const auto& exts = Extensions(kind);
    for (const std::string& root : Roots()) {
        const fs::path folder = fs::path(root) / folderPath;
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) {
            continue;
        }
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || std::find(exts.begin(), exts.end(), ext) == exts.end()) {
                continue;
            }
            const std::string name = entry.path().stem().string();
            // emplace leaves an existing name alone, which is how the first root wins. No file is
            // opened here.
            byName.emplace(name, folderPath.empty() ? name : folderPath + "/" + name);
        }
    }
    std::vector<std::string> out;
    out.reserve(byName.size());
    for (auto& [name, path] : byName) {
        out.push_back(std::move(path));
    }
    return out;
}

} // namespace Platform::Engine
