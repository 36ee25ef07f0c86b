#pragma once
// The entry points of the video decoder module, the one part of the program that
// links libavformat and libavcodec. Those bring some hundred shared libraries of
// codecs; a program loads them with the module when it opens its first video, not
// at its start. Plain C types: the module is opened with dlopen.

#include <cstddef>
#include <cstdint>

namespace Platform::Video {

struct VideoDecoderApi {
    // A decoder of the file's first video stream; null, with the message in
    // `error` (at most `errorSize` bytes, terminated), when it cannot be opened or
    // has no decodable video.
    void* (*open)(const char* path, char* error, std::size_t errorSize);
    void (*close)(void* decoder);
    int (*width)(const void* decoder);
    int (*height)(const void* decoder);
    double (*duration)(const void* decoder);
    // 1 with the next frame (RGBA, rows top first, width * height * 4 bytes, kept
    // until the next call) and its time in seconds; 0 at the end of the stream;
    // -1, with the message in `error`, on a damaged frame.
    int (*decodeNext)(void* decoder, const std::uint8_t** rgba, double* seconds, char* error, std::size_t errorSize);
};

} // namespace Platform::Video

// The module's one exported symbol.
extern "C" const Platform::Video::VideoDecoderApi* ZovVideoDecoderApi();
#define ZOV_VIDEO_DECODER_API_SYMBOL "ZovVideoDecoderApi"
