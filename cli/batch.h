#pragma once

#include <optional>

#include "cli/output.h"
#include "cli/words.h"

namespace zakresomat::cli {

// What a run ends with: 0 when no result had an error, 1 otherwise. A bad
// command line is 2 and a failed read or write 3 (main's).
inline constexpr int kAllComputed = 0;
inline constexpr int kSomeFailed = 1;

// Reads links from `inFd`, one per line, and writes one row for each: the
// nine texts, the three of a distance and the three of a path, or the
// texts formed before a failure and the error, or for a malformed line only
// the error naming the line (RowWriter keeps every row as wide as the
// header). Each answer
// goes out as soon as no more input is waiting, so a script that writes a
// line and waits gets its answer; a file is answered in large blocks. Each
// line starts from `start`, the defaults or a link file's link.
int runBatch(int inFd, Output& out, char separator, Format format, bool header,
             const LinkWords& start = {});

// One row for each combination of the table's values, after a header row
// (tsv and csv).
int runTable(const TableWords& table, Output& out, char separator, Format format);

// The one link of the command line: each result on a line of its own with
// its Polish label, then the three of a distance and the three of a path,
// and "error: ..." where one ended it; with a format, one row as runBatch writes it, after a header
// row where `header` asks for one.
int runOneLink(const LinkWords& link, Output& out, char separator,
               std::optional<Format> format = std::nullopt, bool header = false);

}  // namespace zakresomat::cli
