#pragma once
// Where the scene "ProfileImport" is probed in its screenshots, and its fills.

#include "platform/core/Color.h"

namespace AppTesting::ProfileImportProbes {

// As 8-bit colours; flat fills are exact but for rounding.
constexpr Platform::Core::Color32 kCanvas{242, 245, 250, 255};
constexpr Platform::Core::Color32 kPanel{209, 219, 235, 255};
constexpr Platform::Core::Color32 kRow{255, 247, 224, 255};
constexpr Platform::Core::Color32 kCarousel{250, 235, 204, 255};
constexpr int kTolerance = 3;

// A point of row k's background, between its classes and its tick box.
constexpr int RowY(int k)
{
    return 88 + 68 * k + 42;
}
constexpr int kRowX = 302;

} // namespace AppTesting::ProfileImportProbes
