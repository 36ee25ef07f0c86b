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
    // The shader of the theorem zones: the colour fading out from the apex, shown
    // up to "_Treshold" of the way to the far edge.
    static constexpr const char* Zone = "Zovudedu/Zone";
    // An icon's opaque pixels filled with _Color, at the strength _Alpha (0
    // invisible, 1 filled): the proof colour washing over a morphing shape.
    static constexpr const char* IconTint = "Zovudedu/IconTint";
    // The lightning beams: a sheet frame tinted by "_Color" and faded by "_Alpha".
    static constexpr const char* Lightning = "Zovudedu/Lightning";
    // The band lit between two parallel lines: reveal, strength and fade.
    static constexpr const char* Parallel = "Zovudedu/Parallel";
};

} // namespace Mirabon::Zovudedu::Utilities
