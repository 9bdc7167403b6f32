// start_up_probe: starts a program on the X server of $DISPLAY and measures what a user meets:
// the time from launch until its main window is mapped and painted all over, its resident
// memory once that window is shown and the program idle, and, with --hover, its resident
// memory after the large picture of every card has been shown by hovering the table's cards.
//
//   start_up_probe [--hover SAVES] PROGRAM
//
// Prints one line: "start_ms=… shown_kb=…", with --hover also "hovered_kb=… hovers=N/M", where
// N counts the hovers that repainted the card detail. A player can hover only what the table
// shows, seven cards of the pack and the built cards at a time, so the table is made to show
// every card in turn: the program's folder gets the saved game SAVES/00.txt as save.txt, the
// game's own key R loads it, and the pointer goes over the seven cards of the pack and then the
// human's resource card one after another, each time waiting for imgDetails to be repainted;
// then the next save, until SAVES holds no more.
// Programs that do not redraw on R are not hovered. Run it on a copy of the program in a folder
// of its own (bench/measure-start-up does): it refuses a folder that holds a save.txt already,
// which may be a player's game.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "hover_packs.h"
#include "table_window/table_places.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

// Guards against a program that never shows its window or never settles.
constexpr Ms kStartLimit{30000};
constexpr Ms kSettleLimit{10000};
// A program is idle once its threads have run less than a millisecond in this long.
constexpr Ms kQuietSpan{150};
constexpr Ms kPollStep{10};
// How long a hover may take to repaint the card detail before it counts as not shown.
constexpr Ms kHoverLimit{2000};

using karvelon::Place;
constexpr Place kDetails = karvelon::kDetailImage;
// imgPicks(30): the middle panel's first card, the human's resource card in either layout.
constexpr Place kHumansResource = karvelon::pick_place(karvelon::kPanelSlots);

// The table's places are in twips, 15 to a pixel.
constexpr int pixels(int twips) {
    return (twips + 7) / 15;
}

struct Rect {
    int x, y, w, h;
    bool meets(const Rect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

// Thrown, so that the probe still ends the program it started.
struct Failure {
    std::string why;
};

[[noreturn]] void fail(const std::string& why) {
    throw Failure{why};
}

int ignore_x_errors(Display*, XErrorEvent*) {
    // A window of the program may go before its damage is asked for; nothing to report.
    return 0;
}

// Nanoseconds that all threads of the process have run, from the scheduler's own count.
long long run_time_ns(pid_t pid) {
    long long total = 0;
    std::error_code ec;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream in(task.path() / "schedstat");
        long long ns = 0;
        if (in >> ns) {
            total += ns;
        }
    }
    return total;
}

long resident_kb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    fail("cannot read the resident memory of the program");
}

class Probe {
  public:
    explicit Probe(const std::string& program) : program_(program) {
        display_ = XOpenDisplay(nullptr);
        if (display_ == nullptr) {
            fail("cannot open the X display (is DISPLAY set?)");
        }
        XSetErrorHandler(ignore_x_errors);
        int error = 0;
        int major = 0;
        int minor = 0;
        if (!XDamageQueryExtension(display_, &damage_event_, &error) ||
            !XTestQueryExtension(display_, &error, &error, &major, &minor)) {
            fail("the X server lacks the DAMAGE or XTEST extension");
        }
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
    }

    ~Probe() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (!save_.empty()) {
            std::error_code ec;
            fs::remove(save_, ec);
        }
        XCloseDisplay(display_);
    }

    // Launches the program and returns the milliseconds until its window is mapped and painted.
    double start() {
        std::vector<char*> argv{program_.data(), nullptr};
        const auto launched = Clock::now();
        if (posix_spawn(&pid_, program_.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            pid_ = 0;
            fail("cannot start " + program_);
        }
        while (!painted_) {
            if (Clock::now() - launched > kStartLimit) {
                fail("the program showed no painted window in time");
            }
            if (!running()) {
                fail("the program ended before its window was painted");
            }
            handle_events(kPollStep);
        }
        return Ms(painted_at_ - launched).count();
    }

    long shown_kb() {
        settle();
        return resident_kb(pid_);
    }

    // Loads each save in turn and hovers the pack's seven cards; false when the program does
    // not redraw on R, so cannot be hovered.
    bool hover(const std::vector<fs::path>& saves, int& shown, int& hovers) {
        const fs::path save = fs::canonical(program_).parent_path() / "save.txt";
        if (fs::exists(save)) {
            fail(save.string() + " exists; hover a copy of the program in a folder of its own");
        }
        save_ = save;
        move_to(center(kDetails));
        XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
        for (const fs::path& file : saves) {
            fs::copy_file(file, save, fs::copy_options::overwrite_existing);
            damaged_ = false;
            press_key(XK_r);
            settle();
            if (!damaged_) {
                return false;
            }
            std::vector<Place> cards;
            for (int i = 0; i < karvelon::hover::kSlots; ++i) {
                cards.push_back(karvelon::draft_place(i));
            }
            cards.push_back(kHumansResource);
            for (const Place& card : cards) {
                ++hovers;
                if (move_and_wait_for_detail(center(card))) {
                    ++shown;
                }
            }
        }
        return true;
    }

  private:
    bool running() {
        if (waitpid(pid_, nullptr, WNOHANG) == 0) {
            return true;
        }
        pid_ = 0;
        return false;
    }

    // The place of a table control on the screen: the table fills the window's width and
    // ends at its foot, below whatever menu bar the window has.
    Rect on_screen(const Place& r) const {
        return {origin_x_ + pixels(r.left), origin_y_ + pixels(r.top), pixels(r.width),
                pixels(r.height)};
    }
    std::pair<int, int> center(const Place& r) const {
        const Rect s = on_screen(r);
        return {s.x + s.w / 2, s.y + s.h / 2};
    }

    void move_to(std::pair<int, int> at) {
        XTestFakeMotionEvent(display_, DefaultScreen(display_), at.first, at.second, CurrentTime);
        XFlush(display_);
    }

    void press_key(KeySym key) {
        const KeyCode code = XKeysymToKeycode(display_, key);
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        XFlush(display_);
    }

    bool move_and_wait_for_detail(std::pair<int, int> at) {
        const Rect details = on_screen(kDetails);
        detail_damaged_ = false;
        watched_ = Rect{details.x - window_x_, details.y - window_y_, details.w, details.h};
        move_to(at);
        const auto moved = Clock::now();
        while (!detail_damaged_ && Clock::now() - moved < kHoverLimit) {
            handle_events(kPollStep);
        }
        // The rest of that repaint, so that it is not taken for the next hover's.
        XSync(display_, False);
        watched_.reset();
        handle_events(Ms{0});
        return detail_damaged_;
    }

    // Waits until the program has gone quiet, handling the X events meanwhile.
    void settle() {
        const auto begun = Clock::now();
        long long before = run_time_ns(pid_);
        auto quiet_since = Clock::now();
        while (Clock::now() - quiet_since < kQuietSpan) {
            if (Clock::now() - begun > kSettleLimit) {
                fail("the program does not go idle");
            }
            handle_events(kPollStep);
            const long long now = run_time_ns(pid_);
            if (now - before > 1000000) {
                quiet_since = Clock::now();
                before = now;
            }
        }
    }

    void handle_events(Ms wait) {
        if (XPending(display_) == 0) {
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(wait.count()));
        }
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            handle(event);
        }
    }

    void handle(const XEvent& event) {
        if (event.type == CreateNotify && event.xcreatewindow.parent == root_) {
            // Asked for before the window is mapped, so that no paint can slip by.
            watch(event.xcreatewindow.window);
        } else if (event.type == MapNotify && event.xmap.event == root_ && window_ == 0 &&
                   !event.xmap.override_redirect) {
            window_ = event.xmap.window;
            watch(window_);
            XWindowAttributes attributes;
            XGetWindowAttributes(display_, window_, &attributes);
            window_x_ = attributes.x;
            window_y_ = attributes.y;
            width_ = attributes.width;
            height_ = attributes.height;
            origin_x_ = window_x_;
            origin_y_ = window_y_ + height_ - pixels(karvelon::kTableArea.height);
            covered_.assign(static_cast<std::size_t>(width_) * height_, false);
        } else if (event.type == damage_event_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (damage.drawable == window_ && window_ != 0) {
                damaged(Rect{damage.area.x, damage.area.y, damage.area.width, damage.area.height});
            }
        }
    }

    void watch(Window window) {
        if (damages_.count(window) == 0) {
            damages_[window] = XDamageCreate(display_, window, XDamageReportRawRectangles);
        }
    }

    void damaged(const Rect& area) {
        damaged_ = true;
        if (watched_ && watched_->meets(area)) {
            detail_damaged_ = true;
        }
        if (painted_) {
            return;
        }
        const int x1 = std::min(width_, area.x + area.w);
        const int y1 = std::min(height_, area.y + area.h);
        for (int y = std::max(0, area.y); y < y1; ++y) {
            for (int x = std::max(0, area.x); x < x1; ++x) {
                std::vector<bool>::reference pixel =
                    covered_[static_cast<std::size_t>(y) * width_ + x];
                if (!pixel) {
                    pixel = true;
                    ++covered_count_;
                }
            }
        }
        if (covered_count_ == covered_.size()) {
            painted_ = true;
            painted_at_ = Clock::now();
        }
    }

    std::string program_;
    Display* display_ = nullptr;
    Window root_ = 0;
    int damage_event_ = 0;
    pid_t pid_ = 0;
    std::map<Window, Damage> damages_;
    fs::path save_;  // the save.txt the probe wrote, removed again at the end

    Window window_ = 0;
    int window_x_ = 0, window_y_ = 0, width_ = 0, height_ = 0;
    int origin_x_ = 0, origin_y_ = 0;
    std::vector<bool> covered_;
    std::size_t covered_count_ = 0;
    bool painted_ = false;
    Clock::time_point painted_at_;

    bool damaged_ = false;
    std::optional<Rect> watched_;
    bool detail_damaged_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<fs::path> saves;
    if (args.size() == 3 && args[0] == "--hover") {
        saves = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: start_up_probe [--hover SAVES] PROGRAM\n");
        return 2;
    }

    std::vector<fs::path> save_files;
    if (saves) {
        for (const auto& entry : fs::directory_iterator(*saves)) {
            save_files.push_back(entry.path());
        }
        std::sort(save_files.begin(), save_files.end());
    }

    try {
        Probe probe(args[0]);
        const double start_ms = probe.start();
        const long shown_kb = probe.shown_kb();
        std::ostringstream line;
        line << "start_ms=" << start_ms << " shown_kb=" << shown_kb;
        int shown = 0;
        int hovers = 0;
        if (saves && probe.hover(save_files, shown, hovers)) {
            line << " hovered_kb=" << probe.shown_kb() << " hovers=" << shown << "/" << hovers;
        }
        std::printf("%s\n", line.str().c_str());
        return 0;
    } catch (const Failure& failure) {
        std::fprintf(stderr, "start_up_probe: %s\n", failure.why.c_str());
        return 2;
    }
}
