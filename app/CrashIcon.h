#pragma once
// The crash icon every scene of the game binary carries: it flashes in the corner
// for a second whenever an exception is logged.

namespace Demo {

void AddCrashNotification();

} // namespace Demo
