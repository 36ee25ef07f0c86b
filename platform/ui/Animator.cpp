/*
 * Plays a state machine for each layer of a shared, read-only controller. SetController copies the
 * parameters into m_Values and picks a starting state per layer; the setters then change those
 * values by name. Update passes the frame time to Advance, which ages each layer's state, takes at
 * most one transition and hands the normalized time to the state's motion. The parameter values
 * are common to all layers.
 */
#include "platform/ui/Animator.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Platform::Ui {

namespace {

int StateIndex(const AnimatorControllerLayer& layer, const std::string& name)
{
    for (size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const char* TypeName(AnimatorControllerParameterType t)
{
    return t == AnimatorControllerParameterType::Bool ? "Bool" : "Trigger";
}

// Not limited to 1: a state of length 2 at time 3 gives 1.5. One without a length counts as
// finished.
float Normalized(const AnimatorState& s, float time)
{
    return s.length > 0.0f ? time / s.length : 1.0f;
}

} // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    m_Controller = std::move(controller);
    m_Values.clear();
    m_Layers.clear();
    if (!m_Controller) {
        return;
    }
    for (const auto& p : m_Controller->parameters) {
        // Triggers start unset, whatever defaultBool says.
        m_Values.push_back({p.name, Value{p.type, p.type == AnimatorControllerParameterType::Bool && p.defaultBool}});
    }
    for (const auto& layer : m_Controller->layers) {
        LayerState s;
        if (!layer.states.empty()) {
            s.state = layer.defaultState.empty() ? 0 : StateIndex(layer, layer.defaultState);
            if (s.state < 0) {
                Core::LogWarning("Animator controller " + m_Controller->name + ": default state " + layer.defaultState +
                                 " does not exist");
                s.state = 0;
            }
        }
        // Added for a layer without states as well, because m_Layers and the controller's layers
        // are matched by index.
        m_Layers.push_back(s);
    }
}

Animator::Value* Animator::Find(const std::string& name, AnimatorControllerParameterType type)
{
    return const_cast<Value*>(static_cast<const Animator*>(this)->Find(name, type));
}

// Each failure logs a warning and gives null, which the setters ignore and GetBool reports as
// false.
const Animator::Value* Animator::Find(const std::string& name, AnimatorControllerParameterType type) const
{
    if (!m_Controller) {
        Core::LogWarning("Animator on " + this->name() + " is not playing an animator controller");
        return nullptr;
    }
    for (const auto& [n, v] : m_Values) {
        if (n == name) {
            if (v.type != type) {
                Core::LogWarning(std::string("Parameter type '") + TypeName(type) + "' does not match for '" + name +
                                 "'");
                return nullptr;
            }
            return &v;
        }
    }
    Core::LogWarning("Parameter '" + name + "' does not exist.");
    return nullptr;
}

bool Animator::GetBool(const std::string& name) const
{
    const Value* v = Find(name, AnimatorControllerParameterType::Bool);
    return v && v->on;
}

void Animator::SetBool(const std::string& name, bool value)
{
    if (Value* v = Find(name, AnimatorControllerParameterType::Bool)) {
        v->on = value;
    }
}

void Animator::SetTrigger(const std::string& name)
{
    if (Value* v = Find(name, AnimatorControllerParameterType::Trigger)) {
        v->on = true;
    }
}

void Animator::ResetTrigger(const std::string& name)
{
    if (Value* v = Find(name, AnimatorControllerParameterType::Trigger)) {
        v->on = false;
    }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const
{
    if (!m_Controller || layerIndex < 0 || layerIndex >= layerCount() || m_Layers[layerIndex].state < 0) {
        return {};
    }
    const LayerState& ls = m_Layers[layerIndex];
    const AnimatorState& s = m_Controller->layers[layerIndex].states[ls.state];
    return {s.name, s.length, Normalized(s, ls.time), s.loop};
}

bool Animator::Holds(const AnimatorStateTransition& t, const AnimatorState& current, float time) const
{
    // The time is not wrapped for looping states, so an exit time of 1.5 is reached halfway
    // through the second round.
    if (t.hasExitTime && Normalized(current, time) < t.exitTime) {
        return false;
    }
    for (const AnimatorCondition& c : t.conditions) {
        const Value* v = nullptr;
        for (const auto& [n, value] : m_Values) {
            if (n == c.parameter) {
                v = &value;
                break;
            }
        }
        // An unknown parameter makes the transition fail without a warning, as this runs for each
        // frame and does not go through Find.
        if (!v) {
            return false;
        }
        const bool wanted = c.mode == AnimatorConditionMode::If;
        if (v->on != wanted) {
            return false;
        }
    }
    return true;
}

void Animator::Advance(float seconds)
{
    if (!m_Controller) {
        return;
    }
    for (size_t l = 0; l < m_Layers.size(); ++l) {
        LayerState& ls = m_Layers[l];
        if (ls.state < 0) {
            continue;
        }
        const AnimatorControllerLayer& layer = m_Controller->layers[l];
        ls.time += seconds;
        const AnimatorState& current = layer.states[ls.state];
        for (const AnimatorStateTransition& t : layer.transitions) {
            // List order is priority: the first transition that holds and has an existing target
            // is taken. An empty "from" matches whatever state is current. With neither conditions
            // nor an exit time, a transition holds at once.
            if ((!t.from.empty() && t.from != current.name) || !Holds(t, current, ls.time)) {
                continue;
            }
            const int next = StateIndex(layer, t.to);
            if (next < 0) {
                continue;
            }
            // Taking a transition uses up the triggers it names. Since the values are shared,
            // later layers in this same call already see them off. A transition skipped for its
            // missing target leaves them set.
            for (const AnimatorCondition& c : t.conditions) {
                for (auto& [n, v] : m_Values) {
                    if (n == c.parameter && v.type == AnimatorControllerParameterType::Trigger) {
                        v.on = false;
                    }
                }
            }
            ls.state = next;
            // Time beyond the exit is dropped, not carried over, and the motion below shows the
            // new state from its start.
            ls.time = 0.0f;
            break;
        }
        ApplyMotion(static_cast<int>(l));
    }
}

void Animator::ApplyMotion(int layer)
{
    const LayerState& ls = m_Layers[layer];
    const AnimatorState& s = m_Controller->layers[layer].states[ls.state];
    if (!s.motion || !gameObject()) {
        return;
    }
    float t = Normalized(s, ls.time);
    // At 2.25 a looping state gives 0.25 and any other stays at 1. A looping state without a
    // length gives 0.
    t = s.loop ? t - std::floor(t) : std::min(t, 1.0f);
    s.motion(*gameObject(), t);
}

void Animator::Update()
{
    Advance(Core::Time::deltaTime());
}

} // namespace Platform::Ui
