#pragma once
// One vertex as the shaders read it: position, texture coordinate, colour.

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace Platform::Render {

struct Vertex {
    Core::Vector3 position;
    Core::Vector2 uv;
    Core::Color color = Core::Color::white();
};

} // namespace Platform::Render
