#pragma once
// A video file decoded frame by frame into RGBA pixels (libavformat and libavcodec
// underneath). The first video stream is read; sound is ignored.

#include "platform/core/Color.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform::Video {

// The file cannot be opened, holds no video stream, or a frame cannot be decoded.
class VideoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class VideoClip {
public:
    // Throws VideoError when the file cannot be opened or has no decodable video.
    explicit VideoClip(const std::string& filePath);
    ~VideoClip();
    VideoClip(const VideoClip&) = delete;
    VideoClip& operator=(const VideoClip&) = delete;

    int width() const;
    int height() const;
    // Seconds, as the container states them (0 when it does not).
    double duration() const;

    // Decodes the next frame into `pixels` (width * height, bottom row first, the
    // order of texture pixels) and gives its presentation time in seconds. False at
    // the end of the stream; throws VideoError on a damaged frame.
    bool DecodeNext(std::vector<Core::Color32>& pixels, double& seconds);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace Platform::Video
