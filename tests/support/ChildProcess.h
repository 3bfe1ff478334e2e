#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quellory {

/// A process of a test's own. It outlives neither this object nor the test.
class ChildProcess {
public:
    /// Does `work` in a copy of this process, which fails if the work throws or fails an expectation.
    explicit ChildProcess(const std::function<void()>& work);
    /// Runs a program with its arguments.
    static ChildProcess running(std::vector<std::string> command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void send(int signal) const;
    bool hasEnded();
    /// Waits for the end, and tells how it came: "exit 0", or the name of a signal.
    std::string outcome();

private:
    void collect(int options);

    pid_t id_;
    std::optional<int> status_;
};

} // namespace quellory
