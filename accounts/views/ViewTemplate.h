#pragma once
// What the lists copy their rows, tabs and class rows from: a maker that builds
// one new object under the given parent and returns its main component, and the
// row height the layouts reserve for it.

#include <functional>
#include <memory>

namespace Platform::Engine {
class Transform;
}

namespace Mirabon::AccountServices::Profiles {

template <typename T>
struct ViewTemplate {
    std::function<std::shared_ptr<T>(Platform::Engine::Transform& parent)> make;
    float height = 0.0f;

    explicit operator bool() const { return static_cast<bool>(make); }
    std::shared_ptr<T> Instantiate(Platform::Engine::Transform& parent) const { return make ? make(parent) : nullptr; }
};

} // namespace Mirabon::AccountServices::Profiles
