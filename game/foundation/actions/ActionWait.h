#pragma once
// Waits a length of fixed-step time. It ends at the first step or drawing hook
// in which the fixed clock is strictly past its end.

#include "game/foundation/actions/ActionBase.h"

namespace Mirabon::Zovudedu::Actions {

class ActionWait : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Actions.ActionWait"; }

    explicit ActionWait(float length) : waitLength(length) {}

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    // Zeroes the wait instead of flagging the action: it then ends once the
    // fixed clock has moved past its start.
    void ToTheEnd() override;

    float GetStartTime() const { return startTime; }
    float GetWaitLength() const { return waitLength; }

protected:
    float startTime = 0.0f;
    float waitLength = 0.0f;

private:
    bool Waiting() const;
};

} // namespace Mirabon::Zovudedu::Actions
