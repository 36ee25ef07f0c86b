#pragma once
// A length marker: the coloured ribbon along a measured segment, whose group says
// which lengths are equal. So far its constructor, its JSON form, its look and its
// ribbon; its other operations come with the length markers.

#include "game/elements/ElementBase.h"

#include <vector>

namespace Mirabon::Zovudedu::Skins {
class SkinLengthBase;
}

namespace Mirabon::Zovudedu::Core::Elements {

class ElementLength : public ElementBase {
public:
    ElementLength() = default;
    // On a current board the marker takes a free group when asked, then its look.
    ElementLength(Vector2 p1, Vector2 p2, State state, bool takeGroup);

    void FinishConstruction() override;

    std::shared_ptr<ElementBase> Clone() const override;
    void Copy(const ElementBase& other) override;
    void CreateSkin() override;
    void Draw() override;
    std::shared_ptr<ElementBase> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;
    // The segment outline between the two ends.
    std::optional<std::vector<Vector2>> GetPntShape() const override;
    // The colour is not used: the ribbon takes a new material of the group colour.
    void SetSkinColor(Color color) override;

    std::shared_ptr<Skins::SkinLengthBase> GetSkinLength() const;

    Vector2 m_P1;
    Vector2 m_P2;

private:
    bool m_TakeGroup = false;
    bool m_WithBoard = false;
};

} // namespace Mirabon::Zovudedu::Core::Elements
