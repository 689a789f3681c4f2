#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/calc/reference_cases.h"

namespace {

struct ToolRun {
  int status;
  std::string out;
};

// Runs the real zakresomat-calc with `input` on standard input.
ToolRun runTool(const std::string& arguments, const std::string& input) {
  // ctest runs the cases of this program in parallel: each its own files.
  const std::string stem = ::testing::TempDir() + "zk_cli_" + std::to_string(::getpid()) + "_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
  const std::string inPath = stem + "_in.txt";
  const std::string outPath = stem + "_out.txt";
  std::ofstream(inPath, std::ios::binary) << input;
  const std::string command = std::string(ZK_CALC_TOOL) + " " + arguments + " < " + inPath + " > " +
                              outPath + " 2>&1";
  const int raw = std::system(command.c_str());
  std::stringstream out;
  out << std::ifstream(outPath, std::ios::binary).rdbuf();
  std::remove(inPath.c_str());
  std::remove(outPath.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out.str()};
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
    expected += line + "\n";
  }
  const ToolRun run = runTool("--batch --separator ,", links);
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.status, 1) << "two links failed";
}

TEST(ZakresomatCalc, BatchWithoutErrorsExitsZero) {
  // An empty line is the default link; CRLF line ends and a last line
  // without one are read as well.
  const ToolRun run = runTool("--batch --separator .", "\nantenna2=2 length2=16\r\nlength1=40");
  EXPECT_EQ(run.out,
            "94 m\t113 m\t135 m\t234 m\t281 m\t113 m\t234 m\t1.74 dBi\t1.74 dBi\n"
            "120 m\t144 m\t173 m\t299 m\t358 m\t144 m\t298 m\t1.74 dBi\t11.34 dBi\n"
            "2 m\t2 m\t3 m\t5 m\t6 m\t2 m\t5 m\t26.7 dBi\t1.74 dBi\n");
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
      {"device1=5", "error: line 1: the key \"device1\" takes a device position 0 to 4 or none, not \"5\"."},
      {"antenna1=none", "error: line 1: the key \"antenna1\" takes an antenna kind 1 to 9, not \"none\"."},
      {"cable2=1.5", "error: line 1: the key \"cable2\" takes a cable position 0 to 2 or none, not \"1.5\"."},
      {"antenna2=9", "error: line 1: the key \"gain2\" is required with antenna2=9."},
      {"length1", "error: line 1: the word \"length1\" is not key=value."},
      {"length1=3 length1=4", "error: line 1: the key \"length1\" is given twice."},
      {"antenna1=9 gain1=12dBi antenna2=9 gain2=x",
       "error: Nie wybrałeś anteny lub wpisałeś złą wartość zysku w zestawie 1"},
      {"antenna2=9 gain2=12.5", "error: Nie wybrałeś anteny lub wpisałeś złą wartość zysku w zestawie 2"},
      {"antenna1=9 gain1=1E400", "error: Floating point overflow."},
      // A gain key is ignored unless its antenna is "Inna".
      {"gain1=abc", "94 m\t113 m\t135 m\t234 m\t281 m\t113 m\t234 m\t1,74 dBi\t1,74 dBi"},
      // A fresh link with no cable: no name and 0 dB/m, the connector alone;
      // no device: no 0.5 dB. Budget 1.01 + 1 - 0.8 - 3 + 3.5 = 1.71 dB.
      {"cable1=none device1=none", "98 m\t118 m\t141 m\t244 m\t293 m\t118 m\t244 m\t1,1 dBi\t1,74 dBi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ToolRun run = runTool("--batch --separator ,", std::string(c.line) + "\n");
    EXPECT_EQ(run.out, std::string(c.output) + "\n");
  }
  const ToolRun numbered = runTool("--batch --separator ,", "\n\nfoo1=1\n");
  EXPECT_NE(numbered.out.find("error: line 3: unknown key \"foo1\"."), std::string::npos) << numbered.out;
}

TEST(ZakresomatCalc, OneLinkFromTheCommandLine) {
  ToolRun run = runTool("--separator , antenna2=2 length2=16", "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Odległość przy 11 Mb: 120 m\n"
            "Odległość przy 5 Mb: 144 m\n"
            "Odległość przy 2 Mb: 173 m\n"
            "Odległość przy 1 Mb: 299 m\n"
            "Poza zasięgiem: 358 m\n"
            "Optymalny zasięg zestawu: 144 m\n"
            "Maksymalny zasięg zestawu przy stabilnej prędkości 1 Mb: 298 m\n"
            "Strata na kablu i złączu, zestaw 1: 1,74 dBi\n"
            "Strata na kablu i złączu, zestaw 2: 11,34 dBi\n");
  run = runTool("--separator , antenna1=9 gain1=157 antenna2=9 gain2=157 cable1=2 cable2=2 device1=2", "");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("Odległość przy 1 Mb: 7,82838454516561E18 m\nerror: Invalid floating point operation.\n"),
            std::string::npos)
      << run.out;
}

TEST(ZakresomatCalc, BadCommandLinesExitTwo) {
  for (const char* arguments : {"--separator", "--separator ab", "--frobnicate", "length1=99",
                                "--batch length1=2"}) {
    SCOPED_TRACE(arguments);
    EXPECT_EQ(runTool(arguments, "").status, 2);
  }
  const ToolRun help = runTool("--help", "");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--batch"), std::string::npos);
}

TEST(ZakresomatCalc, SeparatorComesFromTheRegionalSettings) {
  const ToolRun run = runTool("", "");
  EXPECT_NE(run.out.find("Strata na kablu i złączu, zestaw 1: 1.74 dBi"), std::string::npos)
      << "the C locale of the test gives '.'";
}

}  // namespace
