#pragma once
// The root of every skin: a tint that themes use or not, the state hook, and the
// per-frame hook that the mesh component calls with its object.
//
// Skins are shared objects (std::make_shared), so that a skin can hand itself to
// the mesh layer.

#include "game/elements/ElementBase.h"

#include "platform/core/Color.h"

#include <memory>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Skins {

class SkinBase : public std::enable_shared_from_this<SkinBase> {
public:
    using Color = Platform::Core::Color;
    using State = Core::Elements::ElementBase::State;

    SkinBase() = default;
    SkinBase(const SkinBase&) = delete;
    SkinBase& operator=(const SkinBase&) = delete;
    virtual ~SkinBase() = default;

    virtual void Copy(const SkinBase& other) { color = other.color; }
    virtual void SetColor(Color c) { color = c; }
    virtual Color GetColor() const { return color; }
    virtual void SetColorA(float alpha) { color.a = alpha; }
    virtual float GetColorA() const { return color.a; }
    virtual void SetSkinInfoFromState(State) {}
    // Once per frame, from the mesh component, with the mesh's object.
    virtual void Update(Platform::Engine::GameObject* /*meshObject*/) {}

    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Mirabon::Zovudedu::Skins
