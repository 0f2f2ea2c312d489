#pragma once

// done × 100 / total rounded to the nearest whole number, halves to even (1 of 8 gives 12, 3 of 8
// gives 38). `total` must be positive and `done` not negative.
constexpr int ProgressPercent(int done, int total)
{
    const long long scaled = static_cast<long long>(done) * 100;
    const long long quotient = scaled / total;
    const long long twiceRemainder = 2 * (scaled % total);
    const bool up = twiceRemainder > total || (twiceRemainder == total && quotient % 2 != 0);
    return static_cast<int>(quotient + (up ? 1 : 0));
}
