#pragma once
// "Equil To Length": an equilateral triangle shows its powers: its three equal
// angles fly in and its sides take lengths of one colour. The proof engine's
// double tap runs it on the instance the tool manager made.

#include "game/construction/tools/RlBase.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlEquilToLengthAngle : public RlBase {
public:
    RlEquilToLengthAngle();
    ~RlEquilToLengthAngle() override;

    // A tap or drag start on an equilateral triangle runs the tool on it.
    void UpdateMouse() override;
    void OnGUI() override {}
    // Exactly one equilateral triangle.
    bool ExecuteRule(Graph& graph, const ElementList& elements) override;

    // The instance constructed last, while it lives.
    static inline RlEquilToLengthAngle* m_Inst = nullptr;
};

} // namespace Mirabon::Zovudedu::Core::Rules
