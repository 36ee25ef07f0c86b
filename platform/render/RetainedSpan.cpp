#include "platform/render/RetainedSpan.h"

#include "platform/core/FreedMemory.h"
#include "platform/core/Log.h"
#include "platform/render/GlContext.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ResolvedDraw.h"
#include "platform/screen/Window.h"

#include <GLES3/gl3.h>

#include <array>
#include <utility>
#include <vector>

namespace Platform::Render {

namespace {

// Skip: the draws so far equal the ones the texture holds and are held back.
// Extend: every draw so far is on the target, and the next ones that equal the
// last frame's are noted as the run. Direct: the run ended; draws are only noted.
// Hold: on a screen that tells its buffer's age, every draw so far is noted and
// held back, to be redrawn at the end only where the frame differs from the last.
enum class Mode { Closed, Skip, Extend, Direct, Hold };

// A frame with more draws than this notes no more of them: the rest draws as usual.
constexpr size_t MaxNotedDraws = 4096;

// The presented frames whose damage is kept: a screen that holds an older frame
// than these is drawn whole.
constexpr size_t KeptDamages = 5;

// Damage that covers any screen: where what changed is not known.
constexpr PixelBox Everywhere{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30};

struct SpanState {
    Mode mode = Mode::Closed;
    // The copy: point sampled, drawn back as the layer caches draw theirs, so
    // that a software rasteriser reuses the shader it built for those.
    std::shared_ptr<RenderTexture> copy;
    int width = 0;
    int height = 0;
    // The opening draws of the last frame the texture holds, and of this frame's
    // the run so far (on the target, or held back in Skip).
    size_t saved = 0;
    size_t retained = 0;
    // The last frame's run: a run is copied only once it held for two frames,
    // so that drawing that changes every frame pays for no copies.
    size_t lastRetained = 0;
    std::vector<ResolvedDraw> previous;
    size_t previousCount = 0;
    std::vector<ResolvedDraw> current;
    size_t count = 0;
    long long recordings = 0;
    bool enabled = true;
    // On a screen that tells its buffer's age: whether spans redraw by damage there,
    // whether the open span does (Hold, then Direct after a flush), and whether
    // the screen holds exactly what the last frame's draws make at this size.
    bool keep = true;
    bool kept = false;
    bool screenHolds = false;
    // The open kept span compares with the last frame, noted every draw so far,
    // and the pixels where the two differ so far.
    bool compare = false;
    bool complete = true;
    PixelBox damage;
    // Where the frames presented since the one the screen holds differ from it,
    // beyond this frame's own damage; the whole screen when that is not known.
    PixelBox older;
    // Where each presented frame differed from the one before, the newest
    // first: the whole screen for a frame that was not compared or whose
    // screen held more than its draws. The presented frames it has, and
    // whether the screen is drawn on since the last present.
    std::array<PixelBox, KeptDamages> presented{};
    size_t presentedCount = 0;
    // This frame's damage so far, and whether every kept span of it compared
    // (and there was one).
    PixelBox frameDamage;
    bool frameKnown = false;
    bool spanSincePresent = false;
    long long lastRedrawn = 0;
    // How many of the open kept span's draws equal the last frame's from the
    // first on, and as many of the last kept frame's: the texture holds such a
    // run once two frames in a row had it. The last span was a kept one.
    size_t same = 0;
    size_t lastSame = 0;
    bool lastKept = false;
    // The screen's clear at the start of the frame, held back on a kept screen:
    // a layer that replaces every pixel makes it needless.
    bool clearPending = false;
    ResolvedDraw copyDraw;
};

SpanState& State()
{
    static SpanState state;
    return state;
}

void Note(SpanState& s, const ResolvedDraw& draw)
{
    if (s.count < s.current.size()) {
        s.current[s.count] = draw;
    } else {
        s.current.push_back(draw);
    }
    ++s.count;
}

// The held-back draws go onto the target after all, as they would have.
void Replay(SpanState& s)
{
    for (size_t i = 0; i < s.count; ++i) {
        s.current[i].Execute();
    }
    s.retained = s.count;
    s.mode = Mode::Extend;
}

// The window whose screen tells its buffer's age, when spans are to redraw by damage there.
Screen::Window* KeepingWindow(const SpanState& s)
{
    if (!s.enabled || !s.keep) {
        return nullptr;
    }
    auto* window = Screen::Window::Current();
    return window != nullptr && window->KnowsBufferAge() ? window : nullptr;
}

void MakePendingClear(SpanState& s)
{
    if (!s.clearPending) {
        return;
    }
    s.clearPending = false;
    s.screenHolds = false;
    if (auto* window = Screen::Window::Current()) {
        window->MakeClear();
    }
}

// A draw of the kept screen, with the pixels it can change: the last frame's box
// when it is the last frame's draw at this place; otherwise its own, and then
// both boxes are damage.
void NoteKept(SpanState& s, const ResolvedDraw& draw)
{
    const size_t i = s.count;
    Note(s, draw);
    ResolvedDraw& noted = s.current[i];
    if (s.compare && i < s.previousCount && draw == s.previous[i]) {
        noted.box = s.previous[i].box;
        if (s.same == i) {
            s.same = i + 1;
        }
        return;
    }
    noted.box = noted.Reach(s.width, s.height);
    if (s.compare) {
        s.damage.Unite(noted.box);
        if (i < s.previousCount) {
            s.damage.Unite(s.previous[i].box);
        }
    }
}

bool EnsureTexture(SpanState& s);
void Copy(GLuint from, GLuint to, const PixelBox& box);
void DrawCopy(SpanState& s, const PixelBox& box);

// The held-back draws onto the kept screen. Comparing, only inside the damage
// (with the last frame's draws beyond them): outside it both frames made the
// same draws on the same pixels, so those pixels are already right; inside, the
// scissored draws make what drawing directly makes, scissoring being a test of
// each fragment. Where the texture holds the frame's unchanged opening run, its
// pixels stand in for those draws inside the damage. The screen then holds what
// the noted draws make, and the span goes on drawing directly.
void DrawHeld(SpanState& s)
{
    const PixelBox whole{0, 0, s.width, s.height};
    PixelBox limit = whole;
    size_t from = 0;
    if (s.compare) {
        for (size_t i = s.count; i < s.previousCount; ++i) {
            s.damage.Unite(s.previous[i].box);
        }
        PixelBox reach = s.damage;
        reach.Unite(s.older);
        limit = reach.Intersect(whole);
        if (s.saved > s.same) {
            // A draw of the texture's run changed.
            s.saved = 0;
        }
        const bool steady = s.same == s.lastSame;
        s.lastSame = s.same;
        if (!limit.empty() && s.saved > 0) {
            DrawCopy(s, limit);
            from = s.saved;
        } else if (!limit.empty() && steady && s.same > 0 && EnsureTexture(s)) {
            // The run held for two frames: drawn whole once, it is kept.
            for (size_t i = 0; i < s.same; ++i) {
                s.current[i].Execute();
            }
            Copy(0, s.copy->Framebuffer(), whole);
            ++s.recordings;
            s.saved = s.same;
            for (size_t i = s.same; i < s.count; ++i) {
                s.current[i].Execute();
            }
            s.lastRedrawn = static_cast<long long>(s.width) * s.height;
            s.mode = Mode::Direct;
            return;
        }
    } else {
        s.saved = 0;
        s.lastSame = 0;
        s.frameKnown = false;
    }
    s.lastRedrawn = limit.empty() ? 0 : static_cast<long long>(limit.x1 - limit.x0) * (limit.y1 - limit.y0);
    if (!limit.empty()) {
        for (size_t i = from; i < s.count; ++i) {
            // A draw that reaches none of the damage would put nothing there.
            if (s.compare && s.current[i].box.Intersect(limit).empty()) {
                continue;
            }
            s.current[i].Execute(s.compare ? &limit : nullptr);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    s.mode = Mode::Direct;
}

// A colour texture of the target's size behind a framebuffer; false when the
// driver cannot draw into it.
bool EnsureTexture(SpanState& s)
{
    if (s.copy && s.copy->width() == s.width && s.copy->height() == s.height) {
        return true;
    }
    s.copy = RenderTexture::Create(s.width, s.height, 0, FilterMode::Point);
    glBindFramebuffer(GL_FRAMEBUFFER, s.copy->Framebuffer());
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    RenderTexture::BindActiveForReading();
    if (!complete) {
        Core::LogError("The copy of unchanged drawing has no usable texture: every draw is made");
        s.copy.reset();
        s.enabled = false;
        return false;
    }
    return true;
}

// The box of one framebuffer onto the other, pixel for pixel.
void Copy(GLuint from, GLuint to, const PixelBox& box)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(box.x0, box.y0, box.x1, box.y1, box.x0, box.y0, box.x1, box.y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    RenderTexture::BindActiveForReading();
}

void Copy(GLuint from, GLuint to, int width, int height)
{
    Copy(from, to, PixelBox{0, 0, width, height});
}

GLuint ActiveFramebuffer()
{
    const auto active = RenderTexture::active();
    return active ? active->Framebuffer() : 0;
}

// The copy drawn onto the active target inside the box, a texel to a pixel. A
// draw and not a blit: a software rasteriser rasterises a blit apart from the
// frame's other draws (one more round of its threads a frame); the draw joins them.
void DrawCopy(SpanState& s, const PixelBox& box)
{
    static const Material material("Hidden/BlitCopy");
    RenderTexture::BindActiveForReading();
    glViewport(0, 0, s.width, s.height);
    ResolvedDraw& draw = s.copyDraw;
    if (!draw.Resolve(material, Matrix4::identity(), {.mainTexture = s.copy, .blend = BlendMode::Opaque})) {
        Copy(s.copy->Framebuffer(), ActiveFramebuffer(), box);
        return;
    }
    draw.kind = ResolvedDraw::Kind::Triangles;
    draw.vertices = Graphics::ViewportQuad();
    draw.Execute(&box);
    glDisable(GL_SCISSOR_TEST);
}

// Copies the active target into the texture: the pixels the run made there,
// byte for byte, so that copying them back equals drawing the run again.
void Save(SpanState& s)
{
    if (s.retained == s.saved) {
        return;
    }
    if (s.retained != s.lastRetained) {
        // Not yet steady. A longer run still opens with what the texture holds
        // (this frame presented it); a shorter one does not.
        if (s.retained < s.saved) {
            s.saved = 0;
        }
        return;
    }
    s.saved = 0;
    if (s.retained == 0 || !EnsureTexture(s)) {
        return;
    }
    s.saved = s.retained;
    Copy(ActiveFramebuffer(), s.copy->Framebuffer(), s.width, s.height);
    ++s.recordings;
}

void DeleteTexture(SpanState& s)
{
    s.copy.reset();
    s.copyDraw = {};
}

// A texture that holds no run keeps a screen's worth of memory for nothing (a
// scene that stands still keeps none once a draw of its run changed): it goes,
// made again when a run is next copied.
void DropUnusedTexture(SpanState& s)
{
    if (s.saved != 0 || !s.copy || !HasGlContext()) {
        return;
    }
    DeleteTexture(s);
    // Its pages go back to the system now, not after the allocator's delay.
    Core::ReturnFreedMemory();
}

// Copies the texture onto the active target.
void PresentTexture(SpanState& s)
{
    if (s.saved == 0) {
        return;
    }
    DrawCopy(s, PixelBox{0, 0, s.width, s.height});
    if (const auto active = RenderTexture::active()) {
        active->MarkDrawn();
    }
}

// The frame about to be presented, in the damage of the presented frames.
void NotePresent(SpanState& s)
{
    for (size_t i = s.presented.size() - 1; i > 0; --i) {
        s.presented[i] = s.presented[i - 1];
    }
    s.presented[0] = s.frameKnown && s.screenHolds ? s.frameDamage : Everywhere;
    if (s.presentedCount < s.presented.size()) {
        ++s.presentedCount;
    }
    s.frameDamage = {};
    s.frameKnown = false;
    s.spanSincePresent = false;
}

// Where the frames presented since the one the screen holds (`age` presents
// ago) differ from it: nothing when the screen holds what the last span drew.
PixelBox OlderDamage(const SpanState& s, int age)
{
    if (s.spanSincePresent) {
        return {};
    }
    if (age < 1 || static_cast<size_t>(age - 1) > s.presentedCount) {
        return Everywhere;
    }
    PixelBox older;
    for (size_t i = 0; i + 1 < static_cast<size_t>(age); ++i) {
        older.Unite(s.presented[i]);
    }
    return older;
}

bool OnScreenUse(Screen::ScreenUse use)
{
    SpanState& s = State();
    switch (use) {
    case Screen::ScreenUse::Close:
        RetainedSpan::Reset();
        return false;
    case Screen::ScreenUse::Clear:
        RetainedSpan::End();
        if (KeepingWindow(s) != nullptr) {
            // The clear would wipe the kept frame: made only when the next frame
            // draws on the screen before a span opens there, or has none.
            s.clearPending = true;
            return true;
        }
        s.clearPending = false;
        s.screenHolds = false;
        return false;
    case Screen::ScreenUse::Read:
        RetainedSpan::End();
        MakePendingClear(s);
        return false;
    case Screen::ScreenUse::Present:
        RetainedSpan::End();
        MakePendingClear(s);
        NotePresent(s);
        return false;
    }
    return false;
}

} // namespace

void RetainedSpan::Begin()
{
    End();
    SpanState& s = State();
    if (!s.enabled) {
        return;
    }
    Screen::Window::SetBeforeScreenUse(&OnScreenUse);
    const int w = RenderTexture::ActiveWidth();
    const int h = RenderTexture::ActiveHeight();
    const bool onScreen = RenderTexture::active() == nullptr;
    if (onScreen) {
        // The layer the span opens with replaces every pixel.
        s.clearPending = false;
    }
    if (auto* window = onScreen ? KeepingWindow(s) : nullptr) {
        s.compare = s.screenHolds && w == s.width && h == s.height;
        s.screenHolds = false;
        s.width = w;
        s.height = h;
        // The screen holds an earlier frame than the last where the driver
        // keeps more than one: the damage of the frames since is redrawn too.
        s.older = OlderDamage(s, window->BufferAge());
        s.frameKnown = s.compare && (s.frameKnown || !s.spanSincePresent);
        s.spanSincePresent = true;
        if (!s.compare) {
            // What the texture holds may be no frame's opening run any more.
            s.saved = 0;
        }
        s.retained = 0;
        s.lastRetained = 0;
        s.same = 0;
        s.lastKept = true;
        s.kept = true;
        s.complete = true;
        s.damage = {};
        s.count = 0;
        s.mode = Mode::Hold;
        return;
    }
    // The last frame's draws are no longer what the screen holds.
    s.screenHolds = false;
    if (s.lastKept) {
        // The texture holds the kept screen's run, not this way's copy.
        s.lastKept = false;
        s.saved = 0;
        s.lastRetained = 0;
    }
    if (w != s.width || h != s.height) {
        s.width = w;
        s.height = h;
        s.saved = 0;
        s.previousCount = 0;
    }
    s.count = 0;
    s.retained = 0;
    s.mode = s.saved > 0 ? Mode::Skip : Mode::Extend;
}

void RetainedSpan::End()
{
    SpanState& s = State();
    if (s.mode == Mode::Closed) {
        return;
    }
    if (s.kept) {
        if (s.mode == Mode::Hold) {
            DrawHeld(s);
        }
        s.frameDamage.Unite(s.damage);
        s.screenHolds = s.complete;
        s.kept = false;
    }
    if (s.mode == Mode::Skip) {
        // The frame's draws ended inside the texture's run: it holds too much.
        Replay(s);
    }
    if (s.mode == Mode::Extend) {
        Save(s);
    }
    DropUnusedTexture(s);
    s.mode = Mode::Closed;
    s.lastRetained = s.retained;
    std::swap(s.previous, s.current);
    s.previousCount = s.count;
    s.count = 0;
    // Draws that are no longer compared keep no texture alive.
    for (size_t i = s.previousCount; i < s.previous.size(); ++i) {
        s.previous[i].shader.reset();
        s.previous[i].textures.clear();
    }
    for (auto& d : s.current) {
        d.shader.reset();
        d.textures.clear();
    }
}

void RetainedSpan::Flush()
{
    SpanState& s = State();
    if (s.mode == Mode::Hold) {
        DrawHeld(s);
    } else if (s.kept) {
        // Drawing directly already.
    } else if (s.mode != Mode::Closed) {
        End();
    } else if (RenderTexture::active() == nullptr) {
        MakePendingClear(s);
    }
}

bool RetainedSpan::open()
{
    return State().mode != Mode::Closed;
}

void RetainedSpan::SetKeptScreen(bool kept)
{
    End();
    SpanState& s = State();
    s.keep = kept;
    s.screenHolds = false;
}

long long RetainedSpan::lastRedrawn()
{
    return State().lastRedrawn;
}

void RetainedSpan::SetEnabled(bool enabled)
{
    End();
    State().enabled = enabled;
}

int RetainedSpan::retainedDraws()
{
    return static_cast<int>(State().saved);
}

int RetainedSpan::lastRun()
{
    return static_cast<int>(State().lastRetained);
}

long long RetainedSpan::recordings()
{
    return State().recordings;
}

long long RetainedSpan::textureBytes()
{
    const SpanState& s = State();
    return s.copy ? 4LL * s.copy->width() * s.copy->height() : 0;
}

void RetainedSpan::Reset()
{
    SpanState& s = State();
    if (HasGlContext()) {
        MakePendingClear(s);
    }
    s.clearPending = false;
    s.mode = Mode::Closed;
    s.kept = false;
    s.screenHolds = false;
    s.compare = false;
    s.damage = {};
    s.older = {};
    s.presentedCount = 0;
    s.frameDamage = {};
    s.frameKnown = false;
    s.spanSincePresent = false;
    s.lastRedrawn = 0;
    s.same = 0;
    s.lastSame = 0;
    s.lastKept = false;
    DeleteTexture(s);
    s.width = 0;
    s.height = 0;
    s.saved = 0;
    s.retained = 0;
    s.lastRetained = 0;
    s.previous.clear();
    s.previousCount = 0;
    s.current.clear();
    s.count = 0;
}

bool RetainedSpan::Take(const ResolvedDraw& draw)
{
    SpanState& s = State();
    switch (s.mode) {
    case Mode::Closed:
        if (RenderTexture::active() == nullptr) {
            // Drawn on the screen outside a span: what it holds is no longer
            // what the last frame's draws make, and the frame's clear comes first.
            MakePendingClear(s);
            s.screenHolds = false;
        }
        return false;
    case Mode::Hold:
        if (s.count < MaxNotedDraws) {
            NoteKept(s, draw);
            return true;
        }
        // Too many to note: drawn whole, and the next frame too.
        DrawHeld(s);
        s.complete = false;
        return false;
    case Mode::Skip:
        if (s.count < s.saved && draw == s.previous[s.count]) {
            Note(s, draw);
            if (s.count == s.saved) {
                PresentTexture(s);
                s.retained = s.count;
                s.mode = Mode::Extend;
            }
            return true;
        }
        Replay(s);
        [[fallthrough]];
    case Mode::Extend:
        if (s.count < s.previousCount && draw == s.previous[s.count]) {
            Note(s, draw);
            s.retained = s.count;
            return false;
        }
        Save(s);
        s.mode = Mode::Direct;
        [[fallthrough]];
    case Mode::Direct:
        if (s.kept) {
            if (s.count < MaxNotedDraws) {
                NoteKept(s, draw);
            } else {
                s.complete = false;
            }
        } else if (s.count < MaxNotedDraws) {
            Note(s, draw);
        }
        return false;
    }
    return false;
}

void RetainedSpan::WillChange(const void* input)
{
    SpanState& s = State();
    if (s.mode != Mode::Skip && s.mode != Mode::Hold) {
        return;
    }
    for (size_t i = 0; i < s.count; ++i) {
        if (s.current[i].Reads(input)) {
            if (s.mode == Mode::Hold) {
                DrawHeld(s);
            } else {
                Replay(s);
            }
            return;
        }
    }
}

} // namespace Platform::Render
