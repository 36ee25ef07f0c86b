// Every drawing test of this binary shares one offscreen window.
#include "platform/testing/HeadlessWindow.h"

namespace {
const bool g_Registered = Platform::Testing::HeadlessWindow::Register();
}
