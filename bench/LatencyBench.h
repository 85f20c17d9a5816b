#pragma once
// The benchmark of a distant catalog: a private loopback server behind a
// delaying proxy, and the user actions that cost round trips, each with its
// turnarounds, its milliseconds and the most it may cost.

// Runs the whole measurement; returns the process exit code.
int benchLatency(int delayMs);
