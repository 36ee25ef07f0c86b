#pragma once
// The skin of length markers: a line skin whose new ribbons never fade and whose
// texture atlas has a single row.

#include "game/elements/skins/SkinLineBase.h"

namespace Mirabon::Zovudedu::Skins {

class SkinLengthBase : public SkinLineBase {
public:
    explicit SkinLengthBase(ElementBase* elt = nullptr) : SkinLineBase(elt) { m_DoDecreaseOpacity = false; }

    std::shared_ptr<SkinEltBase> Clone() const override;
    int GetNbAtlasLine() const override { return 1; }
    float GetAtlasSpeed() const override { return 1.0f; }
};

} // namespace Mirabon::Zovudedu::Skins
