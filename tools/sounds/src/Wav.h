#pragma once

#include <span>
#include <string>

namespace quillon {

/// A WAV file of one channel and 16 bits. The samples lie between -1 and 1.
std::string EncodeWav(std::span<const float> samples, int rate);

}  // namespace quillon
