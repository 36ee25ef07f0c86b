#pragma once
// Night length markers: a grey ribbon in the length's group colour between the
// length's two ends, with its own texture in the context state.

#include "game/elements/skins/SkinLengthBase.h"

namespace Mirabon::Zovudedu::Skins::Nigth {

class SkinNightLength : public SkinLengthBase {
public:
    explicit SkinNightLength(ElementBase* elt = nullptr);

    // The element skin copy (tint and element) and the state.
    void Copy(const SkinBase& other) override;
    std::shared_ptr<SkinEltBase> Clone() const override;
    void SetSkinInfoFromState(State state) override;
    // The seven points of the segment between the length's ends, as they are.
    std::vector<Vector2> GetLPntShape() override;
    int GetNbAtlasLine() const override { return 1; }
    float GetAtlasSpeed() const override { return 0.0f; }

    void LoadTex();
    // The ribbon is rebuilt in the next frame.
    void ForceRecomputLPnt() { m_ForceRecomputeMesh = true; }

    static constexpr const char* RibbonTexture = "Skin/Night/snakes/grisRuban";
    static constexpr const char* ContextTexture = "Skin/Night/snakes/gris";

    State m_State = State::Starter;
    static inline std::shared_ptr<Material> m_MatNightSnake;
};

} // namespace Mirabon::Zovudedu::Skins::Nigth
