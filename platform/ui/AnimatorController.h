#pragma once
// The state machine an animator runs: its parameters (bools and triggers) and its
// layers, each with states of a given length and the transitions between them.
// A transition fires when all its conditions hold and, when it has an exit time,
// once the state has played that fraction of its length; a trigger it tests is
// used up when it fires.

#include <functional>
#include <string>
#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Ui {

enum class AnimatorControllerParameterType { Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    bool defaultBool = false;
};

// If: the bool is true or the trigger is set; IfNot: the bool is false.
enum class AnimatorConditionMode { If, IfNot };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f; // seconds
    bool loop = false;
    // What the state animates, called every frame with the played fraction of
    // the length (0 .. 1, wrapped when looping); none for a state that only waits.
    std::function<void(Engine::GameObject&, float normalizedTime)> motion;
};

struct AnimatorStateTransition {
    std::string from; // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f; // fraction of the state's length
};

struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;
    std::string defaultState; // empty: the first state
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;
};

} // namespace Platform::Ui
