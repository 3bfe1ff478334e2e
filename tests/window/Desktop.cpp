/*
 * Runs a private Xvfb server and handles one window on it, through Xlib and, for clicks, xdotool.
 * The constructor learns the display's number over a pipe, connects, and sets the environment that
 * later child processes inherit. findWindow has to succeed before the picture is taken or the
 * window is clicked, resized or closed, because those all use the window it stores.
 */
#include "window/Desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstring>
#include <span>

namespace quellory {
namespace {

std::array<int, 2> openPipe() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        throw std::runtime_error("cannot open a pipe");
    }
    return ends;
}

// Goes byte by byte and stops at a newline, at the end of the file or at an error, so the result
// can be empty.
std::string readLine(int file) {
    std::string line;
    for (char each = 0; read(file, &each, 1) == 1 && each != '\n';) {
        line += each;
    }
    return line;
}

} // namespace

Desktop::Desktop()
    : pipe_(openPipe()), server_(ChildProcess::running({"Xvfb", "-displayfd", std::to_string(pipe_[1]), "-screen", "0",
                                                        "1280x890x24", "-nolisten", "tcp"})) {
    ::close(pipe_[1]);
    // Xvfb writes its number and a newline, so 99 becomes ":99". The parent's own writing end is
    // closed by now; otherwise the read would never see the end of the pipe if the server died
    // early.
    const std::string name = ':' + readLine(pipe_[0]);
    ::close(pipe_[0]);
    display_ = XOpenDisplay(name.c_str());
    if (display_ == nullptr) {
        throw std::runtime_error("Xvfb has not started");
    }
    // A window may go between two requests about it. That is to fail the second, not to end the program.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    setenv("DISPLAY", name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

// The body runs before the members are destroyed, so the connection is closed while server_ still
// exists.
Desktop::~Desktop() {
    XCloseDisplay(display_);
}

// Looks only at direct children of the root window. That is enough here, as no window manager puts
// them inside frames of its own. XQueryTree lists them from bottom to top, so the topmost of
// several matches is kept.
bool Desktop::findWindow(const std::string& title) {
    Window unused = 0;
    Window* windows = nullptr;
    unsigned count = 0;
    XQueryTree(display_, XDefaultRootWindow(display_), &unused, &unused, &windows, &count);
    for (const Window each : std::span(windows, count)) {
        XWindowAttributes attributes{};
        XTextProperty name{};
        // The order of the conditions matters: the name is compared only after XGetWMName has
        // filled it in.
        if (XGetWindowAttributes(display_, each, &attributes) != 0 && attributes.map_state == IsViewable &&
            XGetWMName(display_, each, &name) != 0 && title == reinterpret_cast<const char*>(name.value)) {
            window_ = each;
        }
        XFree(name.value);
    }
    XFree(windows);
    return window_ != 0;
}

Pixels Desktop::picture() const {
    XWindowAttributes size{};
    XGetWindowAttributes(display_, window_, &size);
    // Gives null on an X error, which the handler set in the constructor lets pass.
    XImage* image = XGetImage(display_, window_, 0, 0, size.width, size.height, XAllPlanes(), ZPixmap);
    if (image == nullptr) {
        throw std::runtime_error("the window has gone");
    }
    Pixels pixels(size.width, size.height);
    // One block copy, which relies on rows without padding and on the server's pixel layout being
    // that of Pixel.
    std::memcpy(pixels.all.data(), image->data, pixels.all.size() * sizeof(Pixel));
    XDestroyImage(image);
    return pixels;
}

void Desktop::click(int x, int y) const {
    const std::string outcome = ChildProcess::running({"xdotool", "mousemove", "--window", std::to_string(window_),
                                                       std::to_string(x), std::to_string(y), "click", "1"})
                                    .outcome();
    if (outcome != "exit 0") {
        throw std::runtime_error("xdotool has failed: " + outcome);
    }
}

void Desktop::resize(int width, int height) const {
    // Placing the window at the corner keeps up to 1280 by 890 pixels of it on the screen;
    // XGetImage fails for a part that lies outside.
    XMoveResizeWindow(display_, window_, 0, 0, width, height);
    XSync(display_, False);
}

void Desktop::close() const {
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window_,
                             .message_type = XInternAtom(display_, "WM_PROTOCOLS", False),
                             .format = 32}};
    // Format 32 means that the data is read as longs. The program gets a request that it can
    // answer with its own orderly shutdown, whereas destroying the window would bypass that.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    XSendEvent(display_, window_, False, NoEventMask, &event);
    XSync(display_, False);
}

} // namespace quellory
