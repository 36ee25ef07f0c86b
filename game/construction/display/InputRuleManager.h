#pragma once
// The board's free input. So far only its mode, which the editor switches; the
// element actions, the mode button and the skins' display mode come with the
// construction tools.

namespace Mirabon::Zovudedu::Core::Display {

class InputRuleManager {
public:
    enum class Mode { Draw = 0, Select = 1, Rubber = 2 };

    Mode m_Mode = Mode::Draw;

    void SetFuncMode(Mode mode) { m_Mode = mode; }
};

} // namespace Mirabon::Zovudedu::Core::Display
