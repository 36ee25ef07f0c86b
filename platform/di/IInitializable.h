#pragma once
// The container's life-cycle hooks: instances bound under these interfaces are
// initialised once after the container's graph is built, and disposed (then
// late-disposed) when the container is torn down.

namespace Platform::Di {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

class ILateDisposable {
public:
    virtual ~ILateDisposable() = default;
    virtual void LateDispose() = 0;
};

} // namespace Platform::Di
