#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace quellory {

using Milliseconds = std::chrono::duration<double, std::milli>;

template <class Work> Milliseconds timeOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

/// Many measurements of one thing. Their median is what the machine's other work disturbs least.
class Samples {
public:
    void add(double value) { values_.insert(std::ranges::upper_bound(values_, value), value); }
    void add(Milliseconds time) { add(time.count()); }

    double percentile(std::size_t percent) const { return values_.at((values_.size() - 1) * percent / 100); }
    double median() const { return percentile(50); }

private:
    std::vector<double> values_;
};

} // namespace quellory
