#pragma once
// A horizontal slider: a bar with a value button riding above it and a cursor
// under the value button. Dragging the value button along the bar sets the
// fraction of the bar's length it stands at, which becomes a whole number, a
// fraction or an enumeration member shown by the value button. Holding the bar
// drags the whole slider. The slider steps and draws its value button itself.

#include "game/foundation/buttons/ButtonValue.h"
#include "platform/render/Texture.h"

#include <cmath>
#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Display::Buttons {

namespace SlideParts {
TexturePtr LoadTexture(const std::string& path);
// The bar image with its end borders unstretched, and the cursor image.
void DrawBar(Rect screenRect, const TexturePtr& bar, int border);
void DrawCursor(Rect standardRect, const TexturePtr& cursor);
Rect SyncRectCenter(Rect rect, Vector2 centre);
void LogUnsupported(const std::string& typeName);
} // namespace SlideParts

template <class T>
class ButtonSlideValue : public Button {
public:
    enum class Mode { HORI = 0, VERTI = 1 };
    using ValueButton = ButtonValue<T>;
    using Kind = ValueKinds::Kind;

    ButtonSlideValue(std::shared_ptr<ValueButton> valueButton, T start, T minimum, T maximum, float length,
                     std::string name_, Vector2 position, Vector2 size)
        : Button(name_, position, {length, 10.0f}), m_StartValue(start), m_MinValue(minimum), m_MaxValue(maximum)
    {
        InitSlideBt(std::move(valueButton), std::move(start), std::move(minimum), std::move(maximum), length,
                    std::move(name_), position, size);
    }
    ButtonSlideValue(T start, T minimum, T maximum, float length, std::string name_, Vector2 position, Vector2 size)
        : ButtonSlideValue(nullptr, std::move(start), std::move(minimum), std::move(maximum), length, std::move(name_),
                           position, size)
    {
    }

    Mode m_Mode = Mode::HORI;
    float m_SizeSlider = 50.0f;
    std::string m_VType;
    int m_Border = 10;
    T m_StartValue;
    T m_MinValue;
    T m_MaxValue;
    std::shared_ptr<ValueButton> m_BtValue;
    TexturePtr m_TexSlider;
    TexturePtr m_TexCurseur;
    Rect m_RctCurseur{0.0f, 0.0f, 0.0f, 0.0f};
    // Where the value button stands, as a fraction of the bar (0 left, 1 right).
    float m_Value = 0.0f;

    void InitSlideBt(std::shared_ptr<ValueButton> valueButton, T start, T minimum, T maximum, float length, std::string,
                     Vector2 position, Vector2 size)
    {
        m_BtValue = std::move(valueButton);
        m_VType = ValueKinds::TypeName<T>();
        m_TexSlider = SlideParts::LoadTexture("Std/Tex/Button/SliderC");
        m_TexCurseur = SlideParts::LoadTexture("Std/Tex/Button/curseur");
        if (m_TexCurseur) {
            m_RctCurseur = {0.0f, 0.0f, static_cast<float>(m_TexCurseur->width()),
                            static_cast<float>(m_TexCurseur->height())};
        }
        m_SizeSlider = length;
        m_StartValue = start;
        m_MinValue = std::move(minimum);
        m_MaxValue = std::move(maximum);
        if (m_BtValue) {
            m_BtValue->SetPosition(position);
            m_BtValue->SetSize(size);
            m_BtValue->SetValue(start);
        } else {
            m_BtValue = std::make_shared<ValueButton>(start, "BtV", position, size, false, false);
        }
        m_BtValue->releaseTime = 0.0f;
        SetDragable(*m_BtValue, true, false);
        // The slider's own events die with it; the value button may outlive it.
        onUpdate.Add([this] { UpdateSlide(); });
        const std::weak_ptr<Button*> self = SelfRef();
        m_BtValue->InputArg.Add([self](Button& b) {
            if (const auto s = self.lock(); s && *s) {
                static_cast<ButtonSlideValue*>(*s)->Born(b);
            }
        });
        SetDragable(*this, true, true);
        m_BtValue->SetValue(m_StartValue);
    }

    void UpdateSlide()
    {
        const auto keep = m_BtValue;
        keep->Update();
        if (keep->isDragging) {
            keep->SetPixelInset({0.0f, -InsetAbove()});
        } else {
            ScotchBt();
        }
        ComputeValue();
        const Rect b = keep->GetRect();
        m_RctCurseur = SlideParts::SyncRectCenter(m_RctCurseur, {b.x, b.y});
        m_RctCurseur.y = b.y + b.height + CursorImageHeight();
        m_RctCurseur.x += b.width * 0.5f;
    }

    // Sticks the value button to the fraction along the bar.
    void ScotchBt()
    {
        const Rect bar = GetRect();
        m_BtValue->SetPosition(PixelToPctgScreen({bar.x + m_Value * m_SizeSlider, bar.y}));
        m_BtValue->SetPixelInset({0.0f, -InsetAbove()});
    }

    // Snaps a dragged value button to an end when it comes near it.
    void Born(Button&)
    {
        const Rect bar = GetRect();
        const Rect b = m_BtValue->GetRect();
        const float c = b.x + b.width * 0.5f;
        if (c < bar.x + static_cast<float>(m_Border)) {
            m_BtValue->SetPosition(PixelToPctgScreen({bar.x, bar.y}));
        } else if (c > bar.x + bar.width - 2.0f * static_cast<float>(m_Border)) {
            m_BtValue->SetPosition(PixelToPctgScreen({bar.x + bar.width, bar.y}));
        } else {
            return;
        }
        m_BtValue->SetPixelInset({0.0f, -InsetAbove()});
    }

    void ComputeValue()
    {
        const Rect bar = GetRect();
        const Rect b = m_BtValue->GetRect();
        m_Value = m_SizeSlider != 0.0f ? (b.x - bar.x + b.width * 0.5f) / m_SizeSlider : 0.0f;
        if constexpr (ValueButton::kKind == Kind::Whole) {
            m_BtValue->SetValue(ValueButton::Encode(ComputeInt()));
        } else if constexpr (ValueButton::kKind == Kind::Fractional) {
            m_BtValue->SetValue(ValueButton::Encode(ComputeFloat()));
        } else if constexpr (ValueButton::kKind == Kind::Enum) {
            m_BtValue->SetValue(ComputeEnum());
        } else {
            SlideParts::LogUnsupported(m_VType);
        }
    }

    // From the minimum at the left end to the maximum at the right end, halves
    // to the even neighbour.
    int ComputeInt() const
    {
        if constexpr (ValueButton::kKind == Kind::Whole) {
            const double v =
                static_cast<double>(m_MinValue) +
                static_cast<double>(m_Value) * (static_cast<double>(m_MaxValue) - static_cast<double>(m_MinValue));
            const double r = std::nearbyint(static_cast<double>(static_cast<float>(v)));
            constexpr double lo = -2147483648.0, hi = 2147483647.0;
            return r <= lo || std::isnan(r) ? static_cast<int>(lo)
                                            : (r >= hi ? static_cast<int>(hi) : static_cast<int>(r));
        } else {
            return 0;
        }
    }
    float ComputeFloat() const
    {
        if constexpr (ValueButton::kKind == Kind::Whole || ValueButton::kKind == Kind::Fractional) {
            return static_cast<float>(m_MinValue) +
                   m_Value * (static_cast<float>(m_MaxValue) - static_cast<float>(m_MinValue));
        } else {
            return 0.0f;
        }
    }
    T ComputeEnum() const
    {
        if constexpr (ValueButton::kKind == Kind::Enum) {
            const auto members = ValueKinds::SortedMembers<T>();
            if (members.empty()) {
                return m_StartValue;
            }
            const float scaled = m_Value * static_cast<float>(members.size());
            const long long k = std::isfinite(scaled) ? static_cast<long long>(std::trunc(scaled)) : -1;
            if (k < 0 || k >= static_cast<long long>(members.size())) {
                return members.back().first;
            }
            return members[static_cast<size_t>(k)].first;
        } else {
            return m_StartValue;
        }
    }

    const T& GetValue() const { return m_BtValue->GetValue(); }

    template <class U>
    static T Encode(const U& produced)
    {
        return ValueButton::Encode(produced);
    }

    void Draw() override
    {
        SlideParts::DrawBar(GetScreenRect(), m_TexSlider, m_Border);
        m_BtValue->Draw();
        SlideParts::DrawCursor(m_RctCurseur, m_TexCurseur);
    }

private:
    float CursorImageHeight() const { return m_TexCurseur ? static_cast<float>(m_TexCurseur->height()) : 0.0f; }
    // How far the value button's centre sits above the bar's top edge.
    float InsetAbove() { return m_RctCurseur.height * 1.5f + m_BtValue->GetRect().height * 0.5f; }
};

// Rates something from 0 to 4 with five faces; starts at 2.
class ButtonFunEval : public ButtonSlideValue<int> {
public:
    ButtonFunEval();
};

} // namespace Mirabon::Zovudedu::Display::Buttons
