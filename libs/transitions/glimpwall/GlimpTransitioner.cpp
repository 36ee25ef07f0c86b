/*
 * Builds pairs of creatures under root and slides them with coroutines started on this component.
 * StartFadeIn rebuilds the wall through CreateList, hides it with ComputeStartPos and starts one
 * ColumnAnimation per column, which runs a GlimpAnimation for each of its two creatures.
 * StartFadeOut builds nothing and moves the same creatures back, so it needs the wall of an
 * earlier intro. The lists are filled in pairs, so one index means the same column in each of
 * them.
 */
#include "libs/transitions/glimpwall/GlimpTransitioner.h"

#include "platform/async/CoroutineTask.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Mirabon::Transitions::GlimpWall {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Core::Vector2;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;
using Platform::Engine::Routine;

namespace {

// Seconds one slide takes. A column starts a quarter of this, 0.0375 s, after the one to its left.
constexpr float kColumnTime = 0.15f;

std::string TwoDigits(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

int ValueOf(const std::vector<std::pair<GlimpTransitioner::GameObjectPtr, int>>& values,
            const GlimpTransitioner::GameObjectPtr& go)
{
    // Searches by object identity; 0, a value no creature has, means not found.
    for (const auto& [creature, value] : values) {
        if (creature == go) {
            return value;
        }
    }
    return 0;
}

} // namespace

const std::map<int, std::vector<std::string>>& GlimpTransitioner::GlimpReactionSounds()
{
    static const std::map<int, std::vector<std::string>> sounds = [] {
        // Entry v - 1 is the number of sounds for value v, 54 in all. The last path built is
        // "Sounds/GLIMP 10_REAC 06".
        const int counts[] = {9, 4, 4, 5, 3, 5, 6, 4, 8, 6};
        std::map<int, std::vector<std::string>> table;
        for (int v = 1; v <= 10; ++v) {
            for (int m = 1; m <= counts[v - 1]; ++m) {
                table[v].push_back("Sounds/GLIMP " + TwoDigits(v) + "_REAC " + TwoDigits(m));
            }
        }
        return table;
    }();
    return sounds;
}

Task<> GlimpTransitioner::Intro(CancellationToken)
{
    co_await Platform::Async::ToTask(StartCoroutine(StartFadeIn()));
}

Task<> GlimpTransitioner::Outro(CancellationToken)
{
    co_await Platform::Async::ToTask(StartCoroutine(StartFadeOut()));
}

void GlimpTransitioner::Update()
{
    if (cam && root && !root->IsDestroyed() && cam->gameObject()) {
        root->transform().SetPosition(cam->transform().position() + Vector3{0.0f, 0.0f, 0.5f});
    }
}

float GlimpTransitioner::OrthographicSize() const
{
    return cam ? cam->orthographicSize() : 0.0f;
}

float GlimpTransitioner::GetHideY(int _value, bool _down) const
{
    // A creature's origin is its lower edge, so a bottom one must sink by its own height as well:
    // half-height 5 and value 3 give -8, which puts its top at -5, the view's edge.
    const float s = OrthographicSize();
    return _down ? -(s + static_cast<float>(_value)) : s;
}

float GlimpTransitioner::GetShowY(int _value, bool _down) const
{
    const float s = OrthographicSize();
    // With half-height 5, a bottom 3 stands at -5 and reaches -2, and its partner 7 hangs from 5
    // down to -2. They meet exactly because their sum, ten, is the view's height.
    return _down ? -s : s - static_cast<float>(_value);
}

int GlimpTransitioner::ColumnCount(float orthographicSize, float aspect)
{
    // The negated comparisons also reject NaN, which a test for <= 0 would let through.
    if (!(orthographicSize > 0.0f) || !(aspect > 0.0f) || !std::isfinite(aspect) || !std::isfinite(orthographicSize)) {
        return 0;
    }
    // Takes the longer half-extent, whichever way the view is turned. Half-height 5 at 16:9 gives
    // 8.89, rounded up to 9, so 20 columns; the extra two make up for the columns lying off
    // centre, from -10 to 9.
    const float a = std::max(orthographicSize * aspect, orthographicSize / aspect);
    return 2 * static_cast<int>(std::ceil(a)) + 2;
}

void GlimpTransitioner::DestroyWall()
{
    if (root && !root->IsDestroyed()) {
        // A copy, since destroying a child changes the list it came from.
        const auto children = root->transform().children();
        for (auto* child : children) {
            Platform::Engine::World::DestroyImmediate(child->gameObject());
        }
    }
    numsUpValues.clear();
    numsDownValues.clear();
    numsDown.clear();
    numsUp.clear();
}

bool GlimpTransitioner::CreateList()
{
    try {
        if (!cam || !cam->gameObject()) {
            throw std::runtime_error("no camera");
        }
        if (!root || root->IsDestroyed()) {
            throw std::runtime_error("no root");
        }
        if (!numTemplate) {
            throw std::runtime_error("no creature template");
        }
        if (numTextures.size() < 9) {
            throw std::runtime_error("pictures for the values 1 to 9 are needed, " +
                                     std::to_string(numTextures.size()) + " given");
        }
        // The old wall goes before the size check, so an empty view does not keep an earlier one.
        DestroyWall();
        // A minimised window has a view without width or height: no wall.
        const bool empty = cam->pixelWidth() <= 0 || cam->pixelHeight() <= 0;
        const int n = empty ? 0 : ColumnCount(cam->orthographicSize(), cam->aspect());
        if (n == 0) {
            return false;
        }
        // The direction is drawn before the start value. Swapping the draws would give another
        // wall for the same seed.
        const float r = Platform::Core::Random::value();
        int c = Platform::Core::Random::Range(1, 10);
        int d = r >= 0.5f ? 1 : -1;
        for (int column = 0; column < n; ++column) {
            // The direction turns only at the ends, so the values climb and fall in single steps:
            // a start of 8 going up gives 9, 8, 7. The start value itself gets no column. Both c
            // and 10 - c stay within 1 to 9, which keeps the picture index inside the nine entries
            // checked above.
            if (c >= 9) {
                d = -1;
            } else if (c <= 1) {
                d = 1;
            }
            c += d;
            CreateNums(c, true);
            CreateNums(10 - c, false);
        }
        return true;
    } catch (const std::exception& e) {
        Platform::Core::LogError("The creature wall of " + name() + " cannot be built: " + e.what());
        DestroyWall();
        return false;
    }
}

void GlimpTransitioner::CreateNums(int _value, bool _down)
{
    const auto& texture = numTextures.at(static_cast<std::size_t>(_value - 1));
    if (!texture) {
        throw std::runtime_error("no picture for the value " + std::to_string(_value));
    }
    // As a child of root the creature is found by DestroyWall if a later step throws.
    auto go = GameObject::Create("Num " + std::to_string(_value), &root->transform());
    (_down ? numsDownValues : numsUpValues).emplace_back(go, _value);
    numTemplate(*go);
    auto renderer = go->GetComponentInChildren<Platform::Render::Renderer>(true);
    if (!renderer) {
        throw std::runtime_error("the creature template has no renderer");
    }
    renderer->material()->SetMainTexture(texture);
    const float height = static_cast<float>(_value);
    // Lifting a centred mesh of unit height by half its scaled height puts its lower edge at the
    // creature's origin: value 4 spans 0 to 4. GetHideY and GetShowY rely on this.
    renderer->transform().SetLocalScale({1.0f, height, 1.0f});
    renderer->transform().SetLocalPosition({0.0f, height / 2.0f, 0.0f});
}

void GlimpTransitioner::ComputeStartPos()
{
    numsDown.clear();
    numsUp.clear();
    for (const auto& [go, value] : numsDownValues) {
        numsDown.push_back(go);
    }
    for (const auto& [go, value] : numsUpValues) {
        numsUp.push_back(go);
    }
    // Columns lie one unit apart with index n / 2 at x = 0, so 20 columns run from -10 to 9.
    const int h = static_cast<int>(numsDown.size()) / 2;
    for (std::size_t i = 0; i < numsDown.size(); ++i) {
        const float x = static_cast<float>(static_cast<int>(i) - h);
        numsDown[i]->transform().SetLocalPosition({x, GetHideY(numsDownValues[i].second, true), 0.0f});
        if (i < numsUp.size()) {
            numsUp[i]->transform().SetLocalPosition({x, GetHideY(numsUpValues[i].second, false), 0.0f});
        }
    }
}

Routine GlimpTransitioner::ColumnAnimation(int i, float time, bool isIntro)
{
    if (i < 0 || i >= static_cast<int>(numsDown.size()) || i >= static_cast<int>(numsUp.size())) {
        co_return;
    }
    // Own references, because a new wall may clear the lists while this routine waits.
    const auto down = numsDown[static_cast<std::size_t>(i)];
    const auto up = numsUp[static_cast<std::size_t>(i)];
    const int c = ValueOf(numsDownValues, down);
    const int h = static_cast<int>(numsDown.size()) / 2;
    const float x = static_cast<float>(i - h);
    // Both paths are fixed before the wait, so a camera size that changes meanwhile does not alter
    // them.
    const Vector2 downHidden{x, GetHideY(c, true)};
    const Vector2 downShown{x, GetShowY(c, true)};
    const Vector2 upHidden{x, GetHideY(10 - c, false)};
    const Vector2 upShown{x, GetShowY(10 - c, false)};
    co_yield Platform::Engine::WaitForSeconds{time * 0.25f * static_cast<float>(i)};
    if (isIntro) {
        // The bottom slide runs on its own and only the top one is awaited; equal lengths let the
        // pair move together.
        StartCoroutine(GlimpAnimation(down, downHidden, downShown, time, introEase));
        co_yield GlimpAnimation(up, upHidden, upShown, time, introEase);
        if (onColumnMet && root && !root->IsDestroyed() && !up->IsDestroyed()) {
            // The top creature's lower edge, where the bottom one reaches up to.
            onColumnMet(*this, c, root->transform().TransformPoint({upShown.x, upShown.y, 0.0f}));
        }
    } else {
        StartCoroutine(GlimpAnimation(down, downShown, downHidden, time, outroEase));
        co_yield GlimpAnimation(up, upShown, upHidden, time, outroEase);
    }
}

Routine GlimpTransitioner::GlimpAnimation(GameObjectPtr go, Vector2 start, Vector2 end, float duration, Ease ease)
{
    float elapsed = 0.0f;
    while (go && !go->IsDestroyed()) {
        // Checked before the division, so a duration of zero jumps straight to the end. It also
        // makes the final position exactly the end, whatever the curve gives at 1.
        if (elapsed >= duration) {
            go->transform().SetLocalPosition({end.x, end.y, 0.0f});
            co_return;
        }
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Keeps a curve that overshoots from carrying the creature past either end.
        const float e = std::clamp(ease.Evaluate(t), 0.0f, 1.0f);
        const Vector2 p = start + (end - start) * e;
        go->transform().SetLocalPosition({p.x, p.y, 0.0f});
        co_yield nullptr;
        elapsed += Platform::Core::Time::deltaTime();
    }
}

Routine GlimpTransitioner::StartFadeIn()
{
    if (!CreateList()) {
        co_return;
    }
    // Later columns wait for their turn, the twentieth for 0.7125 s, and must stay out of view
    // until then.
    ComputeStartPos();
    const int n = static_cast<int>(numsDown.size());
    for (int i = 0; i < n - 1; ++i) {
        StartCoroutine(ColumnAnimation(i, kColumnTime, true));
    }
    // The last column starts latest and the slides are equally long, so awaiting it covers the
    // whole wall: 19 x 0.0375 + 0.15 = 0.8625 s for 20 columns.
    co_yield ColumnAnimation(n - 1, kColumnTime, true);
}

Routine GlimpTransitioner::StartFadeOut()
{
    const int n = static_cast<int>(numsDown.size());
    if (n == 0) {
        co_return;
    }
    for (int i = 0; i < n - 1; ++i) {
        StartCoroutine(ColumnAnimation(i, kColumnTime, false));
    }
    // The creatures are only moved out of view here; the next CreateList destroys them.
    co_yield ColumnAnimation(n - 1, kColumnTime, false);
}

void GlimpTransitioner::PlaySound()
{
    if (!glimpTogetherSound) {
        Platform::Core::LogWarning("m_GlimpTogetherSound not defined");
        return;
    }
    Platform::Audio::AudioSource::PlayClipAtPoint(glimpTogetherSound, Vector3{0.0f, 0.0f, 0.0f},
                                                  glimpTogetherSoundVolume);
}

void GlimpTransitioner::PlaySound(int _value, Vector3 _position)
{
    const auto& table = GlimpReactionSounds();
    auto it = table.find(_value);
    if (it == table.end()) {
        Platform::Core::LogError(std::to_string(_value) + " doesn't exist. Using 1");
        // The table has an entry for 1, so the iterator can be used from here on.
        it = table.find(1);
    }
    const auto& paths = it->second;
    // The upper bound is exclusive: nine paths give an index from 0 to 8.
    const auto& path =
        paths[static_cast<std::size_t>(Platform::Core::Random::Range(0, static_cast<int>(paths.size())))];
    PlaySound(path, _position, glimpReacSoundVolume);
}

void GlimpTransitioner::PlaySound(const std::string& SoundPath, Vector3 Position, float Volume)
{
    auto clip = Platform::Audio::AudioClip::Load(SoundPath);
    if (!clip) {
        Platform::Core::LogError(SoundPath + " : does not exist");
        return;
    }
    Platform::Audio::AudioSource::PlayClipAtPoint(std::move(clip), Position, Volume);
}

} // namespace Mirabon::Transitions::GlimpWall
