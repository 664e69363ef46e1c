#pragma once
// JSON numbers are doubles. Widening a float as is prints 0.1f as 0.10000000149011612; this gives
// the double of the float's shortest decimal form instead, which narrows back to the same float.

namespace platform {

// For a finite value: the double with the fewest significant digits whose conversion to float is
// bit for bit `value`. Non-finite values are returned widened.
double ShortestDoubleForFloat(float value);

}  // namespace platform
