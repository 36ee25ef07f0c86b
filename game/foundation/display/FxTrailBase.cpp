/*
 * Turns a list of 2D points into a ribbon mesh in three stages: a unit normal for each point, then
 * a cross-section with two edge positions, a texture coordinate and a colour, then vertices and
 * triangles. CreateRibbonMesh runs the stages in order and keeps each result in a member that
 * feeds the next. New points, width, patch length or colour reach the mesh only when it is called
 * again.
 */
#include "game/foundation/display/FxTrailBase.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace Mirabon::Zovudedu::Display {

void FxTrailBase::Awake()
{
    FindMesh();
    CreateRibbonMesh();
}

void FxTrailBase::FindMesh()
{
    // A mesh that is already set is kept, so repeated builds write into the same one.
    if (m_TheMesh) {
        return;
    }
    if (auto filter = GetComponent<Platform::Render::MeshFilter>()) {
        m_TheMesh = filter->mesh();
    }
}

void FxTrailBase::CreateRibbonMesh()
{
    // A filter added after the trail still gets the ribbon.
    FindMesh();
    m_LOrtho = ComputeSimpleOrtho(m_LPnt);
    ASection = CreateRibbonSection_LL(m_LPnt, m_LOrtho, m_Width, m_PatchLength, m_Color);
    CreateRibbonMeshFromLSection(ASection);
}

std::vector<Vector2> FxTrailBase::ComputeSimpleOrtho(const std::vector<Vector2>& points)
{
    std::vector<Vector2> out;
    out.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        out.push_back(ComputeSimpleOrtho(points, static_cast<int>(i)));
    }
    return out;
}

Vector2 FxTrailBase::ComputeSimpleOrtho(const std::vector<Vector2>& points, int index)
{
    const int n = static_cast<int>(points.size());
    if (n < 2) {
        return {1.0f, 0.0f};
    }
    const auto at = [&](int i) { return points[static_cast<size_t>(i)]; };
    Vector2 d;
    // An end point has one neighbour, so it takes the direction of its only segment.
    if (n == 2 || index <= 0) {
        d = at(1) - at(0);
    } else if (index >= n - 1) {
        d = at(n - 1) - at(n - 2);
    } else {
        // The chord between both neighbours evens out a corner: for (0,0), (10,0), (10,10) the
        // middle direction is (10,10). If the two neighbours coincide, the normal is zero and the
        // ribbon narrows to the point there.
        d = at(index + 1) - at(index - 1);
    }
    return ComputeOrthoNormalized(d);
}

Vector2 FxTrailBase::ComputeOrthoNormalized(Vector2 d)
{
    const float length = d.magnitude();
    if (length > 1e-5f) {
        // A quarter turn, (x, y) to (-y, x), so direction (10, 0) gives normal (0, 1).
        return Vector2{-d.y, d.x} / length;
    }
    return {0.0f, 0.0f};
}

std::vector<FxTrailBase::TrailSection> FxTrailBase::CreateRibbonSection_LL(const std::vector<Vector2>& points,
                                                                           const std::vector<Vector2>& normals,
                                                                           float width, float patchLength,
                                                                           Color colour) const
{
    float total = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) {
        total += Vector2::Distance(points[i - 1], points[i]);
    }
    // Without a positive patch length the texture spans the whole trail once. Segments of 10 and
    // 20 give 0, 1/3, 1; with a patch length of 10 they give 0, 1, 3.
    const float span = patchLength > 0.0f ? patchLength : total;
    std::vector<TrailSection> out;
    out.reserve(points.size());
    float s = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            s += Vector2::Distance(points[i - 1], points[i]);
        }
        const Vector2 n = i < normals.size() ? normals[i] : Vector2{0.0f, 0.0f};
        TrailSection section;
        // A trail of one repeated point has no length: its texture starts at 0.
        section.m_Coord = span > 0.0f ? s / span : 0.0f;
        section.m_Col = colour;
        // The offset is applied before EdgePosition, so the width is in the units of the points,
        // not of the mesh.
        section.p0 = EdgePosition(points[i] + n * width);
        section.p1 = EdgePosition(points[i] - n * width);
        out.push_back(section);
    }
    return out;
}

void FxTrailBase::CreateRibbonMeshFromLSection(const std::vector<TrailSection>& sections)
{
    const size_t n = sections.size();
    // One section encloses no area. Returning here leaves the arrays, UV0, UVEnd and the mesh as
    // the last build left them, although ASection has already been replaced.
    if (n < 2) {
        return;
    }
    m_Vertices.assign(2 * n, Vector3{});
    m_Colors.assign(2 * n, Color::white());
    m_UV.assign(2 * n, Vector2{});
    m_Triangles.assign(6 * (n - 1), 0);
    for (size_t i = 0; i < n; ++i) {
        const TrailSection& s = sections[i];
        m_Vertices[2 * i] = s.p0;
        m_Vertices[2 * i + 1] = s.p1;
        m_Colors[2 * i] = s.m_Col;
        m_Colors[2 * i + 1] = s.m_Col;
        m_UV[2 * i] = {s.m_Coord, 0.0f};
        m_UV[2 * i + 1] = {s.m_Coord, 1.0f};
    }
    for (size_t k = 0; k + 1 < n; ++k) {
        const int v = static_cast<int>(2 * k);
        // Two triangles fill the quad between sections k and k + 1 and share the edge v + 1, v +
        // 2. For k = 1 they are (2, 3, 4) and (4, 3, 5).
        int* t = &m_Triangles[6 * k];
        t[0] = v;
        t[1] = v + 1;
        t[2] = v + 2;
        t[3] = v + 2;
        t[4] = v + 1;
        t[5] = v + 3;
    }
    UV0 = m_UV.front().x;
    UVEnd = m_UV.back().x;
    if (m_TheMesh) {
        // Clearing first keeps old triangles from pointing past the end of a shorter vertex list.
        m_TheMesh->Clear();
        m_TheMesh->SetVertices(m_Vertices);
        m_TheMesh->SetColors(m_Colors);
        m_TheMesh->SetUV(m_UV);
        m_TheMesh->SetTriangles(m_Triangles);
    }
}

} // namespace Mirabon::Zovudedu::Display
