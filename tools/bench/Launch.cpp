/*
 * Starts a program with a probe library preloaded and takes the time until the first byte arrives
 * from its standard output, which stands for its first frame. It then waits for the program to end
 * and reads its peak memory from the usage that the kernel reports.
 */
#include "bench/Launch.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace quellory {
namespace {

// Linux gives ru_maxrss in kilobytes, so 204800 becomes 200.
double peakMegabytes(const rusage& usage) {
    constexpr double kilobytesPerMegabyte = 1024;
    return static_cast<double>(usage.ru_maxrss) / kilobytesPerMegabyte;
}

[[noreturn]] void becomeProbed(std::vector<std::string>& command, int output) {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The extra element stays null and ends the list, as execv requires.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
    setenv("LD_PRELOAD", (folder / "first-frame-probe.so").c_str(), 1);
    dup2(output, STDOUT_FILENO);
    execv((folder / command.front()).c_str(), arguments.data());
    // Reached only if execv fails. _Exit skips the exit handlers and buffers copied from the
    // parent, and the pipe closes without a byte.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

Launch launch(std::vector<std::string> command) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        throw std::runtime_error("cannot listen to " + command.front());
    }
    pid_t child = 0;
    bool drew = false;
    const Milliseconds time = timeOf([&] {
        if (child = fork(); child == 0) {
            becomeProbed(command, ends[1]);
        }
        // While the parent held this end open, a child that died without drawing would leave the
        // read below waiting for ever.
        close(ends[1]);
        char signal = 0;
        drew = read(ends[0], &signal, 1) == 1;
    });
    close(ends[0]);
    rusage usage{};
    // The wait comes first in the condition, so the child is reaped even when it drew nothing.
    if (wait4(child, nullptr, 0, &usage) != child || !drew) {
        throw std::runtime_error(command.front() + " drew no frame");
    }
    return {time, peakMegabytes(usage)};
}

double ownPeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return peakMegabytes(usage);
}

} // namespace quellory
