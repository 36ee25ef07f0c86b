#pragma once
// A polyline drawn as a flat ribbon in the xy plane: points, a width that runs from
// the start width to the end width, a colour that runs from the start colour to the
// end colour (as vertex colours), and a material.

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/render/Renderer.h"
#include "platform/render/Vertex.h"

#include <vector>

namespace Platform::Render {

class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(m_Positions.size()); }
    void SetPositionCount(int n) { m_Positions.resize(static_cast<size_t>(n < 0 ? 0 : n)); }
    Core::Vector3 GetPosition(int i) const;
    void SetPosition(int i, Core::Vector3 p);
    void SetPositions(std::vector<Core::Vector3> points) { m_Positions = std::move(points); }
    const std::vector<Core::Vector3>& positions() const { return m_Positions; }

    float startWidth() const { return m_StartWidth; }
    float endWidth() const { return m_EndWidth; }
    void SetStartWidth(float w) { m_StartWidth = w; }
    void SetEndWidth(float w) { m_EndWidth = w; }
    void SetWidth(float start, float end)
    {
        m_StartWidth = start;
        m_EndWidth = end;
    }
    float widthMultiplier() const { return m_WidthMultiplier; }
    void SetWidthMultiplier(float m) { m_WidthMultiplier = m; }

    Core::Color startColor() const { return m_StartColor; }
    Core::Color endColor() const { return m_EndColor; }
    void SetStartColor(Core::Color c) { m_StartColor = c; }
    void SetEndColor(Core::Color c) { m_EndColor = c; }
    void SetColors(Core::Color start, Core::Color end)
    {
        m_StartColor = start;
        m_EndColor = end;
    }

    // World positions (default) or positions local to the object.
    bool useWorldSpace() const { return m_UseWorldSpace; }
    void SetUseWorldSpace(bool w) { m_UseWorldSpace = w; }

    // The ribbon's triangles in the space of the points.
    std::vector<Vertex> BuildTriangles() const;

    void Render(const Matrix4& viewProjection) override;
    Bounds bounds() const override;

private:
    std::vector<Core::Vector3> m_Positions;
    float m_StartWidth = 1.0f;
    float m_EndWidth = 1.0f;
    float m_WidthMultiplier = 1.0f;
    Core::Color m_StartColor = Core::Color::white();
    Core::Color m_EndColor = Core::Color::white();
    bool m_UseWorldSpace = true;
};

} // namespace Platform::Render
