#pragma once
// Base of settings assets: named objects that hold configured fields and live
// outside any scene. An asset is enabled when it is loaded, after its fields
// were filled; Create does both, in that order.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Platform::Engine {

class ScriptableObject : public std::enable_shared_from_this<ScriptableObject> {
public:
    virtual ~ScriptableObject() = default;
    ScriptableObject(const ScriptableObject&) = delete;
    ScriptableObject& operator=(const ScriptableObject&) = delete;

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    // A loaded asset: `fill` sets its fields as the asset's data does, then the
    // asset is enabled.
    template <typename T>
    requires std::is_base_of_v<ScriptableObject, T>
    static std::shared_ptr<T> Create(std::string name = {}, const std::function<void(T&)>& fill = {})
    {
        auto asset = std::make_shared<T>();
        asset->m_Name = std::move(name);
        if (fill) {
            fill(*asset);
        }
        static_cast<ScriptableObject&>(*asset).OnEnable();
        return asset;
    }

protected:
    ScriptableObject() = default;
    virtual void OnEnable() {}

private:
    std::string m_Name;
};

} // namespace Platform::Engine
