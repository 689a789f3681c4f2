#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What differs between Linux and Windows for a command that pipes bytes:
// stream modes, the console, the command line and raw reads and writes.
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

}  // namespace zakresomat::cli
