#pragma once
// The creature wall: a transitioner that covers the screen with columns of two
// block-shaped number creatures, one rising from the bottom edge and one
// falling from the top, whose heights add up to ten. The columns slide in one
// after another from left to right and meet in the middle; the outro slides
// them back out the same way. Bottom heights follow a random walk that bounces
// between 1 and 9, so every wall differs.
//
// Without its pictures (values 1 to 9), camera, root or creature template the
// intro logs an error, takes down what it built and ends. A view without width
// or height (a minimised window) gets no wall: the intro ends at once.

#include "libs/transitions/MonoTransitioner.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/engine/SceneManager.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Audio {
class AudioClip;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::Render {
class Camera;
class Texture;
} // namespace Platform::Render

namespace Mirabon::Transitions::GlimpWall {

class GlimpTransitioner : public MonoTransitioner {
public:
    using GameObjectPtr = std::shared_ptr<Platform::Engine::GameObject>;
    // An easing curve over [0, 1].
    using Ease = Platform::Core::AnimationCurve;

    // Entry v - 1 is the picture of the creature of value v.
    std::vector<std::shared_ptr<Platform::Render::Texture>> numTextures;
    std::shared_ptr<Platform::Render::Camera> cam;
    // Builds one creature on a new object; its first renderer draws it.
    Platform::Engine::ObjectTemplates::Builder numTemplate;
    GameObjectPtr root;
    std::shared_ptr<Platform::Audio::AudioClip> glimpTogetherSound;
    float glimpTogetherSoundVolume = 0.1f;
    float glimpReacSoundVolume = 0.05f;
    // The scene data's event when a column's two creatures meet in the intro:
    // the bottom creature's value and the world point where they touch. The
    // wall's own sequence plays nothing; the scene data binds its sounds here.
    std::function<void(GlimpTransitioner&, int value, Platform::Core::Vector3 position)> onColumnMet;
    // Linear unless the scene data gives curves.
    Ease introEase = Ease::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Ease outroEase = Ease::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Creature to value, in creation order.
    std::vector<std::pair<GameObjectPtr, int>> numsUpValues;
    std::vector<std::pair<GameObjectPtr, int>> numsDownValues;
    std::vector<GameObjectPtr> numsDown;
    std::vector<GameObjectPtr> numsUp;

    // Value (1 to 10) to the resource paths of its reaction sounds.
    static const std::map<int, std::vector<std::string>>& GlimpReactionSounds();

    Platform::Async::Task<> Intro(Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<> Outro(Platform::Async::CancellationToken cancellationToken) override;
    void Dispose() override {}

    void Update() override;

    float GetHideY(int _value, bool _down) const;
    float GetShowY(int _value, bool _down) const;
    // The number of columns a view of that half-height and aspect needs; 0 for
    // a view without width or height.
    static int ColumnCount(float orthographicSize, float aspect);

    void PlaySound();
    void PlaySound(int _value, Platform::Core::Vector3 _position);
    static void PlaySound(const std::string& SoundPath, Platform::Core::Vector3 Position, float Volume);

    // The wall's routines, run by Intro and Outro.
    Platform::Engine::Routine StartFadeIn();
    Platform::Engine::Routine StartFadeOut();

private:
    // Builds the wall under root; false (with the error logged and the wall
    // taken down) when it cannot be built, or when the view is empty.
    bool CreateList();
    void CreateNums(int _value, bool _down);
    void ComputeStartPos();
    void DestroyWall();
    float OrthographicSize() const;
    Platform::Engine::Routine ColumnAnimation(int i, float time, bool isIntro);
    Platform::Engine::Routine GlimpAnimation(GameObjectPtr go, Platform::Core::Vector2 start,
                                             Platform::Core::Vector2 end, float duration, Ease ease);
};

} // namespace Mirabon::Transitions::GlimpWall
