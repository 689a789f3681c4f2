#include "cli/batch.h"

#include <variant>

#include "cli/input.h"

namespace zakresomat::cli {
namespace {

// Computes one link into the row that `rows` has begun; true when it failed.
bool computeRow(const LinkWords& link, char separator, RowWriter& rows) {
  const Computed computed =
      computeLink(link, separator,
                  [&](calc::ResultText which, const std::string& text) { rows.text(which, text); });
  if (computed.atDistance) rows.atDistance(*computed.atDistance);
  if (computed.path) rows.path(*computed.path);
  if (computed.error) rows.error(*computed.error);
  return computed.error.has_value();
}

}  // namespace

int runBatch(int inFd, Output& out, char separator, Format format, bool header,
             const LinkWords& start) {
  RowWriter rows(out, format, {});
  if (header) rows.header();
  LineReader reader(inFd, "standard input", [&out] { out.flush(); });
  int status = kAllComputed;
  long lineNo = 0;
  const std::vector<int> noColumns;
  while (const auto line = reader.next()) {
    ++lineNo;
    rows.begin(noColumns);
    if (line->tooLong) {
      rows.error("line " + std::to_string(lineNo) + ": the line is longer than " +
                 std::to_string(kMaxLineBytes) + " bytes.");
      status = kSomeFailed;
      rows.end();
      continue;
    }
    auto parsed = parseLink(line->text, separator, start);
    if (auto* message = std::get_if<std::string>(&parsed)) {
      // A coordinate's message is a Polish sentence with its full stop.
      const char* stop = message->ends_with('.') ? "" : ".";
      rows.error("line " + std::to_string(lineNo) + ": " + *message + stop);
      status = kSomeFailed;
    } else if (computeRow(std::get<LinkWords>(parsed), separator, rows)) {
      status = kSomeFailed;
    }
    rows.end();
  }
  out.flush();
  return status;
}

int runTable(const TableWords& table, Output& out, char separator, Format format) {
  std::vector<std::string> names;
  for (const TableColumn& column : table.columns) names.push_back(column.key);
  RowWriter rows(out, format, std::move(names));
  rows.header();
  int status = kAllComputed;
  std::vector<int> values;
  for (std::size_t row = 0; row < table.rows; ++row) {
    const LinkWords link = tableRow(table, row, values);
    rows.begin(values);
    if (computeRow(link, separator, rows)) status = kSomeFailed;
    rows.end();
  }
  out.flush();
  return status;
}

int runOneLink(const LinkWords& link, Output& out, char separator, std::optional<Format> format,
               bool header) {
  if (format) {
    RowWriter rows(out, *format, {});
    if (header) rows.header();
    rows.begin({});
    const bool failed = computeRow(link, separator, rows);
    rows.end();
    out.flush();
    return failed ? kSomeFailed : kAllComputed;
  }
  const Computed computed = computeLink(
      link, separator,
      [&](calc::ResultText which, const std::string& text) { writeLabelled(out, which, text); });
  if (computed.atDistance) writeLabelled(out, *computed.atDistance, link.distance);
  if (computed.path) writeLabelled(out, *computed.path);
  if (computed.error) out.text() += "error: " + *computed.error + "\n";
  out.flush();
  return computed.error ? kSomeFailed : kAllComputed;
}

}  // namespace zakresomat::cli
