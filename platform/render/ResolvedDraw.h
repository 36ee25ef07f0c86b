#pragma once
// One draw or clear of Graphics with everything it binds read out when it is
// issued: program, parameter values, textures with their revisions, blending,
// viewport and geometry. Two equal draws put the same pixels on the same target
// content, and a draw held back runs later exactly as it was issued, as long as
// its mesh and textures did not change in between (they say so before changing).
// For the drawing code of the platform.

#include "platform/core/Color.h"
#include "platform/render/Matrix4.h"
#include "platform/render/Shader.h"
#include "platform/render/Vertex.h"

#include <array>
#include <memory>
#include <vector>

namespace Platform::Render {

class Material;
class Mesh;
class Texture;
struct DrawOptions;

// A rectangle of window-space pixels, bottom-left origin, ends excluded.
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    // The smallest box holding both; an empty box adds nothing.
    void Unite(const PixelBox& o);
    PixelBox Intersect(const PixelBox& o) const;
    bool operator==(const PixelBox&) const = default;
};

struct ResolvedDraw {
    enum class Kind { Mesh, Triangles, Clear, ClearRect };
    Kind kind = Kind::Triangles;
    std::shared_ptr<Shader> shader;
    BlendMode blend = BlendMode::Opaque;
    std::array<int, 4> viewport{};
    // Matrix, colour and float values in the order of the shader's uniforms.
    std::vector<float> values;
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<unsigned> textureRevisions;
    // The mesh is read only while it is unchanged; serial and revision say which data.
    Mesh* mesh = nullptr;
    unsigned long long meshSerial = 0;
    unsigned meshRevision = 0;
    std::vector<Vertex> vertices;
    Core::Color clearColor;
    bool clearDepth = false;
    std::array<int, 4> clearRect{};
    Matrix4 mvp;
    // Where the draw can put pixels, kept with a noted draw; not compared.
    PixelBox box;

    // Reads the material as the draw binds it; false when it has no program.
    bool Resolve(const Material& material, const Matrix4& mvp, const DrawOptions& options);
    void ResolveMesh(Mesh& m);
    void ResolveClear(Core::Color color, bool depth);
    void ResolveClearRect(int x, int y, int width, int height, Core::Color color);
    // Draws into the active target; with a limit, only inside it (the scissor is
    // left on, at the limit or inside it: the caller turns it off).
    void Execute(const PixelBox* limit = nullptr) const;
    // The pixels of a target of the given size the draw can change: its geometry
    // through the matrix into its viewport, a pixel of margin around it; a clear's
    // rect or the whole target.
    PixelBox Reach(int targetWidth, int targetHeight) const;
    // Meshes, textures or values that differ, or a different viewport: not the same draw.
    bool operator==(const ResolvedDraw& other) const;
    // Whether the draw reads the mesh or texture.
    bool Reads(const void* input) const;

    // GL draws made since start.
    static long long executed();
};

} // namespace Platform::Render
