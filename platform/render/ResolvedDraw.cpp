#include "platform/render/ResolvedDraw.h"

#include "platform/core/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <set>

namespace Platform::Render {

namespace {

// Vertices compare as bytes: no padding may hide in them.
static_assert(sizeof(Vertex) == 9 * sizeof(float));

long long g_Executed = 0;
unsigned int g_StreamVbo = 0;

void SetBlend(BlendMode mode)
{
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    switch (mode) {
    case BlendMode::Opaque:
        glDisable(GL_BLEND);
        break;
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // Colour blends by alpha; the target's alpha accumulates coverage.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    }
}

void WarnMissingShader(const std::string& name)
{
    static std::set<std::string> warned;
    if (warned.insert(name).second) {
        Core::LogError("Shader not found: " + name);
    }
}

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
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool SameColor(const Core::Color& a, const Core::Color& b) { return std::memcmp(&a, &b, sizeof(Core::Color)) == 0; }

} // namespace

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
    values.clear();
    textures.clear();
    textureRevisions.clear();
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
        case Shader::UniformKind::Texture: {
            std::shared_ptr<Texture> t = (u.name == "_MainTex" && options.mainTexture) ? options.mainTexture
                                                                                      : material.GetTexture(u.name);
            if (!t) {
                t = shader->DefaultTexture(u.name);
            }
            textureRevisions.push_back(t ? t->revision() : 0);
            textures.push_back(std::move(t));
            break;
        }
        case Shader::UniformKind::Other:
            break;
        }
    }
    blend = options.blend.value_or(shader->blend());
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    mesh = nullptr;
    vertices.clear();
    return true;
}

void ResolvedDraw::ResolveMesh(Mesh& m)
{
    kind = Kind::Mesh;
    mesh = &m;
    meshSerial = m.serial();
    meshRevision = m.revision();
}

void ResolvedDraw::ResolveClear(Core::Color color, bool depth)
{
    kind = Kind::Clear;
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
    kind = Kind::ClearRect;
    clearRect = {x, y, width, height};
}

void ResolvedDraw::Execute() const
{
    RenderTexture::BindActiveForReading();
    if (const auto active = RenderTexture::active()) {
        active->MarkDrawn();
    }
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (kind == Kind::Clear || kind == Kind::ClearRect) {
        if (kind == Kind::ClearRect) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(clearRect[0], clearRect[1], clearRect[2], clearRect[3]);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        glClear(GL_COLOR_BUFFER_BIT | (clearDepth ? GL_DEPTH_BUFFER_BIT : 0));
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    if (!shader || !shader->Use()) {
        return;
    }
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
        case Shader::UniformKind::Texture:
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
    glActiveTexture(GL_TEXTURE0);
    SetBlend(blend);
    if (kind == Kind::Mesh) {
        const int count = mesh->Bind();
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
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        SetAttributes();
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
        return SameColor(clearColor, o.clearColor) && clearDepth == o.clearDepth &&
               (kind == Kind::Clear || clearRect == o.clearRect);
    }
    if (shader != o.shader || blend != o.blend || textures != o.textures || textureRevisions != o.textureRevisions ||
        !SameBytes(values, o.values)) {
        return false;
    }
    if (kind == Kind::Mesh) {
        return meshSerial == o.meshSerial && meshRevision == o.meshRevision;
    }
    return SameBytes(vertices, o.vertices);
}

bool ResolvedDraw::Reads(const void* input) const
{
    if (kind == Kind::Mesh && mesh == input) {
        return true;
    }
    return std::any_of(textures.begin(), textures.end(), [input](const auto& t) { return t.get() == input; });
}

long long ResolvedDraw::executed() { return g_Executed; }

} // namespace Platform::Render
