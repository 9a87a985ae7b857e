#pragma once

namespace quillon {

enum class AudioBus { SFX = 0, Music = 1 };

}  // namespace quillon
