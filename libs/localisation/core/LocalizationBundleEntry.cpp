/*
 * Derives the resource path and the plain extension from the stored project path on each call,
 * with one shared helper deciding what counts as an extension.
 */
#include "libs/localisation/core/LocalizationBundleEntry.h"

#include "libs/localisation/LocalizationExceptions.h"

#include <algorithm>

namespace HLDN::Zezireduzoziz {

namespace {

constexpr std::string_view kResourcesMarker = "/Resources/";

// The extension of the file name, dot included; empty when the name has none.
std::string DottedExtension(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A last dot before the last slash belongs to a folder, and a trailing dot has nothing after
    // it: "fr.v2/Menus" and "Menus." both give an empty string.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot + 1 == path.size()) {
        return {};
    }
    return path.substr(dot);
}

} // namespace

std::string LocalizationBundleEntry::Extension() const
{
    std::string extension = DottedExtension(localizationBundlePath);
    std::erase(extension, '.');
    return extension;
}

std::string LocalizationBundleEntry::LocalizationBundleResourcePath() const
{
    const std::size_t marker = localizationBundlePath.find(kResourcesMarker);
    if (marker == std::string::npos) {
        throw InvalidOperationException("The bundle path '" + localizationBundlePath +
                                        "' has no \"/Resources/\" folder");
    }
    const std::string extension = DottedExtension(localizationBundlePath);
    if (extension.empty()) {
        throw InvalidOperationException("The bundle path '" + localizationBundlePath + "' has no file extension");
    }
    // For "Assets/Texts/Resources/Menus.txt" the marker is at 12 and is 11 long, so the rest
    // starts at 23 as "Menus.txt", and the loop leaves "Menus".
    std::string path = localizationBundlePath.substr(marker + kResourcesMarker.size());
    for (std::size_t at = path.find(extension); at != std::string::npos; at = path.find(extension, at)) {
        path.erase(at, extension.size());
    }
    return path;
}

} // namespace HLDN::Zezireduzoziz
