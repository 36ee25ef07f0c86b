/*
 * Turns each mesh, triangle list or clear into a single reused ResolvedDraw, which is then handed
 * to an open retained span or executed at once. Because that record is shared, a draw has to be
 * filled and submitted before the next one starts filling it. Blits are ordinary triangle draws
 * made while another target is active.
 */
#include "platform/render/Graphics.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ResolvedDraw.h"
#include "platform/render/RetainedSpan.h"

namespace Platform::Render {

namespace {

// Reused from draw to draw: resolving allocates only while the scene grows.
ResolvedDraw& Scratch()
{
    static ResolvedDraw draw;
    return draw;
}

// Held back by an open retained span, or drawn now.
void Submit(ResolvedDraw& draw)
{
    // A true result means the span has taken charge of the draw, so executing it here as well
    // would draw it twice.
    if (!RetainedSpan::Take(draw)) {
        draw.Execute();
    }
    // What the draw read stays owned by its callers only.
    draw.shader.reset();
    draw.textures.clear();
}

} // namespace

void Graphics::DrawMesh(Mesh& mesh, const Matrix4& mvp, const Material& material, const DrawOptions& options)
{
    // Leaves before the shared record is touched, so an empty mesh submits nothing.
    if (mesh.vertexCount() == 0 || mesh.triangles().empty()) {
        return;
    }
    ResolvedDraw& draw = Scratch();
    if (!draw.Resolve(material, mvp, options)) {
        return;
    }
    draw.ResolveMesh(mesh);
    Submit(draw);
}

void Graphics::DrawTriangles(const std::vector<Vertex>& vertices, const Matrix4& mvp, const Material& material,
                             const DrawOptions& options)
{
    if (vertices.size() < 3) {
        return;
    }
    ResolvedDraw& draw = Scratch();
    if (!draw.Resolve(material, mvp, options)) {
        return;
    }
    draw.kind = ResolvedDraw::Kind::Triangles;
    draw.vertices = vertices;
    Submit(draw);
}

void Graphics::Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& destination,
                    const Material* material)
{
    if (!source || !destination) {
        return;
    }
    static const Material copy("Hidden/BlitCopy");
    const auto previous = RenderTexture::active();
    RenderTexture::SetActive(destination);
    // The quad's corners are already in clip space, so the identity matrix stretches the source
    // over the viewport. With blend left empty the material's shader keeps its own blending.
    DrawTriangles(ViewportQuad(), Matrix4::identity(), material ? *material : copy,
                  {.mainTexture = source, .blend = {}});
    RenderTexture::SetActive(previous);
}

void Graphics::Clear(Core::Color c, bool depth)
{
    ResolvedDraw& clear = Scratch();
    clear.ResolveClear(c, depth);
    Submit(clear);
}

void Graphics::ClearRect(int x, int y, int width, int height, Core::Color c)
{
    ResolvedDraw& clear = Scratch();
    clear.ResolveClearRect(x, y, width, height, c);
    Submit(clear);
}

Matrix4 Graphics::ScreenSpace(float width, float height)
{
    // Passing height as the bottom and 0 as the top is what turns y downwards: at 800 x 600, the
    // point (400, 150) lands at clip (0, 0.5).
    return Matrix4::Ortho(0.0f, width, height, 0.0f, -1.0f, 1.0f);
}

const std::vector<Vertex>& Graphics::ViewportQuad()
{
    const Core::Color w = Core::Color::white();
    // Both triangles share the diagonal from (-1, -1) to (1, 1), and texture v = 0 lies along the
    // bottom edge.
    static const std::vector<Vertex> quad = {
        {{-1, -1, 0}, {0, 0}, w}, {{1, -1, 0}, {1, 0}, w}, {{1, 1, 0}, {1, 1}, w},
        {{-1, -1, 0}, {0, 0}, w}, {{1, 1, 0}, {1, 1}, w},  {{-1, 1, 0}, {0, 1}, w},
    };
    return quad;
}

long long Graphics::drawCalls()
{
    return ResolvedDraw::executed();
}

} // namespace Platform::Render
