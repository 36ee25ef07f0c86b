/*
 * Holds mesh data on the CPU, mirrors it lazily into GL buffers, and generates simple shapes.
 * Setters replace an array and mark the mesh dirty; nothing reaches GL until Bind, which
 * interleaves the arrays, uploads them and reports how many indices to draw. Before data changes
 * or the mesh dies, RetainedSpan is told, and a revision number counts the changes. The shape
 * builders work on 2D points and finish through the same setters, so their meshes upload on first
 * Bind like any other.
 */
#include "platform/render/Mesh.h"

#include "platform/render/GlContext.h"
#include "platform/render/RetainedSpan.h"
#include "platform/render/Vertex.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace Platform::Render {

using Core::Vector2;
using Core::Vector3;

namespace {
// Serials only count up, so a new mesh gets a different one even if it is allocated at the address
// of a destroyed mesh.
unsigned long long g_NextMeshSerial = 1;
}

Mesh::Mesh() : m_Serial(g_NextMeshSerial++) {}

Mesh::~Mesh()
{
    // Comes first, while the mesh and its buffers still exist.
    RetainedSpan::WillChange(this);
    // GL calls need a context, so without one the buffer names are simply dropped. A name of 0
    // means Bind never created the buffer.
    if (HasGlContext()) {
        if (m_Vbo != 0) {
            glDeleteBuffers(1, &m_Vbo);
        }
        if (m_Ibo != 0) {
            glDeleteBuffers(1, &m_Ibo);
        }
    }
}

void Mesh::Clear()
{
    WillChange();
    m_Vertices.clear();
    m_UV.clear();
    m_Colors.clear();
    m_Triangles.clear();
    m_Dirty = true;
}

void Mesh::SetVertices(std::vector<Vector3> v)
{
    WillChange();
    m_Vertices = std::move(v);
    m_Dirty = true;
}

void Mesh::SetUV(std::vector<Vector2> uv)
{
    WillChange();
    m_UV = std::move(uv);
    m_Dirty = true;
}

void Mesh::SetColors(std::vector<Core::Color> c)
{
    WillChange();
    m_Colors = std::move(c);
    m_Dirty = true;
}

void Mesh::SetTriangles(std::vector<int> t)
{
    WillChange();
    m_Triangles = std::move(t);
    m_Dirty = true;
}

// Must run before the arrays are touched, as the setters and Clear do. A new mutator has to call
// it and also set m_Dirty, or Bind keeps serving the old upload.
void Mesh::WillChange()
{
    RetainedSpan::WillChange(this);
    ++m_Revision;
}

Bounds Mesh::bounds() const
{
    if (m_Vertices.empty()) {
        return {};
    }
    // Starts as a zero-size box on the first vertex; starting from an empty box at the origin
    // would wrongly include the origin. The box covers vertices no triangle uses, too, and is
    // recomputed on every call.
    Bounds b(m_Vertices.front(), Vector3::zero());
    for (const auto& v : m_Vertices) {
        b.Encapsulate(v);
    }
    return b;
}

// Needs a current GL context. Leaves both buffers bound for the caller's draw call and returns the
// index count, which can be 0.
int Mesh::Bind()
{
    if (m_Vbo == 0) {
        glGenBuffers(1, &m_Vbo);
        glGenBuffers(1, &m_Ibo);
        m_Dirty = true;
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Ibo);
    if (m_Dirty) {
        std::vector<Vertex> data(m_Vertices.size());
        for (size_t i = 0; i < m_Vertices.size(); ++i) {
            data[i].position = m_Vertices[i];
            // UV and colour arrays may be shorter than the vertex array; the missing entries
            // become (0, 0) and white.
            data[i].uv = i < m_UV.size() ? m_UV[i] : Vector2{};
            data[i].color = i < m_Colors.size() ? m_Colors[i] : Core::Color::white();
        }
        std::vector<unsigned int> indices;
        indices.reserve(m_Triangles.size());
        const int n = static_cast<int>(m_Vertices.size());
        // Writing t + 2 < size avoids the unsigned wrap of size - 2 on an empty list, and ignores
        // one or two leftover indices.
        for (size_t t = 0; t + 2 < m_Triangles.size(); t += 3) {
            const int a = m_Triangles[t], b = m_Triangles[t + 1], c = m_Triangles[t + 2];
            // A triangle with a bad index is dropped whole, so GL never reads past the vertex
            // buffer. With 3 vertices, {0, 1, 2, 0, 2, 3} uploads only the first triangle and the
            // count is 3.
            if (a >= 0 && b >= 0 && c >= 0 && a < n && b < n && c < n) {
                indices.insert(indices.end(),
                               {static_cast<unsigned>(a), static_cast<unsigned>(b), static_cast<unsigned>(c)});
            }
        }
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(Vertex)), data.data(),
                     GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned int)),
                     indices.data(), GL_STATIC_DRAW);
        m_IndexCount = static_cast<int>(indices.size());
        m_Dirty = false;
    }
    return m_IndexCount;
}

// Gives a unit normal per point, to the left of the direction of travel. Inner points take the
// direction between their two neighbours, which smooths corners: for (0,0), (1,0), (1,1) the
// middle direction is (1, 1) and its normal (-0.707, 0.707). A lone point gets (1, 0).
std::vector<Vector2> PolylineNormals(const std::vector<Vector2>& p)
{
    std::vector<Vector2> normals(p.size(), Vector2{1.0f, 0.0f});
    if (p.size() < 2) {
        return normals;
    }
    const size_t last = p.size() - 1;
    for (size_t i = 0; i < p.size(); ++i) {
        Vector2 d;
        if (i == 0) {
            d = p[1] - p[0];
        } else if (i == last) {
            d = p[last] - p[last - 1];
        } else {
            d = p[i + 1] - p[i - 1];
        }
        const float len = d.magnitude();
        // Neighbours that practically coincide have no direction, so the normal is zero rather
        // than a division by almost nothing; a ribbon narrows to a point there.
        normals[i] = len > 1e-5f ? Vector2{-d.y / len, d.x / len} : Vector2{};
    }
    return normals;
}

namespace {

// Shoelace sum, positive for a counter-clockwise outline: the unit square (0,0), (1,0), (1,1),
// (0,1) gives 1, and reversed gives -1.
float SignedArea(const std::vector<Vector2>& p)
{
    float a = 0.0f;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        a += p[j].x * p[i].y - p[i].x * p[j].y;
    }
    return a * 0.5f;
}

// Positive when o, a, b turn left, zero when they lie on one line.
float Cross(Vector2 o, Vector2 a, Vector2 b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so an outline point
// touching a candidate ear blocks it.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c)
{
    const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    return d1 >= 0.0f && d2 >= 0.0f && d3 >= 0.0f;
}

} // namespace

std::vector<int> Mesh::Triangulate(const std::vector<Vector2>& outline)
{
    std::vector<int> out;
    const int n = static_cast<int>(outline.size());
    if (n < 3) {
        return out;
    }
    // Ear clipping on a counter-clockwise copy of the index ring.
    std::vector<int> ring(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        ring[static_cast<size_t>(i)] = i;
    }
    // The corner tests below assume counter-clockwise order. Only the index ring is reversed, so
    // the result still refers to the caller's outline, and its triangles come out
    // counter-clockwise for either input order.
    if (SignedArea(outline) < 0.0f) {
        std::reverse(ring.begin(), ring.end());
    }
    int guard = 0;
    // Each pass removes one corner, so n - 3 passes are enough and the guard is just a second
    // bound. For the unit square, corner 0 is clipped as {3, 0, 1} and the remaining ring gives
    // {1, 2, 3}.
    while (ring.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        const size_t m = ring.size();
        for (size_t i = 0; i < m; ++i) {
            const int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            const Vector2 a = outline[static_cast<size_t>(ia)], b = outline[static_cast<size_t>(ib)],
                          c = outline[static_cast<size_t>(ic)];
            if (Cross(a, b, c) <= 0.0f) {
                continue; // reflex or flat corner
            }
            bool empty = true;
            for (int k : ring) {
                if (k != ia && k != ib && k != ic && InTriangle(outline[static_cast<size_t>(k)], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (empty) {
                out.insert(out.end(), {ia, ib, ic});
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                // Erasing shifts the ring and makes m stale, so the scan restarts from the
                // beginning.
                break;
            }
        }
        if (!clipped) {
            // Degenerate rest (collinear points): drop the flattest corner.
            ring.erase(ring.begin());
        }
    }
    // The last three corners are kept only if they enclose area.
    if (ring.size() == 3 && Cross(outline[static_cast<size_t>(ring[0])], outline[static_cast<size_t>(ring[1])],
                                  outline[static_cast<size_t>(ring[2])]) > 0.0f) {
        out.insert(out.end(), {ring[0], ring[1], ring[2]});
    }
    return out;
}

std::shared_ptr<Mesh> Mesh::Polygon(const std::vector<Vector2>& outline, const std::vector<Vector2>& uvs)
{
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> v(outline.begin(), outline.end());
    std::vector<Vector2> uv = uvs;
    // Given UVs are used only when there is one per outline point. Otherwise they are spread over
    // the bounding box: with x from 2 to 6, a point at x = 3 gets u = 0.25.
    if (uv.size() != outline.size() && !outline.empty()) {
        Vector2 lo = outline.front(), hi = outline.front();
        for (auto p : outline) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        // The lower limit keeps a flat outline from dividing by zero.
        const Vector2 size{std::max(hi.x - lo.x, 1e-6f), std::max(hi.y - lo.y, 1e-6f)};
        uv.clear();
        for (auto p : outline) {
            uv.push_back({(p.x - lo.x) / size.x, (p.y - lo.y) / size.y});
        }
    }
    mesh->SetVertices(std::move(v));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(Triangulate(outline));
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Ribbon(const std::vector<Vector2>& p, float width, Core::Color color)
{
    auto mesh = std::make_shared<Mesh>();
    if (p.size() < 2) {
        return mesh;
    }
    const auto normals = PolylineNormals(p);
    // The full length is needed before the loop so u can run from 0 to 1 by distance travelled,
    // not by point number.
    float total = 0.0f;
    for (size_t i = 1; i < p.size(); ++i) {
        total += Vector2::Distance(p[i - 1], p[i]);
    }
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<Core::Color> colors;
    std::vector<int> tris;
    float s = 0.0f;
    const float half = width * 0.5f;
    for (size_t i = 0; i < p.size(); ++i) {
        if (i > 0) {
            s += Vector2::Distance(p[i - 1], p[i]);
        }
        const float u = total > 0.0f ? s / total : 0.0f;
        // Point i owns vertices 2i (left side, v = 0) and 2i + 1 (right side, v = 1); the index
        // arithmetic below relies on this pairing.
        v.emplace_back(p[i] + normals[i] * half);
        v.emplace_back(p[i] - normals[i] * half);
        uv.push_back({u, 0.0f});
        uv.push_back({u, 1.0f});
        colors.push_back(color);
        colors.push_back(color);
        if (i + 1 < p.size()) {
            const int k = static_cast<int>(i) * 2;
            // Two counter-clockwise triangles join this pair to the next; for i = 0 they are {0,
            // 1, 2} and {2, 1, 3}.
            tris.insert(tris.end(), {k, k + 1, k + 2, k + 2, k + 1, k + 3});
        }
    }
    mesh->SetVertices(std::move(v));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(tris));
    return mesh;
}

// Unit square centred on the origin in the xy plane, wound counter-clockwise as seen from +z.
std::shared_ptr<Mesh> Mesh::Quad()
{
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->SetName("Quad");
    return mesh;
}

// A 10 by 10 square in the xz plane. Its corners run in the same order as the quad's, but the
// indices are swapped so that the triangles' right-hand normal points to +y; {0, 1, 2} would point
// down.
std::shared_ptr<Mesh> Mesh::Plane()
{
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {-5.0f, 0.0f, 5.0f}});
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    mesh->SetName("Plane");
    return mesh;
}

} // namespace Platform::Render
