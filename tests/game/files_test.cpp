// The writer and the reader of the game's files: a file is replaced whole or not at all, synced
// before it is renamed into place, and only a regular file is read, within its bound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

#include "blocking_fifo.h"
#include "game/files.h"
#include "game/position.h"

namespace karvelon {
namespace {

namespace fs = std::filesystem;

// Fails the first `call` on the file named `name` with `error`, and lets every other call run.
FileFault fail_first(FileCall call, const std::string& name, int error) {
    // The flag is shared because a FileFault can be copied on its way to the call it disturbs.
    // With a plain bool each copy would fail once on its own; through the pointer they agree that
    // the one failure is spent.
    auto failed = std::make_shared<bool>(false);
    return [=](FileCall c, const fs::path& file) {
        // Zero lets the real call run; any other value is taken as the errno of a failed call.
        if (c != call || file.filename() != name || *failed) {
            return 0;
        }
        *failed = true;
        return error;
    };
}

// One step as the fault hook saw it, with the file name stripped of its folder so that it can be
// compared although the temporary folder differs from run to run. The equality is what std::find
// needs.
struct Call {
    FileCall call;
    std::string file;
    bool operator==(const Call&) const = default;
};

// The new text is shorter than the old one, so bytes left over from an overwrite in place would
// show at the end. The stale save.txt.tmp must neither stop the write nor leak into it.
TEST(ReplaceFile, PutsTheBytesInPlaceWholeAndLeavesNothingBeside) {
    TempFolder folder;
    const fs::path target = folder.path() / "save.txt";
    write_file(target, "old old old old\r\n");
    // What a crash during an earlier write left.
    write_file(folder.path() / "save.txt.tmp", "half");

    EXPECT_EQ(replace_file(target, "3\r\n79\r\n"), std::nullopt);
    EXPECT_EQ(read_file(target), "3\r\n79\r\n");
    EXPECT_EQ(folder_listing(folder.path()), std::vector<std::string>{"save.txt"});
}

// The order is what makes a replacement survive a crash. A rename before the sync could put a name
// on bytes that never reached the disk, and without the folder's sync the rename itself could be
// lost.
TEST(ReplaceFile, SyncsTheBytesBeforeTheRenameAndTheFolderAfterIt) {
    TempFolder folder;
    const fs::path target = folder.path() / "save.txt";
    std::vector<Call> calls;
    // The hook only takes notes and returns 0, so the real calls run and the file is truly
    // replaced.
    const FileFault record = [&](FileCall call, const fs::path& file) {
        calls.push_back({call, file.filename().string()});
        return 0;
    };
    ASSERT_EQ(replace_file(target, "3\r\n", record), std::nullopt);

    // Gives the position of the first matching call, or calls.size() when there is none.
    const auto at = [&](const Call& call) {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    const auto synced = at({FileCall::kSync, "save.txt.tmp"});
    const auto renamed = at({FileCall::kRename, "save.txt"});
    const auto folder_synced = at({FileCall::kSync, folder.path().filename().string()});
    // This bound makes the comparisons below meaningful. Each position there must be smaller than
    // the next, and the last is known to be a real entry, so a missing write, sync or rename would
    // show as calls.size() and fail.
    ASSERT_LT(folder_synced, static_cast<std::ptrdiff_t>(calls.size()));
    EXPECT_LT(at({FileCall::kWrite, "save.txt.tmp"}), synced);
    EXPECT_LT(synced, renamed);
    EXPECT_LT(renamed, folder_synced);
}

// Each case breaks one step of the replacement. Up to the close the steps are reported under the
// temporary name, while the rename is reported under the target's, which is why the last case
// names save.txt.
TEST(ReplaceFile, AFailureAtAnyStepLeavesTheOldFileWholeAndSaysWhy) {
    struct Case {
        const char* what;
        FileCall call;
        const char* file;
        int error;
        const char* reason;
    };
    const Case cases[] = {
        {"a read-only folder", FileCall::kOpen, "save.txt.tmp", EACCES, "Permission denied"},
        {"no room for a file", FileCall::kOpen, "save.txt.tmp", ENOSPC, "No space left on device"},
        {"a full disk", FileCall::kWrite, "save.txt.tmp", ENOSPC, "No space left on device"},
        {"a disk that fails the sync", FileCall::kSync, "save.txt.tmp", EIO, "Input/output error"},
        {"a full disk told at the close", FileCall::kClose, "save.txt.tmp", ENOSPC,
         "No space left on device"},
        {"a rename refused", FileCall::kRename, "save.txt", EACCES, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path target = folder.path() / "save.txt";
        write_file(target, "the old save\r\n");

        const std::optional<FileError> error =
            replace_file(target, "the new save\r\n", fail_first(c.call, c.file, c.error));
        ASSERT_TRUE(error.has_value());
        // The message names the file the caller asked for, even when the step that failed was on
        // save.txt.tmp.
        EXPECT_EQ(error->text(),
                  target.string() + " cannot be written (" + std::string(c.reason) + ")");
        EXPECT_EQ(read_file(target), "the old save\r\n");
        // The listing proves that the temporary file is cleaned up after a failure, too.
        EXPECT_EQ(folder_listing(folder.path()), std::vector<std::string>{"save.txt"});
    }
}

// No fault is injected here; the reasons come from the system. A folder that stands under the
// target's name cannot be replaced by a file, and it stays where it is with no temporary file
// beside it.
TEST(ReplaceFile, TheSystemsOwnFailuresAreNamedToo) {
    TempFolder folder;
    fs::create_directory(folder.path() / "save.txt");
    const std::optional<FileError> error = replace_file(folder.path() / "save.txt", "1\r\n");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->reason, "Is a directory");
    EXPECT_EQ(folder_listing(folder.path()), std::vector<std::string>{"save.txt"});

    // A missing parent folder is reported, not created.
    const std::optional<FileError> no_folder =
        replace_file(folder.path() / "gone" / "save.txt", "1\r\n");
    ASSERT_TRUE(no_folder.has_value());
    EXPECT_EQ(no_folder->reason, "No such file or directory");
}

// An exception takes a different way out than a returned error, so the temporary file must be
// removed during unwinding as well. The hook throws at the first sync, when save.txt.tmp already
// exists and the rename has not happened.
TEST(ReplaceFile, AFaultThatThrowsHalfWayLeavesNoTemporaryFile) {
    TempFolder folder;
    const fs::path target = folder.path() / "save.txt";
    write_file(target, "the old save\r\n");
    const FileFault thrower = [](FileCall call, const fs::path&) {
        if (call == FileCall::kSync) {
            throw std::runtime_error("injected");
        }
        return 0;
    };
    EXPECT_THROW(replace_file(target, "new\r\n", thrower), std::runtime_error);
    EXPECT_EQ(read_file(target), "the old save\r\n");
    EXPECT_EQ(folder_listing(folder.path()), std::vector<std::string>{"save.txt"});
}

// Links are followed, so what counts is the thing at their end: "link" reads like the file itself,
// and "dangling" is as missing as a name that never existed.
TEST(ReadableFile, OpensOnlyARegularFileAndNeverBlocks) {
    TempFolder folder;
    const fs::path f = folder.path();
    write_file(f / "file", "bytes");
    fs::create_directory(f / "folder");
    // An ordinary open of a FIFO for reading waits until someone opens it for writing, which would
    // hang the reader. The check after the loop asks whether that happened.
    BlockingFifo fifo(f / "fifo");
    // A link to itself can never be resolved, so the system gives up with ELOOP. That is a fault
    // of its own and not a missing file.
    fs::create_symlink(f / "loop", f / "loop");
    fs::create_symlink(f / "nowhere", f / "dangling");
    fs::create_symlink(f / "file", f / "link");
    struct Case {
        const char* name;
        ReadFault fault;
        const char* reason;
    };
    // The reason is the system's text for a failed call. A folder or a FIFO is turned down for its
    // kind, with no such text, so its reason stays empty.
    const Case cases[] = {
        {"file", ReadFault::kNone, ""},
        {"link", ReadFault::kNone, ""},
        {"missing", ReadFault::kMissing, "No such file or directory"},
        {"dangling", ReadFault::kMissing, "No such file or directory"},
        {"folder", ReadFault::kNotAFile, ""},
        {"fifo", ReadFault::kNotAFile, ""},
        {"loop", ReadFault::kUnreadable, "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadableFile file(f / c.name);
        EXPECT_EQ(file.fault(), c.fault);
        EXPECT_EQ(file.reason(), c.reason);
        // The buffer is larger than the file, and the count that read returns cuts it to size: 5
        // for "bytes". On a file with a fault read must return 0, which leaves an empty string.
        std::string bytes(16, '\0');
        bytes.resize(file.read(bytes));
        EXPECT_EQ(bytes, c.fault == ReadFault::kNone ? "bytes" : "");
    }
    EXPECT_FALSE(fifo.blocked());
}

TEST(ReadWholeFile, AFileOverTheLimitIsMeasuredAndNotRead) {
    TempFolder folder;
    const fs::path huge = folder.path() / "huge";
    write_file(huge, "");
    // Sparse: two gigabytes that take no room on the disk.
    fs::resize_file(huge, std::uint64_t{1} << 31);
    int reads = 0;
    const FileFault count = [&](FileCall call, const fs::path&) {
        reads += call == FileCall::kRead ? 1 : 0;
        return 0;
    };
    const FileContents contents = read_whole_file(huge, 100, count);
    // Being too large is not a fault. The caller recognises it by a size above the limit together
    // with empty bytes, as with 101 bytes against a limit of 100 below.
    EXPECT_EQ(contents.fault, ReadFault::kNone);
    EXPECT_EQ(contents.size, std::uint64_t{1} << 31);
    EXPECT_TRUE(contents.bytes.empty());
    EXPECT_EQ(reads, 0);

    // The limit itself is borne.
    write_file(huge, std::string(100, '7'));
    EXPECT_EQ(read_whole_file(huge, 100).bytes, std::string(100, '7'));
    write_file(huge, std::string(101, '7'));
    EXPECT_EQ(read_whole_file(huge, 100).size, 101u);
    EXPECT_TRUE(read_whole_file(huge, 100).bytes.empty());
}

// Both ways of keeping the file must end alike: by a second name for it, or, when the link is
// refused with EPERM, by copying its bytes. An older save0.txt gives way in either case.
TEST(KeepCopy, KeepsTheFileAsItWasUnderTheOtherName) {
    struct Case {
        const char* what;
        FileFault fault;
    };
    const Case cases[] = {
        {"a second name", {}},
        {"a copy, where the file system has no second names",
         fail_first(FileCall::kLink, "save.txt", EPERM)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path save = folder.path() / "save.txt";
        const fs::path previous = folder.path() / "save0.txt";
        write_file(save, "first\r\n");
        write_file(previous, "older\r\n");
        EXPECT_EQ(keep_copy(save, previous, 100, c.fault), std::nullopt);
        EXPECT_EQ(read_file(previous), "first\r\n");
        // The save that follows replaces save.txt and leaves the kept one alone.
        ASSERT_EQ(replace_file(save, "second\r\n"), std::nullopt);
        EXPECT_EQ(read_file(previous), "first\r\n");
        EXPECT_EQ(folder_listing(folder.path()),
                  (std::vector<std::string>{"save.txt", "save0.txt"}));
    }
}

// Two files are involved, so the error must carry the one at fault: save.txt when reading fails,
// save0.txt when writing fails.
TEST(KeepCopy, NamesTheFileThatFailed) {
    TempFolder folder;
    const fs::path save = folder.path() / "save.txt";
    const fs::path previous = folder.path() / "save0.txt";
    write_file(save, "first\r\n");
    write_file(previous, "older\r\n");

    // The copy cannot read save.txt.
    const FileFault unreadable = [](FileCall call, const fs::path& file) {
        // The link has to be refused first; otherwise keep_copy could succeed without ever opening
        // save.txt.
        if (call == FileCall::kLink) {
            return EPERM;
        }
        return call == FileCall::kOpen && file.filename() == "save.txt" ? EACCES : 0;
    };
    std::optional<FileError> error = keep_copy(save, previous, 100, unreadable);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->text(), save.string() + " cannot be read (Permission denied)");

    // It cannot write save0.txt.
    error = keep_copy(save, previous, 100, fail_first(FileCall::kRename, "save0.txt", ENOSPC));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->text(), previous.string() + " cannot be written (No space left on device)");
    EXPECT_EQ(read_file(previous), "older\r\n");
    EXPECT_EQ(folder_listing(folder.path()), (std::vector<std::string>{"save.txt", "save0.txt"}));

    // Nothing to keep.
    fs::remove(save);
    // A missing save.txt is no error, and the copy kept earlier is not removed for it.
    EXPECT_EQ(keep_copy(save, previous, 100), std::nullopt);
    EXPECT_EQ(read_file(previous), "older\r\n");
}

// A name goes only if it is exactly one of the given files plus ".tmp". So notes.tmp stays because
// notes is not listed, and save.txt.tmp.old because it merely begins like a temporary name.
TEST(RemoveTemporaries, RemovesTheWritersOwnNamesOnly) {
    TempFolder folder;
    const fs::path f = folder.path();
    for (const char* name : {"save.txt.tmp", "save0.txt.tmp", "settings.txt.tmp", "save.txt",
                             "notes.tmp", "save.txt.tmp.old", "settings.txt.Ab12Cd"}) {
        write_file(f / name, "x");
    }
    constexpr std::array<std::string_view, 3> kFiles{"save.txt", "save0.txt", "settings.txt"};
    remove_temporaries(f, kFiles);
    EXPECT_EQ(folder_listing(f),
              (std::vector<std::string>{"notes.tmp", "save.txt", "save.txt.tmp.old",
                                        "settings.txt.Ab12Cd"}));
}

}  // namespace
}  // namespace karvelon
