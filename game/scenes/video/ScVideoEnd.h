#pragma once
// The end video's scene controller: it shows the video plane, plays the end
// video on it and goes back to the world map after the video's 20.5 s of game
// time. The back key and a video that cannot be played go back to the map at
// once, so the player never waits in front of a black screen.

#include "game/scenes/ScBase.h"
#include "platform/core/Event.h"
#include "platform/engine/Routine.h"

#include <memory>
#include <string>

namespace Platform::Engine {
class GameObject;
struct Scene;
}

namespace Platform::Video {
class VideoPlayer;
}

namespace Mirabon::Zovudedu::Scenes {

class ScVideoEnd : public ScBase {
public:
    static constexpr const char* SceneName = "ScVideoEnd";
    static constexpr const char* NextScene = "ScWorldMap";
    static constexpr const char* ClipPath = "Video/EndVideo";
    static constexpr float Length = 20.5f;

    ScVideoEnd();
    ~ScVideoEnd() override;

    // The camera, the hidden video plane (made for 16:10, fitted to the screen)
    // and the controller.
    static void BuildScene(Platform::Engine::Scene& scene);

    std::shared_ptr<Platform::Engine::GameObject> VideoPlane;

    // The video could not be played: the controller leaves at its next frame.
    bool failed() const { return m_Failed; }

    void OnButtonBackClicked(bool playSound) override;

protected:
    void InternalAwake() override;
    void InternalStart() override;
    void InternalUpdate() override;

private:
    Platform::Engine::Routine WaitThenLeave();
    bool m_Failed = false;
    std::weak_ptr<Platform::Video::VideoPlayer> m_Player;
    Platform::Core::EventToken m_ErrorToken = 0;
};

} // namespace Mirabon::Zovudedu::Scenes
