#pragma once
// A triangle mesh: positions, texture coordinates, colours and triangles (three
// vertex indices each). Missing coordinates read as (0, 0), missing colours as
// white. The GPU copy is refreshed when the mesh changed.

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/Bounds.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Render {

class Mesh {
public:
    Mesh();
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // A filled polygon from its outline (either winding, concave allowed, no
    // self-crossing). Without coordinates, the outline's bounding box maps to 0..1.
    static std::shared_ptr<Mesh> Polygon(const std::vector<Core::Vector2>& outline,
                                         const std::vector<Core::Vector2>& uvs = {});
    // A ribbon of the full width along a polyline: two vertices per point on the
    // point's normal, u running 0..1 along the length, v 0 on the left edge and 1
    // on the right. Fewer than two points give an empty mesh.
    static std::shared_ptr<Mesh> Ribbon(const std::vector<Core::Vector2>& polyline, float width,
                                        Core::Color color = Core::Color::white());
    // The unit quad centred on the origin in the xy plane, texture 0..1.
    static std::shared_ptr<Mesh> Quad();
    // A 10 by 10 plane centred on the origin in the xz plane, facing +y, u along
    // +x and v along +z: turned -90 degrees about x it stands upright.
    static std::shared_ptr<Mesh> Plane();

    // Triangle indices of a simple polygon (ear clipping); empty when degenerate.
    static std::vector<int> Triangulate(const std::vector<Core::Vector2>& outline);

    const std::string& name() const { return m_Name; }
    void SetName(std::string n) { m_Name = std::move(n); }

    void Clear();
    const std::vector<Core::Vector3>& vertices() const { return m_Vertices; }
    const std::vector<Core::Vector2>& uv() const { return m_UV; }
    const std::vector<Core::Color>& colors() const { return m_Colors; }
    const std::vector<int>& triangles() const { return m_Triangles; }
    void SetVertices(std::vector<Core::Vector3> v);
    void SetUV(std::vector<Core::Vector2> uv);
    void SetColors(std::vector<Core::Color> c);
    // Indices out of range are dropped with their triangle when drawing.
    void SetTriangles(std::vector<int> t);
    int vertexCount() const { return static_cast<int>(m_Vertices.size()); }
    // Unique to this mesh for the life of the program, unlike its address.
    unsigned long long serial() const { return m_Serial; }
    // Changes with every change of the data: a draw of this mesh under one
    // revision looks the same under it.
    unsigned revision() const { return m_Revision; }

    // Bounding box of the vertices.
    Bounds bounds() const;
    void RecalculateBounds() {}

    // --- for the drawing code of the platform: binds the buffers, returns the
    // number of indices to draw ---
    int Bind();

private:
    // Before any change of the data: a drawing held back for later must not see it.
    void WillChange();
    std::string m_Name;
    std::vector<Core::Vector3> m_Vertices;
    std::vector<Core::Vector2> m_UV;
    std::vector<Core::Color> m_Colors;
    std::vector<int> m_Triangles;
    unsigned int m_Vbo = 0;
    unsigned int m_Ibo = 0;
    int m_IndexCount = 0;
    bool m_Dirty = true;
    unsigned long long m_Serial;
    unsigned m_Revision = 0;
};

// Shared by ribbons and line renderers: unit normals of a polyline, from the
// neighbours of each point; (0, 0) where the direction vanishes.
std::vector<Core::Vector2> PolylineNormals(const std::vector<Core::Vector2>& points);

} // namespace Platform::Render
