#pragma once
// A scene component that shows or hides its object from a condition, so that one
// scene serves several builds and kinds of user. With several on one object,
// the one that refreshes decides from all of them: every condition must hold,
// or, when its shouldFulfillAllConditions is off, any one.

#include "platform/engine/Component.h"

namespace Mirabon::AccountServices {

class ModeComponent : public Platform::Engine::Component {
public:
    bool shouldFulfillAllConditions = true;

    virtual bool ShouldBeActive() = 0;
    // Evaluated when the component starts; subclasses call it when their source changes.
    virtual void Refresh();

protected:
    void Start() override { Refresh(); }
};

} // namespace Mirabon::AccountServices
