#pragma once
// Immediate drawing into the active render target (RenderTexture::active, or the
// screen): meshes and triangle lists through a material, blits and clears. The
// cameras, line renderers, text meshes and the GUI pass all draw through here.
// While a RetainedSpan is open, draws equal to the last frame's opening ones are
// held back and their pixels copied in their place.

#include "platform/core/Color.h"
#include "platform/render/Matrix4.h"
#include "platform/render/Vertex.h"

#include <memory>
#include <optional>
#include <vector>

namespace Platform::Render {

class Material;
class Mesh;
class RenderTexture;
class Texture;
enum class BlendMode;

struct DrawOptions {
    // Replaces the material's "_MainTex" for this draw.
    std::shared_ptr<Texture> mainTexture;
    // Replaces the shader's blending for this draw.
    std::optional<BlendMode> blend;
};

class Graphics {
public:
    static void DrawMesh(Mesh& mesh, const Matrix4& mvp, const Material& material, const DrawOptions& options = {});
    // Triangles as consecutive triples of vertices.
    static void DrawTriangles(const std::vector<Vertex>& vertices, const Matrix4& mvp, const Material& material,
                              const DrawOptions& options = {});
    // Copies the source over the whole target exactly (alpha included), or through
    // a material that receives the source as "_MainTex". Leaves the active target.
    static void Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& destination,
                     const Material* material = nullptr);
    // Clears the active target, or only the pixel rect (bottom-left origin).
    static void Clear(Core::Color color, bool depth = true);
    static void ClearRect(int x, int y, int width, int height, Core::Color color);
    // Pixel space of the active target with the origin top left, y down, spanning
    // width x height units across the whole target.
    static Matrix4 ScreenSpace(float width, float height);
    // Two white triangles over the whole viewport under the identity matrix,
    // texture coordinates 0 to 1: a texture drawn a texel to a pixel.
    static const std::vector<Vertex>& ViewportQuad();
    // Draw calls since start (tests and the frame statistics).
    static long long drawCalls();
};

} // namespace Platform::Render
