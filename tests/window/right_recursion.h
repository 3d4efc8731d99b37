#pragma once
// The recursion written as a pupil completes the starter program: it moves `discs` discs from
// peg 1 to peg 3 in the least moves. The window's tests and benchmarks run it.

namespace kestrom {

inline constexpr const char* kRightRecursion =
    "def tolvar(n, a, b, c):\n"
    "    if n == 1:\n"
    "        move(a, c)\n"
    "    else:\n"
    "        tolvar(n - 1, a, c, b)\n"
    "        move(a, c)\n"
    "        tolvar(n - 1, b, a, c)\n"
    "tolvar(discs, 1, 2, 3)\n";

}  // namespace kestrom
