#pragma once
// An action of a timeline: a start hook, a per-frame step, a fixed step, a
// drawing hook and an end hook. An action ends by answering false from a step.

#include <memory>
#include <string_view>

namespace Mirabon::Zovudedu::Actions {

class ActionManager;

class ActionBase : public std::enable_shared_from_this<ActionBase> {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Actions.ActionBase"; }

    ActionBase() = default;
    ActionBase(const ActionBase&) = delete;
    ActionBase& operator=(const ActionBase&) = delete;
    virtual ~ActionBase() = default;

    virtual void StartAction();
    // One step; answers whether the action runs on.
    virtual bool Update_LL();
    virtual bool FixedUpdate_LL();
    // Drawing hook of the GUI pass; answers whether the action runs on.
    virtual bool OnGUI();
    virtual void EndAction();
    // Ends the action and queues its removal from the manager it was added to.
    virtual void Abort();
    // The next guarded step ends the action.
    virtual void ToTheEnd();

    // Guarded steps: at most one step per time stamp, unless the action is
    // asked to end, in which case the step ends it at once.
    bool Update();
    bool FixedUpdate();

    // The manager the action was last added to, while that manager exists.
    ActionManager* root() const;
    float updateTime() const { return m_UpdateTime; }
    float fixedUpdateTime() const { return m_FixedUpdateTime; }
    bool toTheEnd() const { return m_ToTheEnd; }

protected:
    std::weak_ptr<ActionManager* const> m_Root;
    float m_UpdateTime = 0.0f;
    float m_FixedUpdateTime = 0.0f;
    bool m_ToTheEnd = false;

private:
    friend class ActionManager;
    int m_PendingRemovals = 0; // scratch of ActionManager's removal sweep
};

} // namespace Mirabon::Zovudedu::Actions
