/*
 * Offers each equation in two ways: as a named static function, and through Interpol by a number
 * that comes from data. The number is used directly as an index into the function table in the
 * .cpp. A new equation therefore needs its function, the next free enumerator, a higher
 * EquationCount and a table entry at the same position, all changed together.
 */
#pragma once
// The game's easing equations, each taking elapsed time t, start value b, change
// c (end minus start) and duration d. Time is not clamped: callers keep t
// within 0 to d.

namespace Mirabon::Zovudedu::Utilities {

// Holds no data, so a result depends on the arguments alone. The equations share one signature,
// which lets Interpol keep them in a single array of function pointers.
class InterpolationUtility {
public:
    // The numbers are part of callers' tables: keep them.
    enum class Equations : int {
        // After Linear come ten families of four, in the order Out, In, InOut, OutIn. A number is
        // 1 + 4 * family + form, counting both from 0: BounceEaseInOut is 1 + 4 * 8 + 2 = 35.
        Linear = 0,
        QuadEaseOut = 1,
        QuadEaseIn = 2,
        QuadEaseInOut = 3,
        QuadEaseOutIn = 4,
        ExpoEaseOut = 5,
        ExpoEaseIn = 6,
        ExpoEaseInOut = 7,
        ExpoEaseOutIn = 8,
        CubicEaseOut = 9,
        CubicEaseIn = 10,
        CubicEaseInOut = 11,
        CubicEaseOutIn = 12,
        QuartEaseOut = 13,
        QuartEaseIn = 14,
        QuartEaseInOut = 15,
        QuartEaseOutIn = 16,
        QuintEaseOut = 17,
        QuintEaseIn = 18,
        QuintEaseInOut = 19,
        QuintEaseOutIn = 20,
        CircEaseOut = 21,
        CircEaseIn = 22,
        CircEaseInOut = 23,
        CircEaseOutIn = 24,
        SineEaseOut = 25,
        SineEaseIn = 26,
        SineEaseInOut = 27,
        SineEaseOutIn = 28,
        ElasticEaseOut = 29,
        ElasticEaseIn = 30,
        ElasticEaseInOut = 31,
        ElasticEaseOutIn = 32,
        BounceEaseOut = 33,
        BounceEaseIn = 34,
        BounceEaseInOut = 35,
        BounceEaseOutIn = 36,
        BackEaseOut = 37,
        BackEaseIn = 38,
        BackEaseInOut = 39,
        BackEaseOutIn = 40,
    };
    // One more than the highest number, as numbering starts at 0. It sizes the table and bounds
    // the check in Interpol, and must grow with the enum.
    static constexpr int EquationCount = 41;

    // The chosen equation; 0 for a value it does not know.
    static float Interpol(Equations equation, float t, float b, float c, float d);

    static float Linear(float t, float b, float c, float d);

    // In the polynomial families, Out moves fast first and slows into the end, while In is the
    // same curve turned round.
    static float QuadEaseOut(float t, float b, float c, float d);
    static float QuadEaseIn(float t, float b, float c, float d);
    static float QuadEaseInOut(float t, float b, float c, float d);
    static float QuadEaseOutIn(float t, float b, float c, float d);

    // Out, In and InOut test for the ends that their power of two would miss by c / 1024 or less.
    static float ExpoEaseOut(float t, float b, float c, float d);
    static float ExpoEaseIn(float t, float b, float c, float d);
    static float ExpoEaseInOut(float t, float b, float c, float d);
    static float ExpoEaseOutIn(float t, float b, float c, float d);

    static float CubicEaseOut(float t, float b, float c, float d);
    static float CubicEaseIn(float t, float b, float c, float d);
    static float CubicEaseInOut(float t, float b, float c, float d);
    static float CubicEaseOutIn(float t, float b, float c, float d);

    static float QuartEaseOut(float t, float b, float c, float d);
    static float QuartEaseIn(float t, float b, float c, float d);
    static float QuartEaseInOut(float t, float b, float c, float d);
    static float QuartEaseOutIn(float t, float b, float c, float d);

    static float QuintEaseOut(float t, float b, float c, float d);
    static float QuintEaseIn(float t, float b, float c, float d);
    static float QuintEaseInOut(float t, float b, float c, float d);
    static float QuintEaseOutIn(float t, float b, float c, float d);

    // Needs t within 0 to d more than the others do: outside it the square root can give NaN.
    static float CircEaseOut(float t, float b, float c, float d);
    static float CircEaseIn(float t, float b, float c, float d);
    static float CircEaseInOut(float t, float b, float c, float d);
    static float CircEaseOutIn(float t, float b, float c, float d);

    static float SineEaseOut(float t, float b, float c, float d);
    static float SineEaseIn(float t, float b, float c, float d);
    static float SineEaseInOut(float t, float b, float c, float d);
    static float SineEaseOutIn(float t, float b, float c, float d);

    // Values leave the range b to b + c on the way, so callers must accept results beyond either
    // end.
    static float ElasticEaseOut(float t, float b, float c, float d);
    static float ElasticEaseIn(float t, float b, float c, float d);
    static float ElasticEaseInOut(float t, float b, float c, float d);
    static float ElasticEaseOutIn(float t, float b, float c, float d);

    // Reaches the target several times before the end and falls back from it, without passing it
    // beyond rounding.
    static float BounceEaseOut(float t, float b, float c, float d);
    static float BounceEaseIn(float t, float b, float c, float d);
    static float BounceEaseInOut(float t, float b, float c, float d);
    static float BounceEaseOutIn(float t, float b, float c, float d);

    // Overshoots by about a tenth of c: Out past the end, In before the start.
    static float BackEaseOut(float t, float b, float c, float d);
    static float BackEaseIn(float t, float b, float c, float d);
    static float BackEaseInOut(float t, float b, float c, float d);
    static float BackEaseOutIn(float t, float b, float c, float d);
};

} // namespace Mirabon::Zovudedu::Utilities
