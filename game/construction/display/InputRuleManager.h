#pragma once
// The board's free input: its mode, which the editor switches.

namespace Mirabon::Zovudedu::Core::Display {

class InputRuleManager {
public:
    enum class Mode { Draw = 0, Select = 1, Rubber = 2 };

    Mode m_Mode = Mode::Draw;

    void SetFuncMode(Mode mode) { m_Mode = mode; }
};

} // namespace Mirabon::Zovudedu::Core::Display
