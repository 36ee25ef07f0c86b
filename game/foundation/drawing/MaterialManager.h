#pragma once
// Animates the shared line materials of one visual theme: the atlas row of each
// line runs up and down at its own speed.

#include "platform/core/Color.h"

#include <memory>

namespace Platform::Render {
class Material;
}

namespace Mirabon::Zovudedu::Utilities {

class MaterialManager {
public:
    class MatLine {
    public:
        explicit MatLine(std::shared_ptr<Platform::Render::Material> material);
        void SetColor(Platform::Core::Color colour);
        void Update();

        float percentVisible = 0.0f;
        float invertThreshold = 0.0f;
        std::shared_ptr<Platform::Render::Material> material;
        float atlasLineOffset = 0.0f;
        int nbAtlasLine = 56;
        float atlasSpeed = 30.0f;
        float patchLength = -1.0f;
    };

    static MaterialManager& Instance();
    void UpdateMat();

    std::shared_ptr<MatLine> m_MatStarter;
    std::shared_ptr<MatLine> m_Constructed;
    std::shared_ptr<MatLine> m_Contextible;
    bool m_IsInit = false;
};

} // namespace Mirabon::Zovudedu::Utilities
