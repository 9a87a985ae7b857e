#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Time.h"

namespace quillon {

/// A sound, which never changes and is shared by all who play it.
class AudioClip {
public:
    /// `wav` is a whole WAV file of integer or float samples. Anything else throws, naming the clip.
    AudioClip(std::string name, std::string_view wav);

    const std::string& Name() const { return name_; }
    Seconds Length() const { return Seconds(static_cast<double>(frameCount_) / sampleRate_); }

    /// A frame is one sample of each channel. There is at least one.
    std::int64_t FrameCount() const { return frameCount_; }
    /// Frames to the second.
    int SampleRate() const { return sampleRate_; }
    /// From -1 to 1. A channel that the clip lacks is its last.
    float Sample(std::int64_t frame, int channel = 0) const;

private:
    std::string name_;
    std::string samples_;
    std::int64_t frameCount_ = 0;
    int sampleRate_ = 0;
    int channels_ = 0;
    int bytesPerSample_ = 0;
    bool isFloat_ = false;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace quillon
