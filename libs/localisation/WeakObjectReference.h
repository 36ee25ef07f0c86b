#pragma once
// A stored reference to a resource by path that holds nothing itself: every access
// of Resource asks the resource loader again, so the resource can be released
// while the reference is kept.

#include <memory>
#include <string>

namespace HLDN {

template <class T>
class WeakObjectReference {
public:
    WeakObjectReference() = default;
    WeakObjectReference(std::string path_, std::string resourcePath_)
        : path(std::move(path_)), resourcePath(std::move(resourcePath_))
    {
    }

    // The project path of the asset, for authoring.
    const std::string& Path() const { return path; }
    const std::string& ResourcePath() const { return resourcePath; }
    // The resource at the resource path, none when it is missing.
    std::shared_ptr<T> Resource() const { return T::Load(resourcePath); }

private:
    std::string path;
    std::string resourcePath;
};

} // namespace HLDN
