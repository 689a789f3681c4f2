#include "cli/platform.h"

#include <cerrno>
#include <climits>

#if defined(_WIN32)
// windows.h first: shellapi.h builds on it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#else
#include <poll.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace zakresomat::cli {

#if defined(_WIN32)

namespace {

UINT previousOutputPage = 0;

void restoreOutputPage() { SetConsoleOutputCP(previousOutputPage); }

std::string toUtf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
  out.pop_back();  // the terminating zero
  return out;
}

}  // namespace

void setUpStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  // A console shows our UTF-8 through its output code page; the page goes
  // back to what it was when the program ends.
  DWORD mode = 0;
  if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) ||
      GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode)) {
    previousOutputPage = GetConsoleOutputCP();
    if (previousOutputPage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
      std::atexit(restoreOutputPage);
    }
  }
}

std::vector<std::string> arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> args;
  for (int i = 0; i < count; ++i) args.push_back(toUtf8(wide[i]));
  LocalFree(wide);
  return args;
}

long readSome(int fd, char* data, std::size_t size) {
  return _read(fd, data, static_cast<unsigned>(size > INT_MAX ? INT_MAX : size));
}

long writeSome(int fd, const char* data, std::size_t size) {
  return _write(fd, data, static_cast<unsigned>(size > INT_MAX ? INT_MAX : size));
}

void waitUntilReady(int, bool) {
  // Windows' _read and _write do not return EAGAIN; nothing to wait for.
}

bool inputWaiting(int fd) {
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  switch (GetFileType(handle)) {
    case FILE_TYPE_DISK:
      return true;
    case FILE_TYPE_PIPE: {
      DWORD available = 0;
      // A pipe whose writer has gone fails here: its end is waiting.
      if (!PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr)) return true;
      return available > 0;
    }
    default:
      return false;  // a console: answer each line as it comes
  }
}

#else

void setUpStreams() { signal(SIGPIPE, SIG_IGN); }

std::vector<std::string> arguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

long readSome(int fd, char* data, std::size_t size) { return ::read(fd, data, size); }

long writeSome(int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }

void waitUntilReady(int fd, bool forWriting) {
  pollfd request{fd, static_cast<short>(forWriting ? POLLOUT : POLLIN), 0};
  while (::poll(&request, 1, -1) < 0 && errno == EINTR) {
  }
}

bool inputWaiting(int fd) {
  pollfd request{fd, POLLIN, 0};
  // Readable, at its end, or in error: a read returns at once. A poll that
  // fails says nothing, and then answering at once is the safe side.
  return ::poll(&request, 1, 0) > 0;
}

#endif

}  // namespace zakresomat::cli
