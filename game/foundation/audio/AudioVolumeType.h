#pragma once

namespace Mirabon::Zovudedu::Audio {

// Which master volume applies to a sound.
enum class AudioVolumeType { Music = 0, Sound = 1 };

} // namespace Mirabon::Zovudedu::Audio
