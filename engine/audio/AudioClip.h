#pragma once

#include <memory>
#include <string>

#include "engine/core/Time.h"

namespace quillon {

/// A sound, which never changes and is shared by all who play it.
class AudioClip {
public:
    /// `wav` is a whole WAV file of integer or float samples. Anything else throws, naming the clip.
    AudioClip(std::string name, std::string wav);

    const std::string& Name() const { return name_; }
    const std::string& Wav() const { return wav_; }
    Seconds Length() const { return length_; }

private:
    std::string name_;
    std::string wav_;
    Seconds length_{};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace quillon
