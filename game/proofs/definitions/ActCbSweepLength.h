#pragma once
// A copy of one length swings about the end it shares with another length onto
// that length, in 0.666 s with one of five easings drawn at random. The
// destination shows again when the swing ends; the copy goes half a second later.
// Two lengths without a common end give a sweep that shows nothing.

#include "game/foundation/utilities/InterpolationUtility.h"
#include "game/proofs/definitions/ActCbSelectBase.h"

#include "platform/core/Vector2.h"

#include <array>
#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementLength;
}

namespace Mirabon::Zovudedu::Actions {

class ActCbSweepLength : public ActCbSelectBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActCombo.ActCbSweepLength"; }

    using Vector2 = Platform::Core::Vector2;
    using Equations = Utilities::InterpolationUtility::Equations;
    using LengthPtr = std::shared_ptr<Core::Elements::ElementLength>;

    static constexpr const char* NoPivotWarning = "couldn't find a common point for animation pivot";
    static inline float m_Duration = 0.666f;
    static constexpr std::array<Equations, 5> m_InterpFctType{Equations::BounceEaseOut, Equations::CubicEaseIn,
                                                              Equations::CubicEaseOut, Equations::QuadEaseIn,
                                                              Equations::ExpoEaseOut};

    ActCbSweepLength(const LengthPtr& start, LengthPtr destination);

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void EndAction() override;

    static Equations GetRandomInterpFctType();
    Vector2 GetMovingPnt() const { return m_MovingPt; }
    // Whether the two lengths share an end to swing about.
    bool HasPivot() const { return m_HasPivot; }

    bool EndActionDone = false;
    float m_Angle = 0.0f;
    float m_CrtAngle = 0.0f;
    LengthPtr m_DestLength;
    Vector2 m_DestLenPt{0.0f, 0.0f};
    Equations m_InterpType = Equations::CubicEaseOut;
    bool m_IsSweepLenPivotP1 = true;
    Vector2 m_MovingPt{0.0f, 0.0f};
    Vector2 m_PivotPos{0.0f, 0.0f};
    Vector2 m_StartLenPt{0.0f, 0.0f};
    LengthPtr m_SweepingLength;

private:
    bool m_HasPivot = false;
};

} // namespace Mirabon::Zovudedu::Actions
