// A FIFO for the tests of readers that must never block on one. Should an open of it block all
// the same, the FIFO lets the reader go after a while by opening its other end, so that the test
// fails instead of hanging.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace karvelon {

class BlockingFifo {
  public:
    explicit BlockingFifo(std::filesystem::path path) : path_(std::move(path)) {
        EXPECT_EQ(::mkfifo(path_.c_str(), 0600), 0) << path_;
        watch_ = std::jthread([this](std::stop_token stop) {
            // Long after any reader that does not block has closed it again.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!stop.stop_requested()) {
                if (std::chrono::steady_clock::now() > deadline) {
                    // Opens only while a reader holds the other end, and so lets it go.
                    const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0) {
                        blocked_ = true;
                        ::close(fd);
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    BlockingFifo(const BlockingFifo&) = delete;
    BlockingFifo& operator=(const BlockingFifo&) = delete;

    // Whether a reader blocked in it and had to be let go.
    bool blocked() const { return blocked_; }

  private:
    std::filesystem::path path_;
    std::atomic<bool> blocked_{false};
    std::jthread watch_;
};

}  // namespace karvelon
