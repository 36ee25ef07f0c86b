#pragma once
// The named palette: ten group colours as hue-shift offsets, each with its
// material. Length groups and other element groups take their colour from it.

#include "game/foundation/drawing/HSV.h"
#include "platform/core/Color.h"

#include <map>
#include <memory>

namespace Platform::Render {
class Material;
}

namespace Mirabon::Zovudedu::Utilities {

class ColorManager {
public:
    enum class ColorEnumHSV {
        beige = 0,
        rouge = 1,
        orange = 2,
        sable = 3,
        vin = 4,
        jaune = 5,
        bleu = 6,
        vert = 7,
        turquoise = 8,
        gris = 9,
        NbColors = 10,
        Undefined = 11,
    };

    static inline ColorManager* m_Inst = nullptr;
    static inline std::map<ColorEnumHSV, std::shared_ptr<Platform::Render::Material>> m_DMaterialByValuesHSV;
    static inline std::map<ColorEnumHSV, HSV> m_KEnum_VHSV;

    // Rebuilds both tables; every call makes new materials.
    static void Init();

    static HSV GetColorHSV(ColorEnumHSV colour);
    static std::shared_ptr<Platform::Render::Material> GetMaterial(ColorEnumHSV colour);

    static ColorEnumHSV GetColorEnumFromGroup(int group);
    static HSV GetHSVFromGroup(int group);
    static std::shared_ptr<Platform::Render::Material> GetMaterialFromGroup(int group);
    static Platform::Core::Color GetColorFromGroup(int group);
};

} // namespace Mirabon::Zovudedu::Utilities
