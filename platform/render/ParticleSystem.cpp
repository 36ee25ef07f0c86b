/*
 * Turns elapsed time into particles: each step ages and moves the living, drops the expired, then
 * converts the emission time into whole spawns and carries the remaining fraction in m_EmitDebt.
 * Timed emission and explicit bursts both go through Spawn, which holds the cap. Particles are
 * stored in world space, and drawing and bounds both read that one list.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform::Render {

using Core::Vector3;

void ParticleSystem::Awake()
{
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Update()
{
    Simulate(Core::Time::deltaTime());
}

// Restarts the clock and the debt but keeps living particles and leaves the emission switch as it
// is.
void ParticleSystem::Play()
{
    m_Playing = true;
    m_PlayTime = 0.0f;
    m_EmitDebt = 0.0f;
}

void ParticleSystem::Stop(bool clearParticles)
{
    m_Playing = false;
    if (clearParticles) {
        m_Particles.clear();
    }
}

bool ParticleSystem::isEmitting() const
{
    return m_Playing && m_EmissionEnabled && (loop || m_PlayTime < duration);
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i) {
        Spawn();
    }
}

void ParticleSystem::Spawn()
{
    // At the cap the spawn is dropped, not postponed: Simulate has its debt reduced by the full
    // count either way.
    if (static_cast<int>(m_Particles.size()) >= maxParticles) {
        return;
    }
    const float angle = Core::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    Particle p;
    p.position = gameObject() ? transform().position() : Vector3::zero();
    p.velocity = Vector3{std::cos(angle), std::sin(angle), 0.0f} * startSpeed;
    p.lifetime = startLifetime;
    p.size = startSize;
    p.color = startColor;
    m_Particles.push_back(p);
}

void ParticleSystem::Simulate(float dt)
{
    if (dt < 0.0f) {
        return;
    }
    for (Particle& p : m_Particles) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    // Expiry comes before emission, so particles born in this step start at age 0 and are first
    // moved in the next one.
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!isEmitting()) {
        return;
    }
    // Emission runs up to the end of the duration, not past it.
    float emitTime = dt;
    if (!loop) {
        // isEmitting() has ensured that time remains. With a duration of 1 and steps of 0.3, the
        // fourth step starts at 0.9 and emits for 0.1 only.
        emitTime = std::min(dt, duration - m_PlayTime);
    }
    // The whole step counts here, which carries the play time past the duration and ends the
    // emission.
    m_PlayTime += dt;
    m_EmitDebt += std::max(0.0f, emitTime) * std::max(0.0f, emissionRate);
    // Sums of float steps fall just short of whole particles: allow for it.
    const int n = static_cast<int>(m_EmitDebt + 1e-4f);
    // The tolerance can round up: a debt of 2.99995 spawns 3, and the clamp keeps the remainder
    // from going negative.
    m_EmitDebt = std::max(0.0f, m_EmitDebt - static_cast<float>(n));
    Emit(n);
}

std::vector<Vertex> ParticleSystem::BuildTriangles() const
{
    std::vector<Vertex> out;
    out.reserve(m_Particles.size() * 6);
    for (const Particle& p : m_Particles) {
        const float h = p.size * 0.5f;
        Core::Color c = p.color;
        // Alpha falls linearly with age, so half the lifetime leaves half the start alpha; a
        // lifetime of 0 gives 0 instead of a division by zero.
        c.a *= p.lifetime > 0.0f ? std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f) : 0.0f;
        const Vertex a{p.position + Vector3{-h, -h, 0.0f}, {0.0f, 0.0f}, c};
        const Vertex b{p.position + Vector3{h, -h, 0.0f}, {1.0f, 0.0f}, c};
        const Vertex d{p.position + Vector3{h, h, 0.0f}, {1.0f, 1.0f}, c};
        const Vertex e{p.position + Vector3{-h, h, 0.0f}, {0.0f, 1.0f}, c};
        out.insert(out.end(), {a, b, d, a, d, e});
    }
    return out;
}

void ParticleSystem::Render(const Matrix4& viewProjection)
{
    const auto mat = sharedMaterial();
    if (!mat || m_Particles.empty()) {
        return;
    }
    // The vertices are already in world space, so no object matrix is applied and moving the
    // object does not drag living particles along.
    Graphics::DrawTriangles(BuildTriangles(), viewProjection, *mat);
}

Bounds ParticleSystem::bounds() const
{
    if (m_Particles.empty()) {
        return Renderer::bounds();
    }
    // Starting at a particle instead of the origin keeps the origin out of the box unless
    // particles reach it.
    Bounds b(m_Particles.front().position, Vector3::zero());
    for (const Particle& p : m_Particles) {
        const float h = p.size * 0.5f;
        b.Encapsulate(p.position - Vector3{h, h, 0.0f});
        b.Encapsulate(p.position + Vector3{h, h, 0.0f});
    }
    return b;
}

} // namespace Platform::Render
