#pragma once
// The game's own shaders, registered once with the platform's shader registry
// before the first material that names them is made.

namespace Mirabon::Zovudedu::Utilities {

class GameShaders {
public:
    // Idempotent: later calls do nothing.
    static void RegisterAll();
    // The hue-shift shader of the palette materials.
    static constexpr const char* HueShift = "Zovudedu/HueShift";
    // The shader of the theme line ribbons: an atlas row of the texture across the
    // ribbon, a draw-on reveal along it, and a glow.
    static constexpr const char* Line = "Zovudedu/Line";
    // The lightning beams: a sheet frame tinted by "_Color" and faded by "_Alpha".
    static constexpr const char* Lightning = "Zovudedu/Lightning";
};

} // namespace Mirabon::Zovudedu::Utilities
