/*
 * Sends a particle emitter along a polyline and leaves it to fade when the path is done.
 * StartAction converts the points to board coordinates, gives each an arrival time and creates the
 * object from its template. Update_LL then finds the current leg from the clock and interpolates
 * on it, and PlaceSparkle turns the result into a world position. EndWork closes the action,
 * whether a step or EndAction gets there first.
 */
#include "game/foundation/actions/ActionParticlesMagic.h"

#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/MathUtility.h"

#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include <algorithm>
#include <string>

namespace Mirabon::Zovudedu::Actions {

using Platform::Core::Time;
using Platform::Engine::GameObject;
using Platform::Render::ParticleSystem;
using Utilities::GUIUtility;

namespace {
constexpr const char* kSparkleTexture = "Skin/Tobrin/TexturePoudre/PoudredOrSparkle";
// Seconds a spent sparkle waits before its object goes: its last particles' lifetime.
constexpr float kSparkleLifetime = 0.8f;

// The paths as texts made once: every draw-on asks for them.
const std::string& SparklePathText()
{
    static const std::string path = ActionParticlesMagic::SparklePath;
    return path;
}

const std::string& SparkleTextureText()
{
    static const std::string path = kSparkleTexture;
    return path;
}
} // namespace

// A null list becomes an empty one, so the rest of the class can dereference points without a
// check.
ActionParticlesMagic::ActionParticlesMagic(std::shared_ptr<std::vector<Vector2>> points_, float seconds)
    : points(points_ ? std::move(points_) : std::make_shared<std::vector<Vector2>>()), duration(seconds)
{
    if (!points->empty()) {
        realPos = points->front();
        realPosPrevious = points->front();
    }
}

void ActionParticlesMagic::RegisterSparkleTemplate()
{
    if (Platform::Engine::ObjectTemplates::Exists(SparklePathText())) {
        return;
    }
    Platform::Engine::ObjectTemplates::Register(SparklePathText(), [](GameObject& go) {
        // Sized in pixels of the screen whatever the camera: world units per pixel.
        float worldPerPixel = 1.0f;
        const auto cam = Platform::Render::Camera::main();
        const int height = Platform::Screen::Screen::height();
        if (cam && height > 0) {
            // The orthographic size is half the visible height, hence the factor 2. With size 384
            // and a height of 768 pixels, 2 * 384 / 768 gives 1 unit per pixel.
            worldPerPixel = 2.0f * cam->orthographicSize() / static_cast<float>(height);
        }
        const float standard = GUIUtility::AdaptScreenWidthFactor();
        auto system = go.AddComponent<ParticleSystem>();
        system->loop = true;
        system->emissionRate = 40.0f;
        system->startLifetime = kSparkleLifetime;
        system->startSize = 14.0f * standard * worldPerPixel;
        system->startSpeed = 30.0f * standard * worldPerPixel;
        system->startColor = Platform::Core::Color(1.0f, 0.85f, 0.35f, 1.0f);
        // The sparkles alive share one material, as long as the texture is the
        // same: a renderer that changes its material gets its own copy.
        static std::weak_ptr<Platform::Render::Material> s_Shared;
        static std::weak_ptr<Platform::Render::Texture> s_SharedTexture;
        auto texture = Platform::Render::Texture::Load(SparkleTextureText());
        // The statics hold weak references, so the material goes with its last user and the next
        // sparkle makes a new one.
        auto material = s_Shared.lock();
        if (!material || s_SharedTexture.lock() != texture) {
            material = std::make_shared<Platform::Render::Material>("Particles/Additive");
            material->SetColor("_TintColor", Platform::Core::Color(1.0f, 0.8f, 0.3f, 0.5f));
            material->SetMainTexture(texture);
            s_Shared = material;
            s_SharedTexture = texture;
        }
        system->SetSharedMaterial(std::move(material));
    });
}

void ActionParticlesMagic::StartAction()
{
    ActionBase::StartAction();
    m_EndDone = false;
    startTime = Time::time();
    std::vector<Vector2>& p = *points;
    GUIUtility::AdaptScreenToReal(p);

    // The distance along the path to each point first, then its time.
    length = 0.0f;
    times.assign(p.size(), 0.0f);
    for (size_t i = 1; i < p.size(); ++i) {
        length += Vector2::Distance(p[i - 1], p[i]);
        times[i] = length;
    }
    // Legs of 30 and 40 over 7 s give a speed of 70 / 7 = 10, and the distances 0, 30, 70 become
    // the times 0, 3, 7.
    speed = length / duration;
    if (length > 0.0f) {
        for (size_t i = 1; i < p.size(); ++i) {
            times[i] /= speed;
        }
    } else {
        // A path without length has no speed: it is over at once.
        std::fill(times.begin(), times.end(), 0.0f);
    }

    RegisterSparkleTemplate();
    gameObject = Platform::Engine::ObjectTemplates::Instantiate(SparklePathText());
    if (!p.empty()) {
        realPos = p.front();
        realPosPrevious = p.front();
    }
    if (gameObject) {
        gameObject->SetLayer(SparkleLayer);
        gameObject->transform().SetRotation(Platform::Core::Quaternion::identity());
        PlaceSparkle();
        gameObject->SetActive(drawParticle);
    }
    index = 0;
    // A leg needs two points. With fewer, Update_LL must not reach its loop, which reads
    // times[index + 1].
    doAction = p.size() >= 2;
}

bool ActionParticlesMagic::Update_LL()
{
    if (!doAction) {
        EndWork();
        return false;
    }
    const std::vector<Vector2>& p = *points;
    timer = Time::time() - startTime;
    // A long frame may pass several points, hence a loop. When it stops on a leg, times[i + 1] is
    // greater than timer, so the division below never has a zero divisor, even with duplicate
    // points: their empty leg is skipped. At 5 s with times 0, 3, 7 the index is 1 and the
    // fraction (5 - 3) / (7 - 3) = 0.5.
    while (timer >= times[static_cast<size_t>(index) + 1]) {
        ++index;
        if (static_cast<size_t>(index) + 1 >= p.size()) {
            break;
        }
    }
    // Saved before the move, so the two positions span the stretch covered in this step.
    realPosPrevious = realPos;
    const size_t i = static_cast<size_t>(index);
    if (i + 1 >= p.size()) {
        // The frame that overshoots the end still lands on it: what follows the
        // sparkle (the coins it gathers) sees the path's last stretch too.
        realPos = p.back();
        // This step still returns true, which leaves the end position readable for a frame. The
        // next call finds doAction false and ends the action.
        doAction = false;
    } else {
        const float fraction = Utilities::MathUtility::AsPercent((timer - times[i]) / (times[i + 1] - times[i]));
        realPos = Vector2::LerpUnclamped(p[i], p[i + 1], fraction);
    }
    if (gameObject) {
        PlaceSparkle();
        gameObject->SetActive(drawParticle);
    }
    return true;
}

void ActionParticlesMagic::EndAction()
{
    EndWork();
}

void ActionParticlesMagic::EndWork()
{
    // A step that finds the path done comes here, and so does EndAction. The flag keeps the second
    // arrival from scheduling the destruction again.
    if (m_EndDone) {
        return;
    }
    m_EndDone = true;
    doAction = false;
    if (!gameObject || gameObject->IsDestroyed()) {
        return;
    }
    if (auto system = gameObject->GetComponentInChildren<ParticleSystem>(true)) {
        system->SetEmissionEnabled(false);
    }
    // The particles alive fade out first.
    Platform::Engine::World::Destroy(gameObject.get(), kSparkleLifetime);
}

Vector2 ActionParticlesMagic::GetScreenPos() const
{
    return GUIUtility::AdaptRealToScreen(realPos);
}

void ActionParticlesMagic::SetParticle(bool draw)
{
    // Kept even when there is no object yet: StartAction and each moving step apply it.
    drawParticle = draw;
    if (gameObject && !gameObject->IsDestroyed()) {
        gameObject->SetActive(draw);
    }
}

void ActionParticlesMagic::PlaceSparkle()
{
    // Board to pixels to world, worked out anew at each call, so a changed zoom shows at the next
    // step. Callers make sure that gameObject is set.
    gameObject->transform().SetPosition(GUIUtility::V2ScreenToV3Cam(GUIUtility::AdaptRealToScreen(realPos)));
}

} // namespace Mirabon::Zovudedu::Actions
