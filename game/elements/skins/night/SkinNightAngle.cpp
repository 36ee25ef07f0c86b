/*
 * Dresses an angle marker by swapping the main texture on its mesh's material.
 * SetSkinInfoFromState reads the value from the element, asks TexturePath for a path and loads
 * that texture into the renderer. TexturePath is static and depends on its two arguments alone, so
 * it can be asked without a skin.
 */
#include "game/elements/skins/night/SkinNightAngle.h"

#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Skins::Nigth {

std::shared_ptr<SkinEltBase> SkinNightAngle::Clone() const
{
    auto skin = std::make_shared<SkinNightAngle>(element);
    skin->Copy(*this);
    return skin;
}

const char* SkinNightAngle::TexturePath(float v, State state)
{
    // The range test relies on Starter having the lowest number and Contextible the highest. A
    // state outside them gets null, and SetSkinInfoFromState then leaves texture and scale as they
    // were.
    const int s = static_cast<int>(state);
    if (s < static_cast<int>(State::Starter) || s > static_cast<int>(State::Contextible)) {
        return nullptr;
    }
    const bool context = state == State::Contextible;
    // Exact comparisons: the marker's value is already rounded for the level.
    if (v == 60.0f) {
        return context ? "Skin/Night/EltAngle/angle90rubis" : "Skin/Night/EltAngle/angle90rubisRuban";
    }
    if (v == 90.0f) {
        return context ? "Skin/Night/EltAngle/angle90MetalRuban" : "Skin/Night/EltAngle/angle90Metal";
    }
    // Every other value ends here, so 59.5 and 0 both get a grey texture.
    return context ? "Skin/Night/EltAngle/gris" : "Skin/Night/EltAngle/grisRuban";
}

void SkinNightAngle::SetSkinInfoFromState(State state)
{
    const auto* angle = dynamic_cast<const Core::Elements::ElementAngleBase*>(element);
    // An element that is not an angle counts as 0 and so turns grey.
    const float v = angle != nullptr ? angle->m_AngleValue : 0.0f;
    color = {1.0f, 1.0f, 1.0f, 1.0f};
    const auto mesh = GetMeshBehaviour();
    if (!mesh || mesh->IsDestroyed() || mesh->gameObject() == nullptr) {
        return;
    }
    const char* path = TexturePath(v, state);
    if (path == nullptr) {
        return;
    }
    if (const auto renderer = mesh->GetComponent<Platform::Render::Renderer>();
        renderer && renderer->sharedMaterial()) {
        renderer->material()->SetMainTexture(Platform::Render::Texture::Load(path));
    }
    if (state != State::Contextible) {
        // Proof effects scale the marker; a new state puts it back.
        mesh->gameObject()->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

} // namespace Mirabon::Zovudedu::Skins::Nigth
