/*
 * Plays a clip by keeping one picture decoded ahead: m_Next waits with its time in m_NextTime
 * until the summed game time reaches it. Play opens the clip and shows the first picture, and
 * Update moves it on. The end of the clip and every failure go through Stop, which drops the clip
 * but leaves the texture.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/video/VideoClip.h"

namespace Platform::Video {

VideoPlayer::VideoPlayer() = default;
// Defined here because m_Clip can only be deleted where VideoClip is a complete type.
VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::Play()
{
    Stop();
    const auto file = Engine::Resources::FindFile(clip, Engine::AssetKind::Video);
    if (!file) {
        Fail("Video not found: " + clip);
        return false;
    }
    try {
        m_Clip = std::make_unique<VideoClip>(*file);
        m_Time = 0.0;
        m_FramesShown = 0;
        m_Texture = Render::Texture::Create(m_Clip->width(), m_Clip->height(), Render::FilterMode::Bilinear);
        if (auto* go = gameObject()) {
            if (auto renderer = go->GetComponent<Render::Renderer>()) {
                renderer->material()->SetMainTexture(m_Texture);
            }
        }
        if (!DecodeAhead()) {
            throw VideoError("No picture in " + *file);
        }
        Show();
    } catch (const VideoError& e) {
        Fail(e.what());
        return false;
    }
    return true;
}

void VideoPlayer::Stop()
{
    m_Clip.reset();
    m_HasNext = false;
}

void VideoPlayer::Fail(const std::string& message)
{
    // Stopping first means that a listener of the event already sees isPlaying() as false.
    Stop();
    Core::LogError(message);
    errorReceived.Invoke(message);
}

bool VideoPlayer::DecodeAhead()
{
    m_HasNext = m_Clip->DecodeNext(m_Next, m_NextTime);
    return m_HasNext;
}

void VideoPlayer::Show()
{
    m_Texture->SetPixels32(m_Next);
    m_Texture->Apply();
    ++m_FramesShown;
}

void VideoPlayer::Update()
{
    if (!m_Clip) {
        return;
    }
    m_Time += Core::Time::deltaTime();
    try {
        // After a long frame only the newest picture that is due is uploaded.
        bool show = false;
        // At 12 pictures a second, a step from 0 to 0.3 passes the pictures at 0.083, 0.167 and
        // 0.25; only the last is uploaded. The swap avoids copying pixels and hands the old buffer
        // back for the next decode.
        while (m_HasNext && m_NextTime <= m_Time) {
            m_Due.swap(m_Next);
            show = true;
            DecodeAhead();
        }
        if (show) {
            m_Texture->SetPixels32(m_Due);
            m_Texture->Apply();
            ++m_FramesShown;
        }
    } catch (const VideoError& e) {
        Fail(e.what());
        return;
    }
    // Checked after the upload, so the final picture is shown before the clip is closed.
    if (!m_HasNext) {
        // The last picture stays on the texture.
        Stop();
    }
}

} // namespace Platform::Video
