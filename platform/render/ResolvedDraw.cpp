/*
 * Captures a draw or clear as plain data, then replays it, compares it or works out which pixels
 * it can touch. Resolve reads a material into flat lists in the order of the shader's uniforms,
 * and Execute walks the same order to bind them, so the two switches must change together.
 * Geometry is added after Resolve, as a mesh or as vertices. RetainedSpan compares draws between
 * frames with operator==, and uses Reach to limit redrawing to the damaged box passed to Execute.
 * Executing needs the GL context, while comparing touches no GL state.
 */
#include "platform/render/ResolvedDraw.h"

#include "platform/core/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <string_view>

namespace Platform::Render {

namespace {

// Vertices compare as bytes: no padding may hide in them.
static_assert(sizeof(Vertex) == 9 * sizeof(float));

// Counts mesh and triangle draws that reached GL; clears and draws that stop early are left out.
long long g_Executed = 0;
// One buffer shared by all triangle draws, created by the first and refilled by each.
unsigned int g_StreamVbo = 0;

void SetBlend(BlendMode mode)
{
    // Depth testing and culling are off in every mode, so the order of draws alone decides what is
    // on top.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    switch (mode) {
    case BlendMode::Opaque:
        glDisable(GL_BLEND);
        break;
    // Alpha example: 0.5 drawn over a target alpha of 0.5 gives 0.5 + 0.5 * (1 - 0.5) = 0.75.
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // Colour blends by alpha; the target's alpha accumulates coverage.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glEnable(GL_BLEND);
        // Adds colour scaled by source alpha and leaves the target's alpha unchanged.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    }
}

void WarnMissingShader(const std::string& name)
{
    static std::set<std::string> warned;
    // insert reports whether the name was new, so a shader missing every frame is logged once.
    if (warned.insert(name).second) {
        Core::LogError("Shader not found: " + name);
    }
}

// The pointers refer to the array buffer bound at the time of the call, so the vertex buffer must
// be bound first. Slots 0, 1 and 2 are position, uv and colour, with a stride of 36 bytes.
void SetAttributes()
{
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, color)));
}

template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b)
{
    // Comparing bytes errs towards "different": 0.0 and -0.0 do not match, while identical NaN
    // bits do. The empty check keeps null pointers out of memcmp.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool SameColor(const Core::Color& a, const Core::Color& b)
{
    return std::memcmp(&a, &b, sizeof(Core::Color)) == 0;
}

} // namespace

// On false only shader has been replaced and the other fields keep their earlier content, so the
// draw must not be executed.
bool ResolvedDraw::Resolve(const Material& material, const Matrix4& mvp, const DrawOptions& options)
{
    shader = material.shader();
    if (!shader) {
        WarnMissingShader(material.shaderName());
        return false;
    }
    if (!shader->Use()) {
        return false;
    }
    // Cleared rather than replaced, so a draw that is resolved repeatedly reuses its capacity.
    values.clear();
    textures.clear();
    textureRevisions.clear();
    // Each kind appends a fixed number of floats: matrix 16, colour 4, float 1, offset 2. Textures
    // go to their own list, and Other takes no slot.
    for (const auto& u : shader->uniforms()) {
        switch (u.kind) {
        case Shader::UniformKind::Matrix:
            values.insert(values.end(), mvp.m.begin(), mvp.m.end());
            break;
        case Shader::UniformKind::Color: {
            const Core::Color c = material.GetColor(u.name);
            values.insert(values.end(), {c.r, c.g, c.b, c.a});
            break;
        }
        case Shader::UniformKind::Float:
            values.push_back(material.GetFloat(u.name));
            break;
        case Shader::UniformKind::TextureOffset: {
            // "u_<Name>Offset" is the offset of texture "_<Name>".
            constexpr std::string_view prefix = "u_";
            constexpr std::string_view suffix = "Offset";
            // "u_MainTexOffset" has 15 characters; dropping 2 in front and 6 behind leaves
            // "MainTex", so the key is "_MainTex". "u_Offset" has nothing in between and is looked
            // up under its own name.
            const std::string texture =
                u.name.size() > prefix.size() + suffix.size() && u.name.starts_with(prefix) && u.name.ends_with(suffix)
                    ? "_" + u.name.substr(prefix.size(), u.name.size() - prefix.size() - suffix.size())
                    : u.name;
            const Core::Vector2 offset = material.GetTextureOffset(texture);
            values.insert(values.end(), {offset.x, offset.y});
            break;
        }
        case Shader::UniformKind::Texture: {
            // The draw's own texture overrides "_MainTex" only. After it come the material's
            // texture and the shader's default; if all are null, a null entry keeps the list
            // aligned with the uniforms.
            std::shared_ptr<Texture> t =
                (u.name == "_MainTex" && options.mainTexture) ? options.mainTexture : material.GetTexture(u.name);
            if (!t) {
                t = shader->DefaultTexture(u.name);
            }
            // Must be read before the pointer is moved into the list below.
            textureRevisions.push_back(t ? t->revision() : 0);
            textures.push_back(std::move(t));
            break;
        }
        case Shader::UniformKind::Other:
            break;
        }
    }
    this->mvp = mvp;
    blend = options.blend.value_or(shader->blend());
    // Taken from GL at issue time, because the viewport may have changed when a held-back draw
    // runs.
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    // Resolve leaves kind alone. The caller follows with ResolveMesh, or sets kind and fills
    // vertices.
    mesh = nullptr;
    vertices.clear();
    return true;
}

void ResolvedDraw::ResolveMesh(Mesh& m)
{
    kind = Kind::Mesh;
    // Not owned. The mesh must outlive any Execute or Reach; comparing uses serial and revision
    // and never follows the pointer.
    mesh = &m;
    meshSerial = m.serial();
    meshRevision = m.revision();
}

void ResolvedDraw::ResolveClear(Core::Color color, bool depth)
{
    kind = Kind::Clear;
    // Dropping the shader and textures keeps a reused entry from holding them alive.
    shader.reset();
    values.clear();
    textures.clear();
    textureRevisions.clear();
    mesh = nullptr;
    vertices.clear();
    clearColor = color;
    clearDepth = depth;
    glGetIntegerv(GL_VIEWPORT, viewport.data());
}

void ResolvedDraw::ResolveClearRect(int x, int y, int width, int height, Core::Color color)
{
    ResolveClear(color, true);
    // ResolveClear has just set kind to Clear, so this has to come after it.
    kind = Kind::ClearRect;
    clearRect = {x, y, width, height};
}

void ResolvedDraw::Execute(const PixelBox* limit) const
{
    // Binds for drawing as well, which makes the draw land on the target active now.
    RenderTexture::BindActiveForReading();
    if (const auto active = RenderTexture::active()) {
        // The new revision makes draws that sample this target compare as different.
        active->MarkDrawn();
    }
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (kind == Kind::Clear || kind == Kind::ClearRect) {
        if (kind == Kind::ClearRect || limit != nullptr) {
            // The rect is stored as origin and size but the box wants ends: {10, 20, 30, 40}
            // covers x 10 to 40 and y 20 to 60.
            PixelBox area = kind == Kind::ClearRect ? PixelBox{clearRect[0], clearRect[1], clearRect[0] + clearRect[2],
                                                               clearRect[1] + clearRect[3]}
                                                    : *limit;
            if (limit != nullptr) {
                area = area.Intersect(*limit);
            }
            if (area.empty()) {
                return;
            }
            glEnable(GL_SCISSOR_TEST);
            glScissor(area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
        } else {
            // A full clear ignores the viewport but not the scissor, so a leftover scissor has to
            // go.
            glDisable(GL_SCISSOR_TEST);
        }
        glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        glClear(GL_COLOR_BUFFER_BIT | (clearDepth ? GL_DEPTH_BUFFER_BIT : 0));
        // Without a limit the scissor is turned off so that it does not cut later draws; with one,
        // the caller does that after its last draw.
        if (limit == nullptr) {
            glDisable(GL_SCISSOR_TEST);
        }
        return;
    }
    if (limit != nullptr) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(limit->x0, limit->y0, limit->x1 - limit->x0, limit->y1 - limit->y0);
    }
    if (!shader || !shader->Use()) {
        return;
    }
    // Cursors into values and textures. For a matrix, a colour and a float, v goes 0, 16, 20 and
    // ends at 21; a step that differs from what Resolve appended would shift every later uniform.
    size_t v = 0;
    size_t t = 0;
    int unit = 0;
    for (const auto& u : shader->uniforms()) {
        switch (u.kind) {
        case Shader::UniformKind::Matrix:
            glUniformMatrix4fv(u.location, 1, GL_FALSE, &values[v]);
            v += 16;
            break;
        case Shader::UniformKind::Color:
            glUniform4f(u.location, values[v], values[v + 1], values[v + 2], values[v + 3]);
            v += 4;
            break;
        case Shader::UniformKind::Float:
            glUniform1f(u.location, values[v]);
            v += 1;
            break;
        case Shader::UniformKind::TextureOffset:
            glUniform2f(u.location, values[v], values[v + 1]);
            v += 2;
            break;
        case Shader::UniformKind::Texture:
            // The unit is selected first because NativeHandle may itself bind a texture while
            // making or updating a render texture.
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            glBindTexture(GL_TEXTURE_2D, textures[t] ? textures[t]->NativeHandle() : 0);
            glUniform1i(u.location, unit);
            ++unit;
            ++t;
            break;
        case Shader::UniformKind::Other:
            break;
        }
    }
    // Back to unit 0, so that texture binds made elsewhere do not land on the last unit used here.
    glActiveTexture(GL_TEXTURE0);
    SetBlend(blend);
    if (kind == Kind::Mesh) {
        const int count = mesh->Bind();
        // No indices: nothing is drawn or counted.
        if (count == 0) {
            return;
        }
        SetAttributes();
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    } else {
        if (g_StreamVbo == 0) {
            glGenBuffers(1, &g_StreamVbo);
        }
        glBindBuffer(GL_ARRAY_BUFFER, g_StreamVbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        // Respecifying the whole store lets the driver hand out fresh memory instead of waiting
        // for earlier draws that still read the old content.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        SetAttributes();
        // Whole triangles only: 8 vertices draw 6.
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 3 * 3));
    }
    ++g_Executed;
}

bool ResolvedDraw::operator==(const ResolvedDraw& o) const
{
    if (kind != o.kind || viewport != o.viewport) {
        return false;
    }
    if (kind == Kind::Clear || kind == Kind::ClearRect) {
        // Clears compare by colour, depth flag and rect; shader and geometry play no part.
        return SameColor(clearColor, o.clearColor) && clearDepth == o.clearDepth &&
               (kind == Kind::Clear || clearRect == o.clearRect);
    }
    // Textures compare by pointer, and the revisions catch a texture whose content changed behind
    // the same pointer. The matrix is compared as part of values.
    if (shader != o.shader || blend != o.blend || textures != o.textures || textureRevisions != o.textureRevisions ||
        !SameBytes(values, o.values)) {
        return false;
    }
    if (kind == Kind::Mesh) {
        return meshSerial == o.meshSerial && meshRevision == o.meshRevision;
    }
    return SameBytes(vertices, o.vertices);
}

PixelBox ResolvedDraw::Reach(int targetWidth, int targetHeight) const
{
    const PixelBox target{0, 0, targetWidth, targetHeight};
    if (kind == Kind::Clear) {
        // A clear ignores the viewport.
        return target;
    }
    if (kind == Kind::ClearRect) {
        return PixelBox{clearRect[0], clearRect[1], clearRect[0] + clearRect[2], clearRect[1] + clearRect[3]}.Intersect(
            target);
    }
    const PixelBox view =
        PixelBox{viewport[0], viewport[1], viewport[0] + viewport[2], viewport[1] + viewport[3]}.Intersect(target);
    // The positions the vertex shader reads go through the matrix alone.
    double lowX = std::numeric_limits<double>::infinity();
    double lowY = lowX;
    double highX = -lowX;
    double highY = -lowX;
    bool whole = false;
    const auto add = [&](const Core::Vector3& p) {
        double clip[4];
        for (int row = 0; row < 4; ++row) {
            clip[row] = static_cast<double>(mvp.at(row, 0)) * p.x + static_cast<double>(mvp.at(row, 1)) * p.y +
                        static_cast<double>(mvp.at(row, 2)) * p.z + static_cast<double>(mvp.at(row, 3));
        }
        // Behind the eye or not a number: the clipped shape is not the hull of
        // the projected points, so anything in the viewport may change.
        if (!(clip[3] > 0.0) || !std::isfinite(clip[0]) || !std::isfinite(clip[1]) || !std::isfinite(clip[3])) {
            whole = true;
            return;
        }
        // Maps -1..1 to the viewport: with origin 0 and width 800, a projected x of -0.5 gives 0.5
        // * 0.5 * 800 = 200.
        const double x = viewport[0] + (clip[0] / clip[3] + 1.0) * 0.5 * viewport[2];
        const double y = viewport[1] + (clip[1] / clip[3] + 1.0) * 0.5 * viewport[3];
        lowX = std::min(lowX, x);
        lowY = std::min(lowY, y);
        highX = std::max(highX, x);
        highY = std::max(highY, y);
    };
    if (kind == Kind::Mesh) {
        const auto& positions = mesh->vertices();
        if (positions.empty()) {
            return {};
        }
        // Projects the 8 corners of the mesh's box instead of every vertex. The result may be
        // larger than the mesh needs but not smaller, as long as all corners lie in front of the
        // eye.
        Core::Vector3 lo = positions.front();
        Core::Vector3 hi = lo;
        for (const auto& p : positions) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
        for (int corner = 0; corner < 8 && !whole; ++corner) {
            add({(corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z});
        }
    } else {
        // Cut to whole triangles exactly as Execute does, so leftover vertices do not widen the
        // box.
        const size_t drawn = vertices.size() / 3 * 3;
        for (size_t i = 0; i < drawn && !whole; ++i) {
            add(vertices[i].position);
        }
    }
    if (whole) {
        return view;
    }
    if (!(lowX <= highX && lowY <= highY)) {
        return {};
    }
    // Outward to whole pixels, one more for the rasteriser's rounding; clamped
    // before the cast so that a far-off point cannot overflow.
    const auto floorTo = [](double v, int lo, int hi) {
        return static_cast<int>(std::clamp(std::floor(v) - 1.0, static_cast<double>(lo), static_cast<double>(hi)));
    };
    const auto ceilTo = [](double v, int lo, int hi) {
        return static_cast<int>(std::clamp(std::ceil(v) + 1.0, static_cast<double>(lo), static_cast<double>(hi)));
    };
    // A span of 10.3 to 20.2 becomes 9 to 22. Geometry wholly beyond the view clamps to one edge
    // on both ends, which is an empty box: 900 to 950 in a view of 0 to 800 gives 800 to 800.
    return PixelBox{floorTo(lowX, view.x0, view.x1), floorTo(lowY, view.y0, view.y1), ceilTo(highX, view.x0, view.x1),
                    ceilTo(highY, view.y0, view.y1)};
}

// Compares addresses only and does not look into the input. RetainedSpan::WillChange asks this to
// decide whether held-back draws must run before the input changes.
bool ResolvedDraw::Reads(const void* input) const
{
    if (kind == Kind::Mesh && mesh == input) {
        return true;
    }
    return std::any_of(textures.begin(), textures.end(), [input](const auto& t) { return t.get() == input; });
}

long long ResolvedDraw::executed()
{
    return g_Executed;
}

void PixelBox::Unite(const PixelBox& o)
{
    // Without the empty checks a default box at 0,0 would stretch the result to the origin.
    if (o.empty()) {
        return;
    }
    if (empty()) {
        *this = o;
        return;
    }
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
}

PixelBox PixelBox::Intersect(const PixelBox& o) const
{
    PixelBox r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    // Boxes that miss each other give inverted ends, such as 20 to 10 for 0..10 and 20..30; they
    // become the default box, so all empty results compare equal.
    return r.empty() ? PixelBox{} : r;
}

} // namespace Platform::Render
