#pragma once
// The opening run of a frame's drawing that is the same as the last frame's,
// kept as a copy of the target's pixels and copied back instead of rasterised
// again.
//
// The owner of a layer that replaces every pixel of the active target opens the
// span right before drawing it. From there every draw and clear of Graphics is
// compared, in order, with the last frame's: the run of draws equal to the last
// frame's (same program, values, textures and their revisions, mesh and its
// revision, vertices, blending, viewport) is drawn on the target as usual and its
// pixels copied once two frames in a row opened with it (a run that changes
// every frame, as while a stroke is drawn, is never copied); while the next
// frames open with the same run, its draws are held back and the copy goes onto
// the target in their place. The first draw that differs ends the run for the
// frame: it and the rest draw as usual.
// Held-back draws keep what they read: a mesh or texture about to change, a
// change of target, a read of the target and the screen's clear and swap all put
// the held-back draws (or the copy) on the target first. The frame is exactly the
// one drawn directly: draws are neither reordered nor dropped, only replaced by
// the very pixels they made.
//
// On a screen that tells the age of its buffer (Window::BufferAge) no copy is
// needed: the screen itself holds what an earlier frame's draws made. A span
// there holds back every draw until it ends (or something above puts them on
// the target), compares them index by index with the last frame's and draws
// them all again with the scissor on the pixels any differing draw touches, in
// either frame, and those of draws only one frame has, together with where the
// frames presented since the one the screen holds differed, each from the one
// before; nothing at all when the screen holds the last frame and the two are
// the same. A screen older than the last few frames, or of no known age, is
// drawn whole. Once two frames in a row opened with the same run of draws,
// the texture keeps what that run makes (the frame is drawn whole once for it),
// and inside the damage its pixels stand in for the run. The window's clear at
// the start of the frame is held back too, dropped when a span opens on the
// screen and made before anything else touches the screen. Whenever the screen may hold something else (drawn on
// outside a span, cleared, resized, too many draws to note) the next span draws
// everything.

namespace Platform::Render {

struct ResolvedDraw;

class RetainedSpan {
public:
    // Opens the span on the active target (ending one still open); the next draw
    // must replace every pixel of the target.
    static void Begin();
    // Puts held-back drawing on the target and closes the span; nothing when none is open.
    static void End();
    // Before the active target is read: held-back drawing lands on it, and the
    // screen's held-back clear is made. A span on the kept screen goes on, drawing
    // directly; any other ends.
    static void Flush();
    static bool open();
    // Off, Begin opens nothing: every draw is made directly (tests and the frame
    // statistics compare the two). On by default.
    static void SetEnabled(bool enabled);
    // Off, a span on a screen that tells its buffer's age copies as on any
    // other target (tests compare the two). On by default.
    static void SetKeptScreen(bool kept);
    // The pixels the last span on the kept screen drew again: none when nothing
    // changed, the whole screen when it had no last frame to compare with.
    static long long lastRedrawn();
    // Draws the copy holds, and how often the target was copied into it.
    static int retainedDraws();
    // The length of the last frame's run of draws equal to the frame before's;
    // a run is copied once two frames in a row had it.
    static int lastRun();
    static long long recordings();
    // The bytes of the copy's texture: none while it holds no run.
    static long long textureBytes();
    // Forgets the texture and the last frame's draws (their GL context goes).
    static void Reset();

    // --- for the drawing code of the platform ---
    // True when the open span holds the draw back: the caller does not make it.
    static bool Take(const ResolvedDraw& draw);
    // Before a mesh or texture changes or goes: held-back draws that read it run now.
    static void WillChange(const void* input);
};

} // namespace Platform::Render
