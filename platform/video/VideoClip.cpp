/*
 * Wraps the decoder module's table of C functions in a class that owns one decoder and turns its
 * failure results into VideoError. The first clip loads the module; DecodeNext then copies each
 * picture out of the decoder's buffer, flipping its rows.
 */
#include "platform/video/VideoClip.h"

#include "platform/core/SharedLibrary.h"
#include "platform/video/VideoDecoderApi.h"

#include <cstring>
#include <mutex>
#include <string>

namespace Platform::Video {

namespace {

constexpr std::size_t ErrorSize = 512;

// The decoder module, opened with the first clip and kept for the process.
const VideoDecoderApi& DecoderApi()
{
    static std::once_flag once;
    static const VideoDecoderApi* api = nullptr;
    // Kept beside `api` because the load is tried once: after a failure each later clip throws
    // this same message.
    static std::string failure;
    std::call_once(once, [] {
        // Static so that the library object outlives this call, since `api` points into the
        // module.
        static Core::SharedLibrary module(ZOV_VIDEO_DECODER_MODULE);
        const VideoDecoderApi* (*entry)() = nullptr;
        if (!module.Bind(entry, ZOV_VIDEO_DECODER_API_SYMBOL)) {
            failure = "Cannot load the video decoder: " + module.error();
            return;
        }
        api = entry();
        if (api == nullptr) {
            failure = "Cannot load the video decoder: its module gave no entry points";
        }
    });
    if (api == nullptr) {
        throw VideoError(failure);
    }
    return *api;
}

} // namespace

struct VideoClip::Impl {
    const VideoDecoderApi* api = nullptr;
    void* decoder = nullptr;
    ~Impl()
    {
        // Null when open failed: the constructor then throws and this still runs for the member
        // already built.
        if (decoder != nullptr) {
            api->close(decoder);
        }
    }
};

VideoClip::VideoClip(const std::string& filePath) : m(std::make_unique<Impl>())
{
    m->api = &DecoderApi();
    char error[ErrorSize] = {};
    m->decoder = m->api->open(filePath.c_str(), error, sizeof error);
    if (m->decoder == nullptr) {
        throw VideoError(error);
    }
}

// Defaulted here, where Impl is complete, as the unique_ptr needs for deleting it.
VideoClip::~VideoClip() = default;

int VideoClip::width() const
{
    return m->api->width(m->decoder);
}

int VideoClip::height() const
{
    return m->api->height(m->decoder);
}

double VideoClip::duration() const
{
    return m->api->duration(m->decoder);
}

bool VideoClip::DecodeNext(std::vector<Core::Color32>& pixels, double& seconds)
{
    const std::uint8_t* rgba = nullptr;
    char error[ErrorSize] = {};
    const int got = m->api->decodeNext(m->decoder, &rgba, &seconds, error, sizeof error);
    if (got < 0) {
        throw VideoError(error);
    }
    if (got == 0) {
        return false;
    }
    // Video rows run top first; texture rows bottom first.
    const int w = width();
    const int h = height();
    // A caller that passes the same vector again reuses its memory, as the size stays the same.
    pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    static_assert(sizeof(Core::Color32) == 4);
    for (int y = 0; y < h; ++y) {
        // For a 320 x 180 picture, source row 0 goes to row 179, which starts at pixel 179 * 320 =
        // 57280.
        std::memcpy(&pixels[static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w)],
                    rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4,
                    static_cast<std::size_t>(w) * 4);
    }
    return true;
}

} // namespace Platform::Video
