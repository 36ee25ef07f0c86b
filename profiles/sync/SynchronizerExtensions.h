#pragma once
// How triggers and screens start a synchronisation (from the current state),
// and the debug lines, which these forms write without looking at any switch:
//     "<color=#{0}>{1}.{2}: {3}</color>" and "<color=#{0}>[{1}] {2}.{3}: {4}</color>"
// with the colour as eight upper-case hexadecimal digits RGBA.

#include "profiles/sync/ISynchronizer.h"

#include "platform/core/Color.h"

#include <string>

namespace Quillet::Synchronization::SynchronizerExtensions {

Platform::Async::Task<SynchronizationState> Synchronize(ISynchronizer& synchronizer,
                                                        Platform::Async::CancellationToken token = {});

// The colour as "RRGGBBAA".
std::string ColorHex(Platform::Core::Color color);

void DebugMessage(const ISynchronizer& synchronizer, const std::string& method, const std::string& message);
void DebugMessage(const ISynchronizer& synchronizer, const std::string& method, const std::string& message,
                  Platform::Core::Color color);
void DebugMessage(const ISynchronizer& synchronizer, const std::string& requestToken, const std::string& method,
                  const std::string& message, Platform::Core::Color color);

} // namespace Quillet::Synchronization::SynchronizerExtensions
