#pragma once
// Where the scene "ProfileManagement" is probed in its screenshots, and its
// fills, as 8-bit colours: flat fills are exact but for rounding.

#include "platform/core/Color.h"

namespace AppTesting::ProfileManagementProbes {

constexpr Platform::Core::Color32 kCanvas{237, 242, 230, 255};
constexpr Platform::Core::Color32 kRow{255, 247, 224, 255};
constexpr Platform::Core::Color32 kEdit{71, 112, 184, 255};
constexpr Platform::Core::Color32 kDelete{189, 61, 51, 255};
constexpr Platform::Core::Color32 kSynchronize{41, 140, 122, 255};
constexpr Platform::Core::Color32 kEditor{219, 237, 219, 255};
constexpr Platform::Core::Color32 kImportPanel{209, 219, 235, 255};
// The badge, one colour per synchronisation state.
constexpr Platform::Core::Color32 kSynchronized{61, 171, 82, 255};
constexpr Platform::Core::Color32 kNonSynchronized{240, 161, 41, 255};
constexpr Platform::Core::Color32 kNeverSynchronized{161, 161, 171, 255};
constexpr Platform::Core::Color32 kFaulted{209, 51, 41, 255};
constexpr int kTolerance = 3;

// Row k of the list: its top, and where its background, controls and badge are probed.
constexpr int RowTop(int k)
{
    return 48 + 68 * k;
}
constexpr int RowY(int k)
{
    return RowTop(k) + 32;
}
constexpr int kRowBackgroundX = 40;
constexpr int kRowBackgroundY = 8; // below the row's top, left of the avatar
constexpr int kEditX = 352;
constexpr int kDeleteX = 444;
constexpr int kSynchronizeX = 536;
constexpr int kBadgeX = 608;

// The buttons of the right column and the editor's (its panel right of the list).
constexpr int kImportX = 760, kImportY = 76;
constexpr int kCreateX = 934, kCreateY = 76;
constexpr int kBackX = 760, kBackY = 718;
constexpr int kEditorX = 828, kEditorY = 108; // a point of the editor's panel
constexpr int kEditorNameX = 828, kEditorNameY = 144;
constexpr int kEditorNextX = 956, kEditorNextY = 288;
constexpr int kEditorOkX = 742, kEditorOkY = 524;

// The import panel over the list: the first row's tick box and the import button.
constexpr int kImportTickX = 386, kImportFirstRowY = 120;
constexpr int kImportAllX = 86, kImportAllY = 488;

// The game's question: its "yes" picture, and its drawn box and tick, which
// come from vector pictures (a wider tolerance).
constexpr int kDialogYesX = 644, kDialogYesY = 396;
constexpr Platform::Core::Color32 kDialogBox{107, 74, 42, 255};
constexpr Platform::Core::Color32 kDialogTick{76, 175, 80, 255};
constexpr int kPictureTolerance = 8;

// The window's clear colour, where a scene draws nothing.
constexpr Platform::Core::Color32 kClear{46, 92, 158, 255};

} // namespace AppTesting::ProfileManagementProbes
