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
    // The band lit between two parallel lines: reveal, strength and fade.
    static constexpr const char* Parallel = "Zovudedu/Parallel";
};

} // namespace Mirabon::Zovudedu::Utilities
