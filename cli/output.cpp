/*
 * Formats calculation results for the command line, either as Polish-labelled lines or as rows in
 * tsv, csv or json, and collects them into large writes to a file descriptor. Output keeps one
 * string that the writers append to and that flush drains through writeSome. RowWriter counts the
 * result fields of the current row in results_, so text, atDistance, path, error and end can each
 * pad the fields that were skipped. Padding uses bare separators in tsv and csv; json just leaves
 * those fields out. A row must run begin, then results in field order, then an optional error,
 * then end; header comes once before any row.
 */
#include "cli/output.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "calc/geo.h"
#include "calc/zestaw.h"
#include "cli/platform.h"

namespace zakresomat::cli {
namespace {

// The name of each result's field in rows; the one-link form labels each
// result as the main window does (calc::resultLabel).
struct ResultRow {
  calc::ResultText text;
  std::string_view column;
};

// clang-format off
constexpr std::array<ResultRow, calc::kResultTextCount> kResults{{
    {calc::ResultText::Rate11Mb,   "rate_11mb"},
    {calc::ResultText::Rate5Mb,    "rate_5mb"},
    {calc::ResultText::Rate2Mb,    "rate_2mb"},
    {calc::ResultText::Rate1Mb,    "rate_1mb"},
    {calc::ResultText::OutOfRange, "out_of_range"},
    {calc::ResultText::Optimal,    "optimal"},
    {calc::ResultText::Maximum,    "maximum"},
    {calc::ResultText::LossSet1,   "loss1"},
    {calc::ResultText::LossSet2,   "loss2"},
}};
// clang-format on

// The fields that a distance adds after the nine, with their labels in the
// one-link form; the first label ends in the distance itself.
struct DistanceRow {
  // Member pointer to the DistanceTexts string that fills this field, read as texts.*text.
  std::string DistanceTexts::*text;
  std::string_view column;
  std::string_view label;
};

// clang-format off
constexpr std::array<DistanceRow, 3> kDistanceRows{{
    {&DistanceTexts::rate,            "rate_at_distance", "Prędkość przy odległości"},
    {&DistanceTexts::fresnelRadius,   "fresnel_radius",   "Promień pierwszej strefy Fresnela w połowie trasy"},
    {&DistanceTexts::clearanceHeight, "clearance_height", "Wysokość anten nad najwyższą przeszkodą w połowie trasy"},
}};
// clang-format on

// The fields that both sites add, after those of a distance, which they
// leave where they were.
struct PathRow {
  std::string PathTexts::*text;
  std::string_view column;
  std::string_view label;
};

// clang-format off
constexpr std::array<PathRow, 3> kPathRows{{
    {&PathTexts::length,   "path_length", calc::kPathLengthLabel},
    {&PathTexts::azimuth1, "azimuth1",    calc::kAzimuthLabels[0]},
    {&PathTexts::azimuth2, "azimuth2",    calc::kAzimuthLabels[1]},
}};
// clang-format on

constexpr std::size_t kResultFields = kResults.size() + kDistanceRows.size() + kPathRows.size();

constexpr std::string_view kErrorColumn = "error";

// Indexes by the enum's numeric value, so kResults must list its entries in that same order.
const ResultRow& resultRow(calc::ResultText text) {
  return kResults[static_cast<std::size_t>(text)];
}

void appendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
}

// A field with no comma, quote, CR or LF is written bare. Otherwise it is quoted with each quote
// doubled, so a"b,c becomes "a""b,c".
void appendCsvField(std::string& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

Output::Output(int fd, std::string_view name) : fd_(fd), name_(name) {
  // Leaves room for a full block plus the text that pushes the buffer past kBlock before
  // flushIfFull drains it.
  buffer_.reserve(2 * kBlock);
}

// Loops because a write may take only part of the buffer. EINTR retries at once; EAGAIN or
// EWOULDBLOCK first waits until the descriptor can take more.
void Output::flush() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const long written = writeSome(fd_, buffer_.data() + done, buffer_.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        waitUntilReady(fd_, true);
        continue;
      }
      // errno is copied before clear and the message building, which could change it.
      const int cause = errno;
      buffer_.clear();  // what could not be written is lost: no second try at exit
      throw IoError("cannot write " + name_ + ": " + std::strerror(cause));
    }
    done += static_cast<std::size_t>(written);
  }
  buffer_.clear();
}

// Matches exactly and case-sensitively, so "CSV" yields nothing.
std::optional<Format> formatNamed(std::string_view name) {
  if (name == "tsv") return Format::Tsv;
  if (name == "csv") return Format::Csv;
  if (name == "json") return Format::Json;
  return std::nullopt;
}

void writeLabelled(Output& out, calc::ResultText which, std::string_view text) {
  std::string& lines = out.text();
  lines += calc::resultLabel(which);
  lines += ": ";
  lines += text;
  lines += '\n';
}

void writeLabelled(Output& out, const DistanceTexts& texts, int distance) {
  std::string& lines = out.text();
  for (const DistanceRow& row : kDistanceRows) {
    lines += row.label;
    // Matched by address, so only the first row gets the distance in metres before its colon.
    if (&row == &kDistanceRows.front()) {
      lines += ' ';
      lines += std::to_string(distance);
      lines += " m";
    }
    lines += ": ";
    lines += texts.*row.text;
    lines += '\n';
  }
}

void writeLabelled(Output& out, const PathTexts& texts) {
  std::string& lines = out.text();
  for (const PathRow& row : kPathRows) {
    lines += row.label;
    lines += ": ";
    lines += texts.*row.text;
    lines += '\n';
  }
}

RowWriter::RowWriter(Output& out, Format format, std::vector<std::string> columns)
    : out_(out), format_(format), columns_(std::move(columns)) {}

// Names appear in the same order rows fill them: the columns, nine results, three distance fields,
// three path fields, then error.
void RowWriter::header() {
  if (format_ == Format::Json) return;
  first_ = true;
  for (const std::string& column : columns_) field({}, column, false);
  for (const ResultRow& row : kResults) field({}, row.column, false);
  for (const DistanceRow& row : kDistanceRows) field({}, row.column, false);
  for (const PathRow& row : kPathRows) field({}, row.column, false);
  field({}, kErrorColumn, false);
  out_.text() += '\n';
}

// Resets the per-row state; columnValues needs at least as many entries as columns_. The json null
// is written unquoted, as a literal.
void RowWriter::begin(const std::vector<int>& columnValues) {
  first_ = true;
  results_ = 0;
  errorWritten_ = false;
  if (format_ == Format::Json) out_.text() += '{';
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    const int value = columnValues[c];
    if (value == calc::kNoSelection) {
      field(columns_[c], format_ == Format::Json ? "null" : "none", false);
    } else {
      field(columns_[c], std::to_string(value), false);
    }
  }
}

// A skipped result is padded first. For example, with results_ at 2 and index 5, fillTo(5) adds
// three commas in csv, and field adds one more before the value, leaving fields 2 to 4 empty.
void RowWriter::text(calc::ResultText which, std::string_view text) {
  const auto index = static_cast<std::size_t>(which);
  if (index != results_) fillTo(index);
  field(resultRow(which).column, text, true);
  results_ = index + 1;
}

void RowWriter::atDistance(const DistanceTexts& texts) {
  fillTo(kResults.size());
  for (const DistanceRow& row : kDistanceRows) field(row.column, texts.*row.text, true);
  results_ = kResults.size() + kDistanceRows.size();
}

void RowWriter::path(const PathTexts& texts) {
  fillTo(kResults.size() + kDistanceRows.size());
  for (const PathRow& row : kPathRows) field(row.column, texts.*row.text, true);
  results_ = kResultFields;
}

// Pads past every result field, so the message always lands in the error column. tsv writes it
// unquoted with its "error: " prefix.
void RowWriter::error(std::string_view message) {
  fillTo(kResultFields);
  if (format_ == Format::Tsv) {
    field({}, "error: " + std::string(message), false);
  } else {
    field(kErrorColumn, message, true);
  }
  errorWritten_ = true;
}

// With no error, pads to the last result field and writes an empty error field, so tsv and csv
// rows match the header. The flush check follows each row, so output leaves in blocks.
void RowWriter::end() {
  if (!errorWritten_) {
    fillTo(kResultFields);
    if (format_ != Format::Json) field({}, {}, false);
  }
  if (format_ == Format::Json) out_.text() += '}';
  out_.text() += '\n';
  out_.flushIfFull();
}

// json never pads, but results_ still rises so later calls know how far the row has got. Example:
// with no columns and index 2 first, separators is 2, the first-field rule drops it to 1, and
// field adds the second, giving ",,v".
void RowWriter::fillTo(std::size_t results) {
  if (format_ != Format::Json && results > results_) {
    // Empty fields are their separators alone; the first field has none.
    std::size_t separators = results - results_;
    if (first_) {
      --separators;
      first_ = false;
    }
    out_.text().append(separators, format_ == Format::Tsv ? '\t' : ',');
  }
  results_ = std::max(results_, results);
}

// name is used only in json. quoted picks between a JSON string and raw text such as a number or
// null. tsv writes the value without escaping.
void RowWriter::field(std::string_view name, std::string_view value, bool quoted) {
  std::string& out = out_.text();
  switch (format_) {
    case Format::Tsv:
      if (!first_) out += '\t';
      out += value;
      break;
    case Format::Csv:
      if (!first_) out += ',';
      appendCsvField(out, value);
      break;
    case Format::Json:
      if (!first_) out += ',';
      appendJsonString(out, name);
      out += ':';
      if (quoted) {
        appendJsonString(out, value);
      } else {
        out += value;
      }
      break;
  }
  first_ = false;
}

}  // namespace zakresomat::cli
