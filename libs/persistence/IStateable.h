#pragma once
// An object whose state can be taken and restored as a record of type T.

namespace HLDN::Core {

template <class T>
class IStateable {
public:
    virtual ~IStateable() = default;
    // Replaces the object's state with the record.
    virtual void SetState(const T& state) = 0;
    // A new record of the current state.
    virtual T GetState() const = 0;
};

} // namespace HLDN::Core
