// The game's own files on disk: one writer that replaces a file whole or not at all, and one
// reader that opens only regular files and never blocks. Both give the system's own words for
// what failed. The few POSIX calls this needs live in files.cpp and nowhere else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace karvelon {

// The system calls a writer or a reader makes, as the fault seam names them.
enum class FileCall { kOpen, kRead, kWrite, kSync, kClose, kLink, kRename, kRemove };

// Asked before each call, with the file it acts on (the folder, for the folder's sync): 0 lets
// the call run, an errno value fails it with that error, as the system would (ENOSPC for a full
// disk). It may also throw. Tests fail any step this way without mounting anything; empty, every
// call runs.
using FileFault = std::function<int(FileCall call, const std::filesystem::path& file)>;

enum class FileAction { kRead, kWrite, kRemove };

// A file that could not be read, written or removed, and the system's reason ("No space left on
// device").
struct FileError {
    std::filesystem::path file;
    FileAction action = FileAction::kWrite;
    std::string reason;
    // "<file> cannot be written (<reason>)", "cannot be read", "cannot be removed".
    std::string text() const;
};

// The name beside `target` that the writer fills before it renames it over `target`: fixed, so
// that a crash leaves one stale file at most, and start-up knows which to remove.
std::filesystem::path temporary_file(const std::filesystem::path& target);

// Puts `bytes` in place of `target` whole: written to its temporary file, synced, renamed over
// `target`, and the folder synced, so that neither a crash nor a full disk leaves a part. On a
// failure `target` stays as it was and the temporary file is gone.
std::optional<FileError> replace_file(const std::filesystem::path& target, std::string_view bytes,
                                      const FileFault& fault = {});

// Puts a copy of `from` in place of `to` whole, as replace_file does; nullopt, and nothing done,
// when `from` does not exist. A file only ever replaced can be shared by a second name instead
// of copied; where the file system has no such names, its bytes are read, up to `limit`.
std::optional<FileError> keep_copy(const std::filesystem::path& from,
                                   const std::filesystem::path& to, std::size_t limit,
                                   const FileFault& fault = {});

// Removes `target` for good (the folder synced); nullopt when it is gone, or was never there.
std::optional<FileError> remove_file(const std::filesystem::path& target,
                                     const FileFault& fault = {});

// Removes the temporary files that a crash during a write of one of `files` in `folder` left
// behind. A few calls, and no look at anything else in the folder.
void remove_temporaries(const std::filesystem::path& folder,
                        std::span<const std::string_view> files);

enum class ReadFault { kNone, kMissing, kNotAFile, kUnreadable };

// A regular file opened for reading. Opening never blocks, whatever the name stands for (a FIFO,
// a device), and the file's kind is taken from what was opened, so no swap of the name in
// between can make it block either.
class ReadableFile {
  public:
    explicit ReadableFile(const std::filesystem::path& path, const FileFault& fault = {});
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    // Why the file cannot be read: kNone while it can. reason() gives the system's words.
    ReadFault fault() const { return fault_; }
    const std::string& reason() const { return reason_; }
    // Its size when it was opened.
    std::uint64_t size() const { return size_; }

    // Fills `into` from where the last read ended; returns the bytes read, fewer only at the end
    // of the file or on a failure, which fault() then tells.
    std::size_t read(std::span<char> into);

  private:
    std::filesystem::path path_;
    FileFault fault_hook_;
    int fd_ = -1;
    ReadFault fault_ = ReadFault::kNone;
    std::string reason_;
    std::uint64_t size_ = 0;
};

// A regular file read whole when it holds at most `limit` bytes; a larger one is only measured.
struct FileContents {
    ReadFault fault = ReadFault::kNone;
    std::string reason;      // the system's words, when it cannot be read
    std::uint64_t size = 0;  // more than the limit: nothing of it was read
    std::string bytes;
};
FileContents read_whole_file(const std::filesystem::path& path, std::size_t limit,
                             const FileFault& fault = {});

}  // namespace karvelon
