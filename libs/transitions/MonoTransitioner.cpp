/*
 * Sends both helpers through the virtual calls, so they play whatever the derived class
 * implements.
 */
#include "libs/transitions/MonoTransitioner.h"

namespace Mirabon::Transitions {

void MonoTransitioner::IntroTest()
{
    Intro({}).Forget();
}

void MonoTransitioner::OutroTest()
{
    Outro({}).Forget();
}

} // namespace Mirabon::Transitions
