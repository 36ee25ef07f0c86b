#pragma once
// Runs an animator controller on its object: every frame each layer's current
// state plays on by the frame time, the first transition out of it whose
// conditions hold moves it to the next state, and the state's motion is applied.
// The animator keeps its state while switched off and goes on from it.

#include "platform/engine/Component.h"
#include "platform/ui/AnimatorController.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Ui {

struct AnimatorStateInfo {
    std::string name;
    float length = 0.0f;
    // Played fraction of the length; above 1 once a state has played through
    // (its whole part counts the loops of a looping state).
    float normalizedTime = 0.0f;
    bool loop = false;
    bool IsName(const std::string& stateName) const { return name == stateName; }
};

class Animator : public Engine::Component {
public:
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return m_Controller; }
    // Parameters take their defaults and every layer enters its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Unknown parameters, or parameters of the other type, are a log line and change nothing.
    bool GetBool(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    int layerCount() const { return static_cast<int>(m_Layers.size()); }
    // The current state of the layer; an empty record (length 0) without a
    // controller or for a layer that does not exist.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;

    // Plays every layer on by the seconds (the per-frame step calls it with the frame time).
    void Advance(float seconds);
    void Update() override;

private:
    struct Value {
        AnimatorControllerParameterType type;
        bool on;
    };
    struct LayerState {
        int state = -1;
        float time = 0.0f;
    };

    Value* Find(const std::string& name, AnimatorControllerParameterType type);
    const Value* Find(const std::string& name, AnimatorControllerParameterType type) const;
    bool Holds(const AnimatorStateTransition& t, const AnimatorState& current, float time) const;
    void ApplyMotion(int layer);

    std::shared_ptr<const AnimatorController> m_Controller;
    std::vector<std::pair<std::string, Value>> m_Values;
    std::vector<LayerState> m_Layers;
};

} // namespace Platform::Ui
