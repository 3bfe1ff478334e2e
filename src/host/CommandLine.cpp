/*
 * Reads a program's arguments against its table of options, then runs its work. Errors in either
 * are thrown as exceptions and end in run, which turns them into a message and an exit status.
 */
#include "host/CommandLine.h"

#include <algorithm>
#include <iomanip>
#include <iostream>

namespace quellory {

int CommandLine::run(const std::vector<std::string>& arguments, const std::function<void()>& work) const {
    try {
        // Asking for help anywhere wins: no option is applied and no work is done.
        if (std::ranges::count(arguments, "--help") > 0) {
            printHelp();
        } else {
            apply(arguments);
            work();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << program_ << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

void CommandLine::apply(const std::vector<std::string>& arguments) const {
    // Options take effect as they are read, so those ahead of a bad one have already been applied
    // when it throws. A repeated option is applied again.
    for (auto each = arguments.begin(); each != arguments.end(); ++each) {
        const auto option = std::ranges::find(options_, *each, &Option::name);
        if (option == options_.end()) {
            throw std::invalid_argument("unknown option " + *each + "; try --help");
        }
        if (option->valueName.empty()) {
            option->apply({});
        } else if (++each == arguments.end() || each->empty() || each->starts_with("--")) {
            // The step to the value happened in the condition above, where the test for the end
            // must come before the value is looked at. "--" marks the next option, so a value
            // cannot begin with it, though "-5" may.
            throw std::invalid_argument(option->name + " needs its " + option->valueName);
        } else {
            option->apply(*each);
        }
    }
}

void CommandLine::printHelp() const {
    const auto printOption = [](const std::string& usage, const std::string& help) {
        constexpr int usageWidth = 22;
        // The width pads but never cuts: a usage longer than 22 characters pushes its help to the
        // right.
        std::cout << "  " << std::left << std::setw(usageWidth) << usage << help << '\n';
    };
    std::cout << "Usage: " << program_ << " [OPTION]...\n" << purpose_ << "\n\n";
    for (const Option& option : options_) {
        printOption(option.name + " " + option.valueName, option.help);
    }
    printOption("--help", "show this text");
}

} // namespace quellory
