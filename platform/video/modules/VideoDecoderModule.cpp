// The video decoder module: libavformat and libavcodec behind the plain entry
// points of VideoDecoderApi.h. Failures inside are exceptions; each entry point
// turns them into its message.

#include "platform/video/VideoDecoderApi.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string AvMessage(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    // The result is ignored because an unknown code still leaves a generic message in the buffer.
    av_strerror(code, text, sizeof text);
    return text;
}

// One open video file with all that libavcodec needs to read it. DecodeNext asks Receive for a
// frame, converts it to RGBA in `rgba` and works out its time. The raw pointers are owned here and
// stay null until Init reaches them.
struct Decoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    // `flushed` means the end-of-input packet has been sent, though frames may still come out;
    // `ended` means that the last frame has been handed over too.
    bool flushed = false;
    bool ended = false;
    std::vector<std::uint8_t> rgba;
    std::string path;

    Decoder() = default;

    // Throws on any failure; the caller owns the decoder already, so its
    // destructor frees what was opened before the failure.
    void Init(const std::string& filePath)
    {
        path = filePath;
        if (const int r = avformat_open_input(&format, filePath.c_str(), nullptr, nullptr); r < 0) {
            // A failed open has already freed the context, so the destructor must find null here.
            format = nullptr;
            throw std::runtime_error("Cannot open video " + filePath + ": " + AvMessage(r));
        }
        if (const int r = avformat_find_stream_info(format, nullptr); r < 0) {
            throw std::runtime_error("Cannot read video " + filePath + ": " + AvMessage(r));
        }
        const AVCodec* decoder = nullptr;
        // Also picks the matching decoder. A file with sound only gives a negative index and stops
        // at the check below.
        stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream < 0 || decoder == nullptr) {
            throw std::runtime_error("No video stream in " + filePath);
        }
        codec = avcodec_alloc_context3(decoder);
        // The order matters: the stream's parameters must be in the context before the decoder is
        // opened with it.
        if (codec == nullptr || avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0 ||
            avcodec_open2(codec, decoder, nullptr) < 0) {
            throw std::runtime_error("Cannot start the decoder of " + filePath);
        }
        // The size must be known before any frame is decoded, because VideoPlayer creates its
        // texture from it right after opening.
        if (codec->width <= 0 || codec->height <= 0) {
            throw std::runtime_error("No picture size in " + filePath);
        }
        packet = av_packet_alloc();
        frame = av_frame_alloc();
        if (packet == nullptr || frame == nullptr) {
            throw std::runtime_error("Out of memory opening " + filePath);
        }
    }

    // Each of these calls accepts null, so a decoder whose Init stopped halfway is released
    // correctly as well.
    ~Decoder()
    {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Feeds packets until the decoder gives a frame; false once it is drained.
    bool Receive()
    {
        for (;;) {
            // Output is asked for before new input is read, since one packet may yield no frame or
            // several.
            const int got = avcodec_receive_frame(codec, frame);
            if (got == 0) {
                return true;
            }
            if (got == AVERROR_EOF) {
                return false;
            }
            if (got != AVERROR(EAGAIN)) {
                throw std::runtime_error("Cannot decode " + path + ": " + AvMessage(got));
            }
            // Without this check, a drained decoder asking for more input would send the loop back
            // to reading the file.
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
                // The decoder holds its own reference to data it still needs. Releasing the packet
                // before the check also covers the throw.
                av_packet_unref(packet);
                if (sent < 0 && sent != AVERROR(EAGAIN)) {
                    throw std::runtime_error("Cannot decode " + path + ": " + AvMessage(sent));
                }
            } else {
                av_packet_unref(packet);
            }
        }
    }

    double Duration() const
    {
        const AVStream* s = format->streams[stream];
        // The stream's own length counts in its time base: 246 units of 1/12 second give 20.5. The
        // container's length, used as a fallback, counts in units of 1 / AV_TIME_BASE.
        if (s->duration != AV_NOPTS_VALUE) {
            return static_cast<double>(s->duration) * av_q2d(s->time_base);
        }
        if (format->duration != AV_NOPTS_VALUE) {
            return static_cast<double>(format->duration) / AV_TIME_BASE;
        }
        return 0.0;
    }

    bool DecodeNext(double& seconds)
    {
        if (ended) {
            return false;
        }
        if (!Receive()) {
            ended = true;
            return false;
        }
        const int w = frame->width;
        const int h = frame->height;
        // VideoClip sizes its copy from Width and Height, which report the codec's size, so a
        // frame of another size is refused.
        if (w != codec->width || h != codec->height) {
            av_frame_unref(frame);
            throw std::runtime_error("Cannot decode " + path + ": the picture size changed");
        }
        // Returns the same context while the formats and sizes are unchanged, and otherwise frees
        // it and makes a new one, so the result must replace `scaler`. The size stays as it is;
        // only the pixel format is converted.
        scaler = sws_getCachedContext(scaler, w, h, static_cast<AVPixelFormat>(frame->format), w, h, AV_PIX_FMT_RGBA,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (scaler == nullptr) {
            av_frame_unref(frame);
            throw std::runtime_error("Cannot convert the pictures of " + path);
        }
        rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        std::uint8_t* dst[4] = {rgba.data(), nullptr, nullptr, nullptr};
        // RGBA is a single plane, with rows packed without padding (1280 bytes for a width of
        // 320), as VideoClip's row copy expects.
        int dstStride[4] = {w * 4, 0, 0, 0};
        sws_scale(scaler, frame->data, frame->linesize, 0, h, dst, dstStride);
        const AVStream* s = format->streams[stream];
        const std::int64_t pts = frame->best_effort_timestamp;
        // Times count from the stream's start: with start 2 and a time base of 1/12, timestamp 5
        // gives 3/12 = 0.25 seconds. A frame without a timestamp gets 0.
        seconds = pts == AV_NOPTS_VALUE
                      ? 0.0
                      : static_cast<double>(pts - (s->start_time == AV_NOPTS_VALUE ? 0 : s->start_time)) *
                            av_q2d(s->time_base);
        av_frame_unref(frame);
        return true;
    }
};

void Tell(const char* message, char* error, std::size_t errorSize)
{
    if (error != nullptr && errorSize > 0) {
        // Cuts a long message to fit and always terminates it; a 512-byte buffer holds 511
        // characters.
        std::snprintf(error, errorSize, "%s", message);
    }
}

void* Open(const char* path, char* error, std::size_t errorSize)
{
    try {
        auto decoder = std::make_unique<Decoder>();
        decoder->Init(path);
        // Ownership passes to the caller, who gives it back through Close. When Init throws, the
        // unique_ptr deletes the decoder instead.
        return decoder.release();
    } catch (const std::exception& e) {
        Tell(e.what(), error, errorSize);
        return nullptr;
    }
}

void Close(void* decoder)
{
    // The cast restores the real type, without which the destructor would not run.
    delete static_cast<Decoder*>(decoder);
}

int Width(const void* decoder)
{
    return static_cast<const Decoder*>(decoder)->codec->width;
}

int Height(const void* decoder)
{
    return static_cast<const Decoder*>(decoder)->codec->height;
}

double Duration(const void* decoder)
{
    return static_cast<const Decoder*>(decoder)->Duration();
}

int DecodeNext(void* decoder, const std::uint8_t** rgba, double* seconds, char* error, std::size_t errorSize)
{
    auto& d = *static_cast<Decoder*>(decoder);
    try {
        // On 0 or -1 `*rgba` is left untouched, so the caller may read it only after a 1.
        if (!d.DecodeNext(*seconds)) {
            return 0;
        }
        *rgba = d.rgba.data();
        return 1;
    } catch (const std::exception& e) {
        Tell(e.what(), error, errorSize);
        return -1;
    }
}

// Filled by position, so the order must follow the struct's fields; Width and Height have the same
// signature, and swapping them would still compile.
constexpr Platform::Video::VideoDecoderApi Api{Open, Close, Width, Height, Duration, DecodeNext};

} // namespace

// C linkage keeps the name unmangled for the lookup by string, and default visibility exports it
// even if the module is built with hidden symbols.
extern "C" __attribute__((visibility("default"))) const Platform::Video::VideoDecoderApi* ZovVideoDecoderApi()
{
    return &Api;
}
