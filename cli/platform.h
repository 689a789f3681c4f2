#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What differs between Linux and Windows for a command that pipes bytes:
// stream modes, the console, the command line, raw reads and writes, and
// files named on the command line.
namespace zakresomat::cli {

// Standard input and output carry bytes as they are: on Windows binary mode
// (a 0x1A byte is data, LF stays LF) and UTF-8 on a console; elsewhere a
// closed pipe gives a write error (EPIPE) instead of ending the process.
void setUpStreams();

// The command line in UTF-8. Windows hands it over as UTF-16, which is read
// as such rather than through the local code page.
std::vector<std::string> arguments(int argc, char** argv);

// read(2) and write(2): the count done, or -1 with errno set.
long readSome(int fd, char* data, std::size_t size);
long writeSome(int fd, const char* data, std::size_t size);

// Waits until `fd` can be read (or written, where `forWriting`) without
// EAGAIN: a descriptor that another program left non-blocking.
void waitUntilReady(int fd, bool forWriting);

// Whether a read of `fd` would return at once: true for a file, or a pipe
// or terminal that holds input (or has reached its end).
bool inputWaiting(int fd);

// The path of a file named in UTF-8, as arguments() gives it. On Linux the
// bytes are the name as they are, valid UTF-8 or not.
std::filesystem::path pathOf(const std::string& utf8);

// Writes `bytes` as the file at `path` (`name` in messages) through a
// temporary file in the same folder, flushed to the disk and then renamed
// over it, so that a full disk, a lost connection or a crash at any step
// leaves the old file whole and no part of a new one under its name. The
// new file keeps the old one's permissions, and a symbolic link stays one:
// the file it points to is replaced. False, and nothing written, where the
// file exists and `replace` is false. A failure throws IoError with the
// name and the system's reason, after the temporary file is removed.
bool saveFile(const std::filesystem::path& path, std::string_view name, std::string_view bytes,
              bool replace);

}  // namespace zakresomat::cli
