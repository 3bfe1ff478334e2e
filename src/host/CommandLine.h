#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quellory {

/// The options of one of the game's programs, and the frame around its work: `--help`, and one line
/// on standard error with a failing exit status for whatever goes wrong.
class CommandLine {
public:
    struct Option {
        std::string name;
        /// What the help calls the value, such as "DIR". Empty for a switch.
        std::string valueName;
        std::string help;
        std::function<void(const std::string& value)> apply;
    };

    CommandLine(std::string program, std::string purpose, std::vector<Option> options)
        : program_(std::move(program)), purpose_(std::move(purpose)), options_(std::move(options)) {}

    /// Applies the arguments, does the work and returns the exit status.
    int run(const std::vector<std::string>& arguments, const std::function<void()>& work) const;

private:
    void apply(const std::vector<std::string>& arguments) const;
    void printHelp() const;

    std::string program_;
    std::string purpose_;
    std::vector<Option> options_;
};

} // namespace quellory
