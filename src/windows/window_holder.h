// A secondary window as the game loads it: made at its first use, and unloaded when it is
// closed, so that the next use makes it afresh and nothing of the closed one survives.
#pragma once

#include <QPointer>
#include <functional>
#include <utility>

namespace karvelon {

template <typename W>
class WindowHolder {
  public:
    explicit WindowHolder(std::function<W*()> load) : load_(std::move(load)) {}
    ~WindowHolder() { delete window_.data(); }
    WindowHolder(const WindowHolder&) = delete;
    WindowHolder& operator=(const WindowHolder&) = delete;

    // The window, loaded first when it is not.
    W& get() {
        if (!window_) {
            window_ = load_();
        }
        return *window_;
    }
    // The window while it is loaded, else null.
    W* loaded() const { return window_.data(); }

    // Forgets the window at once; it is deleted once its own events are done with.
    void unload() {
        if (window_) {
            window_->deleteLater();
            window_.clear();
        }
    }

  private:
    std::function<W*()> load_;
    QPointer<W> window_;
};

}  // namespace karvelon
