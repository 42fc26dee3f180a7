#pragma once

// Every benchmark program ends with its figures, each beside its target. With FIGURES_FILE set, it also appends them
// there, one tab-separated line each, so that scripts/bench can gather all of them into one table.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

enum class Bound { Under, AtMost };

/// Prints a figure beside its target and tells whether it was met. `unit` may be empty, or "x" for a ratio.
inline bool ReportFigure(std::string_view figure, double measured, std::string_view unit, Bound bound, double limit) {
    const bool met = bound == Bound::Under ? measured < limit : measured <= limit;
    const std::string_view space = unit.empty() || unit == "x" ? "" : " ";
    const std::string line =
        fmt::format("{}\t{:.3g}{}{}\t{} {:g}{}{}\t{}\n", figure, measured, space, unit,
                    bound == Bound::Under ? "under" : "at most", limit, space, unit, met ? "met" : "MISSED");
    std::fputs(line.c_str(), stdout);
    if (const char* name = std::getenv("FIGURES_FILE")) {
        if (std::FILE* file = std::fopen(name, "a")) {
            std::fputs(line.c_str(), file);
            std::fclose(file);
        }
    }
    return met;
}

/// The middle one. `values` must not be empty.
inline double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

/// Milliseconds that `work` takes.
inline double MillisecondsOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
