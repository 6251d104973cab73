/*
 * Collects one scene's frame times in milliseconds and prints their median and worst. An empty
 * scene prints 0 for both, and Median sorts a copy, so the recorded order is kept.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

// The frame times of one benchmark scene, printed as "scene NAME median MS worst MS".
class SceneTimes {
public:
    static double NowMs() {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void Add(double ms) { times_.push_back(ms); }
    double Median() const {
        if (times_.empty()) return 0;
        auto sorted = times_;
        std::sort(sorted.begin(), sorted.end());
        // For an even count this is the upper middle: four times give the third smallest.
        return sorted[sorted.size() / 2];
    }
    double Worst() const { return times_.empty() ? 0 : *std::max_element(times_.begin(), times_.end()); }
    void Print(const std::string& name) const {
        std::printf("scene %s median %.3f worst %.3f\n", name.c_str(), Median(), Worst());
    }

private:
    std::vector<double> times_;
};
