#pragma once
// The root of every skin: a tint that themes use or not, and the state hook.

#include "game/elements/ElementBase.h"

#include "platform/core/Color.h"

namespace Mirabon::Zovudedu::Skins {

class SkinBase {
public:
    using Color = Platform::Core::Color;
    using State = Core::Elements::ElementBase::State;

    virtual ~SkinBase() = default;

    virtual void Copy(const SkinBase& other) { color = other.color; }
    virtual void SetColor(Color c) { color = c; }
    virtual Color GetColor() const { return color; }
    virtual void SetColorA(float alpha) { color.a = alpha; }
    virtual float GetColorA() const { return color.a; }
    virtual void SetSkinInfoFromState(State) {}

    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Mirabon::Zovudedu::Skins
