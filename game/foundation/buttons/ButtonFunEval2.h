#pragma once
// A row of five faces that records a rating from 0 to 4 and reports each press
// to its owner; the chosen face is framed in red.

#include "game/foundation/buttons/ButtonContainer.h"
#include "game/foundation/buttons/ButtonValue.h"

#include <functional>
#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Display::Buttons {

class ButtonFunEval2 : public ButtonContainer {
public:
    using Callback = std::function<void()>;

    explicit ButtonFunEval2(Vector2 position, Callback callback = nullptr);

    int m_Value = 2;
    std::vector<std::shared_ptr<ButtonValue<int>>> m_LBtFun;

    int GetValue() const { return m_Value; }
    void Draw() override;
};

} // namespace Mirabon::Zovudedu::Display::Buttons
