/*
 * Maps each touch phase to its name through a switch.
 */
#include "platform/input/Touch.h"

namespace Platform::Input {

std::string_view TouchPhaseName(TouchPhase phase)
{
    switch (phase) {
    case TouchPhase::Began:
        return "Began";
    case TouchPhase::Moved:
        return "Moved";
    case TouchPhase::Stationary:
        return "Stationary";
    case TouchPhase::Ended:
        return "Ended";
    case TouchPhase::Canceled:
        return "Canceled";
    }
    // Reached only by a value that is no enumerator.
    return "Canceled";
}

} // namespace Platform::Input
