#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/compute.h"
#include "cli/words.h"

namespace zakresomat::cli {

// A failed read or write of a standard stream. Its text names the stream and
// the cause: "cannot write standard output: No space left on device".
class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A stream written in large blocks: text is gathered in `text()` and goes
// out at flush(), or at flushIfFull() once a block has built up. Every
// failure throws IoError.
class Output {
 public:
  static constexpr std::size_t kBlock = std::size_t{1} << 16;

  Output(int fd, std::string_view name);

  std::string& text() { return buffer_; }
  void flushIfFull() {
    if (buffer_.size() >= kBlock) flush();
  }
  void flush();

 private:
  int fd_;
  std::string name_;
  std::string buffer_;
};

enum class Format { Tsv, Csv, Json };

// The one-link form: a result on a line of its own after its Polish label,
// as the main window labels it. "Odległość przy 11 Mb: 120 m"
void writeLabelled(Output& out, calc::ResultText which, std::string_view text);
// The three that a distance adds, the first naming it:
// "Prędkość przy odległości 1500 m: 2 Mb", then the Fresnel radius and the
// clearance height.
void writeLabelled(Output& out, const DistanceTexts& texts, int distance);
// The three that both sites add: "Długość trasy: 1272 m", then the azimuth
// of each end's antenna.
void writeLabelled(Output& out, const PathTexts& texts);

// "tsv", "csv" or "json"; empty for any other name.
std::optional<Format> formatNamed(std::string_view name);

// Rows of results in one format: in front the values of the columns that
// vary (a table's keys), then the nine texts, the three that a distance
// adds (rate_at_distance, fresnel_radius, clearance_height), the three that
// both sites add (path_length, azimuth1, azimuth2), and the error field.
//   tsv:  fields separated by TAB, the error field as "error: ..."
//   csv:  RFC 4180 fields separated by ',': a field that holds ',', '"',
//         CR or LF is quoted, with '"' doubled
//   json: one object a line, {"antenna2":2,"rate_11mb":"120 m",...,"error":"..."}
// A tsv or csv row has as many fields as the header names, whatever it
// holds: a result that was not formed is an empty field, and so is the
// error field of a row without one. A json object holds only what was
// formed, and "error" only where there is one. Every row ends in LF.
class RowWriter {
 public:
  RowWriter(Output& out, Format format, std::vector<std::string> columns);

  // The names of the fields; nothing for json, whose fields carry them.
  void header();

  // A column's value is its number, or `none` for calc::kNoSelection.
  void begin(const std::vector<int>& columnValues);
  void text(calc::ResultText which, std::string_view text);
  void atDistance(const DistanceTexts& texts);
  void path(const PathTexts& texts);  // after atDistance, where both come
  void error(std::string_view message);
  void end();

 private:
  void field(std::string_view name, std::string_view value, bool quoted);
  void fillTo(std::size_t results);  // empty fields up to that many results

  Output& out_;
  Format format_;
  std::vector<std::string> columns_;
  bool first_ = true;
  std::size_t results_ = 0;  // result fields of this row written so far
  bool errorWritten_ = false;
};

}  // namespace zakresomat::cli
