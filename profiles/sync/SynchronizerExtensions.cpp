/*
 * Starts a synchroniser from the state it already reports, and writes coloured debug lines to the
 * platform log. The shortest message form passes white to the coloured form, and both coloured
 * forms build their tag through ColorHex.
 */
#include "profiles/sync/SynchronizerExtensions.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Quillet::Synchronization::SynchronizerExtensions {

Platform::Async::Task<SynchronizationState> Synchronize(ISynchronizer& synchronizer,
                                                        Platform::Async::CancellationToken token)
{
    // The current state is read before the run starts and handed in as its argument.
    return synchronizer.Synchronize(synchronizer.State(), std::move(token));
}

std::string ColorHex(Platform::Core::Color color)
{
    const Platform::Core::Color32 c = Platform::Core::Color32::FromColor(color);
    // X2 pads each channel to two digits, so a red of 10 gives 0A and the tag keeps its eight
    // digits.
    return Platform::Core::Format("{0:X2}{1:X2}{2:X2}{3:X2}", c.r, c.g, c.b, c.a);
}

void DebugMessage(const ISynchronizer& synchronizer, const std::string& method, const std::string& message)
{
    DebugMessage(synchronizer, method, message, Platform::Core::Color(1, 1, 1, 1));
}

void DebugMessage(const ISynchronizer& synchronizer, const std::string& method, const std::string& message,
                  Platform::Core::Color color)
{
    Platform::Core::Log(Platform::Core::Format("<color=#{0}>{1}.{2}: {3}</color>", ColorHex(color),
                                               synchronizer.ToString(), method, message));
}

void DebugMessage(const ISynchronizer& synchronizer, const std::string& requestToken, const std::string& method,
                  const std::string& message, Platform::Core::Color color)
{
    // The request token comes first in brackets, so lines of one request can be told apart from
    // another's.
    Platform::Core::Log(Platform::Core::Format("<color=#{0}>[{1}] {2}.{3}: {4}</color>", ColorHex(color), requestToken,
                                               synchronizer.ToString(), method, message));
}

} // namespace Quillet::Synchronization::SynchronizerExtensions
