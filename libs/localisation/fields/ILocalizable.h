#pragma once
// An object whose own members are bound to localisation keys: the localizer manager
// writes into each bound member the value of its key for the UI locale.

#include <memory>
#include <vector>

namespace HLDN::Zezireduzoziz {

class LocalizedField;

class ILocalizable {
public:
    virtual ~ILocalizable() = default;
    // The bindings of the object's own members, in order; the same records on every
    // call, since a binding keeps what it resolved.
    virtual std::vector<std::shared_ptr<LocalizedField>> LocalizedFields() const = 0;
};

} // namespace HLDN::Zezireduzoziz
