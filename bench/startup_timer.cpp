// Starts a program under X and reports the time from the start of the process until its first
// top-level window is mapped, the program's resident memory at that moment, and the image-format
// plugins and icon engines it had loaded by then ("-" for none).
// Usage: startup_timer PROGRAM [ARGS...]
//        (prints "<milliseconds> <resident kB> <plugin,plugin,...|->")
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
double chrono_elapsed_seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

// Qt loads these only to read pictures; an empty window never does.
std::string picturePlugins(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string line, found;
    while (std::getline(maps, line)) {
        for (const char *folder : {"/imageformats/", "/iconengines/"}) {
            const auto at = line.find(folder);
            if (at == std::string::npos)
                continue;
            const std::string name = line.substr(at + std::char_traits<char>::length(folder));
            if (("," + found + ",").find("," + name + ",") == std::string::npos)
                found += (found.empty() ? "" : ",") + name;
        }
    }
    return found.empty() ? "-" : found;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    const int connection = ConnectionNumber(display);
    for (;;) {
        if (XPending(display) == 0) {
            // Wait for X, but notice a program that ends without mapping a window.
            pollfd watch{connection, POLLIN, 0};
            poll(&watch, 1, 100);
            if (waitpid(child, nullptr, WNOHANG) == child) {
                std::fprintf(stderr, "%s ended without mapping a window\n", argv[1]);
                return 1;
            }
            if (chrono_elapsed_seconds(start) > 30) {
                std::fprintf(stderr, "%s mapped no window within 30 s\n", argv[1]);
                kill(child, SIGKILL);
                return 1;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) {
            const auto mapped = std::chrono::steady_clock::now();
            const double ms = std::chrono::duration<double, std::milli>(mapped - start).count();
            std::printf("%.1f %ld %s\n", ms, residentKilobytes(child),
                        picturePlugins(child).c_str());
            break;
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
