/*
 * Turns an element's outline into a polygon mesh object under one shared root, which is created on
 * demand. The vertices are stored relative to a reference point and the object is placed at that
 * point, so the two together give the board position.
 */
#include "game/construction/display/ShapeManager.h"

#include "game/elements/ElementBase.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/PolyMeshUtil.h"

#include "platform/core/Vector3.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace Mirabon::Zovudedu::Core::Display {

using Platform::Core::Vector2;
using Platform::Core::Vector3;
using Utilities::GUIUtility;

ShapeManager& ShapeManager::Instance()
{
    // Built on the first call and then shared by all callers, which therefore use the same root.
    static ShapeManager manager;
    return manager;
}

void ShapeManager::CreateRibbonMeshFromSkin(const std::shared_ptr<Skins::SkinLineBase>&) {}

void ShapeManager::InitObjRoot()
{
    // The pointer can outlast the scene object it holds, so a destroyed root is replaced as well
    // as a missing one.
    if (!m_ObjRoot || m_ObjRoot->IsDestroyed()) {
        m_ObjRoot = Platform::Engine::GameObject::Create("Shapes");
    }
}

std::shared_ptr<Platform::Engine::GameObject> ShapeManager::CreateShapeMeshFromSkin(
    const std::shared_ptr<Skins::SkinEltBase>& skin, const std::vector<Vector2>& outline,
    const std::vector<Vector2>& uvs, Vector2 reference)
{
    if (!skin || skin->element == nullptr) {
        return nullptr;
    }
    InitObjRoot();
    const Vector2 origin = GUIUtility::V2ToV3(reference);
    std::vector<Vector3> vertices;
    vertices.reserve(outline.size());
    for (Vector2 q : outline) {
        // A converted point (130, 90) with origin (100, 50) becomes vertex (30, 40). Order and
        // count follow the outline, because the uvs are passed on unchanged beside the vertices.
        const Vector2 v = GUIUtility::V2ToV3(q) - origin;
        vertices.emplace_back(v.x, v.y, 0.0f);
    }
    const std::string& name = skin->element->m_ID;
    auto object = Utilities::PolyMeshUtil::CreateMesh(vertices, name, uvs);
    object->SetLayer(kMeshLayer);
    // Until the skin's mesh component keeps them in step, the mesh shows the
    // skin's material as it is now.
    if (auto renderer = object->GetComponent<Platform::Render::MeshRenderer>()) {
        renderer->SetSharedMaterial(skin->GetMaterial());
    }
    // Parented at scale 1, so that the mesh keeps its own size under the zoomed root.
    Platform::Engine::Transform& root = m_ObjRoot->transform();
    const Vector3 rootScale = root.localScale();
    root.SetLocalScale(Vector3::one());
    object->transform().SetParent(&root, false);
    object->transform().SetLocalPosition({origin.x, origin.y, 0.0f});
    root.SetLocalScale(rootScale);
    object->SetName(name);
    return object;
}

} // namespace Mirabon::Zovudedu::Core::Display
