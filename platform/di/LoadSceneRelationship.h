#pragma once
// How a scene loaded from a scene context relates to the context that loads it.

namespace Platform::Di {

enum class LoadSceneRelationship {
    None = 0,    // no parent but the project's
    Child = 1,   // the loading context is the parent
    Sibling = 2, // the loading context's parents are the parents
};

} // namespace Platform::Di
