#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zakresomat::cli {

// The longest line taken, its line end (LF or CRLF) and a byte-order mark
// not counted; far more than any link needs. A longer line is refused and
// skipped without being held.
inline constexpr std::size_t kMaxLineBytes = 65536;

// Cuts a stream into lines in one pass, within a buffer of fixed size, so
// that time is linear and memory bounded whatever the input. A line ends in
// LF or CRLF, so a file saved on Windows reads as its LF copy, and a UTF-8
// byte-order mark at the very start of the stream is skipped.
class LineReader {
 public:
  // `onIdle` runs before a read that would wait for more input.
  LineReader(int fd, std::string_view name, std::function<void()> onIdle);

  struct Line {
    std::string_view text;  // without the line end; valid until the next call
    bool tooLong = false;   // more than kMaxLineBytes; `text` is then empty
  };

  // The next line; a last line without a newline counts. Empty at the end.
  // A failed read throws IoError.
  std::optional<Line> next();

 private:
  bool fill();  // reads more; false at the end of the input
  // The line of `length` bytes at `start`, LF excluded, as handed out.
  Line take(std::size_t start, std::size_t length) const;
  // Drops a byte-order mark at the start of the stream, once enough bytes
  // are held to tell.
  void skipByteOrderMark();

  int fd_;
  std::string name_;
  std::function<void()> onIdle_;
  std::unique_ptr<char[]> buffer_;
  std::size_t begin_ = 0;    // the first byte not yet handed out
  std::size_t end_ = 0;      // one past the last byte read
  std::size_t scanned_ = 0;  // bytes from begin_ known to hold no newline
  bool skipping_ = false;    // inside a refused line, looking for its end
  bool atEnd_ = false;
  bool atStart_ = true;  // whether a byte-order mark may still be held
};

}  // namespace zakresomat::cli
