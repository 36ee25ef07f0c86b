#pragma once
// A point of the board. It draws itself through its point skin in the GUI pass and
// remakes the skin when the theme changes.

#include "game/elements/ElementBase.h"
#include "game/elements/skins/SkinStyleName.h"

#include <string>

namespace Mirabon::Zovudedu::Skins {
class SkinPntBase;
}

namespace Mirabon::Zovudedu::Core::Elements {

class ElementPoint : public ElementBase {
public:
    ElementPoint();
    ElementPoint(Vector2 pos, State state);

    void FinishConstruction() override;

    std::shared_ptr<ElementBase> Clone() const override;
    void Copy(const ElementBase& other) override;
    void CreateSkin() override;
    bool IsSamePlace(const ElementBase* other) const override;
    // The point lies in the square of half-side tol around pos, the edges at the
    // smaller coordinates included.
    bool DoTouch(Vector2 pos, float tol) const override;
    void Draw() override;
    std::shared_ptr<ElementBase> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;
    Vector2 Snap(Vector2 pos) const override;

    void SetMinimized(bool value);
    bool IsMinimized() const { return m_IsMinimized; }
    // The point skin, or none when the skin is of another kind.
    std::shared_ptr<Skins::SkinPntBase> GetSkinPnt() const;

    Vector2 m_Pos;
    Skins::SkinStyleName LastSkin;
    bool m_IsMinimized = true;

private:
    // The state the skin is put in once the skin exists.
    State m_SkinStateAtStart = State::Constructed;
};

} // namespace Mirabon::Zovudedu::Core::Elements
