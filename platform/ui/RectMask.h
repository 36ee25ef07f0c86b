#pragma once
// Clips what is drawn on the objects below its own to its object's rectangle; the
// pointer reaches only the part that shows. A scroll area's viewport carries one.

#include "platform/engine/Component.h"

namespace Platform::Ui {

class RectMask : public Engine::Component {};

} // namespace Platform::Ui
