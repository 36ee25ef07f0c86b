#pragma once
// An object that takes its collaborators from a container after it was made:
// scene components (from their scene's context) and settings assets.

namespace Platform::Di {

class DiContainer;

class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectFrom(DiContainer& container) = 0;
};

} // namespace Platform::Di
