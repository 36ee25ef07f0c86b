#include "platform/render/RetainedSpan.h"

#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ResolvedDraw.h"
#include "platform/screen/Window.h"

#include <GLES3/gl3.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace Platform::Render {

namespace {

// Skip: the draws so far equal the ones the texture holds and are held back.
// Extend: every draw so far is on the target, and the next ones that equal the
// last frame's are noted as the run. Direct: the run ended; draws are only noted.
enum class Mode { Closed, Skip, Extend, Direct };

// A frame with more draws than this notes no more of them: the rest draws as usual.
constexpr size_t MaxNotedDraws = 4096;

struct SpanState {
    Mode mode = Mode::Closed;
    std::shared_ptr<RenderTexture> texture;
    int width = 0;
    int height = 0;
    // The opening draws of the last frame the texture holds, and of this frame's
    // the run so far (on the target, or held back in Skip).
    size_t saved = 0;
    size_t retained = 0;
    std::vector<ResolvedDraw> previous;
    size_t previousCount = 0;
    std::vector<ResolvedDraw> current;
    size_t count = 0;
    long long recordings = 0;
    bool enabled = true;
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

// Copies the active target into the texture: the pixels the run made there,
// byte for byte, so that copying them back equals drawing the run again.
void Save(SpanState& s)
{
    if (s.retained == s.saved) {
        return;
    }
    s.saved = s.retained;
    if (s.retained == 0) {
        return;
    }
    if (!s.texture || s.texture->width() != s.width || s.texture->height() != s.height) {
        // Point sampling: the copy back reads each texel at its own centre.
        s.texture = RenderTexture::Create(s.width, s.height, 0, FilterMode::Point);
    }
    const auto active = RenderTexture::active();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, active ? active->Framebuffer() : 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.texture->Framebuffer());
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, s.width, s.height, 0, 0, s.width, s.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    RenderTexture::BindActiveForReading();
    ++s.recordings;
}

// Copies the texture onto the active target, texel for pixel, alpha included.
void PresentTexture(SpanState& s)
{
    if (s.saved == 0 || !s.texture) {
        return;
    }
    static const Material copy("Hidden/BlitCopy");
    const Core::Color white = Core::Color::white();
    ResolvedDraw quad;
    if (!quad.Resolve(copy, Matrix4::identity(), {.mainTexture = s.texture, .blend = BlendMode::Opaque})) {
        return;
    }
    const std::array<int, 4> viewport = quad.viewport;
    quad.kind = ResolvedDraw::Kind::Triangles;
    quad.viewport = {0, 0, s.width, s.height};
    quad.vertices = {
        {{-1, -1, 0}, {0, 0}, white}, {{1, -1, 0}, {1, 0}, white}, {{1, 1, 0}, {1, 1}, white},
        {{-1, -1, 0}, {0, 0}, white}, {{1, 1, 0}, {1, 1}, white},  {{-1, 1, 0}, {0, 1}, white},
    };
    quad.Execute();
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void OnScreenUse(bool closing)
{
    if (closing) {
        RetainedSpan::Reset();
    } else {
        RetainedSpan::End();
    }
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
    if (s.mode == Mode::Skip) {
        // The frame's draws ended inside the texture's run: it holds too much.
        Replay(s);
    }
    if (s.mode == Mode::Extend) {
        Save(s);
    }
    s.mode = Mode::Closed;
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

bool RetainedSpan::open() { return State().mode != Mode::Closed; }

void RetainedSpan::SetEnabled(bool enabled)
{
    End();
    State().enabled = enabled;
}

int RetainedSpan::retainedDraws() { return static_cast<int>(State().saved); }

long long RetainedSpan::recordings() { return State().recordings; }

void RetainedSpan::Reset()
{
    SpanState& s = State();
    s.mode = Mode::Closed;
    s.texture.reset();
    s.width = 0;
    s.height = 0;
    s.saved = 0;
    s.retained = 0;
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
        if (s.count < MaxNotedDraws) {
            Note(s, draw);
        }
        return false;
    }
    return false;
}

void RetainedSpan::WillChange(const void* input)
{
    SpanState& s = State();
    if (s.mode != Mode::Skip) {
        return;
    }
    for (size_t i = 0; i < s.count; ++i) {
        if (s.current[i].Reads(input)) {
            Replay(s);
            return;
        }
    }
}

} // namespace Platform::Render
