#pragma once
// Base of a cut-scene shot: a scene object whose children "Pos1", "Pos2", ... mark
// camera positions. A shot kind fills its action sequence in Init; the cut-scene
// then runs it on its own timeline, which also drives the camera tweens.

#include "game/foundation/actions/ActionSerie.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Actions {
class ActionBase;
class ActionManager;
}

namespace Mirabon::Zovudedu::Scenes {

class Cinematic_Intro;

class Cinematic_Shoot : public Platform::Engine::Component {
public:
    std::shared_ptr<Actions::ActionSerie> m_ActionSerie = std::make_shared<Actions::ActionSerie>();
    float m_Duration = 0.0f;
    float OrthoSize = 15.0f;
    std::shared_ptr<Platform::Engine::GameObject> Fade;

    // Builds the sequence; the base puts the cut-scene camera at "Pos1", finds
    // "Fade" and sets the camera's size. Kinds call the base at the start of
    // their sequence.
    virtual void Init();

    // Appends a 2 s linear clearing of "Fade", from half grey to transparent.
    void addFadeIn();
    // The world position of the child `name` + i (the shot's own position when
    // there is no such child).
    Platform::Core::Vector3 findPos(const std::string& name, int i) const;

    // The cut-scene that plays the shot: its camera and its timeline.
    Cinematic_Intro* cinematic = nullptr;

protected:
    // The base Init, as a step of the sequence.
    std::shared_ptr<Actions::ActionBase> BaseInitStep();
    // The camera's linear move from "Pos1" to "Pos2" over m_Duration.
    std::shared_ptr<Actions::ActionBase> CameraMove();
    Actions::ActionManager* timeline() const;
    void BaseInit();
};

} // namespace Mirabon::Zovudedu::Scenes
