#pragma once
// The skin of a point: its state, its stoned (held as an anchor) look and its
// minimised form. The base draws nothing; themes draw the point.

#include "game/elements/skins/SkinEltBase.h"

namespace Mirabon::Zovudedu::Skins {

class SkinPntBase : public SkinEltBase {
public:
    enum class VisualState { Normal = 0, Minimized = 1 };

    using SkinEltBase::SkinEltBase;

    SkinPntBase* AsSkinPnt() override { return this; }

    std::shared_ptr<SkinEltBase> Clone() const override;
    // Takes the tint, the element, the stoned flag and the visual state, not the state.
    void Copy(const SkinBase& other) override;
    void SetSkinInfoFromState(State state) override { SetState(state); }

    virtual void LoadTex() {}
    virtual void SetState(State state) { SetState_LL(state, m_IsStoned, m_VisualState); }
    // A new theme's skin put in the state its point already has: what the old
    // look did on reaching that state (a goal's coins) is not done again.
    virtual void TakeOverState(State state) { SetState(state); }
    virtual void SetIsStoned(bool value) { SetState_LL(m_SkinState, value, m_VisualState); }
    virtual void SetVisualState(VisualState state) { m_VisualState = state; }
    virtual void SetMinimized(bool value)
    {
        SetState_LL(m_SkinState, m_IsStoned, value ? VisualState::Minimized : VisualState::Normal);
    }
    virtual bool IsMinimized() const { return m_VisualState == VisualState::Minimized; }
    // Stores the three values and stamps the change time, when anything changes.
    virtual void SetState_LL(State state, bool stoned, VisualState visual);
    virtual void Draw(Vector2 position, Vector2 scale);

    void RefreshState();
    bool GetIsStoned() const { return m_IsStoned; }

    // First, in the room the base leaves after its own flag.
    bool m_IsStoned = false;
    State m_SkinState = State::Starter;
    VisualState m_VisualState = VisualState::Normal;
    VisualState m_VisualStatePrec = VisualState::Normal;
    float m_StateStartTime = 0.0f;
    static inline bool m_ShowPnt = true;

protected:
    // What Copy takes from a point skin, read without a cast: a clone knows its
    // source is one, and every new point's skin is a clone.
    void CopyPointSkin(const SkinPntBase& other)
    {
        color = other.color;
        element = other.element;
        m_IsStoned = other.m_IsStoned;
        m_VisualState = other.m_VisualState;
    }
};

} // namespace Mirabon::Zovudedu::Skins
