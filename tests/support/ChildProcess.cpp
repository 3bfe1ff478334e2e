/*
 * Runs work or a program in a forked child and sees that it is ended and reaped. The exit status
 * is stored once, by `collect`, and the other methods go by it. Once it is there no signal is
 * sent, because the system may have given the id to another process.
 */
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>

namespace quellory {
namespace {

// Flushes first, or output still buffered would be copied into the child and written twice.
pid_t forkWithoutPendingOutput() {
    std::fflush(nullptr);
    const pid_t id = fork();
    if (id < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    return id;
}

} // namespace

ChildProcess::ChildProcess(const std::function<void()>& work) : id_(forkWithoutPendingOutput()) {
    if (id_ == 0) {
        // Has the kernel end the child if the test process dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        EXPECT_NO_THROW(work());
        std::fflush(nullptr);
        // Leaves without running the exit handlers and static destructors copied from the parent,
        // hence the flush by hand.
        _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
}

ChildProcess ChildProcess::running(std::vector<std::string> command) {
    return ChildProcess([&command] {
        // The extra entry stays null and ends the list for `execvp`, which returns only on
        // failure.
        std::vector<char*> words(command.size() + 1);
        std::ranges::transform(command, words.begin(), [](std::string& word) { return word.data(); });
        execvp(words[0], words.data());
        FAIL() << "cannot run " << command[0];
    });
}

ChildProcess::~ChildProcess() {
    // Asking first lets a program tidy up after itself.
    send(SIGTERM);
    constexpr int patienceInMilliseconds = 2000;
    for (int waited = 0; waited < patienceInMilliseconds && !hasEnded(); ++waited) {
        usleep(1000);
    }
    // Does nothing if the child has ended; otherwise it makes sure that the blocking wait below
    // returns.
    send(SIGKILL);
    collect(0);
}

void ChildProcess::send(int signal) const {
    if (!status_) {
        kill(id_, signal);
    }
}

bool ChildProcess::hasEnded() {
    collect(WNOHANG);
    return status_.has_value();
}

std::string ChildProcess::outcome() {
    collect(0);
    const int status = status_.value();
    return WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status)) : strsignal(WTERMSIG(status));
}

void ChildProcess::collect(int options) {
    // With `WNOHANG`, `waitpid` gives 0 while the child runs, so the status stays empty.
    if (int status = 0; !status_ && waitpid(id_, &status, options) == id_) {
        status_ = status;
    }
}

} // namespace quellory
