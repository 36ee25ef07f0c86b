// The drawing tests of this binary share one offscreen window.
#include "platform/testing/HeadlessWindow.h"

namespace {
const bool g_Registered = Platform::Testing::HeadlessWindow::Register();
}
