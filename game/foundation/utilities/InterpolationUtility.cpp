/*
 * Computes b plus a share of c that goes from about 0 at t = 0 to about 1 at t = d, each function
 * shaping that share in its own way. Most first turn t into a fraction of d, or of half of d for
 * the two-part curves, then feed it to a polynomial, power, root or sine. The OutIn forms hold no
 * curve of their own: they call their family's Out and In over half the time and half the change.
 * Interpol picks a function by its number from a table. No state is kept between calls, and d must
 * not be zero because it is a divisor.
 */
#include "game/foundation/utilities/InterpolationUtility.h"

#include <cmath>
#include <numbers>

namespace Mirabon::Zovudedu::Utilities {

// Constants are single precision, as the tables that tune the game were made
// with; powers, sines and square roots are taken in double precision.
namespace {

// Double, so that the angles in the sine, cosine and elastic formulas are formed in double from
// the point where it enters.
constexpr double kPi = std::numbers::pi;

// Sets how far the Back curves swing past their ends. The pair must stay exactly 1 apart: at full
// time BackEaseIn gives 2.70158 - 1.70158 = 1, which is what lands it on b + c.
constexpr float kBackS = 1.70158f;
constexpr float kBackS1 = 2.70158f;
// BackEaseInOut uses this larger pair; it too must stay 1 apart, or the two halves would no longer
// meet at b + c / 2.
constexpr float kBackInOutS = 2.5949094f; // 1.70158 x 1.525
constexpr float kBackInOutS1 = 3.5949094f;

// Length of one swing as a share of d, so d holds about 3.3 swings whatever its length.
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45000002f; // 0.3 x 1.5
// A quarter of a period. It puts the sine at -1 where the time term is 0, so ElasticEaseOut starts
// at -c + c + b = b.
constexpr float kElasticShift = 0.25f;

// Narrows a finished result once, at the end, so the double steps before it are not rounded one by
// one.
float P(double v)
{
    return static_cast<float>(v);
}

} // namespace

using Eq = InterpolationUtility::Equations;

// The one form without a curve. With b = 1, c = 2, d = 2, t = 0.3 it gives 0.6 / 2 + 1 = 1.3.
float InterpolationUtility::Linear(float t, float b, float c, float d)
{
    return c * t / d + b;
}

// Quad ----------------------------------------------------------------------

float InterpolationUtility::QuadEaseOut(float t, float b, float c, float d)
{
    t /= d;
    return -c * t * (t - 2.0f) + b;
}

// Starts flat and speeds up: half the time gives a quarter of the change.
float InterpolationUtility::QuadEaseIn(float t, float b, float c, float d)
{
    t /= d;
    return c * t * t + b;
}

float InterpolationUtility::QuadEaseInOut(float t, float b, float c, float d)
{
    // t now runs 0 to 2, with 1 as the half-way point; each half covers c / 2.
    t /= d / 2.0f;
    if (t < 1.0f) {
        return c / 2.0f * t * t + b;
    }
    // Restarts the second half at 0. At half time the bracket is 0 - 1, giving b + c / 2, where
    // the first half stops. At t = 1.7 of d = 2, 0.7 * -1.3 - 1 = -1.91, which is 1.91 halves of c
    // above b.
    t -= 1.0f;
    return -c / 2.0f * (t * (t - 2.0f) - 1.0f) + b;
}

float InterpolationUtility::QuadEaseOutIn(float t, float b, float c, float d)
{
    // Doubling t lets each half run a full curve over d. Exactly half time goes to the second call
    // with a time of 0 and a start of b + c / 2, the value the first call was heading for.
    if (t < d / 2.0f) {
        return QuadEaseOut(t * 2.0f, b, c / 2.0f, d);
    }
    return QuadEaseIn(t * 2.0f - d, b + c / 2.0f, c / 2.0f, d);
}

// Expo ----------------------------------------------------------------------

float InterpolationUtility::ExpoEaseOut(float t, float b, float c, float d)
{
    // The power does not reach 0: without this test the end would be b + c * (1 - 1/1024). It
    // compares the raw t, so it has to come before any division.
    if (t == d) {
        return b + c;
    }
    return P(c * (-std::pow(2.0, -10.0f * t / d) + 1.0) + b);
}

float InterpolationUtility::ExpoEaseIn(float t, float b, float c, float d)
{
    // The mirrored case: the formula alone would start at b + c / 1024.
    if (t == 0.0f) {
        return b;
    }
    return P(c * std::pow(2.0, 10.0f * (t / d - 1.0f)) + b);
}

float InterpolationUtility::ExpoEaseInOut(float t, float b, float c, float d)
{
    // Both tests use the undivided t and so must stay above the rescaling, after which the end
    // would be 2 and not d.
    if (t == 0.0f) {
        return b;
    }
    if (t == d) {
        return b + c;
    }
    t /= d / 2.0f;
    if (t < 1.0f) {
        return P(c / 2.0f * std::pow(2.0, 10.0f * (t - 1.0f)) + b);
    }
    t -= 1.0f;
    // Runs from -1 + 2 = 1 half of c at the middle towards 2 halves at the end, so it joins the
    // first half without a step.
    return P(c / 2.0f * (-std::pow(2.0, -10.0f * t) + 2.0) + b);
}

float InterpolationUtility::ExpoEaseOutIn(float t, float b, float c, float d)
{
    if (t < d / 2.0f) {
        return ExpoEaseOut(t * 2.0f, b, c / 2.0f, d);
    }
    return ExpoEaseIn(t * 2.0f - d, b + c / 2.0f, c / 2.0f, d);
}

// Cubic ---------------------------------------------------------------------

float InterpolationUtility::CubicEaseOut(float t, float b, float c, float d)
{
    // Shifts the fraction to -1 to 0, where the cube rises from -1 to 0 and adding 1 gives the
    // share. A quarter of the time gives 1 - 0.421875 = 0.578125.
    t = t / d - 1.0f;
    return c * (t * t * t + 1.0f) + b;
}

float InterpolationUtility::CubicEaseIn(float t, float b, float c, float d)
{
    t /= d;
    return c * t * t * t + b;
}

float InterpolationUtility::CubicEaseInOut(float t, float b, float c, float d)
{
    t /= d / 2.0f;
    if (t < 1.0f) {
        return c / 2.0f * t * t * t + b;
    }
    // Shifts 1 to 2 down to -1 to 0; the cube plus 2 then goes from 1 to 2 halves of c.
    t -= 2.0f;
    return c / 2.0f * (t * t * t + 2.0f) + b;
}

float InterpolationUtility::CubicEaseOutIn(float t, float b, float c, float d)
{
    if (t < d / 2.0f) {
        return CubicEaseOut(t * 2.0f, b, c / 2.0f, d);
    }
    return CubicEaseIn(t * 2.0f - d, b + c / 2.0f, c / 2.0f, d);
}

// Quart ---------------------------------------------------------------------

float InterpolationUtility::QuartEaseOut(float t, float b, float c, float d)
{
    t = t / d - 1.0f;
    // An even power is positive for the negative t here, so the sign is turned with -c, unlike in
    // the cubic and quintic forms. Copying their + 1 would bend the curve the wrong way.
    return -c * (t * t * t * t - 1.0f) + b;
}

float InterpolationUtility::QuartEaseIn(float t, float b, float c, float d)
{
    t /= d;
    return c * t * t * t * t + b;
}

float InterpolationUtility::QuartEaseInOut(float t, float b, float c, float d)
{
    t /= d / 2.0f;
    if (t < 1.0f) {
        return c / 2.0f * t * t * t * t + b;
    }
    t -= 2.0f;
    // Even power again, hence -c: at the middle (1 - 2) * -c / 2 gives c / 2, at the end (0 - 2) *
    // -c / 2 gives c.
    return -c / 2.0f * (t * t * t * t - 2.0f) + b;
}

float InterpolationUtility::QuartEaseOutIn(float t, float b, float c, float d)
{
    if (t < d / 2.0f) {
        return QuartEaseOut(t * 2.0f, b, c / 2.0f, d);
    }
    return QuartEaseIn(t * 2.0f - d, b + c / 2.0f, c / 2.0f, d);
}

// Quint ---------------------------------------------------------------------

float InterpolationUtility::QuintEaseOut(float t, float b, float c, float d)
{
    t = t / d - 1.0f;
    // The odd power keeps the sign of t, so the shape is that of CubicEaseOut, only steeper at the
    // start.
    return c * (t * t * t * t * t + 1.0f) + b;
}

float InterpolationUtility::QuintEaseIn(float t, float b, float c, float d)
{
    t /= d;
    return c * t * t * t * t * t + b;
}

float InterpolationUtility::QuintEaseInOut(float t, float b, float c, float d)
{
    t /= d / 2.0f;
    if (t < 1.0f) {
        return c / 2.0f * t * t * t * t * t + b;
    }
    t -= 2.0f;
    return c / 2.0f * (t * t * t * t * t + 2.0f) + b;
}

float InterpolationUtility::QuintEaseOutIn(float t, float b, float c, float d)
{
    if (t < d / 2.0f) {
        return QuintEaseOut(t * 2.0f, b, c / 2.0f, d);
    }
    return QuintEaseIn(t * 2.0f - d, b + c / 2.0f, c / 2.0f, d);
}

// Circ ----------------------------------------------------------------------

float InterpolationUtility::CircEaseOut(float t, float b, float c, float d)
{
    t = t / d - 1.0f;
    // A quarter circle, with t from -1 to 0. The root needs 1 - t * t not to be negative, so a
    // time below 0 gives NaN where the polynomial forms would merely run on.
    return P(c * std::sqrt(static_cast<double>(1.0f - t * t)) + b);
}

float InterpolationUtility::CircEaseIn(float t, float b, float c, float d)
{
    t /= d;
    // Here t past d makes the root's argument negative and the result NaN.
    return P(-c * (std::sqrt(static_cast<double>(1.0f - t * t)) - 1.0) + b);
}

float InterpolationUtility::CircEaseInOut(float t, float b, float c, float d)
{
    t /= d / 2.0f;
    if (t < 1.0f) {
        return P(-c / 2.0f * (std::sqrt(static_cast<double>(1.0f - t * t)) - 1.0) + b);
    }
    // The second half of t becomes -1 to 0, which keeps the root's argument within 0 to 1.
    t -= 2.0f;
    return P(c / 2.0f * (std::sqrt(static_cast<double>(1.0f - t * t)) + 1.0) + b);
}

float InterpolationUtility::CircEaseOutIn(float t, float b, float c, float d)
{
    if (t < d / 2.0f) {
        return CircEaseOut(t * 2.0f, b, c / 2.0f, d);
    }
    return CircEaseIn(t * 2.0f - d, b + c / 2.0f, c / 2.0f, d);
}

// Sine ----------------------------------------------------------------------

float InterpolationUtility::SineEaseOut(float t, float b, float c, float d)
{
    // The first quarter of a sine wave: half the time gives sin(45 degrees), about 0.707 of c.
    return P(c * std::sin(t / d * (kPi / 2.0)) + b);
}

float InterpolationUtility::SineEaseIn(float t, float b, float c, float d)
{
    // One minus a quarter cosine, written as -c * cos + c; half the time gives about 0.293 of c.
    return P(-c * std::cos(t / d * (kPi / 2.0)) + c + b);
}

float InterpolationUtility::SineEaseInOut(float t, float b, float c, float d)
{
    t /= d / 2.0f;
    if (t < 1.0f) {
        return P(c / 2.0f * std::sin(kPi * t / 2.0) + b);
    }
    t -= 1.0f;
    return P(-c / 2.0f * (std::cos(kPi * t / 2.0) - 2.0) + b);
}

float InterpolationUtility::SineEaseOutIn(float t, float b, float c, float d)
{
    if (t < d / 2.0f) {
        return SineEaseOut(t * 2.0f, b, c / 2.0f, d);
    }
    return SineEaseIn(t * 2.0f - d, b + c / 2.0f, c / 2.0f, d);
}

// Elastic -------------------------------------------------------------------

float InterpolationUtility::ElasticEaseOut(float t, float b, float c, float d)
{
    t /= d;
    // Lands exactly on the target; the damped sine would still leave a remainder of up to c /
    // 1024. The comparison is reliable because t / d is exactly 1 when t equals d.
    if (t == 1.0f) {
        return b + c;
    }
    const float p = d * kElasticPeriod;
    const float s = p * kElasticShift;
    // A sine that shrinks by 2^(-10t) around b + c. t is scaled back by d because p and s are in
    // units of d, so the length of d cancels out of the angle.
    return P(c * std::pow(2.0, -10.0f * t) * std::sin((t * d - s) * (2.0 * kPi) / p) + c + b);
}

float InterpolationUtility::ElasticEaseIn(float t, float b, float c, float d)
{
    t /= d;
    if (t == 1.0f) {
        return b + c;
    }
    const float p = d * kElasticPeriod;
    const float s = p * kElasticShift;
    // Moves t to -1 to 0, so the power grows from 1/1024 to 1 and the swings widen towards the
    // end. There is no test for t = 0: the first value is b - 0.00049 c, not b.
    t -= 1.0f;
    return P(-(c * std::pow(2.0, 10.0f * t) * std::sin((t * d - s) * (2.0 * kPi) / p)) + b);
}

float InterpolationUtility::ElasticEaseInOut(float t, float b, float c, float d)
{
    t /= d / 2.0f;
    // The end is 2 here, since t was divided by half of d.
    if (t == 2.0f) {
        return b + c;
    }
    const float p = d * kElasticInOutPeriod;
    const float s = p * kElasticShift;
    if (t < 1.0f) {
        t -= 1.0f;
        return P(-0.5 * (c * std::pow(2.0, 10.0f * t) * std::sin((t * d - s) * (2.0 * kPi) / p)) + b);
    }
    // At the middle the sine is -1, so -0.5 c + c gives c / 2, matching the first half's -0.5 *
    // -c.
    t -= 1.0f;
    return P(c * std::pow(2.0, -10.0f * t) * std::sin((t * d - s) * (2.0 * kPi) / p) * 0.5 + c + b);
}

float InterpolationUtility::ElasticEaseOutIn(float t, float b, float c, float d)
{
    if (t < d / 2.0f) {
        return ElasticEaseOut(t * 2.0f, b, c / 2.0f, d);
    }
    return ElasticEaseIn(t * 2.0f - d, b + c / 2.0f, c / 2.0f, d);
}

// Bounce --------------------------------------------------------------------

float InterpolationUtility::BounceEaseOut(float t, float b, float c, float d)
{
    // Four parabolas share the factor 7.5625 = 2.75 * 2.75, so the first reaches c at t = 1 /
    // 2.75. Each later one is centred on its own stretch and dips to 3/4, 15/16 and 63/64 of c,
    // touching c at the joints. Limits, shifts and offsets belong together: altering one opens a
    // step in the curve.
    t /= d;
    if (t < 0.36363637f) { // 1 / 2.75
        return c * (7.5625f * t * t) + b;
    }
    if (t < 0.72727275f) { // 2 / 2.75
        t -= 0.54545456f;  // 1.5 / 2.75
        return c * (7.5625f * t * t + 0.75f) + b;
    }
    if (t < 0.90909094f) { // 2.5 / 2.75
        t -= 0.8181818f;   // 2.25 / 2.75
        return c * (7.5625f * t * t + 0.9375f) + b;
    }
    t -= 0.95454544f; // 2.625 / 2.75
    return c * (7.5625f * t * t + 0.984375f) + b;
}

float InterpolationUtility::BounceEaseIn(float t, float b, float c, float d)
{
    // BounceEaseOut run backwards and turned over. It is called with a start of 0 so that b is
    // added once, after the subtraction.
    return c - BounceEaseOut(d - t, 0.0f, c, d) + b;
}

float InterpolationUtility::BounceEaseInOut(float t, float b, float c, float d)
{
    // Each half takes a full curve from 0 over the whole c and halves it, adding b last. With b =
    // 1, c = 2, d = 2, t = 0.3 the inner call gives 0.13875, so the result is 1.069375.
    if (t < d / 2.0f) {
        return BounceEaseIn(t * 2.0f, 0.0f, c, d) * 0.5f + b;
    }
    return BounceEaseOut(t * 2.0f - d, 0.0f, c, d) * 0.5f + c * 0.5f + b;
}

float InterpolationUtility::BounceEaseOutIn(float t, float b, float c, float d)
{
    if (t < d / 2.0f) {
        return BounceEaseOut(t * 2.0f, b, c / 2.0f, d);
    }
    return BounceEaseIn(t * 2.0f - d, b + c / 2.0f, c / 2.0f, d);
}

// Back ----------------------------------------------------------------------

float InterpolationUtility::BackEaseOut(float t, float b, float c, float d)
{
    t = t / d - 1.0f;
    // With t from -1 to 0 the share starts at -2.70158 + 1.70158 + 1 = 0, passes 1 by about a
    // tenth, then settles on 1.
    return c * (t * t * (kBackS1 * t + kBackS) + 1.0f) + b;
}

float InterpolationUtility::BackEaseIn(float t, float b, float c, float d)
{
    t /= d;
    // The bracket is negative until t is about 0.63, so the result first moves away from the
    // target, to the other side of b.
    return c * t * t * (kBackS1 * t - kBackS) + b;
}

float InterpolationUtility::BackEaseInOut(float t, float b, float c, float d)
{
    t /= d / 2.0f;
    if (t < 1.0f) {
        return c / 2.0f * (t * t * (kBackInOutS1 * t - kBackInOutS)) + b;
    }
    t -= 2.0f;
    // At the middle t is -1 and the bracket is -1 + 2 = 1, half the change; at the end it is 2,
    // the whole change.
    return c / 2.0f * (t * t * (kBackInOutS1 * t + kBackInOutS) + 2.0f) + b;
}

float InterpolationUtility::BackEaseOutIn(float t, float b, float c, float d)
{
    if (t < d / 2.0f) {
        return BackEaseOut(t * 2.0f, b, c / 2.0f, d);
    }
    return BackEaseIn(t * 2.0f - d, b + c / 2.0f, c / 2.0f, d);
}

// Dispatch ------------------------------------------------------------------

float InterpolationUtility::Interpol(Equations equation, float t, float b, float c, float d)
{
    using Fn = float (*)(float, float, float, float);
    // In the order of the numbers.
    static constexpr Fn kTable[EquationCount] = {
        &Linear,          &QuadEaseOut,      &QuadEaseIn,       &QuadEaseInOut,  &QuadEaseOutIn,  &ExpoEaseOut,
        &ExpoEaseIn,      &ExpoEaseInOut,    &ExpoEaseOutIn,    &CubicEaseOut,   &CubicEaseIn,    &CubicEaseInOut,
        &CubicEaseOutIn,  &QuartEaseOut,     &QuartEaseIn,      &QuartEaseInOut, &QuartEaseOutIn, &QuintEaseOut,
        &QuintEaseIn,     &QuintEaseInOut,   &QuintEaseOutIn,   &CircEaseOut,    &CircEaseIn,     &CircEaseInOut,
        &CircEaseOutIn,   &SineEaseOut,      &SineEaseIn,       &SineEaseInOut,  &SineEaseOutIn,  &ElasticEaseOut,
        &ElasticEaseIn,   &ElasticEaseInOut, &ElasticEaseOutIn, &BounceEaseOut,  &BounceEaseIn,   &BounceEaseInOut,
        &BounceEaseOutIn, &BackEaseOut,      &BackEaseIn,       &BackEaseInOut,  &BackEaseOutIn,
    };
    // Ties the last enumerator to the count. It does not see the order of the table, nor a missing
    // entry, which would be left as a null pointer.
    static_assert(static_cast<int>(Eq::BackEaseOutIn) == EquationCount - 1);
    const int index = static_cast<int>(equation);
    // An enum value can hold a number outside its enumerators, for instance one read from a table,
    // so both sides are checked before indexing.
    if (index < 0 || index >= EquationCount) {
        return 0.0f;
    }
    return kTable[index](t, b, c, d);
}

} // namespace Mirabon::Zovudedu::Utilities
