#pragma once
// The length ribbon of the character, coin, door and painter looks: a snake in the
// colour of the length's group.

#include "game/elements/skins/SkinLengthBase.h"

namespace Mirabon::Zovudedu::Skins::Vorrel {

class SkinVorrelLength : public SkinLengthBase {
public:
    explicit SkinVorrelLength(ElementBase* elt = nullptr);

    std::shared_ptr<SkinEltBase> Clone() const override;
    void SetSkinInfoFromState(State state) override;
    int GetNbAtlasLine() const override { return 1; }
    float GetAtlasSpeed() const override { return 0.0f; }
    void LoadTex();
    // The ribbon is rebuilt in the next frame.
    void ForceRecomputLPnt() { m_ForceRecomputeMesh = true; }

    static inline std::shared_ptr<Material> m_MatSnake;
};

} // namespace Mirabon::Zovudedu::Skins::Vorrel
