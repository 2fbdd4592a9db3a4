#pragma once

// The most numbers one run of insertion-sort-trace sorts and lays out:
// enough for any lesson, few enough that the quadratic sort and its
// inversion count stay well under a second.
constexpr int maxNumbers = 10000;
