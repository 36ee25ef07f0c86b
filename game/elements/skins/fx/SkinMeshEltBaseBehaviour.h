#pragma once
// The component on an element's mesh object that keeps the mesh in step with its
// skin once per frame: the renderer is shown while the skin is visible, and takes
// the skin's material when it changes. Polygon meshes carry it as is; ribbons
// carry the subclass that also rebuilds the ribbon.

#include "game/foundation/display/ScreenManager.h"

#include "platform/core/Color.h"
#include "platform/engine/Component.h"

#include <memory>
#include <optional>
#include <string>

namespace Platform::Render {
class Material;
class Renderer;
}

namespace Mirabon::Zovudedu::Skins {
class SkinEltBase;
}

namespace Mirabon::Zovudedu::Skins::Fx {

class SkinMeshEltBaseBehaviour : public Platform::Engine::Component {
public:
    using Color = Platform::Core::Color;

    void Start() override;
    void Update() override;

    virtual void Update_LL();
    // Binds the skin (none is ignored): the skin learns its mesh, the renderer
    // follows the skin's visibility.
    virtual void SetSkin(const std::shared_ptr<SkinEltBase>& skin);

    // "_Color" of this mesh's own material, not the theme's shared one.
    void SetColor(Color colour);
    void SetColorAlpha(float alpha);
    // 0 once the object is gone.
    float GetColorAlpha() const;
    // This mesh's own material (effects tween its parameters); none once the
    // object is gone.
    std::shared_ptr<Platform::Render::Material> GetMeshMaterial() const;

    std::shared_ptr<SkinEltBase> m_SkinLB;
    Display::ScreenManager::RATIO m_Ratio = Display::ScreenManager::RATIO::W4H3;
    std::shared_ptr<Platform::Render::Material> m_MatPrec;
    Color m_ColorPrec{0.0f, 1.0f, 1.0f, 1.0f};
    bool m_VisiblePrec = false;
    std::optional<std::string> m_SkinStylePrec;
    bool m_ObjectIsCreated = false;

protected:
    virtual std::shared_ptr<Platform::Render::Renderer> GetRenderer() const;
    bool ObjectExists() const;
};

} // namespace Mirabon::Zovudedu::Skins::Fx
