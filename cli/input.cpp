#include "cli/input.h"

#include <cerrno>
#include <cstring>

#include "cli/output.h"
#include "cli/platform.h"

namespace zakresomat::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Room for four of the longest lines with their CRLF: a read takes at
// least a quarter of it.
constexpr std::size_t kBufferBytes = 4 * (kMaxLineBytes + 2);

}  // namespace

LineReader::LineReader(int fd, std::string_view name, std::function<void()> onIdle)
    : fd_(fd), name_(name), onIdle_(std::move(onIdle)), buffer_(new char[kBufferBytes]) {}

bool LineReader::fill() {
  if (atEnd_) return false;
  // Keep the unfinished line, moved to the front.
  if (begin_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (onIdle_ && !inputWaiting(fd_)) onIdle_();
  while (true) {
    const long got = readSome(fd_, buffer_.get() + end_, kBufferBytes - end_);
    if (got > 0) {
      end_ += static_cast<std::size_t>(got);
      return true;
    }
    if (got == 0) {
      atEnd_ = true;
      return false;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      waitUntilReady(fd_, false);
    } else if (errno != EINTR) {
      throw IoError("cannot read " + name_ + ": " + std::strerror(errno));
    }
  }
}

LineReader::Line LineReader::take(std::size_t start, std::size_t length) const {
  std::string_view text(buffer_.get() + start, length);
  if (text.ends_with('\r')) text.remove_suffix(1);
  if (text.size() > kMaxLineBytes) return Line{{}, true};
  return Line{text, false};
}

void LineReader::skipByteOrderMark() {
  const std::string_view held(buffer_.get() + begin_, end_ - begin_);
  // Fewer bytes that begin like a mark may still become one.
  if (held.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(held)) return;
  if (held.starts_with(kByteOrderMark)) {
    begin_ += kByteOrderMark.size();
    scanned_ = 0;
  }
  atStart_ = false;
}

std::optional<LineReader::Line> LineReader::next() {
  while (true) {
    if (atStart_) skipByteOrderMark();
    char* const data = buffer_.get();
    const auto* newline = static_cast<const char*>(
        std::memchr(data + begin_ + scanned_, '\n', end_ - begin_ - scanned_));
    if (newline != nullptr) {
      const auto length = static_cast<std::size_t>(newline - (data + begin_));
      const std::size_t start = begin_;
      begin_ += length + 1;
      scanned_ = 0;
      if (skipping_) {  // the end of a refused line, already reported
        skipping_ = false;
        continue;
      }
      return take(start, length);
    }
    scanned_ = end_ - begin_;
    if (skipping_) {
      begin_ = end_ = scanned_ = 0;  // drop what is held: it belongs to the refused line
    } else if (scanned_ > kMaxLineBytes + 1) {
      // Longer than the longest line and a CR whose LF is still to come.
      begin_ = end_ = scanned_ = 0;
      skipping_ = true;
      return Line{{}, true};
    }
    if (!fill()) {
      if (skipping_ || begin_ == end_) return std::nullopt;
      const std::size_t start = begin_;
      const std::size_t length = end_ - begin_;
      begin_ = end_ = scanned_ = 0;
      return take(start, length);
    }
  }
}

}  // namespace zakresomat::cli
