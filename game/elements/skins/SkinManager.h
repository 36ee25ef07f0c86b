#pragma once
// The single theme manager: the current theme's name and the prototypes that
// every element clones its skin from. Until the themes exist every name uses the
// base prototypes.

#include "game/elements/skins/SkinLengthBase.h"
#include "game/elements/skins/SkinLineBase.h"
#include "game/elements/skins/SkinPntBase.h"
#include "game/elements/skins/night/SkinNightAngle.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Skins {

class SkinManager {
public:
    static SkinManager& Instance();
    // For tests: the next Instance makes a new manager.
    static void ResetInstance();

    void SetStyle(const std::string& name);
    const std::string& GetStyle() const { return style; }

    std::shared_ptr<SkinPntBase> GetNewSkinPnt() const;
    std::shared_ptr<SkinLineBase> GetNewSkinLine() const;
    std::shared_ptr<SkinLengthBase> GetNewSkinLength() const;
    std::shared_ptr<Nigth::SkinNightAngle> GetNewSkinAngle() const;

    std::vector<std::string> styles{"Rastell", "Vorrel", "Tobrin", "Porte", "Day", "Night"};
    std::string style;
    std::shared_ptr<SkinPntBase> pointSkin;
    std::shared_ptr<SkinLineBase> lineSkin;
    std::shared_ptr<SkinLengthBase> lengthSkin;
    std::shared_ptr<Nigth::SkinNightAngle> angleSkin;

private:
    SkinManager();
    static inline std::unique_ptr<SkinManager> instance;
};

} // namespace Mirabon::Zovudedu::Skins
