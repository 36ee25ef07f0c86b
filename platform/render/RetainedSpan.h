#pragma once
// The opening run of a frame's drawing that is the same as the last frame's,
// kept as a texture of the target's size and copied instead of rasterised again.
//
// The owner of a layer that replaces every pixel of the active target opens the
// span right before drawing it. From there every draw and clear of Graphics is
// compared, in order, with the last frame's: the run of draws that equal the
// last frame's (same program, values, textures and their revisions, mesh and its
// revision, vertices, blending, viewport) is painted once into the texture, and
// while the next frames open with the same run it is held back and the texture
// copied in its place. The first draw that differs ends the run for the frame:
// the copy goes onto the target and it and the rest draw as usual. Held-back
// draws keep what they read: a mesh or texture about to change, a change of
// target, a read of the target and the screen's clear and swap all put the
// held-back draws (or the copy) on the target first. The frame looks exactly as
// drawn directly: draws are neither reordered nor skipped, only replaced by the
// pixels they made.

namespace Platform::Render {

class RenderTexture;
struct ResolvedDraw;

class RetainedSpan {
public:
    // Opens the span on the active target (ending one still open); the next draw
    // must replace every pixel of the target.
    static void Begin();
    // Puts held-back drawing on the target and closes the span; nothing when none is open.
    static void End();
    static bool open();
    // Off, Begin opens nothing: every draw is made directly (tests and the frame
    // statistics compare the two). On by default.
    static void SetEnabled(bool enabled);
    // Draws the retained texture holds, and how often it was painted from the start.
    static int retainedDraws();
    static long long recordings();
    // Forgets the texture and the last frame's draws (their GL context goes).
    static void Reset();

    // --- for the drawing code of the platform ---
    // True when the open span took the draw (held back or drawn into its texture).
    static bool Take(const ResolvedDraw& draw);
    // Before a mesh or texture changes or goes: held-back draws that read it run now.
    static void WillChange(const void* input);
};

} // namespace Platform::Render
