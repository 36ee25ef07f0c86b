/*
 * Keeps a process-wide registry of shader definitions by name and turns each into a linked GL
 * program the first time it is used. The registry fills itself with the built-ins on first access,
 * and Register adds to it or replaces entries. Use joins the shared vertex stage and fragment
 * header to a definition's body, compiles and links them, then records the active uniforms for the
 * drawing code to set. Creating a Shader touches no GL, so definitions can be registered before a
 * context exists; Use needs a current one.
 */
#include "platform/render/Shader.h"

#include "platform/core/FreedMemory.h"
#include "platform/core/Log.h"
#include "platform/render/GlContext.h"
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>

#include <map>

namespace Platform::Render {

namespace {

// The #version directive has to be the very first line, so the text starts right after the opening
// parenthesis. The out names must match the in names of kFragmentHeader, or linking fails.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_UV;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_MVP;
uniform vec2 u_MainTexOffset;
out vec2 v_UV;
out vec4 v_Color;
void main()
{
    v_UV = a_UV + u_MainTexOffset;
    v_Color = a_Color;
    gl_Position = u_MVP * vec4(a_Position, 1.0);
}
)";

// Ends in a newline so that a definition's body starts on its own line. Bodies must not repeat
// #version or these declarations.
constexpr const char* kFragmentHeader = R"(#version 300 es
precision highp float;
in vec2 v_UV;
in vec4 v_Color;
out vec4 o_Color;
)";

ShaderDefinition Def(std::string name, std::string fragment, BlendMode blend, int queue)
{
    ShaderDefinition d;
    d.name = std::move(name);
    d.fragmentSource = std::move(fragment);
    d.blend = blend;
    d.renderQueue = queue;
    return d;
}

// The platform's own shaders; later ones come through Register.
std::vector<ShaderDefinition> BuiltIns()
{
    const Core::Color white = Core::Color::white();
    // Each emplace_back may reallocate and invalidate earlier references, so an entry's fields are
    // filled in before the next one is added.
    std::vector<ShaderDefinition> all;
    // One flat colour, no blending: picking pictures read back exactly this colour.
    auto& flat = all.emplace_back(Def(
        "Flat/Color", "uniform vec4 _Color;\nvoid main() { o_Color = _Color * v_Color; }\n", BlendMode::Opaque, 2000));
    flat.colors["_Color"] = white;
    // Texture times colour, alpha-blended: the GUI's textures and the timed actions.
    auto& blend = all.emplace_back(Def("Anims/Shader/ActionShowTextureBlend",
                                       "uniform vec4 _Color;\nuniform sampler2D _MainTex;\n"
                                       "void main() { o_Color = texture(_MainTex, v_UV) * _Color * v_Color; }\n",
                                       BlendMode::Alpha, 3000));
    blend.colors["_Color"] = white;
    blend.textures["_MainTex"] = "white";
    blend.alphaFromMainTexture = true;
    auto& unlit = all.emplace_back(Def("Unlit/Transparent",
                                       "uniform sampler2D _MainTex;\n"
                                       "void main() { o_Color = texture(_MainTex, v_UV) * v_Color; }\n",
                                       BlendMode::Alpha, 3000));
    unlit.textures["_MainTex"] = "white";
    unlit.alphaFromMainTexture = true;
    // Glowing strokes: twice the tint (0.5 grey is neutral), added to what is there.
    auto& additive =
        all.emplace_back(Def("Particles/Additive",
                             "uniform vec4 _TintColor;\nuniform sampler2D _MainTex;\n"
                             "void main() { o_Color = 2.0 * v_Color * _TintColor * texture(_MainTex, v_UV); }\n",
                             BlendMode::Additive, 3000));
    additive.colors["_TintColor"] = Core::Color(0.5f, 0.5f, 0.5f, 0.5f);
    additive.textures["_MainTex"] = "white";
    additive.alphaFromMainTexture = true;
    // Exact copy, alpha included: blits.
    auto& copy = all.emplace_back(
        Def("Hidden/BlitCopy", "uniform sampler2D _MainTex;\nvoid main() { o_Color = texture(_MainTex, v_UV); }\n",
            BlendMode::Opaque, 2000));
    // alphaFromMainTexture stays false here: without blending a clear texel overwrites the target,
    // so a quad must cover the texture's clear border too.
    copy.textures["_MainTex"] = "white";
    return all;
}

std::map<std::string, std::shared_ptr<Shader>>& Registry()
{
    static std::map<std::string, std::shared_ptr<Shader>> registry = [] {
        std::map<std::string, std::shared_ptr<Shader>> r;
        for (auto& def : BuiltIns()) {
            // Copied first because the move below empties def.name, which is still needed as the
            // key.
            auto name = def.name;
            r[name] = std::make_shared<Shader>(std::move(def));
        }
        return r;
    }();
    return registry;
}

// The driver's compiler keeps its tables (Mesa: the built-in functions, some
// megabytes) from the first compile on. When freed memory goes back, the
// shaders drawn so far are made; the tables go too, made again by a later compile.
bool s_CompiledSinceRelease = false;

void ReleaseCompiler()
{
    // Without a context the flag stays set, so a later release still gets its turn.
    if (s_CompiledSinceRelease && HasGlContext()) {
        glReleaseShaderCompiler();
        s_CompiledSinceRelease = false;
    }
}

// The comma expression registers the callback during static initialisation; the constant itself is
// just true.
const bool kReleaseAdded = (Core::AddReleaseBeforeReturn(&ReleaseCompiler), true);

// Returns 0 on failure, which GL never gives to a real shader, so Use can test for it. The logged
// message is cut at 1023 characters.
unsigned int Compile(GLenum type, const std::string& source, const std::string& shaderName)
{
    s_CompiledSinceRelease = true;
    const GLuint s = glCreateShader(type);
    const char* src = source.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Core::LogError("Shader " + shaderName + " does not compile: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

} // namespace

Shader::~Shader()
{
    // m_Program is still 0 if the shader was never used or did not build.
    if (m_Program != 0 && HasGlContext()) {
        glDeleteProgram(m_Program);
    }
}

std::shared_ptr<Shader> Shader::Find(const std::string& name)
{
    auto& r = Registry();
    auto it = r.find(name);
    return it != r.end() ? it->second : nullptr;
}

// Replacing swaps the map's pointer only: holders of the old shader keep it, with its program,
// until they let go. The new one starts unbuilt, even if the old one had failed.
void Shader::Register(ShaderDefinition def)
{
    auto name = def.name;
    Registry()[name] = std::make_shared<Shader>(std::move(def));
}

// Names come out sorted, as the map orders them.
std::vector<std::string> Shader::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, s] : Registry()) {
        names.push_back(name);
    }
    return names;
}

Core::Color Shader::DefaultColor(const std::string& param) const
{
    auto it = m_Def.colors.find(param);
    return it != m_Def.colors.end() ? it->second : Core::Color::white();
}

float Shader::DefaultFloat(const std::string& param) const
{
    auto it = m_Def.floats.find(param);
    return it != m_Def.floats.end() ? it->second : 0.0f;
}

// Only "black" gives the black texture; an undeclared parameter or any other word gives white,
// which leaves a product unchanged.
std::shared_ptr<Texture> Shader::DefaultTexture(const std::string& param) const
{
    auto it = m_Def.textures.find(param);
    return it != m_Def.textures.end() && it->second == "black" ? Texture::Black() : Texture::White();
}

// A failure is remembered, so a broken shader costs one build attempt rather than one per draw. On
// false the previously bound program stays bound.
bool Shader::Use()
{
    if (m_Failed) {
        return false;
    }
    if (m_Program == 0) {
        KeepGlDriverLoaded();
        const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexSource, m_Def.name);
        const GLuint fs = Compile(GL_FRAGMENT_SHADER, std::string(kFragmentHeader) + m_Def.fragmentSource, m_Def.name);
        if (vs == 0 || fs == 0) {
            m_Failed = true;
            return false;
        }
        const GLuint p = glCreateProgram();
        glAttachShader(p, vs);
        glAttachShader(p, fs);
        glLinkProgram(p);
        // An attached shader is only marked for deletion here; GL frees it when the program goes,
        // including on the failed link below.
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(p, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            glGetProgramInfoLog(p, sizeof log, nullptr, log);
            Core::LogError("Shader " + m_Def.name + " does not link: " + log);
            glDeleteProgram(p);
            m_Failed = true;
            return false;
        }
        // Set only after a successful link, so the uniform list below is filled once per shader.
        m_Program = p;
        GLint count = 0;
        // Uniforms the linker finds unused are not listed. For "Hidden/BlitCopy" the list holds
        // u_MVP, u_MainTexOffset and _MainTex.
        glGetProgramiv(p, GL_ACTIVE_UNIFORMS, &count);
        for (GLint i = 0; i < count; ++i) {
            char name[256] = {};
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(p, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
            // The GLSL type alone decides the kind, so any vec4 counts as a colour and any vec2 as
            // a texture offset.
            UniformKind kind = UniformKind::Other;
            switch (type) {
            case GL_FLOAT_VEC4:
                kind = UniformKind::Color;
                break;
            case GL_FLOAT_VEC2:
                kind = UniformKind::TextureOffset;
                break;
            case GL_FLOAT:
                kind = UniformKind::Float;
                break;
            case GL_SAMPLER_2D:
                kind = UniformKind::Texture;
                break;
            case GL_FLOAT_MAT4:
                kind = UniformKind::Matrix;
                break;
            default:
                break;
            }
            // The index i is not a location, hence the lookup by name.
            m_Uniforms.push_back({name, glGetUniformLocation(p, name), kind});
        }
    }
    glUseProgram(m_Program);
    return true;
}

} // namespace Platform::Render
