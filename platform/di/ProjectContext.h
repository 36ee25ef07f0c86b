#pragma once
// The process-wide container: the parent of every scene context that names no
// other parent.

#include <memory>

namespace Platform::Di {

class DiContainer;

class ProjectContext {
public:
    static const std::shared_ptr<DiContainer>& Container();
    // Disposes the container; the next use makes a new one. Tests call it between cases.
    static void Reset();
};

} // namespace Platform::Di
