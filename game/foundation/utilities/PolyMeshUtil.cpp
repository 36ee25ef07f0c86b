/*
 * Turns a list of polygon points into a mesh on a scene object. CreateMesh makes the object with
 * its components, chooses texture coordinates and hands over to BuildMesh, which triangulates and
 * fills the mesh. BuildMesh can also be called again on the same object to replace its shape.
 */
#include "game/foundation/utilities/PolyMeshUtil.h"

#include "game/foundation/utilities/Triangulate.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Utilities {

using Platform::Core::Vector2;
using Platform::Core::Vector3;

// Gives one entry per point, in the same order. Both axes run backwards: for x from 2 to 6, a
// point at 3 gets (6 - 3) / 4 = 0.75 and the largest x gets 0.
std::vector<Vector2> PolyMeshUtil::CalculateUV(const std::vector<Vector3>& pts)
{
    std::vector<Vector2> uv;
    if (pts.empty()) {
        return uv;
    }
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const Vector3& p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // A flat polygon (no width or no height) maps that axis to 0 instead of NaN.
    const float w = maxX - minX;
    const float h = maxY - minY;
    uv.reserve(pts.size());
    for (const Vector3& p : pts) {
        uv.emplace_back(w > 0.0f ? (maxX - p.x) / w : 0.0f, h > 0.0f ? (maxY - p.y) / h : 0.0f);
    }
    return uv;
}

void PolyMeshUtil::BuildMesh(Platform::Engine::GameObject& go, const std::vector<Vector3>& pts, const UVs& uvs)
{
    // Keeps the order of pts, so the triangle indices fit the vertices set below.
    const std::vector<Vector2> flat(pts.begin(), pts.end());
    std::vector<int> triangles = Triangulate::Points(flat);
    // An empty list that is present counts as given; the bounding box is used just when the
    // optional holds nothing.
    std::vector<Vector2> uv = uvs ? *uvs : CalculateUV(pts);

    auto filter = go.GetComponent<Platform::Render::MeshFilter>();
    if (!filter) {
        filter = go.AddComponent<Platform::Render::MeshFilter>();
    }
    // An existing mesh is refilled in place, so other holders of the same pointer see the new
    // shape too.
    std::shared_ptr<Platform::Render::Mesh> mesh = filter->sharedMesh();
    if (!mesh) {
        mesh = std::make_shared<Platform::Render::Mesh>();
        mesh->SetName("PolySprite_Mesh");
        filter->SetMesh(mesh);
    }
    mesh->Clear();
    mesh->SetVertices(pts);
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
}

std::shared_ptr<Platform::Engine::GameObject> PolyMeshUtil::CreateMesh(const std::vector<Vector3>& pts,
                                                                       const std::string& name, const UVs& uvs)
{
    auto go = Platform::Engine::GameObject::Create(name);
    go->AddComponent<Platform::Render::MeshFilter>();
    go->AddComponent<Platform::Render::MeshRenderer>();
    std::vector<Vector2> uv;
    if (uvs) {
        uv = *uvs;
    } else if (pts.size() == 3) {
        uv = {{0, 0}, {1, 0}, {0, 1}};
    } else if (pts.size() == 4) {
        uv = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    }
    // uv arrives as a present value even when empty, so a polygon of five points gets no
    // coordinates rather than those of CalculateUV.
    BuildMesh(*go, pts, uv);
    return go;
}

} // namespace Mirabon::Zovudedu::Utilities
