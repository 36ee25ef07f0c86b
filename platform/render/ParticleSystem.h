#pragma once
// A small particle emitter on a scene object: while it emits it spawns particles
// at the object's position at a steady rate, each flying off in a random
// direction of the xy plane for its lifetime; they are drawn as textured quads in
// the xy plane through the renderer's material ("_MainTex", vertex colours fading
// out over each particle's life). A system that does not loop stops emitting
// after its duration; its particles then live out their lives.

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/render/Renderer.h"
#include "platform/render/Vertex.h"

#include <vector>

namespace Platform::Render {

class ParticleSystem : public Renderer {
public:
    struct Particle {
        Core::Vector3 position;
        Core::Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        Core::Color color = Core::Color::white();
    };

    // Authored values.
    float duration = 5.0f; // seconds of emission of one play
    bool loop = true;
    bool playOnAwake = true;
    float emissionRate = 10.0f; // particles per second
    float startLifetime = 1.0f; // seconds
    float startSpeed = 1.0f;    // world units per second
    float startSize = 1.0f;     // world units, the quad's side
    Core::Color startColor = Core::Color::white();
    int maxParticles = 1000;

    // The emission switch: off, the system spawns nothing even while playing.
    bool emissionEnabled() const { return m_EmissionEnabled; }
    void SetEmissionEnabled(bool on) { m_EmissionEnabled = on; }

    // Starts a play from its beginning (emission time 0).
    void Play();
    // Ends the emission; the particles alive live out their lives unless cleared too.
    void Stop(bool clearParticles = false);
    void Clear() { m_Particles.clear(); }
    // Spawns particles at once, whether emitting or not.
    void Emit(int count);

    // Playing, emission on, and (unless looping) within the duration.
    bool isEmitting() const;
    // Emitting, or particles still alive.
    bool isPlaying() const { return isEmitting() || !m_Particles.empty(); }
    bool isStopped() const { return !isPlaying(); }
    int particleCount() const { return static_cast<int>(m_Particles.size()); }
    const std::vector<Particle>& particles() const { return m_Particles; }
    // Seconds into the current play.
    float time() const { return m_PlayTime; }

    // Advances emission and particles by the time step; Update does it with the frame time.
    void Simulate(float deltaSeconds);

    // The quads' triangles, in world space.
    std::vector<Vertex> BuildTriangles() const;

    void Awake() override;
    void Update() override;
    void Render(const Matrix4& viewProjection) override;
    Bounds bounds() const override;

private:
    void Spawn();

    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    bool m_EmissionEnabled = true;
    float m_PlayTime = 0.0f;
    float m_EmitDebt = 0.0f; // fraction of a particle owed by the rate
};

} // namespace Platform::Render
