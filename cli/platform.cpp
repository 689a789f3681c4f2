#include "cli/platform.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <system_error>

#include "cli/output.h"
#include "cli/words.h"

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
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#endif

namespace zakresomat::cli {
namespace {

// Names tried for the temporary file before giving up: another is taken
// only where a crash left one of this process number behind.
constexpr int kTemporaryAttempts = 100;

// The temporary file beside `target`, hidden on Linux and unique to this
// process and attempt: "a.zakres" -> ".a.zakres.1234-0.tmp".
std::filesystem::path temporaryBeside(const std::filesystem::path& target, unsigned long process,
                                      int attempt) {
  std::filesystem::path name = ".";
  name += target.filename();
  // Appended piece by piece: GCC 12 takes "." + std::to_string(...) for an
  // overlapping copy at -O2 (its bug 105329) and warns.
  name += ".";
  name += std::to_string(process);
  name += "-";
  name += std::to_string(attempt);
  name += ".tmp";
  return target.parent_path() / name;
}

// Where a symbolic link points, so that saving through it keeps the link.
std::filesystem::path finalTarget(const std::filesystem::path& path) {
  std::error_code code;
  if (!std::filesystem::is_symlink(path, code)) return path;
  std::filesystem::path resolved = std::filesystem::canonical(path, code);
  return code ? path : resolved;
}

IoError writeError(std::string_view name, std::string_view reason) {
  return IoError("cannot write " + quotedInput(name) + ": " + std::string(reason));
}

}  // namespace

#if defined(_WIN32)

namespace {

UINT previousOutputPage = 0;

void restoreOutputPage() { SetConsoleOutputCP(previousOutputPage); }

std::wstring toWide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), size);
  return out;
}

std::string toUtf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
  out.pop_back();  // the terminating zero
  return out;
}

// The system's sentence for an error, in the user's language, without its
// full stop and line end.
std::string systemReason(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD size = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason = size > 0 ? toUtf8(text) : "error " + std::to_string(error);
  LocalFree(text);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                             reason.back() == ' ' || reason.back() == '.')) {
    reason.pop_back();
  }
  return reason;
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

std::filesystem::path pathOf(const std::string& utf8) {
  return std::filesystem::path(toWide(utf8));
}

bool saveFile(const std::filesystem::path& path, std::string_view name, std::string_view bytes,
              bool replace) {
  const std::filesystem::path target = finalTarget(path);
  if (!replace && GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
  std::filesystem::path temporary;
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int attempt = 0; file == INVALID_HANDLE_VALUE; ++attempt) {
    temporary = temporaryBeside(target, GetCurrentProcessId(), attempt);
    file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    const DWORD error = GetLastError();
    if (file == INVALID_HANDLE_VALUE &&
        (error != ERROR_FILE_EXISTS || attempt == kTemporaryAttempts)) {
      throw writeError(name, systemReason(error));
    }
  }
  // From here a failure takes the temporary file with it.
  const auto fail = [&](DWORD error) {
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    DeleteFileW(temporary.c_str());
    throw writeError(name, systemReason(error));
  };
  for (std::size_t done = 0; done < bytes.size();) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 30));
    DWORD wrote = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &wrote, nullptr)) fail(GetLastError());
    done += wrote;
  }
  if (!FlushFileBuffers(file)) fail(GetLastError());
  const BOOL closed = CloseHandle(file);
  file = INVALID_HANDLE_VALUE;
  if (!closed) fail(GetLastError());
  // Without MOVEFILE_REPLACE_EXISTING the move refuses a file that another
  // program made meanwhile.
  const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
  if (!MoveFileExW(temporary.c_str(), target.c_str(), flags)) {
    const DWORD error = GetLastError();
    if (!replace && (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)) {
      DeleteFileW(temporary.c_str());
      return false;
    }
    fail(error);
  }
  return true;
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

std::filesystem::path pathOf(const std::string& utf8) { return std::filesystem::path(utf8); }

bool saveFile(const std::filesystem::path& path, std::string_view name, std::string_view bytes,
              bool replace) {
  const std::filesystem::path target = finalTarget(path);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && !replace) return false;
  // Renamed over, a device or a pipe would become a plain file: as root,
  // --save /dev/null --force would take the system's /dev/null away.
  if (exists && !S_ISREG(old.st_mode)) throw writeError(name, "not a regular file");
  std::filesystem::path temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    temporary = temporaryBeside(target, static_cast<unsigned long>(::getpid()), attempt);
    // 0666 less the umask, as any new file.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && (errno != EEXIST || attempt == kTemporaryAttempts)) {
      throw writeError(name, std::generic_category().message(errno));
    }
  }
  // From here a failure takes the temporary file with it.
  const auto fail = [&](int error) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    throw writeError(name, std::generic_category().message(error));
  };
  // The old file's permissions; where they cannot be given, the new file
  // keeps a new file's, which is no reason to fail.
  if (exists) (void)::fchmod(fd, old.st_mode & 07777);
  for (std::size_t done = 0; done < bytes.size();) {
    const long wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0) {
      if (errno != EINTR) fail(errno);
      continue;
    }
    done += static_cast<std::size_t>(wrote);
  }
  // A file system may report a full disk or a lost connection only here.
  if (::fsync(fd) != 0) fail(errno);
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) fail(errno);
  bool renamed = false;
#if defined(__linux__)
  // Refuses a file that another program made meanwhile. A file system that
  // cannot refuse (EINVAL) is left with the check above.
  if (!replace) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
      renamed = true;
    } else if (errno == EEXIST) {
      ::unlink(temporary.c_str());
      return false;
    } else if (errno != EINVAL && errno != ENOSYS) {
      fail(errno);
    }
  }
#endif
  if (!renamed && ::rename(temporary.c_str(), target.c_str()) != 0) fail(errno);
  // The rename reaches the disk with its folder; a folder that cannot be
  // flushed still holds the whole new file.
  const std::filesystem::path folder =
      target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    (void)::fsync(folderFd);
    ::close(folderFd);
  }
  return true;
}

#endif

}  // namespace zakresomat::cli
