#pragma once

#include "host/pictures/Pixels.h"
#include "support/ChildProcess.h"

#include <array>

struct _XDisplay; // NOLINT(bugprone-reserved-identifier)

namespace quellory {

/// An X server of a test's own, for one window. It stands in for the person at the mouse, and for the
/// window manager too.
class Desktop {
public:
    /// Programs that are started from now on open their windows here.
    Desktop();
    ~Desktop();

    /// Looks for a window that is on show, which everything below then acts on.
    bool findWindow(const std::string& title);
    Pixels picture() const;
    /// Moves the real pointer to a pixel of the window, and clicks.
    void click(int x, int y) const;
    void resize(int width, int height) const;
    /// Asks the window to close, as the button on its frame does.
    void close() const;

private:
    /// The server tells through it which display it has taken, as soon as it is ready.
    std::array<int, 2> pipe_;
    ChildProcess server_;
    _XDisplay* display_ = nullptr;
    unsigned long window_ = 0;
};

} // namespace quellory
