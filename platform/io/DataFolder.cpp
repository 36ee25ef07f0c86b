/*
 * Finds the data folder once, creates it and remembers it, and builds checked paths below it. An
 * override from SetPath wins over the environment variable, which wins over SDL's preference path.
 * The override and the resolved folder are static state, so a change of the environment shows only
 * after SetPath or Reset.
 */
#include "platform/io/DataFolder.h"

#include "platform/io/Files.h"
#include "platform/io/IoError.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

namespace Platform::Io {

namespace {

std::optional<std::filesystem::path>& Override()
{
    static std::optional<std::filesystem::path> value;
    return value;
}

std::optional<std::filesystem::path>& Resolved()
{
    static std::optional<std::filesystem::path> value;
    return value;
}

// SDL's path ends in a slash: "/home/u/app/" becomes "/home/u/app", while the root "/" stays as it
// is.
std::filesystem::path WithoutTrailingSlash(std::filesystem::path path)
{
    if (!path.has_filename() && path.has_parent_path() && path != path.root_path()) {
        path = path.parent_path();
    }
    return path;
}

std::filesystem::path DefaultFolder()
{
    const char* env = std::getenv(DataFolder::EnvironmentVariable);
    // A variable set to nothing counts as unset.
    if (env != nullptr && *env != '\0') {
        return std::filesystem::absolute(env);
    }
    char* pref = SDL_GetPrefPath(DataFolder::Organisation, DataFolder::Application);
    if (pref == nullptr) {
        throw IoError(std::string("Could not find the data folder: ") + SDL_GetError());
    }
    std::filesystem::path path(pref);
    // SDL allocated the string, so it is freed here, after the copy.
    SDL_free(pref);
    return path;
}

} // namespace

std::filesystem::path DataFolder::Path()
{
    if (Resolved()) {
        return *Resolved();
    }
    const std::filesystem::path path = WithoutTrailingSlash(Override() ? *Override() : DefaultFolder());
    try {
        // The folder holds the child's progress and logs: created the owner's only.
        Files::CreateFolder(path);
    } catch (const IoError& e) {
        throw IoError("Could not create the data folder " + path.string() + ": " + e.what());
    }
    // Stored only once the folder exists, so that a failed call is tried again in full next time.
    Resolved() = path;
    return path;
}

void DataFolder::SetPath(const std::filesystem::path& path)
{
    Resolved().reset();
    if (path.empty()) {
        Override().reset();
    } else {
        // Made absolute now, so that a later change of working directory does not move the folder.
        Override() = std::filesystem::absolute(path);
    }
}

void DataFolder::Reset()
{
    Override().reset();
    Resolved().reset();
}

std::filesystem::path DataFolder::Join(std::string_view relative)
{
    return JoinUnder(Path(), relative);
}

std::filesystem::path DataFolder::JoinUnder(const std::filesystem::path& base, std::string_view relative)
{
    const std::string text(relative);
    // System calls stop reading a path at a NUL and would use a shorter one than was checked.
    if (text.find('\0') != std::string::npos) {
        throw PathError("Path refused, it contains a NUL character: " + base.string());
    }
    const std::filesystem::path path(text);
    if (path.has_root_name() || path.has_root_directory()) {
        throw PathError("Absolute path refused under " + base.string() + ": " + text);
    }
    const std::filesystem::path normal = path.lexically_normal();
    // After normalising, a climb can only show at the front: "a/../../x" becomes "../x" and is
    // refused, "a/../b" becomes "b". Whole components are compared, so "..hidden" passes.
    if (!normal.empty() && *normal.begin() == "..") {
        throw PathError("Path refused, it leaves " + base.string() + ": " + text);
    }
    if (normal.empty() || normal == ".") {
        return base;
    }
    return base / normal;
}

} // namespace Platform::Io
