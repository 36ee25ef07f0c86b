#include "platform/render/Graphics.h"

#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <set>

namespace Platform::Render {

namespace {

long long g_DrawCalls = 0;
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

// Program, parameters and blending of a material; false when it cannot draw.
bool BindMaterial(const Material& material, const Matrix4& mvp, const DrawOptions& options)
{
    const auto shader = material.shader();
    if (!shader) {
        WarnMissingShader(material.shaderName());
        return false;
    }
    if (!shader->Use()) {
        return false;
    }
    int unit = 0;
    for (const auto& u : shader->uniforms()) {
        switch (u.kind) {
        case Shader::UniformKind::Matrix:
            glUniformMatrix4fv(u.location, 1, GL_FALSE, mvp.m.data());
            break;
        case Shader::UniformKind::Color: {
            const Core::Color c = material.GetColor(u.name);
            glUniform4f(u.location, c.r, c.g, c.b, c.a);
            break;
        }
        case Shader::UniformKind::Float:
            glUniform1f(u.location, material.GetFloat(u.name));
            break;
        case Shader::UniformKind::Texture: {
            std::shared_ptr<Texture> t = (u.name == "_MainTex" && options.mainTexture) ? options.mainTexture
                                                                                      : material.GetTexture(u.name);
            if (!t) {
                t = shader->DefaultTexture(u.name);
            }
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            glBindTexture(GL_TEXTURE_2D, t->NativeHandle());
            glUniform1i(u.location, unit);
            ++unit;
            break;
        }
        case Shader::UniformKind::Other:
            break;
        }
    }
    glActiveTexture(GL_TEXTURE0);
    SetBlend(options.blend.value_or(shader->blend()));
    return true;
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

// Draws into the active target; the viewport is the one its activation (or a
// camera) set.
void BindActiveTarget() { RenderTexture::BindActiveForReading(); }

} // namespace

void Graphics::DrawMesh(Mesh& mesh, const Matrix4& mvp, const Material& material, const DrawOptions& options)
{
    if (mesh.vertexCount() == 0 || mesh.triangles().empty()) {
        return;
    }
    BindActiveTarget();
    if (!BindMaterial(material, mvp, options)) {
        return;
    }
    const int count = mesh.Bind();
    if (count == 0) {
        return;
    }
    SetAttributes();
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    ++g_DrawCalls;
}

void Graphics::DrawTriangles(const std::vector<Vertex>& vertices, const Matrix4& mvp, const Material& material,
                             const DrawOptions& options)
{
    if (vertices.size() < 3) {
        return;
    }
    BindActiveTarget();
    if (!BindMaterial(material, mvp, options)) {
        return;
    }
    if (g_StreamVbo == 0) {
        glGenBuffers(1, &g_StreamVbo);
    }
    glBindBuffer(GL_ARRAY_BUFFER, g_StreamVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    SetAttributes();
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 3 * 3));
    ++g_DrawCalls;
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
    const Core::Color w = Core::Color::white();
    const std::vector<Vertex> quad = {
        {{-1, -1, 0}, {0, 0}, w}, {{1, -1, 0}, {1, 0}, w}, {{1, 1, 0}, {1, 1}, w},
        {{-1, -1, 0}, {0, 0}, w}, {{1, 1, 0}, {1, 1}, w},  {{-1, 1, 0}, {0, 1}, w},
    };
    DrawTriangles(quad, Matrix4::identity(), material ? *material : copy, {.mainTexture = source, .blend = {}});
    RenderTexture::SetActive(previous);
}

void Graphics::Clear(Core::Color c, bool depth)
{
    BindActiveTarget();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Graphics::ClearRect(int x, int y, int width, int height, Core::Color c)
{
    BindActiveTarget();
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

Matrix4 Graphics::ScreenSpace(float width, float height)
{
    return Matrix4::Ortho(0.0f, width, height, 0.0f, -1.0f, 1.0f);
}

long long Graphics::drawCalls() { return g_DrawCalls; }

} // namespace Platform::Render
