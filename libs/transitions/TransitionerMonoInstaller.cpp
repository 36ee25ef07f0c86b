/*
 * Registers the one component instance set on the installer under three types, so lookups by those
 * types reach the same object.
 */
#include "libs/transitions/TransitionerMonoInstaller.h"

#include "platform/di/DiContainer.h"

namespace Mirabon::Transitions {

void TransitionerMonoInstaller::InstallBindings()
{
    Container().Bind<MonoTransitioner, ITransitioner, Platform::Di::IDisposable>().FromInstance(monoTransitioner);
}

} // namespace Mirabon::Transitions
