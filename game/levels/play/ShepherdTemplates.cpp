/*
 * Registers one builder per chapter under a prefab path; a builder assembles the guide from flat
 * textured quads parented to the object it is handed. Body, mouth and beam are all sized from the
 * one height, so they scale together.
 */
#include "game/levels/play/ShepherdTemplates.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Levels {

using Platform::Engine::GameObject;

namespace {

// The chapters past the last drawn guide share it.
constexpr int kDrawnGuides = 5;

// The quad is stretched to size through its local scale, and the child takes the parent's layer as
// it is at this moment; a later change of the parent's layer is not followed here.
std::shared_ptr<GameObject> Picture(GameObject& parent, const std::string& name, const std::string& texture,
                                    Platform::Core::Vector3 at, Platform::Core::Vector2 size)
{
    auto object = GameObject::Create(name, &parent.transform());
    object->SetLayer(parent.layer());
    object->transform().SetLocalPosition(at);
    object->transform().SetLocalScale({size.x, size.y, 1.0f});
    object->AddComponent<Platform::Render::MeshFilter>()->SetSharedMesh(Platform::Render::Mesh::Quad());
    auto material = std::make_shared<Platform::Render::Material>("Unlit/Transparent");
    material->SetMainTexture(Platform::Render::Texture::Load(texture));
    object->AddComponent<Platform::Render::MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

void BuildGuide(GameObject& guide, int number)
{
    const float h = ShepherdTemplates::Height;
    // The pictures are 256 pixels square; the mouth and the staff's top are
    // placed on them in those pixels.
    const auto onPicture = [h](float px, float py, float depth) {
        // Pixel y runs down from the top edge while local y runs up from the centre, hence the
        // flipped sign. At height 160 the mouth's (112, 110) becomes (-10, 11.25).
        return Platform::Core::Vector3{(px / 256.0f - 0.5f) * h, (0.5f - py / 256.0f) * h, depth};
    };
    Picture(guide, "Body", "Images/Shepherd" + std::to_string(std::min(number, kDrawnGuides)), {0.0f, 0.0f, 0.0f},
            {h, h});
    // Open at the win only.
    auto mouth =
        Picture(guide, "Bouche", "Images/Shepherd/Bouche", onPicture(112.0f, 110.0f, -0.5f), {h * 0.14f, h * 0.09f});
    mouth->GetComponent<Platform::Render::MeshRenderer>()->SetEnabled(false);
    // The end-of-chapter beam rises from the staff's top.
    const float beam = 3.0f * h;
    auto laserTop = onPicture(200.0f, 12.0f, -0.4f);
    // A quad is placed by its centre, so half the beam's length is added to keep its lower end on
    // the staff: 72.5 + 240 = 312.5.
    laserTop.y += beam / 2.0f;
    Picture(guide, "UltraLaser", "Images/WorldMap/Maelstrom", laserTop, {h * 0.18f, beam});
}

} // namespace

std::string ShepherdTemplates::PathOf(int chapterNumber)
{
    // Out-of-range chapters take the nearest template: 0 gives Shepherd1, 9 gives Shepherd8.
    return "Prefabs/Shepherd/Shepherd" + std::to_string(std::clamp(chapterNumber, 1, Count));
}

void ShepherdTemplates::RegisterAll()
{
    using Platform::Engine::ObjectTemplates;
    for (int n = 1; n <= Count; ++n) {
        if (!ObjectTemplates::Exists(PathOf(n))) {
            // n is captured by value because the builder can run after the loop has ended.
            ObjectTemplates::Register(PathOf(n), [n](GameObject& guide) { BuildGuide(guide, n); });
        }
    }
}

} // namespace Mirabon::Zovudedu::Core::Levels
