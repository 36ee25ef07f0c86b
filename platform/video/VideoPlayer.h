#pragma once
// Plays a video resource on its object's renderer: each frame it decodes the
// pictures whose time has come (game time since Play) into one texture, the
// material's main texture. A clip that cannot be opened or decoded stops the
// player with an error line and the error event; the last picture stays.

#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Render {
class Texture;
}

namespace Platform::Video {

class VideoClip;

class VideoPlayer : public Engine::Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // A resource path without extension ("Video/EndVideo").
    std::string clip;

    // Opens the clip and shows its first picture; false (after the error) when it
    // cannot be played.
    bool Play();
    void Stop();
    bool isPlaying() const { return m_Clip != nullptr; }
    // Seconds of game time since Play.
    double time() const { return m_Time; }
    // Pictures shown so far.
    int framesShown() const { return m_FramesShown; }
    const std::shared_ptr<Render::Texture>& texture() const { return m_Texture; }

    // The reason the clip stopped early.
    Core::Event<const std::string&> errorReceived;

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    void Fail(const std::string& message);
    // Decodes the next picture into m_Next; false at the end of the clip.
    bool DecodeAhead();
    void Show();

    std::unique_ptr<VideoClip> m_Clip;
    std::shared_ptr<Render::Texture> m_Texture;
    std::vector<Core::Color32> m_Next;
    std::vector<Core::Color32> m_Due;
    double m_NextTime = 0.0;
    bool m_HasNext = false;
    double m_Time = 0.0;
    int m_FramesShown = 0;
};

} // namespace Platform::Video
