#pragma once
// A screen button scales in elastically, or scales out and is optionally taken
// off the screen.

#include "game/foundation/actions/ActionBase.h"

#include <memory>

namespace Mirabon::Zovudedu::Display::Buttons {
class Button;
}

namespace Mirabon::Zovudedu::Actions {

class ActionParallel;

class ActionButtonAppears : public ActionBase {
public:
    explicit ActionButtonAppears(std::shared_ptr<Zovudedu::Display::Buttons::Button> button);
    ~ActionButtonAppears() override;

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;

    std::shared_ptr<ActionParallel> m_ActP;
    std::shared_ptr<Zovudedu::Display::Buttons::Button> m_Bt;
    bool m_DoAction = false;

protected:
    // The scale tween of the kind: from, to, seconds and easing.
    void StartScale(float from, float to, float seconds, int equation);
};

class ActionButtonDisappears : public ActionButtonAppears {
public:
    ActionButtonDisappears(std::shared_ptr<Zovudedu::Display::Buttons::Button> button, bool removeButton);

    void StartAction() override;
    void EndAction() override;

    bool m_RemoveBt;
};

} // namespace Mirabon::Zovudedu::Actions
