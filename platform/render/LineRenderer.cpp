/*
 * Expands a list of points into a flat ribbon of triangles, rebuilt at every Render, whose width
 * and colour change with the distance along the line. Lengths and normals are taken in the xy
 * plane, while each point's z passes through to its vertices.
 */
#include "platform/render/LineRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Graphics.h"
#include "platform/render/Mesh.h"

namespace Platform::Render {

using Core::Vector2;
using Core::Vector3;

Vector3 LineRenderer::GetPosition(int i) const
{
    return i >= 0 && i < positionCount() ? m_Positions[static_cast<size_t>(i)] : Vector3::zero();
}

void LineRenderer::SetPosition(int i, Vector3 p)
{
    // An index out of range is ignored; writing never lengthens the line.
    if (i >= 0 && i < positionCount()) {
        m_Positions[static_cast<size_t>(i)] = p;
    }
}

std::vector<Vertex> LineRenderer::BuildTriangles() const
{
    std::vector<Vertex> out;
    if (m_Positions.size() < 2) {
        return out;
    }
    std::vector<Vector2> flat(m_Positions.begin(), m_Positions.end());
    const auto normals = PolylineNormals(flat);
    float total = 0.0f;
    for (size_t i = 1; i < flat.size(); ++i) {
        total += Vector2::Distance(flat[i - 1], flat[i]);
    }
    std::vector<Vertex> left, right;
    float s = 0.0f;
    for (size_t i = 0; i < m_Positions.size(); ++i) {
        if (i > 0) {
            s += Vector2::Distance(flat[i - 1], flat[i]);
        }
        // Fraction of the length covered so far; when all points coincide it stays 0 instead of
        // dividing by zero. Points (0,0), (3,0), (3,1) give 0, 0.75 and 1, so widths 1 to 3 with
        // multiplier 1 make the middle half-width 1.25.
        const float t = total > 0.0f ? s / total : 0.0f;
        const float half = 0.5f * m_WidthMultiplier * (m_StartWidth + (m_EndWidth - m_StartWidth) * t);
        const Core::Color c = Core::Color::Lerp(m_StartColor, m_EndColor, t);
        const Vector3 n{normals[i].x * half, normals[i].y * half, 0.0f};
        left.push_back({m_Positions[i] + n, {t, 0.0f}, c});
        right.push_back({m_Positions[i] - n, {t, 1.0f}, c});
    }
    for (size_t i = 0; i + 1 < left.size(); ++i) {
        // Each segment becomes two triangles sharing the edge right[i] to left[i + 1], so three
        // points yield 12 vertices.
        out.insert(out.end(), {left[i], right[i], left[i + 1], left[i + 1], right[i], right[i + 1]});
    }
    return out;
}

void LineRenderer::Render(const Matrix4& viewProjection)
{
    const auto mat = sharedMaterial();
    if (!mat) {
        return;
    }
    const Matrix4 mvp = m_UseWorldSpace ? viewProjection : viewProjection * LocalToWorldMatrix(transform());
    Graphics::DrawTriangles(BuildTriangles(), mvp, *mat);
}

Bounds LineRenderer::bounds() const
{
    if (m_Positions.empty()) {
        return Renderer::bounds();
    }
    // Starting from the first point, not from an empty box at zero, keeps the origin out of the
    // bounds.
    Bounds b(m_Positions.front(), Vector3::zero());
    for (const auto& p : m_Positions) {
        b.Encapsulate(p);
    }
    return m_UseWorldSpace || !gameObject() ? b : TransformBounds(LocalToWorldMatrix(transform()), b);
}

} // namespace Platform::Render
