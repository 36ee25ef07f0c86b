#include "platform/video/VideoClip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstring>

namespace Platform::Video {

namespace {

std::string AvMessage(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

} // namespace

struct VideoClip::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    bool flushed = false;
    bool ended = false;
    std::vector<std::uint8_t> rgba;

    ~Impl()
    {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    // Feeds packets until the decoder gives a frame; false once it is drained.
    bool Receive(const std::string& path)
    {
        for (;;) {
            const int got = avcodec_receive_frame(codec, frame);
            if (got == 0) {
                return true;
            }
            if (got == AVERROR_EOF) {
                return false;
            }
            if (got != AVERROR(EAGAIN)) {
                throw VideoError("Cannot decode " + path + ": " + AvMessage(got));
            }
            if (flushed) {
                return false;
            }
            const int read = av_read_frame(format, packet);
            if (read < 0) {
                // End of file (or a truncated one): drain what the decoder holds.
                avcodec_send_packet(codec, nullptr);
                flushed = true;
                continue;
            }
            if (packet->stream_index == stream) {
                const int sent = avcodec_send_packet(codec, packet);
                av_packet_unref(packet);
                if (sent < 0 && sent != AVERROR(EAGAIN)) {
                    throw VideoError("Cannot decode " + path + ": " + AvMessage(sent));
                }
            } else {
                av_packet_unref(packet);
            }
        }
    }
    std::string path;
};

VideoClip::VideoClip(const std::string& filePath) : m(std::make_unique<Impl>())
{
    m->path = filePath;
    if (const int r = avformat_open_input(&m->format, filePath.c_str(), nullptr, nullptr); r < 0) {
        m->format = nullptr;
        throw VideoError("Cannot open video " + filePath + ": " + AvMessage(r));
    }
    if (const int r = avformat_find_stream_info(m->format, nullptr); r < 0) {
        throw VideoError("Cannot read video " + filePath + ": " + AvMessage(r));
    }
    const AVCodec* decoder = nullptr;
    m->stream = av_find_best_stream(m->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (m->stream < 0 || decoder == nullptr) {
        throw VideoError("No video stream in " + filePath);
    }
    m->codec = avcodec_alloc_context3(decoder);
    if (m->codec == nullptr || avcodec_parameters_to_context(m->codec, m->format->streams[m->stream]->codecpar) < 0 ||
        avcodec_open2(m->codec, decoder, nullptr) < 0) {
        throw VideoError("Cannot start the decoder of " + filePath);
    }
    if (m->codec->width <= 0 || m->codec->height <= 0) {
        throw VideoError("No picture size in " + filePath);
    }
    m->packet = av_packet_alloc();
    m->frame = av_frame_alloc();
    if (m->packet == nullptr || m->frame == nullptr) {
        throw VideoError("Out of memory opening " + filePath);
    }
}

VideoClip::~VideoClip() = default;

int VideoClip::width() const
{
    return m->codec->width;
}
int VideoClip::height() const
{
    return m->codec->height;
}

double VideoClip::duration() const
{
    const AVStream* s = m->format->streams[m->stream];
    if (s->duration != AV_NOPTS_VALUE) {
        return static_cast<double>(s->duration) * av_q2d(s->time_base);
    }
    if (m->format->duration != AV_NOPTS_VALUE) {
        return static_cast<double>(m->format->duration) / AV_TIME_BASE;
    }
    return 0.0;
}

bool VideoClip::DecodeNext(std::vector<Core::Color32>& pixels, double& seconds)
{
    if (m->ended) {
        return false;
    }
    if (!m->Receive(m->path)) {
        m->ended = true;
        return false;
    }
    const int w = m->frame->width;
    const int h = m->frame->height;
    if (w != m->codec->width || h != m->codec->height) {
        av_frame_unref(m->frame);
        throw VideoError("Cannot decode " + m->path + ": the picture size changed");
    }
    m->scaler = sws_getCachedContext(m->scaler, w, h, static_cast<AVPixelFormat>(m->frame->format), w, h,
                                     AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (m->scaler == nullptr) {
        av_frame_unref(m->frame);
        throw VideoError("Cannot convert the pictures of " + m->path);
    }
    m->rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    std::uint8_t* dst[4] = {m->rgba.data(), nullptr, nullptr, nullptr};
    int dstStride[4] = {w * 4, 0, 0, 0};
    sws_scale(m->scaler, m->frame->data, m->frame->linesize, 0, h, dst, dstStride);
    const AVStream* s = m->format->streams[m->stream];
    const std::int64_t pts = m->frame->best_effort_timestamp;
    seconds = pts == AV_NOPTS_VALUE ? 0.0
                                    : static_cast<double>(pts - (s->start_time == AV_NOPTS_VALUE ? 0 : s->start_time)) *
                                          av_q2d(s->time_base);
    av_frame_unref(m->frame);

    // Video rows run top first; texture rows bottom first.
    pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    static_assert(sizeof(Core::Color32) == 4);
    for (int y = 0; y < h; ++y) {
        std::memcpy(&pixels[static_cast<std::size_t>((h - 1 - y) * w)], &m->rgba[static_cast<std::size_t>(y * w * 4)],
                    static_cast<std::size_t>(w) * 4);
    }
    return true;
}

} // namespace Platform::Video
