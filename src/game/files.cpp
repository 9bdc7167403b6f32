// Files written whole and read safely, over the POSIX calls that this takes: the standard
// library can neither sync a file nor tell what it opened.
#include "game/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "game/text.h"

namespace karvelon {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";

// The system's words for an errno value; unlike strerror, safe on the pictures' thread.
std::string system_reason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// One system call, asked of the fault seam first: -1 with errno set when either fails. A call
// cut short by a signal is made again.
template <typename Run>
auto checked(const FileFault& fault, FileCall call, const fs::path& file, Run&& run) {
    decltype(run()) result = -1;
    if (fault) {
        if (const int error = fault(call, file); error != 0) {
            errno = error;
            return result;
        }
    }
    do {
        result = run();
    } while (result == -1 && errno == EINTR);
    return result;
}

// An open file, closed when it goes.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    // Some file systems report a failed write only here. Not made again after a signal: the
    // descriptor is gone whatever close says.
    int close(const FileFault& fault, const fs::path& file) {
        // Asked first: should the seam throw, the descriptor still goes with the object.
        const int error = fault ? fault(FileCall::kClose, file) : 0;
        const int result = ::close(std::exchange(fd_, -1));
        if (error != 0) {
            errno = error;
            return -1;
        }
        return result;
    }

  private:
    int fd_;
};

// A temporary file that goes again unless it was renamed into place; also when a fault seam
// throws half-way.
class TemporaryFile {
  public:
    explicit TemporaryFile(const fs::path& path) : path_(path) {}
    ~TemporaryFile() {
        if (!kept_) {
            ::unlink(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    void keep() { kept_ = true; }

  private:
    const fs::path& path_;
    bool kept_ = false;
};

fs::path folder_of(const fs::path& file) {
    const fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Makes a rename in `folder` last. The file renamed is whole under one name or the other
// whatever happens, so a folder that cannot be synced (some file systems refuse) leaves nothing
// that a message could mend.
void sync_folder(const fs::path& folder, const FileFault& fault) {
    Descriptor fd(checked(fault, FileCall::kOpen, folder, [&] {
        return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }));
    if (fd.get() >= 0) {
        checked(fault, FileCall::kSync, folder, [&] { return ::fsync(fd.get()); });
        fd.close(fault, folder);
    }
}

// Removes a stale temporary file before its name is used again; that it may not be there is
// the usual case.
void remove_stale(const fs::path& temp, const FileFault& fault) {
    checked(fault, FileCall::kRemove, temp, [&] { return ::unlink(temp.c_str()); });
}

}  // namespace

std::string FileError::text() const {
    std::string_view verb = "written";
    if (action == FileAction::kRead) {
        verb = "read";
    } else if (action == FileAction::kRemove) {
        verb = "removed";
    }
    return concat(file.string(), " cannot be ", verb, " (", reason, ")");
}

fs::path temporary_file(const fs::path& target) {
    fs::path temp = target;
    temp += kTemporarySuffix;
    return temp;
}

std::optional<FileError> replace_file(const fs::path& target, std::string_view bytes,
                                      const FileFault& fault) {
    const auto failed = [&] { return FileError{target, FileAction::kWrite, system_reason(errno)}; };
    const fs::path temp = temporary_file(target);
    remove_stale(temp, fault);
    // Made anew, never through a link, so that it writes nothing but its own bytes.
    Descriptor fd(checked(fault, FileCall::kOpen, temp, [&] {
        return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    }));
    if (fd.get() < 0) {
        return failed();
    }
    TemporaryFile written(temp);
    while (!bytes.empty()) {
        const ssize_t n = checked(fault, FileCall::kWrite, temp,
                                  [&] { return ::write(fd.get(), bytes.data(), bytes.size()); });
        if (n <= 0) {
            errno = n == 0 ? EIO : errno;
            return failed();
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    // The bytes are on the disk before the name points at them: a file system that does not
    // order data before a rename would otherwise leave an empty file after a power cut.
    if (checked(fault, FileCall::kSync, temp, [&] { return ::fsync(fd.get()); }) != 0 ||
        fd.close(fault, temp) != 0 || checked(fault, FileCall::kRename, target, [&] {
                                          return ::rename(temp.c_str(), target.c_str());
                                      }) != 0) {
        return failed();
    }
    written.keep();
    sync_folder(folder_of(target), fault);
    return std::nullopt;
}

std::optional<FileError> keep_copy(const fs::path& from, const fs::path& to, std::size_t limit,
                                   const FileFault& fault) {
    const fs::path temp = temporary_file(to);
    remove_stale(temp, fault);
    if (checked(fault, FileCall::kLink, from, [&] { return ::link(from.c_str(), temp.c_str()); }) ==
        0) {
        TemporaryFile linked(temp);
        if (checked(fault, FileCall::kRename, to,
                    [&] { return ::rename(temp.c_str(), to.c_str()); }) != 0) {
            return FileError{to, FileAction::kWrite, system_reason(errno)};
        }
        linked.keep();
        sync_folder(folder_of(to), fault);
        return std::nullopt;
    }
    if (errno == ENOENT) {
        return std::nullopt;
    }
    // No second name here: the bytes are copied.
    const FileContents file = read_whole_file(from, limit, fault);
    switch (file.fault) {
        case ReadFault::kMissing:
            return std::nullopt;
        case ReadFault::kNotAFile:
            return FileError{from, FileAction::kRead, "it is not a file"};
        case ReadFault::kUnreadable:
            return FileError{from, FileAction::kRead, file.reason};
        case ReadFault::kNone:
            break;
    }
    if (file.size > limit) {
        return FileError{from, FileAction::kRead, concat("it holds more than ", limit, " bytes")};
    }
    return replace_file(to, file.bytes, fault);
}

std::optional<FileError> remove_file(const fs::path& target, const FileFault& fault) {
    if (checked(fault, FileCall::kRemove, target, [&] { return ::unlink(target.c_str()); }) != 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        return FileError{target, FileAction::kRemove, system_reason(errno)};
    }
    sync_folder(folder_of(target), fault);
    return std::nullopt;
}

void remove_temporaries(const fs::path& folder, std::span<const std::string_view> files) {
    for (const std::string_view file : files) {
        ::unlink(temporary_file(folder / file).c_str());
    }
}

ReadableFile::ReadableFile(const fs::path& path, const FileFault& fault)
    : path_(path), fault_hook_(fault) {
    // Not blocking: a FIFO would otherwise wait in the open for a writer that never comes.
    fd_ = checked(fault_hook_, FileCall::kOpen, path_, [&] {
        return ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    });
    if (fd_ < 0) {
        fault_ = errno == ENOENT || errno == ENOTDIR ? ReadFault::kMissing : ReadFault::kUnreadable;
        reason_ = system_reason(errno);
        return;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        fault_ = ReadFault::kUnreadable;
        reason_ = system_reason(errno);
    } else if (!S_ISREG(st.st_mode)) {
        fault_ = ReadFault::kNotAFile;
    } else {
        size_ = static_cast<std::uint64_t>(st.st_size);
    }
}

ReadableFile::~ReadableFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::size_t ReadableFile::read(std::span<char> into) {
    std::size_t done = 0;
    while (done < into.size() && fault_ == ReadFault::kNone) {
        const ssize_t n = checked(fault_hook_, FileCall::kRead, path_, [&] {
            return ::read(fd_, into.data() + done, into.size() - done);
        });
        if (n < 0) {
            fault_ = ReadFault::kUnreadable;
            reason_ = system_reason(errno);
        } else if (n == 0) {
            break;
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    return done;
}

FileContents read_whole_file(const fs::path& path, std::size_t limit, const FileFault& fault) {
    ReadableFile file(path, fault);
    FileContents contents{file.fault(), file.reason(), file.size(), {}};
    if (contents.fault != ReadFault::kNone || contents.size > limit) {
        return contents;
    }
    // One byte more than the limit tells a file that grew since it was opened.
    contents.bytes.resize(limit + 1);
    contents.bytes.resize(file.read(contents.bytes));
    contents.fault = file.fault();
    contents.reason = file.reason();
    contents.size = contents.bytes.size();
    if (contents.fault != ReadFault::kNone || contents.size > limit) {
        contents.bytes.clear();
    }
    return contents;
}

}  // namespace karvelon
