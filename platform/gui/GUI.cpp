/*
 * Turns immediate-mode calls into textured triangles, and settles clicks and typing in the same
 * call that draws a control. Drawing runs from DrawBackground and DrawText through NineSlice and
 * Quad to AppendQuad, which applies the GUI matrix, and DrawQuads, which submits the list.
 * Controls read the pointer through the inverse of that matrix, so hit tests follow the drawing.
 * One shared State carries colour, matrix, press and focus between calls and frames. A control is
 * recognised by its rect, so callers must pass an equal rect from frame to frame and set the
 * matrix before the call.
 */
#include "platform/core/StateReset.h"
#include "platform/gui/GUI.h"

#include "platform/input/Input.h"
#include "platform/render/Font.h"
#include "platform/render/GlContext.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Platform::Gui {

using Core::Color;
using Core::Rect;
using Core::Vector2;
using Core::Vector3;
using Render::Matrix4;
using Render::Texture;
using Render::Vertex;

namespace {

// What outlives a single GUI call. Controls have no objects of their own, so press and focus are
// kept as rects in GUI space, and two controls with equal rects would share them.
struct State {
    Color color = Color::white();
    Matrix4 matrix;
    int depth = 0;
    std::optional<Rect> pressed; // the button held down, known by its rect
    std::optional<Rect> focus;   // the text field with the keyboard
};

State& S()
{
    static State state;
    return state;
}

const Render::Material& TextureMaterial()
{
    static const Render::Material m("Anims/Shader/ActionShowTextureBlend");
    return m;
}

// The two triangles of a textured quad in GUI space, clipped (in GUI space) when a
// clip rect is given, appended to the list; nothing when nothing is left of it.
void AppendQuad(std::vector<Vertex>& out, Rect r, Rect uv, Color color, const Rect* clip = nullptr)
{
    // Leaves early on a zero size, which would also be the divisor in the clip fractions below.
    if (r.width == 0.0f || r.height == 0.0f) {
        return;
    }
    float x0 = r.x, x1 = r.xMax(), y0 = r.y, y1 = r.yMax();
    // Screen top is the texture's top (v grows upwards).
    float u0 = uv.x, u1 = uv.xMax(), vTop = uv.yMax(), vBottom = uv.y;
    if (clip) {
        // The clip cuts geometry and texture coordinates alike, so the picture is cropped and not
        // squeezed. A quad from x 0 to 10 with u 0 to 1, clipped at x 4, gets u from (4 - 0) / (10
        // - 0) = 0.4.
        const float cx0 = std::max(x0, clip->x), cx1 = std::min(x1, clip->xMax());
        const float cy0 = std::max(y0, clip->y), cy1 = std::min(y1, clip->yMax());
        // Bounds that cross or merely touch leave no area. A clip rect turned inside out by an
        // intersection in Quad ends here as well.
        if (cx0 >= cx1 || cy0 >= cy1) {
            return;
        }
        auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
        const float nu0 = lerp(u0, u1, (cx0 - x0) / (x1 - x0)), nu1 = lerp(u0, u1, (cx1 - x0) / (x1 - x0));
        const float nv0 = lerp(vTop, vBottom, (cy0 - y0) / (y1 - y0)),
                    nv1 = lerp(vTop, vBottom, (cy1 - y0) / (y1 - y0));
        x0 = cx0, x1 = cx1, y0 = cy0, y1 = cy1, u0 = nu0, u1 = nu1, vTop = nv0, vBottom = nv1;
    }
    // The matrix comes after the clipping, so a turned GUI turns its clip rects with it and the
    // clip can stay a plain rect.
    const Matrix4& m = S().matrix;
    auto at = [&](float x, float y, float u, float v) { return Vertex{m.MultiplyPoint3x4({x, y, 0}), {u, v}, color}; };
    const Vertex a = at(x0, y0, u0, vTop), b = at(x1, y0, u1, vTop), c = at(x1, y1, u1, vBottom),
                 d = at(x0, y1, u0, vBottom);
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Textured triangles in GUI space, in one draw.
void DrawQuads(const std::vector<Vertex>& vertices, const std::shared_ptr<Texture>& tex,
               const Render::Material* material, std::optional<Render::BlendMode> blend)
{
    if (vertices.empty()) {
        return;
    }
    // Built from the screen size and not the target's, which is what lets a smaller target receive
    // the whole screen scaled down.
    const Matrix4 mvp = Render::Graphics::ScreenSpace(static_cast<float>(Screen::Screen::width()),
                                                      static_cast<float>(Screen::Screen::height()));
    Render::Graphics::DrawTriangles(vertices, mvp, material ? *material : TextureMaterial(),
                                    {.mainTexture = tex, .blend = blend});
}

// The part of a quad in GUI space where its texture shows, when the draw puts
// nothing where the texture is clear: a blended shader whose alpha follows the
// texture, drawn unmoved and clamped. None where it is the whole quad. A
// software rasteriser shades every pixel of a quad, the clear ones too.
std::optional<Rect> VisiblePart(Rect r, Rect uv, Texture& tex, const Render::Material& material,
                                std::optional<Render::BlendMode> blend)
{
    // Sizes must be positive, since the uv sizes divide below. A repeating or shifted texture
    // would show its texels at other places than the box tells.
    if (r.width <= 0.0f || r.height <= 0.0f || uv.width <= 0.0f || uv.height <= 0.0f ||
        tex.wrapMode() != Render::TextureWrapMode::Clamp || material.mainTextureOffset() != Vector2{}) {
        return std::nullopt;
    }
    const auto shader = material.shader();
    // Opaque draws write clear texels too, and alpha from elsewhere may not follow the texture, so
    // the quad stays whole. The caller's blend wins over the shader's.
    if (!shader || !shader->definition().alphaFromMainTexture ||
        blend.value_or(shader->blend()) == Render::BlendMode::Opaque) {
        return std::nullopt;
    }
    // The upload finds which texels show.
    if (Render::HasGlContext()) {
        tex.NativeHandle();
    }
    const Render::TexCoordBox& visible = tex.visibleTexCoords();
    // Turns a visible range into fractions of the uv range, kept within 0 and 1. A range wholly
    // outside gives two equal ends, thus an empty rect, which AppendQuad drops.
    const auto part = [](float low, float high, float from, float to) {
        return std::pair{std::clamp((low - from) / (to - from), 0.0f, 1.0f),
                         std::clamp((high - from) / (to - from), 0.0f, 1.0f)};
    };
    // With a whole-texture uv, u from 9/32 to 19/32 in a 64-pixel rect at 0 gives x 18 to 38. For
    // v from 11/32 to 23/32 the negated range starts at -23/32 + 1 = 9/32 from the top and ends at
    // 21/32.
    const auto [left, right] = part(visible.uMin, visible.uMax, uv.x, uv.xMax());
    // GUI y runs down, v up.
    const auto [top, bottom] = part(-visible.vMax, -visible.vMin, -uv.yMax(), -uv.y);
    if (left == 0.0f && right == 1.0f && top == 0.0f && bottom == 1.0f) {
        return std::nullopt;
    }
    return Rect::MinMaxRect(r.x + left * r.width, r.y + top * r.height, r.x + right * r.width, r.y + bottom * r.height);
}

// One textured quad in GUI space, clipped (in GUI space) when a clip rect is given.
void Quad(Rect r, Rect uv, const std::shared_ptr<Texture>& tex, Color color, const Render::Material* material,
          std::optional<Render::BlendMode> blend = std::nullopt, const Rect* clip = nullptr)
{
    if (!tex) {
        return;
    }
    // Declared out here because clip may point at it until AppendQuad has run.
    Rect visibleClip;
    // Trimming is one more clip, intersected with the caller's. Where the two do not overlap,
    // nothing is drawn.
    if (const auto visible = VisiblePart(r, uv, *tex, material ? *material : TextureMaterial(), blend)) {
        visibleClip =
            clip ? Rect::MinMaxRect(std::max(visible->x, clip->x), std::max(visible->y, clip->y),
                                    std::min(visible->xMax(), clip->xMax()), std::min(visible->yMax(), clip->yMax()))
                 : *visible;
        clip = &visibleClip;
    }
    std::vector<Vertex> vertices;
    AppendQuad(vertices, r, uv, color, clip);
    DrawQuads(vertices, tex, material, blend);
}

// Nine cells: borders keep their pixel size, the middle stretches.
void NineSlice(Rect r, const std::shared_ptr<Texture>& tex, Rect source, RectOffset border, Color color,
               const Render::Material* material)
{
    if (!tex) {
        return;
    }
    // Without borders there is a single cell, and Quad can also trim its clear part, which the
    // nine-cell path does not do.
    if (border.horizontal() == 0 && border.vertical() == 0) {
        Quad(r, source, tex, color, material);
        return;
    }
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    // Borders shrink together when the rect is smaller than both of them.
    const float sx = std::min(1.0f, border.horizontal() > 0 ? r.width / static_cast<float>(border.horizontal()) : 1.0f);
    // Borders of 4 and 4 in a rect 4 high give sy = 4 / 8 = 0.5, so both draw 2 pixels high and
    // meet. Testing for a positive sum avoids dividing by zero.
    const float sy = std::min(1.0f, border.vertical() > 0 ? r.height / static_cast<float>(border.vertical()) : 1.0f);
    const float l = static_cast<float>(border.left) * sx, rr = static_cast<float>(border.right) * sx;
    const float t = static_cast<float>(border.top) * sy, b = static_cast<float>(border.bottom) * sy;
    const float xs[4] = {r.x, r.x + l, r.xMax() - rr, r.xMax()};
    const float ys[4] = {r.y, r.y + t, r.yMax() - b, r.yMax()};
    // Texture coordinates use the full border sizes even when the drawn borders have shrunk, so a
    // narrow rect shows the whole border squeezed and not a part of it.
    const float us[4] = {source.x, source.x + static_cast<float>(border.left) / tw,
                         source.xMax() - static_cast<float>(border.right) / tw, source.xMax()};
    // Texture rows from the top of the source down.
    const float vs[4] = {source.yMax(), source.yMax() - static_cast<float>(border.top) / th,
                         source.y + static_cast<float>(border.bottom) / th, source.y};
    // The cells only touch along shared edges, so one draw of all of them blends
    // every pixel exactly as a draw per cell would.
    std::vector<Vertex> vertices;
    vertices.reserve(9 * 6);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Rect cell = Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]);
            if (cell.width <= 0.0f || cell.height <= 0.0f) {
                continue;
            }
            AppendQuad(vertices, cell, Rect::MinMaxRect(us[i], vs[j + 1], us[i + 1], vs[j]), color);
        }
    }
    DrawQuads(vertices, tex, material, std::nullopt);
}

void DrawBackground(Rect r, const GUIStyle& style, const GUIStyleState& state)
{
    // A state without a background borrows the normal one; with neither, nothing is drawn. The
    // text colour has no such fallback.
    const auto& bg = state.background ? state.background : style.normal.background;
    if (bg) {
        NineSlice(r, bg, {0, 0, 1, 1}, style.border, S().color, nullptr);
    }
}

void DrawText(Rect r, std::string_view text, const GUIStyle& style, const GUIStyleState& state)
{
    const auto font = style.UsedFont();
    if (!font || text.empty()) {
        return;
    }
    const Rect content = style.padding.Remove(r);
    // Layout gets the full width because it takes the padding off itself; passing the content
    // width would remove it twice.
    const auto layout = style.Layout(text, r.width);
    const int col = Render::AnchorColumn(style.alignment);
    const int row = Render::AnchorRow(style.alignment);
    float y = content.y;
    // Text taller than the content gives a negative offset: centred it spills past both ends,
    // aligned to the bottom past the top.
    if (row == 1) {
        y += (content.height - layout.height) * 0.5f;
    } else if (row == 2) {
        y += content.height - layout.height;
    }
    const Color c = state.textColor * S().color;
    const Rect* clip = style.clipping == TextClipping::Clip ? &content : nullptr;
    for (const auto& line : layout.lines) {
        const auto tex = font->LineTexture(line.text, style.UsedFontSize());
        if (tex) {
            float x = content.x;
            if (col == 1) {
                x += (content.width - line.width) * 0.5f;
            } else if (col == 2) {
                x += content.width - line.width;
            }
            // Whole pixels keep the glyphs sharp.
            const Rect where(std::round(x), std::round(y), static_cast<float>(tex->width()),
                             static_cast<float>(tex->height()));
            Quad(where, {0, 0, 1, 1}, tex, c, nullptr, std::nullopt, clip);
        }
        y += layout.lineHeight;
    }
}

// The pointer in GUI space (through the inverse GUI matrix), and its edges.
struct Pointer {
    Vector2 position;
    bool down = false;
    bool held = false;
    bool up = false;
    // The finger was taken away (the window lost focus): no release, no click.
    bool cancelled = false;
};

Pointer ReadPointer()
{
    Pointer p;
    Vector2 screen = Input::Input::mousePosition();
    p.down = Input::Input::GetMouseButtonDown(0);
    p.held = Input::Input::GetMouseButton(0);
    p.up = Input::Input::GetMouseButtonUp(0);
    // The first touch takes over the position but adds to the mouse's edges, so either source can
    // press and release.
    if (Input::Input::touchCount() > 0) {
        const Input::Touch t = Input::Input::GetTouch(0);
        screen = t.position;
        p.down = p.down || t.phase == Input::TouchPhase::Began;
        p.up = p.up || t.phase == Input::TouchPhase::Ended;
        p.held = p.held || t.phase == Input::TouchPhase::Moved || t.phase == Input::TouchPhase::Stationary;
        p.cancelled = t.phase == Input::TouchPhase::Canceled;
    }
    // Undoes the GUI matrix, so that rects passed to the controls can be compared with the pointer
    // unchanged, even in a turned or scaled GUI.
    const Vector3 local = S().matrix.inverse().MultiplyPoint3x4({screen.x, screen.y, 0});
    p.position = {local.x, local.y};
    return p;
}

// Hit tests include the edges, as the engine's GUI does.
bool Inside(Rect r, Vector2 p)
{
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

std::shared_ptr<Texture> Frame(Core::Color32 fill, Core::Color32 edge)
{
    constexpr int kSize = 12;
    auto t = Texture::Create(kSize, kSize, Render::FilterMode::Bilinear);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool onEdge = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
            t->SetPixel32(x, y, onEdge ? edge : fill);
        }
    }
    t->Apply();
    return t;
}

// Offsets are given as left, right, top, bottom: {6, 6, 3, 3} is 6 at the sides and 3 above and
// below.
GUISkin MakeSkin()
{
    GUISkin s;
    s.label.wordWrap = true;
    s.box.alignment = TextAnchor::UpperCenter;
    s.box.padding = {4, 4, 4, 4};
    s.box.border = {4, 4, 4, 4};
    s.box.normal.background = Frame({26, 26, 26, 160}, {200, 200, 200, 200});
    s.button.alignment = TextAnchor::MiddleCenter;
    s.button.padding = {6, 6, 3, 3};
    s.button.border = {4, 4, 4, 4};
    s.button.normal.background = Frame({64, 64, 76, 230}, {210, 210, 220, 255});
    s.button.hover.background = Frame({90, 90, 106, 230}, {255, 255, 255, 255});
    s.button.active.background = Frame({40, 40, 48, 240}, {255, 255, 255, 255});
    s.button.hover.textColor = Color::white();
    s.button.active.textColor = Color::white();
    s.textField.alignment = TextAnchor::MiddleLeft;
    s.textField.padding = {4, 4, 2, 2};
    s.textField.border = {3, 3, 3, 3};
    s.textField.clipping = TextClipping::Clip;
    s.textField.normal.background = Frame({16, 16, 16, 220}, {150, 150, 150, 255});
    s.textField.focused.background = Frame({16, 16, 16, 230}, {255, 255, 255, 255});
    return s;
}

// Drops bytes from the end until the one dropped is no UTF-8 continuation byte (10xxxxxx). For é,
// stored as C3 A9, A9 goes first and C3 ends the loop. Empty text stays empty.
void PopLastCodePoint(std::string& s)
{
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) {
            return;
        }
    }
}

// Counts the bytes that start a code point: "Anné" has 5 bytes, one of them a continuation, so it
// counts 4.
size_t CodePoints(std::string_view s)
{
    return static_cast<size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

Color GUI::color()
{
    return S().color;
}
void GUI::SetColor(Color c)
{
    S().color = c;
}
Matrix4 GUI::matrix()
{
    return S().matrix;
}
void GUI::SetMatrix(const Matrix4& m)
{
    S().matrix = m;
}
int GUI::depth()
{
    return S().depth;
}
void GUI::SetDepth(int d)
{
    S().depth = d;
}

void GUI::RotateAroundPivot(float angle, Vector2 pivot)
{
    const Matrix4 r = Matrix4::Translate(pivot) * Matrix4::Rotate(Core::Quaternion::Euler(0, 0, angle)) *
                      Matrix4::Translate(-Vector3(pivot));
    // The new turn stands on the left, so it acts after the current matrix; that makes the pivot a
    // point on the screen and not in the transformed GUI.
    S().matrix = r * S().matrix;
}

void GUI::ScaleAroundPivot(Vector2 scale, Vector2 pivot)
{
    const Matrix4 s =
        Matrix4::Translate(pivot) * Matrix4::Scale({scale.x, scale.y, 1.0f}) * Matrix4::Translate(-Vector3(pivot));
    // On the left as in RotateAroundPivot. A scale of (2, 3) about (10, 10) takes (14, 14) to (18,
    // 22).
    S().matrix = s * S().matrix;
}

void GUI::DrawTexture(Rect position, const std::shared_ptr<Texture>& image, ScaleMode scaleMode, bool alphaBlend,
                      float imageAspect)
{
    if (!image) {
        return;
    }
    const float aspect =
        imageAspect > 0.0f ? imageAspect : static_cast<float>(image->width()) / static_cast<float>(image->height());
    const float rectAspect = position.height > 0.0f ? position.width / position.height : aspect;
    Rect where = position;
    Rect uv{0, 0, 1, 1};
    if (scaleMode == ScaleMode::ScaleToFit) {
        // A rect wider than the image leaves room at the sides, otherwise above and below. A 4 x 2
        // image in a 20 x 20 rect gets h = 20 / 2 = 10 and moves down by 5.
        if (rectAspect > aspect) {
            const float w = position.height * aspect;
            where = {position.x + (position.width - w) * 0.5f, position.y, w, position.height};
        } else {
            const float h = position.width / aspect;
            where = {position.x, position.y + (position.height - h) * 0.5f, position.width, h};
        }
    } else if (scaleMode == ScaleMode::ScaleAndCrop) {
        // Cropping keeps the rect and narrows uv about the centre. For the same image and rect u =
        // 1 / 2, so uv runs from 0.25 to 0.75 across.
        if (rectAspect > aspect) {
            const float v = aspect / rectAspect;
            uv = {0, (1 - v) * 0.5f, 1, v};
        } else {
            const float u = rectAspect / aspect;
            uv = {(1 - u) * 0.5f, 0, u, 1};
        }
    }
    // Opaque replaces the shader's blend and also makes VisiblePart give up, so clear texels
    // overwrite the whole rect.
    Quad(where, uv, image, S().color, nullptr,
         alphaBlend ? std::nullopt : std::optional<Render::BlendMode>(Render::BlendMode::Opaque));
}

void GUI::DrawTextureWithTexCoords(Rect position, const std::shared_ptr<Texture>& image, Rect texCoords,
                                   bool alphaBlend)
{
    Quad(position, texCoords, image, S().color, nullptr,
         alphaBlend ? std::nullopt : std::optional<Render::BlendMode>(Render::BlendMode::Opaque));
}

void GUI::DrawTexture(Rect screenRect, const std::shared_ptr<Texture>& texture, Rect sourceRect, int leftBorder,
                      int rightBorder, int topBorder, int bottomBorder, Color color,
                      const std::shared_ptr<Render::Material>& material)
{
    NineSlice(screenRect, texture, sourceRect, {leftBorder, rightBorder, topBorder, bottomBorder}, color,
              material.get());
}

void GUI::Label(Rect position, std::string_view text)
{
    Label(position, text, skin().label);
}

void GUI::Label(Rect position, std::string_view text, const GUIStyle& style)
{
    DrawBackground(position, style, style.normal);
    DrawText(position, text, style, style.normal);
}

void GUI::Box(Rect position, std::string_view text)
{
    Box(position, text, skin().box);
}

void GUI::Box(Rect position, std::string_view text, const GUIStyle& style)
{
    Label(position, text, style);
}

bool GUI::Button(Rect position, std::string_view text)
{
    return Button(position, text, skin().button);
}

bool GUI::Button(Rect position, std::string_view text, const GUIStyle& style)
{
    const Pointer p = ReadPointer();
    const bool inside = Inside(position, p.position);
    bool clicked = false;
    auto& s = S();
    // Only a press inside is recorded, so a pointer that goes down elsewhere and slides in cannot
    // click.
    if (p.down && inside) {
        s.pressed = position;
    }
    // The press is matched by value, so a button that moves or changes size while held no longer
    // finds its press.
    const bool pressedHere = s.pressed && *s.pressed == position;
    if ((p.up || p.cancelled) && pressedHere) {
        // A cancelled touch lets go as a release away from the button would, so
        // that the next touch cannot finish this press.
        clicked = p.up && inside;
        s.pressed.reset();
    }
    const bool shownPressed = pressedHere && inside && !p.up && !p.cancelled;
    const GUIStyleState& state = shownPressed ? style.active : (inside ? style.hover : style.normal);
    DrawBackground(position, style, state);
    DrawText(position, text, style, state);
    return clicked;
}

std::string GUI::TextField(Rect position, std::string text, int maxLength)
{
    return TextField(position, std::move(text), maxLength, skin().textField);
}

bool GUI::HasKeyboardFocus(Rect position)
{
    return S().focus && *S().focus == position;
}

std::string GUI::TextField(Rect position, std::string text, int maxLength, const GUIStyle& style)
{
    const Pointer p = ReadPointer();
    auto& s = S();
    if (p.down) {
        if (Inside(position, p.position)) {
            s.focus = position;
        } else if (HasKeyboardFocus(position)) {
            // Only the field that has the focus gives it up. Without that test, a field called
            // later in the same pass would take away the focus that the pressed one just got.
            s.focus.reset();
        }
    }
    // Read after the press, so a newly pressed field takes typing at once. A field that ends its
    // editing below still draws its focused look this frame.
    const bool focused = HasKeyboardFocus(position);
    if (focused) {
        using Input::KeyCode;
        // Backspace goes first, so in a frame with both it removes old text and not what is typed
        // with it.
        if (Input::Input::GetKeyDown(KeyCode::Backspace)) {
            PopLastCodePoint(text);
        }
        for (size_t i = 0; i < Input::Input::inputString().size();) {
            // One code point at a time, so that the length limit counts characters.
            size_t next = i + 1;
            const auto& typed = Input::Input::inputString();
            while (next < typed.size() && (static_cast<unsigned char>(typed[next]) & 0xC0) == 0x80) {
                ++next;
            }
            const std::string_view ch(typed.data() + i, next - i);
            // A negative limit means none. A limit of 0 takes nothing, and text that came in too
            // long is not cut, it only stops growing.
            if (ch != "\n" && ch != "\r" && (maxLength < 0 || CodePoints(text) < static_cast<size_t>(maxLength))) {
                text.append(ch);
            }
            i = next;
        }
        if (Input::Input::GetKeyDown(KeyCode::Return) || Input::Input::GetKeyDown(KeyCode::KeypadEnter) ||
            Input::Input::GetKeyDown(KeyCode::Escape)) {
            s.focus.reset();
        }
    }
    const GUIStyleState& state = focused ? style.focused : style.normal;
    DrawBackground(position, style, state);
    DrawText(position, text, style, state);
    // Asked again because Return, KeypadEnter or Escape may have ended the focus since.
    if (focused && HasKeyboardFocus(position)) {
        // The caret after the text.
        const Rect content = style.padding.Remove(position);
        const auto font = style.UsedFont();
        const float w = font ? font->MeasureWidth(text, style.UsedFontSize()) : 0.0f;
        const float h = font ? static_cast<float>(font->LineHeight(style.UsedFontSize())) : content.height;
        // The caret stops one pixel inside the right edge under long text: with content from 8 to
        // 56 it goes no further than 55.
        const float x = std::min(content.x + w + 1.0f, content.xMax() - 1.0f);
        Quad({std::round(x), content.y + (content.height - h) * 0.5f, 1.0f, h}, {0, 0, 1, 1}, Texture::White(),
             state.textColor * s.color, nullptr);
    }
    return text;
}

GUISkin& GUI::skin()
{
    // Made on first use and handed out by reference, so changes to it reach later calls that take
    // a default style. Reset leaves them in place.
    static GUISkin s = MakeSkin();
    return s;
}

void GUI::Reset()
{
    auto& s = S();
    s.color = Color::white();
    s.matrix = Matrix4::identity();
    s.depth = 0;
    s.pressed.reset();
    s.focus.reset();
}

} // namespace Platform::Gui

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Platform::Gui::GUI", Platform::Core::StateReset::Stage::Platform, [] { Platform::Gui::GUI::Reset(); });
} // namespace
