#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/linkFile.h"
#include "tests/calc/reference_cases.h"

extern char** environ;

namespace {

// Every case runs the real zakresomat-calc in a child of its own.

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

std::string slurp(const std::string& path) {
  std::stringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

// A file name of this test's own: ctest runs the cases side by side.
std::string scratch(const std::string& what) {
  return ::testing::TempDir() + "zk_cli_" + std::to_string(::getpid()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + what;
}

// The child's environment: ours without the locale variables, then `locale`
// as LC_ALL, so that a Polish machine runs the cases as any other.
std::vector<std::string> environmentWith(const std::string& locale) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string var = *e;
    if (var.starts_with("LC_") || var.starts_with("LANG=") || var.starts_with("LANGUAGE="))
      continue;
    env.push_back(var);
  }
  env.push_back("LC_ALL=" + locale);
  return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> p;
  for (std::string& s : strings) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

// What the child's standard streams are.
struct Streams {
  std::string inPath = "";   // empty: `input`, through a file
  std::string outPath = "";  // empty: captured; "closed": no standard output at all
  std::string locale = "C";
  long addressSpaceKiB = 0;  // a limit as `ulimit -v` sets it; 0: none
};

pid_t spawnTool(std::vector<std::string> args, const Streams& streams,
                posix_spawn_file_actions_t& actions) {
  args.insert(args.begin(), ZK_CALC_TOOL);
  std::string program = ZK_CALC_TOOL;
  if (streams.addressSpaceKiB > 0) {
    program = "/bin/sh";
    args.insert(args.begin(), {"sh", "-c",
                               "ulimit -v " + std::to_string(streams.addressSpaceKiB) +
                                   " && exec \"$0\" \"$@\""});
  }
  std::vector<std::string> env = environmentWith(streams.locale);
  pid_t pid = -1;
  EXPECT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, pointers(args).data(),
                        pointers(env).data()),
            0);
  return pid;
}

int exitStatus(pid_t pid) {
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

ToolRun runTool(const std::vector<std::string>& args, const std::string& input = "",
                const Streams& streams = {}) {
  const std::string inPath = streams.inPath.empty() ? scratch("in") : streams.inPath;
  const std::string outPath = streams.outPath.empty() ? scratch("out") : streams.outPath;
  const std::string errPath = scratch("err");
  if (streams.inPath.empty()) std::ofstream(inPath, std::ios::binary) << input;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
  if (streams.outPath == "closed") {
    posix_spawn_file_actions_addclose(&actions, 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
  }
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  const int status = exitStatus(spawnTool(args, streams, actions));
  posix_spawn_file_actions_destroy(&actions);

  ToolRun run{status, streams.outPath.empty() ? slurp(outPath) : "", slurp(errPath)};
  if (streams.inPath.empty()) std::remove(inPath.c_str());
  if (streams.outPath.empty()) std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return run;
}

using zakresomat::calc::testing::kReferenceCases;
using zakresomat::calc::testing::ReferenceCase;
using zakresomat::calc::testing::SetParams;

// A set of a reference link as batch words: "device2=0 cable2=0 ... gain2=126,5".
std::string wordsOf(const SetParams& set, int setNo) {
  const std::string n = std::to_string(setNo);
  const auto position = [](int p) { return p < 0 ? std::string("none") : std::to_string(p); };
  std::string words = "device" + n + "=" + position(set.device) + " cable" + n + "=" +
                      position(set.cable) + " length" + n + "=" + std::to_string(set.length) +
                      " antenna" + n + "=" + std::to_string(set.kind);
  if (set.kind == 9) {
    char gain[32];
    std::snprintf(gain, sizeof gain, "%.17g", set.typedGain);
    std::string text = gain;
    for (char& c : text) {
      if (c == '.') c = ',';
    }
    words += " gain" + n + "=" + text;
  }
  return words;
}

// The result fields of a row, between a table's columns and the error field:
// the nine results, the three of a distance and the three of a path.
constexpr std::size_t kResultFields = 15;

std::vector<std::string> split(const std::string& text, char mark) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(mark, start)) != std::string::npos; start = at + 1) {
    parts.push_back(text.substr(start, at - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One line of RFC 4180 csv, split as a reader that knows nothing of this
// tool splits it.
std::vector<std::string> csvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// A tsv row of --batch as it is written, from what it holds: "94 m\t...",
// "error: ..." or both. The results not formed are empty fields, and the
// error field, empty where there is no error, comes last.
std::string tsvRow(const std::string& formed) {
  std::vector<std::string> fields = split(formed, '\t');
  std::string error;
  if (fields.back().starts_with("error: ")) {
    error = fields.back();
    fields.pop_back();
  }
  if (fields.size() == 1 && fields[0].empty()) fields.clear();
  fields.resize(kResultFields);
  std::string row;
  for (const std::string& field : fields) row += field + "\t";
  return row + error + "\n";
}

const std::string kCaseA =
    tsvRow("94 m\t113 m\t135 m\t234 m\t281 m\t113 m\t234 m\t1.74 dBi\t1.74 dBi");
const std::string kCaseC =
    tsvRow("120 m\t144 m\t173 m\t299 m\t358 m\t144 m\t298 m\t1.74 dBi\t11.34 dBi");

// The batch tool gives every reference link's texts, the failing ones with
// the texts formed before the failure and an error field.
TEST(ZakresomatCalc, BatchGivesOneLinePerLink) {
  std::string links;
  std::string expected;
  for (const ReferenceCase& c : kReferenceCases) {
    links += wordsOf(c.set1, 1) + " " + wordsOf(c.set2, 2) + "\n";
    std::string line;
    for (const char* text : c.texts) {
      if (!text) break;
      line += (line.empty() ? "" : "\t") + std::string(text);
    }
    if (c.error) line += (line.empty() ? "" : "\t") + std::string("error: ") + c.error;
    expected += tsvRow(line);
  }
  const ToolRun run = runTool({"--batch", "--separator", ","}, links);
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.status, 1) << "two links failed";
}

TEST(ZakresomatCalc, BatchWithoutErrorsExitsZero) {
  // An empty line is the default link; CRLF line ends and a last line
  // without one are read as well.
  const ToolRun run =
      runTool({"--batch", "--separator", "."}, "\nantenna2=2 length2=16\r\nlength1=40");
  EXPECT_EQ(run.out,
            kCaseA + kCaseC + tsvRow("2 m\t2 m\t3 m\t5 m\t6 m\t2 m\t5 m\t26.7 dBi\t1.74 dBi"));
  EXPECT_EQ(run.status, 0);
}

TEST(ZakresomatCalc, BadLinesAndBadGains) {
  struct Case {
    const char* line;
    const char* output;
  };
  const Case cases[] = {
      {"foo1=2", "error: line 1: unknown key \"foo1\"."},
      {"device3=1", "error: line 1: unknown key \"device3\"."},
      {"length1=41", "error: line 1: the key \"length1\" takes a length of 1 to 40 m, not \"41\"."},
      {"length2=0", "error: line 1: the key \"length2\" takes a length of 1 to 40 m, not \"0\"."},
      {"device1=5",
       "error: line 1: the key \"device1\" takes a device position 0 to 4 or none, not \"5\"."},
      {"antenna1=none",
       "error: line 1: the key \"antenna1\" takes an antenna kind 1 to 9, not \"none\"."},
      {"cable2=1.5",
       "error: line 1: the key \"cable2\" takes a cable position 0 to 2 or none, not \"1.5\"."},
      {"antenna2=9", "error: line 1: the key \"gain2\" is required with antenna2=9."},
      {"length1", "error: line 1: the word \"length1\" is not key=value."},
      {"length1=3 length1=4", "error: line 1: the key \"length1\" is given twice."},
      {"distance=0",
       "error: line 1: the key \"distance\" takes a distance of 1 to 100000 m, not \"0\"."},
      {"distance=100001",
       "error: line 1: the key \"distance\" takes a distance of 1 to 100000 m, not \"100001\"."},
      {"distance=1,5",
       "error: line 1: the key \"distance\" takes a distance of 1 to 100000 m, not \"1,5\"."},
      {"distance1=5", "error: line 1: unknown key \"distance1\"."},
      {"distance=5 distance=6", "error: line 1: the key \"distance\" is given twice."},
      {"antenna1=9 gain1=12dBi antenna2=9 gain2=x",
       "error: Nie wybrałeś anteny lub wpisałeś złą wartość zysku w zestawie 1"},
      {"antenna2=9 gain2=12.5",
       "error: Nie wybrałeś anteny lub wpisałeś złą wartość zysku w zestawie 2"},
      {"antenna1=9 gain1=1E400", "error: Floating point overflow."},
      // Both gains fail: the dialog reports set 1's text before set 2's
      // overflow, so that is the first failure; set 1's overflow ends the
      // OK before set 2 is looked at.
      {"antenna1=9 gain1=abc antenna2=9 gain2=1E400",
       "error: Nie wybrałeś anteny lub wpisałeś złą wartość zysku w zestawie 1"},
      {"antenna1=9 gain1=1E400 antenna2=9 gain2=abc", "error: Floating point overflow."},
      // Linux and Windows alike refuse a gain that is no number.
      {"antenna1=9 gain1=½",
       "error: Nie wybrałeś anteny lub wpisałeś złą wartość zysku w zestawie 1"},
      // A gain key is ignored unless its antenna is "Inna".
      {"gain1=abc", "94 m\t113 m\t135 m\t234 m\t281 m\t113 m\t234 m\t1,74 dBi\t1,74 dBi"},
      // A fresh link with no cable: no name and 0 dB/m, the connector alone;
      // no device: no 0.5 dB. Budget 1.01 + 1 - 0.8 - 3 + 3.5 = 1.71 dB.
      {"cable1=none device1=none",
       "98 m\t118 m\t141 m\t244 m\t293 m\t118 m\t244 m\t1,1 dBi\t1,74 dBi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ToolRun run = runTool({"--batch", "--separator", ","}, std::string(c.line) + "\n");
    EXPECT_EQ(run.out, tsvRow(c.output));
  }
  const ToolRun numbered = runTool({"--batch", "--separator", ","}, "\n\nfoo1=1\n");
  EXPECT_NE(numbered.out.find("error: line 3: unknown key \"foo1\"."), std::string::npos)
      << numbered.out;
}

// Input quoted in a message can neither drive the terminal nor break UTF-8,
// nor hide in it: control bytes, C1 controls, bytes outside valid UTF-8 and
// the bytes of invisible format characters come out as \xNN.
// A backslash and a quote are escaped too, so that the text between the
// quotes names one input only.
TEST(ZakresomatCalc, QuotedInputIsMadeSafe) {
  struct Case {
    const char* name;
    std::string line;
    std::string output;
  };
  const Case cases[] = {
      {"terminal title escape", "device1=\x1B]0;x\x07", "\"\\x1B]0;x\\x07\""},
      {"carriage return inside", "foo\rbar=1", "\"foo\\x0Dbar\""},
      {"DEL and C1 CSI", "x\x7F\xC2\x9B=1", "\"x\\x7F\\xC2\\x9B\""},
      {"Polish letters stay", "źródło=1", "\"źródło\""},
      {"lone continuation and truncated", "a\x80\xE2\x82=1", "\"a\\x80\\xE2\\x82\""},
      {"overlong slash and surrogate", "\xC0\xAF\xED\xA0\x80=1", "\"\\xC0\\xAF\\xED\\xA0\\x80\""},
      {"the byte FF", "\xFF=1", "\"\\xFF\""},
      {"the text \\xFF", "\\xFF=1", "\"\\\\xFF\""},
      {"quotes inside", "a\"b\"=1", "\"a\\\"b\\\"\""},
      // Format characters take no room on the screen: quoted as they are,
      // `unknown key "distance"` would look false.
      {"byte-order mark", "distance=5 \xEF\xBB\xBFlength1=2", "\"\\xEF\\xBB\\xBFlength1\""},
      {"zero-width space", "len\xE2\x80\x8Bgth1=3", "\"len\\xE2\\x80\\x8Bgth1\""},
      {"right-to-left override", "ab\xE2\x80\xAExy=1", "\"ab\\xE2\\x80\\xAExy\""},
      {"soft hyphen", "dis\xC2\xADtance=1", "\"dis\\xC2\\xADtance\""},
      {"tag character of four bytes", "x\xF3\xA0\x80\x81=1", "\"x\\xF3\\xA0\\x80\\x81\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun run = runTool({"--batch"}, c.line + "\n");
    EXPECT_NE(run.out.find(c.output), std::string::npos) << run.out;
    for (const char ch : run.out) {
      const auto byte = static_cast<unsigned char>(ch);
      EXPECT_TRUE(byte >= 0x20 || ch == '\t' || ch == '\n') << "control byte " << int(byte);
    }
  }
}

TEST(ZakresomatCalc, OneLinkFromTheCommandLine) {
  ToolRun run = runTool({"--separator", ",", "antenna2=2", "length2=16"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Odległość przy 11 Mb: 120 m\n"
            "Odległość przy 5 Mb: 144 m\n"
            "Odległość przy 2 Mb: 173 m\n"
            "Odległość przy 1 Mb: 299 m\n"
            "Poza zasięgiem od: 358 m\n"
            "Optymalny zasięg zestawu: 144 m\n"
            "Maksymalny zasięg zestawu przy stabilnej prędkości 1 Mb: 298 m\n"
            "Strata na kablu i złączu, zestaw 1: 1,74 dBi\n"
            "Strata na kablu i złączu, zestaw 2: 11,34 dBi\n");
  run = runTool({"--separator=,", "antenna1=9", "gain1=157", "antenna2=9", "gain2=157", "cable1=2",
                 "cable2=2", "device1=2"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(
      run.out.find(
          "Odległość przy 1 Mb: 7,82838454516561E18 m\nerror: Invalid floating point operation.\n"),
      std::string::npos)
      << run.out;
}

TEST(ZakresomatCalc, BadCommandLinesExitTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--separator"},
      {"--frobnicate"},
      {"-x"},
      {"length1=99"},
      {"--batch", "length1=2"},
      {"--batch", "--table"},
      {"--format", "xml", "--batch"},
      {"--format"},
      {"--header"},
      {"--force"},
      {"--link"},
      {"--save"},
      {"--save", "a.zakres", "--batch"},
      {"--save", "a.zakres", "--format", "csv"},
      {"--save", "a.zakres", "--save", "b.zakres"},
      {"--save", "a.zakres", "length1=41"},
      {"--table", "length1=1..41"},
      {"--table", "antenna1=8,9"},
      {"--table", "cable1=none..2"},
      {"--table", "length1=1..40", "length2=1..40", "antenna1=1..9", "antenna2=1..9", "gain1=1",
       "gain2=1", "cable1=0..2", "device1=0..4"},  // 1,944,000 rows
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const ToolRun run = runTool(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("zakresomat-calc: "), std::string::npos) << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists("a.zakres")) << "a refused --save wrote its file";
}

// A range with a step walks from its start towards its end, in either
// direction, and takes the end only where a step lands on it.
TEST(ZakresomatCalc, TableRangesTakeAStep) {
  const std::pair<const char*, const char*> cases[] = {
      {"length2=1..40/10", "1 11 21 31"},
      {"length2=40..1/13", "40 27 14 1"},
      {"device1=0..4/2", "0 2 4"},
      {"antenna1=2..2/5", "2"},
      {"length1=3..5", "3 4 5"},
      {"distance=100..500/100", "100 200 300 400 500"},
      {"distance=100000..99990/4", "100000 99996 99992"},
  };
  for (const auto& [word, values] : cases) {
    SCOPED_TRACE(word);
    const ToolRun run = runTool({"--table", word});
    EXPECT_EQ(run.status, 0);
    std::string column;
    for (const std::string& row : split(run.out, '\n')) {
      if (!row.empty()) column += split(row, '\t').front() + " ";
    }
    EXPECT_EQ(column, std::string(split(word, '=').front()) + " " + values + " ");
  }
}

// A refused table word is named in a message that says what is wrong with
// it, and nothing else, before any row is written.
TEST(ZakresomatCalc, RefusedTableWordsSayWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"device1=0..none",
       "none cannot end a range: the key \"device1\" takes none alone or in a list"},
      {"cable2=none..2",
       "none cannot begin a range: the key \"cable2\" takes none alone or in a list"},
      {"antenna1=none..2", "the key \"antenna1\" takes an antenna kind 1 to 9, not \"none\""},
      {"length1=1..40/0", "the key \"length1\" takes a step of 1 to 40, not \"0\""},
      {"length1=1..40/41", "the key \"length1\" takes a step of 1 to 40, not \"41\""},
      {"cable1=0..2/", "the key \"cable1\" takes a step of 1 to 2, not \"\""},
      {"length1=1..40/-5", "the key \"length1\" takes a step of 1 to 40, not \"-5\""},
      {"length1=5/2", "the key \"length1\" takes a length of 1 to 40 m, not \"5/2\""},
      {"length1=1,5/2", "the key \"length1\" takes a length of 1 to 40 m, not \"5/2\""},
      // A gain is the same in every row: it takes no range, and no list
      // where the separator is not ','.
      {"antenna1=9 gain1=1..5",
       "the key \"gain1\" takes one gain for every row, not the range \"1..5\""},
      {"--separator . antenna2=9 gain2=12,5",
       "the key \"gain2\" takes one gain for every row, not the list \"12,5\""},
      {"--separator , antenna2=9 gain2=1,2,3",
       "the key \"gain2\" takes one gain for every row, not the list \"1,2,3\""},
  };
  for (const auto& [words, message] : cases) {
    SCOPED_TRACE(words);
    std::vector<std::string> args = split(words, ' ');
    args.insert(args.begin(), "--table");
    const ToolRun run = runTool(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              std::string("zakresomat-calc: ") + message + "\nTry 'zakresomat-calc --help'.\n");
  }
  // With ',' as the separator, a comma in a gain is its decimal mark; a
  // gain too large for a double is a number still, and each row says so.
  const ToolRun comma =
      runTool({"--table", "--separator", ",", "antenna1=9", "gain1=12,5", "length1=1,2"});
  EXPECT_EQ(comma.status, 0);
  EXPECT_EQ(split(comma.out, '\n').size(), 4u) << comma.out;
  const ToolRun huge = runTool({"--table", "--separator", ",", "antenna1=9", "gain1=1,5E400"});
  EXPECT_EQ(huge.status, 1);
  EXPECT_NE(huge.out.find("error: Floating point overflow."), std::string::npos) << huge.out;
}

// Any number of leading zeros is read, in every whole-number key and in a
// step; a number of more digits than any range holds is out of it, and the
// message says so, however long the number.
TEST(ZakresomatCalc, LeadingZerosAndLongNumbers) {
  const std::string zeros(40, '0');
  const std::pair<std::string, const char*> read[] = {
      {"distance=0000005,6", "5 6"},
      {"device1=00000003,none", "3 none"},
      {"cable2=" + zeros + "2,1", "2 1"},
      {"antenna1=0000008,07", "8 7"},
      {"length2=0000001..00000000005/0000002", "1 3 5"},
      {"distance=100..300/" + zeros + "100", "100 200 300"},
  };
  for (const auto& [word, values] : read) {
    SCOPED_TRACE(word);
    const ToolRun run = runTool({"--table", word});
    EXPECT_EQ(run.status, 0) << run.err;
    std::string column;
    for (const std::string& row : split(run.out, '\n')) {
      if (!row.empty()) column += " " + split(row, '\t').front();
    }
    EXPECT_EQ(column, " " + split(word, '=').front() + " " + values);
  }
  const ToolRun padded =
      runTool({"--batch"}, "device1=0003 cable2=" + zeros +
                               "2 length1=0000040 antenna2=0000008 distance=0000005\n");
  EXPECT_EQ(padded.status, 0) << padded.out;
  EXPECT_EQ(padded.out,
            runTool({"--batch"}, "device1=3 cable2=2 length1=40 antenna2=8 distance=5\n").out);

  const std::pair<std::string, std::string> refused[] = {
      {"distance=" + zeros,
       "the key \"distance\" takes a distance of 1 to 100000 m, not \"" + zeros + "\""},
      {"length1=1" + zeros,
       "the key \"length1\" takes a length of 1 to 40 m, not \"1" + zeros + "\""},
      {"length1=1..40/" + std::string(30, '9'),
       "the key \"length1\" takes a step of 1 to 40, not \"" + std::string(30, '9') + "\""},
      {"distance=1..5/" + zeros,
       "the key \"distance\" takes a step of 1 to 100000, not \"" + zeros + "\""},
  };
  for (const auto& [word, message] : refused) {
    SCOPED_TRACE(word);
    const ToolRun run = runTool({"--table", word});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "zakresomat-calc: " + message + "\nTry 'zakresomat-calc --help'.\n");
  }
}

// A separator must not be taken for part of a number, a word or a line.
TEST(ZakresomatCalc, SeparatorIsOnePrintableCharacterOfItsOwn) {
  for (const char* refused :
       {"\n", "\t", " ", "5", "e", "E", "+", "-", "=", "ab", "", "\x7F", "ł"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(refused)));
    EXPECT_EQ(runTool({"--separator", refused}).status, 2);
    EXPECT_EQ(runTool({std::string("--separator=") + refused}).status, 2);
  }
  for (const char* accepted : {";", "?", "_"}) {
    SCOPED_TRACE(accepted);
    const ToolRun run = runTool({"--batch", std::string("--separator=") + accepted},
                                std::string("antenna1=9 gain1=1") + accepted + "5\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find(std::string("\t1") + accepted + "74 dBi"), std::string::npos) << run.out;
  }
}

TEST(ZakresomatCalc, SeparatorComesFromTheRegionalSettings) {
  struct Case {
    const char* locale;
    const char* loss;
  };
  for (const Case& c : {Case{"C", "1.74 dBi"}, Case{"pl_PL.UTF-8", "1,74 dBi"},
                        Case{"no_SUCH.locale", "1.74 dBi"}}) {
    SCOPED_TRACE(c.locale);
    const ToolRun run = runTool({}, "", {.locale = c.locale});
    EXPECT_NE(run.out.find(std::string("Strata na kablu i złączu, zestaw 1: ") + c.loss),
              std::string::npos)
        << run.out;
  }
}

TEST(ZakresomatCalc, HelpAndVersion) {
  const ToolRun help = runTool({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--batch"), std::string::npos);
  EXPECT_NE(help.out.find("zakresomat-calc --table antenna2=2,3,4,5 length2=1..40 --format csv"),
            std::string::npos);
  EXPECT_NE(help.out.find("zakresomat-calc --link roof.zakres length2=10"), std::string::npos);
  EXPECT_EQ(runTool({"-h"}).out, help.out);

  const ToolRun version = runTool({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "zakresomat-calc (Zakresomat) " ZK_VERSION "\n");
}

// The page says what --help says: every option and every key is in it, and
// both name every field of the rows.
TEST(ZakresomatCalc, ManPageNamesEveryOptionKeyAndField) {
  std::string page = slurp(ZK_MAN_PAGE);
  ASSERT_FALSE(page.empty());
  page = std::regex_replace(page, std::regex(R"(\\-)"), "-");
  const std::string help = runTool({"--help"}).out;
  std::set<std::string> names;
  const std::regex name(R"((--?[a-z]+)|\b([a-z]+[12]?)=)");
  for (auto it = std::sregex_iterator(help.begin(), help.end(), name); it != std::sregex_iterator();
       ++it) {
    names.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
  }
  EXPECT_GT(names.size(), 16u);
  EXPECT_TRUE(names.contains("distance"));
  for (const std::string& n : names) {
    EXPECT_NE(page.find(n), std::string::npos) << n << " is in --help but not in the man page";
  }
  std::string header = runTool({"--batch", "--header"}, "").out;
  header.pop_back();
  for (const std::string& field : split(header, '\t')) {
    EXPECT_NE(help.find(field), std::string::npos) << field << " is not in --help";
    EXPECT_NE(page.find(field), std::string::npos) << field << " is not in the man page";
  }
}

// Faults of the streams are reported, never hidden: a message naming the
// cause on standard error, and status 3.
TEST(ZakresomatCalc, ReadAndWriteFaultsExitThree) {
  struct Case {
    const char* name;
    Streams streams;
    const char* cause;
  };
  const Case cases[] = {
      {"full disk",
       {.outPath = "/dev/full"},
       "cannot write standard output: No space left on device"},
      {"closed standard output",
       {.outPath = "closed"},
       "cannot write standard output: Bad file descriptor"},
      {"directory as input", {.inPath = "/"}, "cannot read standard input: Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun run = runTool({"--batch"}, "\n", c.streams);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, std::string("zakresomat-calc: ") + c.cause + "\n");
  }
  EXPECT_EQ(runTool({"--version"}, "", {.outPath = "/dev/full"}).status, 3);
}

// However little memory the tool is given, it ends in its results, or in
// "out of memory" and status 3, never in an abort. Tried from the least
// limit it runs within down through the MiB below, where in turn the
// output's buffer, the input's buffer and the heap itself cannot be had;
// below that the loader fails (status 127) before the tool starts.
TEST(ZakresomatCalc, OutOfMemoryExitsThree) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit here";
#endif
  const auto runWithin = [](long kib) {
    return runTool({"--batch", "--separator", "."}, "antenna2=2 length2=16\n",
                   {.addressSpaceKiB = kib});
  };
  // The least limit it runs within, found by halving: not at 1 MiB, and
  // surely at 1 GiB.
  long fails = 1 << 10;
  long runs = 1 << 20;
  ASSERT_NE(runWithin(fails).status, 0);
  ASSERT_EQ(runWithin(runs).status, 0);
  while (runs - fails > 4) {
    const long mid = (fails + runs) / 2;
    (runWithin(mid).status == 0 ? runs : fails) = mid;
  }
  int outOfMemory = 0;
  for (long kib = runs; kib > runs - 1024; kib -= 4) {
    SCOPED_TRACE(std::to_string(kib) + " KiB");
    const ToolRun run = runWithin(kib);
    if (run.status == 127) continue;  // the loader's: the tool never started
    if (run.status == 0) {
      EXPECT_EQ(run.out, kCaseC);
      continue;
    }
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "zakresomat-calc: out of memory\n");
    ++outOfMemory;
  }
  EXPECT_GT(outOfMemory, 0);
}

// A reader that has gone away: the write fails with EPIPE rather than the
// signal ending the tool without a word.
TEST(ZakresomatCalc, BrokenPipeExitsThree) {
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  ::close(out[0]);
  const std::string errPath = scratch("err");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  const pid_t pid = spawnTool({"--help"}, {}, actions);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  EXPECT_EQ(exitStatus(pid), 3);
  EXPECT_EQ(slurp(errPath), "zakresomat-calc: cannot write standard output: Broken pipe\n");
  std::remove(errPath.c_str());
}

// A script writes one line and waits: the answer must come while the input
// is still open. The script's end of the pipe is non-blocking, as some
// runtimes leave it, so a read that finds nothing yet must wait, not fail.
TEST(ZakresomatCalc, AnswersEachLineWhileTheInputStaysOpen) {
  int in[2];
  int out[2];
  ASSERT_EQ(::pipe(in), 0);
  ASSERT_EQ(::pipe(out), 0);
  ASSERT_EQ(::fcntl(in[0], F_SETFL, O_NONBLOCK), 0);
  // A tool that gave up shows as a failed write here, not as a signal.
  ::signal(SIGPIPE, SIG_IGN);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, in[1]);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const pid_t pid = spawnTool({"--batch", "--separator", "."}, {}, actions);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);

  std::string answers;
  for (const char* line : {"\n", "antenna2=2 length2=16\n"}) {
    ASSERT_EQ(::write(in[1], line, std::strlen(line)), static_cast<long>(std::strlen(line)));
    // Waits for the answer; the limit only keeps a broken tool from
    // hanging the suite.
    const std::size_t before = answers.size();
    while (answers.find('\n', before) == std::string::npos) {
      pollfd ready{out[0], POLLIN, 0};
      ASSERT_EQ(::poll(&ready, 1, 60'000), 1) << "no answer while the input is open";
      char buffer[4096];
      const long got = ::read(out[0], buffer, sizeof buffer);
      ASSERT_GT(got, 0);
      answers.append(buffer, static_cast<std::size_t>(got));
    }
  }
  EXPECT_EQ(answers, kCaseA + kCaseC);
  ::close(in[1]);
  ::close(out[0]);
  EXPECT_EQ(exitStatus(pid), 0);
}

// Standard output left non-blocking by another program: once the pipe is
// full, a write finds no room and must wait for the reader, not fail.
TEST(ZakresomatCalc, WaitsForRoomInANonBlockingPipe) {
  const std::string inPath = scratch("in");
  std::ofstream(inPath, std::ios::binary) << std::string(10000, '\n');
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  ASSERT_EQ(::fcntl(out[1], F_SETFL, O_NONBLOCK), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const pid_t pid = spawnTool({"--batch", "--separator", "."}, {}, actions);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);

  // The answers (590 kB) cannot all have gone out before the pipe is full.
  const int capacity = ::fcntl(out[0], F_GETPIPE_SZ);
  int held = 0;
  while (::ioctl(out[0], FIONREAD, &held) == 0 && held < capacity) {
    ::sched_yield();
  }
  std::string answers;
  char buffer[1 << 16];
  for (long got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
    answers.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(out[0]);
  std::remove(inPath.c_str());
  EXPECT_EQ(exitStatus(pid), 0);
  EXPECT_EQ(answers.size(), 10000 * kCaseA.size());
}

// A line beyond 64 KiB is refused on its own; its neighbours are answered.
TEST(ZakresomatCalc, OverlongLineBetweenTwoGoodOnes) {
  const std::string atTheLimit = "length1=1" + std::string(65536 - 9, ' ');
  const ToolRun run = runTool({"--batch", "--separator", "."},
                              "\n" + std::string(65537, 'x') + "\nantenna2=2 length2=16\n" +
                                  atTheLimit + "\n" + std::string(300000, ' '));
  EXPECT_EQ(run.out, kCaseA + tsvRow("error: line 2: the line is longer than 65536 bytes.") +
                         kCaseC + kCaseA +
                         tsvRow("error: line 5: the line is longer than 65536 bytes."));
  EXPECT_EQ(run.status, 1);
}

// A distance adds the rate that reaches it and how the path must clear the
// ground at mid-path. Case C's scale is 120, 144, 173, 299 and 358 m; the
// radius and height at 100 m, 1 km and 10 km are worked by hand in
// tests/calc/plan_test.cpp, and at 150 m: r = ½·√(0.12301701 · 150) =
// 2.1478 m, height = 0.6·r + 150² ÷ 67 957 333 = 1.2887 + 0.0003 = 1.2890 m.
TEST(ZakresomatCalc, DistanceAddsRateRadiusAndHeight) {
  struct Row {
    const char* distance;
    const char* rate;
    const char* radius;
    const char* height;
  };
  const Row rows[] = {
      {"100", "11 Mb", "1,8 m", "1,1 m"},
      {"150", "2 Mb", "2,1 m", "1,3 m"},
      // Past the maximum range (298 m) but short of the out of range
      // distance, the link still carries 1 Mb, not dependably.
      {"300", "1 Mb, niestabilnie", "3,0 m", "1,8 m"},
      {"358", "poza zasięgiem", "3,3 m", "2,0 m"},
      {"1000", "poza zasięgiem", "5,5 m", "3,3 m"},
      {"10000", "poza zasięgiem", "17,5 m", "12,0 m"},
  };
  const ToolRun table = runTool({"--table", "--format", "csv", "--separator", ",", "antenna2=2",
                                 "length2=16", "distance=100,150,300,358,1000,10000"});
  EXPECT_EQ(table.status, 0);
  std::vector<std::string> lines = split(table.out, '\n');
  ASSERT_EQ(lines.size(), std::size(rows) + 2) << table.out;
  const std::vector<std::string> header = csvFields(lines[0]);
  for (std::size_t r = 0; r < std::size(rows); ++r) {
    SCOPED_TRACE(rows[r].distance);
    std::map<std::string, std::string> named;
    const std::vector<std::string> fields = csvFields(lines[r + 1]);
    ASSERT_EQ(fields.size(), header.size());
    for (std::size_t f = 0; f < fields.size(); ++f) named[header[f]] = fields[f];
    EXPECT_EQ(named["distance"], rows[r].distance);
    EXPECT_EQ(named["rate_1mb"], "299 m");
    EXPECT_EQ(named["rate_at_distance"], rows[r].rate);
    EXPECT_EQ(named["fresnel_radius"], rows[r].radius);
    EXPECT_EQ(named["clearance_height"], rows[r].height);
    EXPECT_EQ(named["error"], "");
  }

  // The one link: three lines after the nine, with the separator given.
  const ToolRun one = runTool({"--separator", ".", "antenna2=2", "length2=16", "distance=1000"});
  EXPECT_EQ(one.status, 0);
  EXPECT_TRUE(
      one.out.ends_with("Strata na kablu i złączu, zestaw 2: 11.34 dBi\n"
                        "Prędkość przy odległości 1000 m: poza zasięgiem\n"
                        "Promień pierwszej strefy Fresnela w połowie trasy: 5.5 m\n"
                        "Wysokość anten nad najwyższą przeszkodą w połowie trasy: 3.3 m\n"))
      << one.out;

  // A computation that fails gives none of the three, in any form.
  const std::vector<std::string> fails = {"antenna1=9", "gain1=157", "antenna2=9", "gain2=157",
                                          "cable1=2",   "cable2=2",  "device1=2",  "distance=100"};
  const ToolRun failed = runTool(fails);
  EXPECT_EQ(failed.status, 1);
  EXPECT_TRUE(failed.out.ends_with(" m\nerror: Invalid floating point operation.\n")) << failed.out;
  std::string line;
  for (const std::string& word : fails) line += word + " ";
  const ToolRun tsv = runTool({"--batch", "--separator", "."}, line + "\n");
  EXPECT_EQ(tsv.out, tsvRow("3.14605217382234E18 m\t3.77526260858681E18 m\t4.53031513030417E18 m\t"
                            "7.82838454516561E18 m\terror: Invalid floating point operation."));
  const ToolRun json = runTool({"--batch", "--format", "json"}, line + "\n");
  EXPECT_EQ(json.out.find("distance"), std::string::npos) << json.out;
}

// A roof and a mast 1272 m apart (GeodSolve: 1271.884 m, 43.432° and
// 43.442° + 180°), as words for a Polish system.
const std::vector<std::string> kTwoSites = {"lat1=52,2297", "lon1=21,0122", "lat2=52,2380",
                                            "lon2=21,0250"};

// Both sites give the path's three fields, and the three of a distance at
// its length in whole metres, as distance=1272 gives them; in every form,
// the fields in their places, empty or left out without both sites.
TEST(ZakresomatCalc, SitesGiveThePathAndTheDistanceAtIt) {
  const std::vector<std::string> link = {"--separator", ",", "antenna2=2", "length2=16"};
  const ToolRun sites = runTool(link + kTwoSites);
  EXPECT_EQ(sites.status, 0) << sites.err;
  const ToolRun distance = runTool(link + std::vector<std::string>{"distance=1272"});
  EXPECT_EQ(sites.out, distance.out +
                           "Długość trasy: 1272 m\n"
                           "Azymut geograficzny anteny zestawu 1: 43,4°\n"
                           "Azymut geograficzny anteny zestawu 2: 223,4°\n");

  const ToolRun csv = runTool(link + kTwoSites + std::vector<std::string>{"--format", "csv"});
  EXPECT_TRUE(
      csv.out.ends_with(",poza zasięgiem,\"6,3 m\",\"3,8 m\",1272 m,\"43,4°\",\"223,4°\",\n"))
      << csv.out;
  const ToolRun json = runTool(link + kTwoSites + std::vector<std::string>{"--format", "json"});
  EXPECT_TRUE(
      json.out.ends_with(",\"rate_at_distance\":\"poza zasięgiem\",\"fresnel_radius\":\"6,3 m\","
                         "\"clearance_height\":\"3,8 m\",\"path_length\":\"1272 m\","
                         "\"azimuth1\":\"43,4°\",\"azimuth2\":\"223,4°\"}\n"))
      << json.out;
  // One site, or a site named but not placed, is no path.
  const ToolRun one =
      runTool(link + std::vector<std::string>{"--format", "tsv", "lat1=52", "lon1=21", "name2=B"});
  EXPECT_TRUE(one.out.ends_with("11,34 dBi\t\t\t\t\t\t\t\n")) << one.out;

  // A computation that fails keeps the path, which needs no set.
  const ToolRun failed = runTool(std::vector<std::string>{"--separator", ".", "--format", "json",
                                                          "antenna1=9", "gain1=1E400"} +
                                 kTwoSites);
  EXPECT_EQ(failed.status, 2) << "a comma is no decimal mark with --separator .";
  const ToolRun fails = runTool(std::vector<std::string>{"--format", "json", "antenna1=9",
                                                         "gain1=1E400", "--separator", ","} +
                                kTwoSites);
  EXPECT_EQ(fails.out,
            "{\"path_length\":\"1272 m\",\"azimuth1\":\"43,4°\",\"azimuth2\":\"223,4°\","
            "\"error\":\"Floating point overflow.\"}\n");
}

// A batch line takes the sites as the command line does; a value in double
// quotes holds its blanks, and a coordinate's blanks with them.
TEST(ZakresomatCalc, BatchLinesTakeSitesAndQuotedValues) {
  const std::string line =
      "name1=\"Dach hali B\" lat1=\"52° 13′ 47″ N\" lon1=21°0′44″E "
      "name2=\"\" lat2=52,2380 lon2=\"21,0250 wsch.\"\n";
  const ToolRun batch = runTool({"--batch", "--separator", ","}, line + line);
  EXPECT_EQ(batch.status, 0) << batch.out;
  const ToolRun words = runTool({"--batch", "--separator", ","},
                                "lat1=52°13′47″N lon1=21°0′44″E lat2=52,2380 lon2=21,0250\n");
  EXPECT_EQ(batch.out, words.out + words.out);
  EXPECT_NE(words.out.find("\t1269 m\t43,5°\t223,5°\t\n"), std::string::npos) << words.out;
}

// What is wrong with sites is named before anything is computed: on the
// command line with status 2, on a line of --batch in its row.
TEST(ZakresomatCalc, RefusedSitesSayWhy) {
  const std::string latRange = " leży poza zakresem od -90° do 90° (od 90° S do 90° N).";
  struct Case {
    const char* name;
    std::vector<std::string> words;
    std::string message;
  };
  const Case cases[] = {
      {"a latitude beyond the pole",
       {"lat1=95", "lon1=21"},
       "Pole „lat1”: szerokość geograficzna „95”" + latRange},
      {"a longitude's letter for a latitude",
       {"lat2=21°E", "lon2=21"},
       "Pole „lat2”: „21°E” to długość geograficzna (E, W), a pole przyjmuje szerokość (N, S)."},
      {"not a coordinate",
       {"lon1=Warszawa"},
       "Pole „lon1”: „Warszawa” nie jest długością geograficzną. Wpisz ją w stopniach, np. "
       "21,0122 albo 21°0′44″E."},
      {"a latitude alone",
       {"lat1=52"},
       "the key \"lat1\" needs \"lon1\": a site takes both "
       "coordinates"},
      {"a longitude alone",
       {"lon2=21"},
       "the key \"lon2\" needs \"lat2\": a site takes both "
       "coordinates"},
      {"distance beside both sites", kTwoSites + std::vector<std::string>{"distance=500"},
       "the key \"distance\" cannot be given with both sites: the path between them is the "
       "distance"},
      {"one place twice",
       {"lat1=52", "lon1=21", "lat2=52", "lon2=21"},
       "the sites are 0 m apart: a path takes 1 to 100000 m, as distance does"},
      {"beyond 100 km",
       {"lat1=52,2297", "lon1=21,0122", "lat2=50,0647", "lon2=19,945"},
       "the sites are 252,16 km apart: a path takes 1 to 100000 m, as distance does"},
      {"a quote left open",
       {"name1=\"Dach hali"},
       "the value \"\\\"Dach hali\" of the key \"name1\" opens a double quote that its end does "
       "not close"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun run = runTool(std::vector<std::string>{"--separator", ","} + c.words);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zakresomat-calc: " + c.message + "\nTry 'zakresomat-calc --help'.\n");
    std::string line;
    for (const std::string& word : c.words) line += word + " ";
    const ToolRun batch = runTool({"--batch", "--separator", ","}, line + "\n");
    EXPECT_EQ(batch.status, 1);
    const std::string stop = c.message.ends_with('.') ? "" : ".";
    EXPECT_EQ(batch.out, tsvRow("error: line 1: " + c.message + stop));
  }
  // In a table a coordinate is one value for every row; a comma in it is
  // a decimal mark only with ',' as the separator.
  const std::pair<std::vector<std::string>, std::string> table[] = {
      {{"--separator", ".", "lat1=52,2297", "lon1=21"},
       "the key \"lat1\" takes one coordinate for every row, not the list \"52,2297\""},
      {std::vector<std::string>{"--separator", ",", "distance=100..200"} + kTwoSites,
       "the key \"distance\" cannot be given with both sites: the path between them is the "
       "distance"},
  };
  for (const auto& [args, message] : table) {
    SCOPED_TRACE(message);
    const ToolRun run = runTool(std::vector<std::string>{"--table"} + args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "zakresomat-calc: " + message + "\nTry 'zakresomat-calc --help'.\n");
  }
  const ToolRun comma =
      runTool(std::vector<std::string>{"--table", "--separator", ",", "length1=1,2"} + kTwoSites);
  EXPECT_EQ(comma.status, 0) << comma.err;
  EXPECT_EQ(split(comma.out, '\n').size(), 4u) << comma.out;
}

// A file saved with CRLF line ends, or with a byte-order mark in front,
// gives the answers of its plain LF copy: neither counts toward the cap, so
// the line at the cap is taken and the one past it refused either way.
TEST(ZakresomatCalc, CrlfAndByteOrderMarkReadAsTheLfCopy) {
  const std::string atTheLimit = "length1=1" + std::string(65536 - 9, ' ');
  const std::string lf = atTheLimit + "\n" + atTheLimit + " \nantenna2=2 length2=16\n\nlength1=40";
  const auto crlf = [](const std::string& text) {
    return std::regex_replace(text, std::regex("\n"), "\r\n");
  };
  const std::string expected =
      kCaseA + tsvRow("error: line 2: the line is longer than 65536 bytes.") + kCaseC + kCaseA +
      tsvRow("2 m\t2 m\t3 m\t5 m\t6 m\t2 m\t5 m\t26.7 dBi\t1.74 dBi");
  const std::string bom = "\xEF\xBB\xBF";
  const std::pair<const char*, std::string> inputs[] = {
      {"LF", lf},
      {"CRLF", crlf(lf)},
      {"CRLF, the last line too", crlf(lf + "\n")},
      {"byte-order mark", bom + lf},
      {"byte-order mark and CRLF", bom + crlf(lf)},
  };
  for (const auto& [name, input] : inputs) {
    SCOPED_TRACE(name);
    EXPECT_EQ(runTool({"--batch", "--separator", "."}, input).out, expected);
  }
  // A mark alone is an empty file; only the first is skipped.
  EXPECT_EQ(runTool({"--batch"}, bom).out, "");
  EXPECT_EQ(runTool({"--batch"}, bom + bom + "\n").out,
            tsvRow("error: line 1: the word \"\\xEF\\xBB\\xBF\" is not key=value."));
  EXPECT_EQ(runTool({"--batch"}, bom + bom + "distance=5\n").out,
            tsvRow("error: line 1: unknown key \"\\xEF\\xBB\\xBF"
                   "distance\"."));
}

TEST(ZakresomatCalc, OneRowInEachFormat) {
  struct Case {
    const char* format;
    const char* line;
    const char* row;
  };
  const Case cases[] = {
      // The error field is there, empty, when there is no error.
      {"tsv", "antenna2=2 length2=16",
       "120 m\t144 m\t173 m\t299 m\t358 m\t144 m\t298 m\t1,74 dBi\t11,34 dBi\t\t\t\t\t\t\t\n"},
      {"tsv", "antenna2=2 length2=16 distance=150",
       "120 m\t144 m\t173 m\t299 m\t358 m\t144 m\t298 m\t1,74 dBi\t11,34 dBi\t2 Mb\t2,1 m\t1,3 "
       "m\t\t\t\t\n"},
      // The Polish separator puts the losses and heights in quotes.
      {"csv", "antenna2=2 length2=16",
       "120 m,144 m,173 m,299 m,358 m,144 m,298 m,\"1,74 dBi\",\"11,34 dBi\",,,,,,,\n"},
      {"csv", "antenna2=2 length2=16 distance=150",
       "120 m,144 m,173 m,299 m,358 m,144 m,298 m,\"1,74 dBi\",\"11,34 dBi\",2 Mb,\"2,1 m\",\"1,3 "
       "m\",,,,\n"},
      {"csv", "foo=\"", ",,,,,,,,,,,,,,,\"line 1: unknown key \"\"foo\"\".\"\n"},
      {"json", "antenna2=2 length2=16",
       "{\"rate_11mb\":\"120 m\",\"rate_5mb\":\"144 m\",\"rate_2mb\":\"173 m\",\"rate_1mb\":\"299 "
       "m\","
       "\"out_of_range\":\"358 m\",\"optimal\":\"144 m\",\"maximum\":\"298 m\",\"loss1\":\"1,74 "
       "dBi\","
       "\"loss2\":\"11,34 dBi\"}\n"},
      {"json", "antenna2=2 length2=16 distance=150",
       "{\"rate_11mb\":\"120 m\",\"rate_5mb\":\"144 m\",\"rate_2mb\":\"173 m\",\"rate_1mb\":\"299 "
       "m\","
       "\"out_of_range\":\"358 m\",\"optimal\":\"144 m\",\"maximum\":\"298 m\",\"loss1\":\"1,74 "
       "dBi\","
       "\"loss2\":\"11,34 dBi\",\"rate_at_distance\":\"2 Mb\",\"fresnel_radius\":\"2,1 m\","
       "\"clearance_height\":\"1,3 m\"}\n"},
      {"json", "antenna1=9 gain1=1E400", "{\"error\":\"Floating point overflow.\"}\n"},
      {"json", "\\x=1", "{\"error\":\"line 1: unknown key \\\"\\\\\\\\x\\\".\"}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " " + c.line);
    const ToolRun run =
        runTool({"--batch", "--separator", ",", "--format", c.format}, std::string(c.line) + "\n");
    EXPECT_EQ(run.out, c.row);
  }
  EXPECT_EQ(runTool({"--batch", "--header", "--format=csv"}, "").out,
            "rate_11mb,rate_5mb,rate_2mb,rate_1mb,out_of_range,optimal,maximum,loss1,loss2,"
            "rate_at_distance,fresnel_radius,clearance_height,path_length,azimuth1,azimuth2,"
            "error\n");
}

// Every tsv and csv row has the fields its header names, so that a reader
// by name finds each result under its own name and the error under
// "error": after a computation that fails midway, a bad gain, a malformed
// or an overlong line, in --batch and in --table.
TEST(ZakresomatCalc, EveryRowHasTheFieldsOfItsHeader) {
  struct Row {
    const char* rate1Mb;
    const char* outOfRange;
    const char* error;
  };
  struct Run {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::vector<Row> rows;
  };
  const std::string failsMidway =
      "antenna1=9 gain1=157 antenna2=9 gain2=157 cable1=2 cable2=2 device1=2";
  const Run runs[] = {
      {"batch",
       {"--batch", "--header"},
       "antenna2=2 length2=16\n" + failsMidway + "\nantenna1=9 gain1=x\nfoo=1\n" +
           std::string(70000, 'x') + "\n",
       {{"299 m", "358 m", ""},
        {"7,82838454516561E18 m", "", "Invalid floating point operation."},
        {"", "", "Nie wybrałeś anteny lub wpisałeś złą wartość zysku w zestawie 1"},
        {"", "", "line 4: unknown key \"foo\"."},
        {"", "", "line 5: the line is longer than 65536 bytes."}}},
      {"table",
       {"--table", "antenna1=9", "gain1=157", "antenna2=9", "gain2=157", "cable1=2", "cable2=2",
        "device1=2,none"},
       "",
       {{"7,82838454516561E18 m", "", "Invalid floating point operation."},
        {"7,82838454516561E18 m", "", "Invalid floating point operation."}}},
  };
  for (const Run& run : runs) {
    for (const std::string format : {"tsv", "csv"}) {
      SCOPED_TRACE(std::string(run.name) + " " + format);
      std::vector<std::string> args = run.args;
      args.insert(args.end(), {"--format", format, "--separator", ","});
      const ToolRun tool = runTool(args, run.input);
      std::vector<std::string> lines = split(tool.out, '\n');
      ASSERT_EQ(lines.back(), "") << "the last row ends in LF";
      lines.pop_back();
      const auto fields = [&](const std::string& line) {
        return format == "csv" ? csvFields(line) : split(line, '\t');
      };
      const std::vector<std::string> header = fields(lines.front());
      ASSERT_EQ(header.back(), "error");
      ASSERT_EQ(lines.size(), run.rows.size() + 1) << tool.out;
      for (std::size_t r = 0; r < run.rows.size(); ++r) {
        const std::vector<std::string> row = fields(lines[r + 1]);
        ASSERT_EQ(row.size(), header.size()) << lines[r + 1];
        std::map<std::string, std::string> named;
        for (std::size_t f = 0; f < row.size(); ++f) named[header[f]] = row[f];
        const Row& expected = run.rows[r];
        EXPECT_EQ(named["rate_1mb"], expected.rate1Mb);
        EXPECT_EQ(named["out_of_range"], expected.outOfRange);
        const std::string error = *expected.error == '\0' || format == "csv"
                                      ? expected.error
                                      : std::string("error: ") + expected.error;
        EXPECT_EQ(named["error"], error);
      }
    }
  }
}

TEST(ZakresomatCalc, TableRowsFollowTheWordsLastFastest) {
  const ToolRun run =
      runTool({"--table", "--separator", ".", "antenna2=2,1", "length2=16..15", "device1=0"});
  EXPECT_EQ(run.status, 0);
  std::vector<std::string> rows;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  ASSERT_EQ(rows.size(), 5u) << run.out;
  EXPECT_EQ(rows[0],
            "antenna2\tlength2\trate_11mb\trate_5mb\trate_2mb\trate_1mb\tout_of_range\t"
            "optimal\tmaximum\tloss1\tloss2\trate_at_distance\tfresnel_radius\t"
            "clearance_height\tpath_length\tazimuth1\tazimuth2\terror");
  EXPECT_EQ(rows[1] + "\n", "2\t16\t" + kCaseC);
  EXPECT_TRUE(rows[2].starts_with("2\t15\t")) << rows[2];
  EXPECT_TRUE(rows[3].starts_with("1\t16\t")) << rows[3];
  EXPECT_TRUE(rows[4].starts_with("1\t15\t")) << rows[4];

  const ToolRun json = runTool({"--table", "--format", "json", "cable1=none,2"});
  EXPECT_TRUE(json.out.starts_with("{\"cable1\":null,\"rate_11mb\":")) << json.out;
  EXPECT_NE(json.out.find("\n{\"cable1\":2,"), std::string::npos) << json.out;
}

// Link files, in a folder of the test's own.
class LinkFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = scratch("links");
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string path(const std::string& name) const { return folder_ + "/" + name; }
  std::string write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
    return path(name);
  }
  // The folder's names: what a save leaves behind, temporary files included.
  std::set<std::string> names() const {
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      found.insert(entry.path().filename().string());
    }
    return found;
  }

  std::string folder_;
};

// Words as a shell hands them over: parted by blanks outside double
// quotes, the quotes dropped. `name1="Dach hali B" x=1` -> `name1=Dach hali B`, `x=1`.
std::vector<std::string> shellWords(const std::string& line) {
  std::vector<std::string> words;
  bool quoted = false;
  bool inWord = false;
  for (const char c : line) {
    if (c == ' ' && !quoted) {
      inWord = false;
      continue;
    }
    if (!inWord) words.emplace_back();
    inWord = true;
    if (c == '"') {
      quoted = !quoted;
    } else {
      words.back() += c;
    }
  }
  return words;
}

// Words on the command line: a typed gain and a coordinate written with
// `separator`.
std::vector<std::string> wordsWith(const std::string& words, char separator) {
  std::vector<std::string> list = split(words, ' ');
  for (std::string& word : list) {
    if (word.starts_with("gain") || word.starts_with("lat") || word.starts_with("lon")) {
      for (char& c : word) {
        if (c == ',') c = separator;
      }
    }
  }
  return list;
}

// Links as words, written for a Polish system: catalogue and typed gains,
// gains no short decimal text holds, none for the device and the cable, a
// distance, and one whose computation fails midway.
const std::pair<const char*, const char*> kLinks[] = {
    {"default", ""},
    {"Brevan on 16 m", "antenna2=2 length2=16"},
    {"typed gains, no device, no cable",
     "device1=none antenna1=9 gain1=12,5 cable2=none antenna2=9 gain2=-3 length2=7"},
    {"gains a decimal text cannot hold",
     "antenna1=9 gain1=0,1 antenna2=9 gain2=0,30000000000000004"},
    {"tiny and huge gains", "antenna1=9 gain1=1e-300 antenna2=9 gain2=1,7976931348623157E308"},
    {"a distance", "antenna1=8 antenna2=8 distance=1500"},
    {"fails midway", "antenna1=9 gain1=157 antenna2=9 gain2=157 cable1=2 cable2=2 device1=2"},
    {"two sites",
     "antenna1=8 antenna2=8 name1=Dach lat1=52,2297 lon1=21,0122 lat2=52°14′17″N "
     "lon2=21°1′30,3″E"},
    {"a site named, one placed", "name1=Dach lat2=-33,8688 lon2=151,2093"},
};

// A saved link read back gives what its words give, in every form, in a
// comma locale and a point locale; and both locales save the same bytes.
TEST_F(LinkFiles, SavedLinkGivesTheResultsOfItsWords) {
  const std::vector<std::vector<std::string>> forms = {
      {}, {"--format", "tsv", "--header"}, {"--format", "csv", "--header"}, {"--format", "json"}};
  for (const auto& [name, words] : kLinks) {
    std::string saved;
    for (const auto& [locale, separator] : {std::pair{"pl_PL.UTF-8", ','}, std::pair{"C", '.'}}) {
      SCOPED_TRACE(std::string(name) + " in " + locale);
      const Streams streams{.locale = locale};
      const std::string file = path(std::string(locale) + ".zakres");
      const ToolRun save =
          runTool(std::vector<std::string>{"--save", file, "--force"} + wordsWith(words, separator),
                  "", streams);
      ASSERT_EQ(save.status, 0) << save.err;
      EXPECT_EQ(save.out, "");
      EXPECT_EQ(save.err.find("zakresomat-calc"), std::string::npos) << save.err;
      if (saved.empty()) saved = slurp(file);
      EXPECT_EQ(slurp(file), saved) << "the locale changed the file";
      for (const auto& form : forms) {
        SCOPED_TRACE(::testing::PrintToString(form));
        const ToolRun fromWords = runTool(form + wordsWith(words, separator), "", streams);
        const ToolRun fromFile =
            runTool(form + std::vector<std::string>{"--link", file}, "", streams);
        EXPECT_EQ(fromFile.out, fromWords.out);
        EXPECT_EQ(fromFile.status, fromWords.status);
        EXPECT_FALSE(fromFile.out.empty());
      }
    }
  }
}

// Words after --link replace the file's values, and the file's distance
// counts as the distance key: for one link, for --table and for --batch.
TEST_F(LinkFiles, WordsAfterLinkReplaceTheFilesValues) {
  const std::string base = "antenna1=8 length1=4 antenna2=9 gain2=12.5 distance=1500";
  const std::string file = path("base.zakres");
  ASSERT_EQ(runTool(std::vector<std::string>{"--save", file} + split(base, ' ')).status, 0);
  const auto link = [&](const std::vector<std::string>& args) {
    return std::vector<std::string>{"--separator", ".", "--link", file} + args;
  };
  const auto words = [&](const std::vector<std::string>& args) {
    return std::vector<std::string>{"--separator", "."} + args;
  };
  struct Case {
    const char* name;
    std::vector<std::string> withLink;
    std::vector<std::string> withWords;
  };
  const Case cases[] = {
      {"length", link({"length1=20"}),
       words({"antenna1=8", "length1=20", "antenna2=9", "gain2=12.5", "distance=1500"})},
      {"antenna and its gain", link({"antenna2=3", "antenna1=9", "gain1=-1"}),
       words({"antenna1=9", "gain1=-1", "length1=4", "antenna2=3", "distance=1500"})},
      {"distance", link({"distance=200"}),
       words({"antenna1=8", "length1=4", "antenna2=9", "gain2=12.5", "distance=200"})},
      {"table", link({"--table", "length2=1..3", "--format", "csv"}),
       words({"--table", "antenna1=8", "length1=4", "antenna2=9", "gain2=12.5", "distance=1500",
              "length2=1..3", "--format", "csv"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun withLink = runTool(c.withLink);
    EXPECT_EQ(withLink.status, 0) << withLink.err;
    EXPECT_EQ(withLink.out, runTool(c.withWords).out);
  }
  const ToolRun batch = runTool(link({"--batch"}), "\nlength2=40\nantenna2=9\n");
  const ToolRun batchWords =
      runTool(words({"--batch"}), base + "\n" + base + " length2=40\n" + base + "\n");
  EXPECT_EQ(batch.out, batchWords.out);
  EXPECT_EQ(batch.status, 0);
  // The file's typed gain stays until the antenna changes; a gain must
  // come with a typed antenna the file does not have.
  const ToolRun missing = runTool(link({"antenna1=9"}));
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("the key \"gain1\" is required with antenna1=9"), std::string::npos)
      << missing.err;
}

// A file that is no link gets the message that the window shows, and
// status 2; nothing is computed.
TEST_F(LinkFiles, BadFileGivesTheWindowsMessage) {
  std::filesystem::create_directory(path("folder.zakres"));
  const std::string valid = R"({"format": "zakresomat-link", "version": 1})";
  const std::string files[] = {
      path("missing.zakres"),
      path("folder.zakres"),
      write("empty.zakres", ""),
      write("text.zakres", "device1=2\n"),
      write("newer.zakres", R"({"format": "zakresomat-link", "version": 3})"),
      write("range.zakres", R"({"format": "zakresomat-link", "version": 1, "length1": 41})"),
      write("big.zakres", valid + std::string(2 << 20, ' ')),
  };
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    std::string message;
    try {
      (void)zakresomat::calc::readLinkFile(file, file);
    } catch (const zakresomat::calc::LinkFileError& error) {
      message = error.what();
    }
    ASSERT_FALSE(message.empty());
    for (const auto& args : {std::vector<std::string>{"--link", file},
                             {"--link", file, "--table", "length1=1..2"},
                             {"--link", file, "--save", path("out.zakres")}}) {
      const ToolRun run = runTool(args);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, "zakresomat-calc: " + message + "\n");
    }
  }
  EXPECT_FALSE(std::filesystem::exists(path("out.zakres")));
}

// --save writes nothing that OK would refuse, never replaces a file unless
// told to, and leaves no temporary file behind; replaced, a file keeps its
// permissions, and a symbolic link keeps pointing where it did.
TEST_F(LinkFiles, SaveRefusesOrReplacesWhole) {
  const std::string file = path("a.zakres");
  write("a.zakres", "the old file\n");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const std::string quotedFile = "\"" + file + "\"";
  const Case refused[] = {
      {"exists",
       {"--save", file, "length1=2"},
       2,
       "zakresomat-calc: " + quotedFile + " exists; --force replaces it\n"},
      {"bad gain",
       {"--save", file, "--force", "antenna1=9", "gain1=12dBi"},
       1,
       "zakresomat-calc: not saved to " + quotedFile +
           ": Nie wybrałeś anteny lub wpisałeś złą wartość zysku w zestawie 1\n"},
      {"gain beyond the doubles",
       {"--save", file, "--force", "antenna2=9", "gain2=1E400"},
       1,
       "zakresomat-calc: not saved to " + quotedFile + ": Floating point overflow.\n"},
      {"bad key",
       {"--save", file, "--force", "length1=0"},
       2,
       "zakresomat-calc: the key \"length1\" takes a length of 1 to 40 m, not \"0\"\n"
       "Try 'zakresomat-calc --help'.\n"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    const ToolRun run = runTool(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(slurp(file), "the old file\n");
  }
  EXPECT_EQ(names(), std::set<std::string>{"a.zakres"});

  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  ASSERT_EQ(runTool({"--save", file, "--force", "length1=2"}).status, 0);
  EXPECT_NE(slurp(file).find("\"length1\": 2,"), std::string::npos) << slurp(file);
  EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_write |
                                                             std::filesystem::perms::group_read);

  std::filesystem::create_symlink("a.zakres", path("via.zakres"));
  ASSERT_EQ(runTool({"--save", path("via.zakres"), "--force", "length1=3"}).status, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(path("via.zakres")));
  EXPECT_NE(slurp(file).find("\"length1\": 3,"), std::string::npos) << slurp(file);
  EXPECT_EQ(names(), (std::set<std::string>{"a.zakres", "via.zakres"}));

  // A pipe, as a device, is no file to put another in the place of.
  const std::string pipe = path("pipe.zakres");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const ToolRun run = runTool({"--save", pipe, "--force", "length1=4"});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, "zakresomat-calc: cannot write \"" + pipe + "\": not a regular file\n");
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

// --save keeps the sites, names with blanks and all, the shortest numbers
// that read back as the coordinates read, and the path as the distance.
// --link reads them: the words may move a site, the file's distance
// gives way to the path, and a distance word beside both sites is
// refused as on the command line.
TEST_F(LinkFiles, SitesAreSavedAndRead) {
  const std::string file = path("sites.zakres");
  ASSERT_EQ(runTool(std::vector<std::string>{"--separator", ",", "--save", file,
                                             "name1=Dach hali B", "name2=\"Maszt „Żółw”\""} +
                    kTwoSites)
                .status,
            0);
  const std::string saved = slurp(file);
  for (const char* line : {"\"name1\": \"Dach hali B\",", "\"lat1\": 52.2297,",
                           "\"lon1\": 21.0122,", "\"name2\": \"Maszt „Żółw”\",",
                           "\"lat2\": 52.238,", "\"lon2\": 21.025,", "\"distance\": 1272,"}) {
    EXPECT_NE(saved.find(line), std::string::npos) << line << " in\n" << saved;
  }
  const auto same = [&](const std::vector<std::string>& withLink,
                        const std::vector<std::string>& withWords) {
    const ToolRun a = runTool(std::vector<std::string>{"--separator", ","} + withLink);
    const ToolRun b = runTool(std::vector<std::string>{"--separator", ","} + withWords);
    EXPECT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out.find("Długość trasy"), std::string::npos) << a.out;
  };
  same({"--link", file}, kTwoSites);
  same({"--link", file, "lat2=52,2297", "lon2=21,0350"},
       {"lat1=52,2297", "lon1=21,0122", "lat2=52,2297", "lon2=21,0350"});
  const std::string stale =
      write("stale.zakres", R"({"format": "zakresomat-link", "version": 2, "distance": 700,
"lat1": 52.2297, "lon1": 21.0122, "lat2": 52.238, "lon2": 21.025})");
  same({"--link", stale}, kTwoSites);
  const ToolRun distance = runTool({"--link", stale, "distance=500"});
  EXPECT_EQ(distance.status, 2);
  EXPECT_NE(distance.err.find("the key \"distance\" cannot be given with both sites"),
            std::string::npos)
      << distance.err;
  // Version 1 had no sites: its site keys are a script's own, passed over.
  const std::string old = write("old.zakres", R"({"format": "zakresomat-link", "version": 1,
"lat1": 52.2297, "lon1": 21.0122, "lat2": 52.238, "lon2": 21.025})");
  EXPECT_EQ(runTool({"--link", old}).out, runTool({}).out);
}

// --save over --link keeps the file's note, and its distance unless a word
// changes it.
TEST_F(LinkFiles, SaveOverLinkKeepsTheNote) {
  const std::string from =
      write("from.zakres", R"({"format": "zakresomat-link", "version": 1, "antenna1": 9,
"gain1": 0.1, "distance": 700, "note": "Dach hali B\n„Żółw”", "later": true})");
  ASSERT_EQ(runTool({"--link", from, "--save", path("to.zakres"), "length2=9"}).status, 0);
  const std::string to = slurp(path("to.zakres"));
  for (const char* line : {"\"gain1\": 0.1,", "\"length2\": 9,", "\"distance\": 700,",
                           "\"note\": \"Dach hali B\\n„Żółw”\""}) {
    EXPECT_NE(to.find(line), std::string::npos) << line << " in\n" << to;
  }
  EXPECT_EQ(to.find("later"), std::string::npos) << "an unknown key is not carried over";
}

// The disk fills up while the link is written: the old file stays whole,
// no temporary file is left, and the message names the file and the
// reason. The full disk is a small tmpfs, which only root may mount.
TEST_F(LinkFiles, SavingToAFullDiskKeepsTheOldFile) {
  const std::string disk = path("disk");
  std::filesystem::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=16k") != 0) {
    GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno)
                 << "): run as root to test a full disk";
  }
  const std::string file = disk + "/link.zakres";
  ASSERT_EQ(runTool({"--save", file, "antenna1=8"}).status, 0);
  const std::string old = slurp(file);
  {
    // Fills every block that is left.
    std::ofstream filler(disk + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) filler.flush();
  }
  const ToolRun run = runTool({"--save", file, "--force", "antenna1=7", "distance=100"});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err,
            "zakresomat-calc: cannot write \"" + file + "\": " + std::strerror(ENOSPC) + "\n");
  EXPECT_EQ(slurp(file), old);
  std::set<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(disk)) {
    left.insert(entry.path().filename().string());
  }
  EXPECT_EQ(left, (std::set<std::string>{"filler", "link.zakres"}));
  EXPECT_EQ(::umount(disk.c_str()), 0) << std::strerror(errno);
}

// docs/link-file.md shows the example file as it is in docs/examples/ and
// as the batch tool writes it from the words the page gives.
TEST_F(LinkFiles, DocumentedExampleIsWhatTheToolWrites) {
  const std::string page = slurp(ZK_LINK_DOC);
  const std::string example = slurp(ZK_LINK_EXAMPLE);
  ASSERT_FALSE(example.empty());
  const std::size_t open = page.find("```json\n");
  ASSERT_NE(open, std::string::npos);
  const std::size_t start = open + 8;
  EXPECT_EQ(page.substr(start, page.find("```", start) - start), example);
  EXPECT_EQ(runTool({"--link", ZK_LINK_EXAMPLE, "--save", path("copy.zakres")}).status, 0);
  EXPECT_EQ(slurp(path("copy.zakres")), example) << "the tool writes the example otherwise";

  // The command on the page writes it, the note apart, which is the window's.
  const std::smatch command = [&] {
    std::smatch m;
    std::regex_search(page, m,
                      std::regex(R"(\$ zakresomat-calc (--separator \S+) --save \S+ ([^\n]+))"));
    return m;
  }();
  ASSERT_FALSE(command.empty())
      << "no `$ zakresomat-calc --separator . --save FILE ...` on the page";
  const std::vector<std::string> args = split(command[1].str(), ' ') +
                                        std::vector<std::string>{"--save", path("words.zakres")} +
                                        shellWords(command[2].str());
  ASSERT_EQ(runTool(args).status, 0);
  EXPECT_EQ(slurp(path("words.zakres")),
            std::regex_replace(example, std::regex(R"("note": ".*")"), R"("note": "")"));
}

}  // namespace
