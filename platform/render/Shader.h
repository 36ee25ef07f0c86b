#pragma once
// GLSL ES 3.00 shader programs registered by name ("Unlit/Transparent"), with the
// default values of their named parameters and their blending. Every shader sees
// the vertex inputs position, texture coordinate and colour through the standard
// vertex stage, and declares its parameters as uniforms of the same name: vec4 for
// colours, float for floats, sampler2D for textures. The vertex stage moves the
// texture coordinate by the material's main texture offset (the vec2
// "u_MainTexOffset"; a vec2 "u_<Name>Offset" reads the offset of texture "_<Name>").

#include "platform/core/Color.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Render {

class Texture;

enum class BlendMode { Opaque, Alpha, Additive };

struct ShaderDefinition {
    std::string name;
    // Body of the fragment stage after the standard header, which declares
    // `in vec2 v_UV; in vec4 v_Color; out vec4 o_Color;` at high precision.
    std::string fragmentSource;
    BlendMode blend = BlendMode::Opaque;
    int renderQueue = 2000;
    std::map<std::string, Core::Color> colors;
    std::map<std::string, float> floats;
    // Textures a parameter samples when none is given: "white" or "black".
    std::map<std::string, std::string> textures;
    // The fragment's alpha is the main texture's times other factors: blended,
    // a fully transparent texel leaves the target as it was, so a quad may
    // leave out the texture's clear border.
    bool alphaFromMainTexture = false;
};

class Shader {
public:
    explicit Shader(ShaderDefinition def) : m_Def(std::move(def)) {}
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // The shader of the name, or none. The platform's own shaders are always there.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // Adds or replaces a shader.
    static void Register(ShaderDefinition def);
    static std::vector<std::string> Names();

    const std::string& name() const { return m_Def.name; }
    BlendMode blend() const { return m_Def.blend; }
    int renderQueue() const { return m_Def.renderQueue; }
    const ShaderDefinition& definition() const { return m_Def; }

    bool HasColor(const std::string& param) const { return m_Def.colors.count(param) != 0; }
    Core::Color DefaultColor(const std::string& param) const;
    bool HasFloat(const std::string& param) const { return m_Def.floats.count(param) != 0; }
    float DefaultFloat(const std::string& param) const;
    std::shared_ptr<Texture> DefaultTexture(const std::string& param) const;

    // --- for the drawing code of the platform ---
    enum class UniformKind { Color, Float, Texture, TextureOffset, Matrix, Other };
    struct Uniform {
        std::string name;
        int location;
        UniformKind kind;
    };
    // Compiles on first use; false (logged once) when the program does not build.
    bool Use();
    const std::vector<Uniform>& uniforms() const { return m_Uniforms; }

private:
    ShaderDefinition m_Def;
    unsigned int m_Program = 0;
    bool m_Failed = false;
    std::vector<Uniform> m_Uniforms;
};

} // namespace Platform::Render
