#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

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

// The links of the reference table, one per line, and the line each gives
// on a Polish system.
constexpr const char* kTableLinks =
    "\n"
    "device1=2\n"
    "antenna2=2 length2=16\n"
    "antenna1=2 antenna2=2 cable1=2 cable2=2 length1=4 length2=4 device1=2\n"
    "antenna1=9 gain1=2 antenna2=9 gain2=2 cable1=2 cable2=2 length1=2 length2=2 device1=2\n"
    "antenna1=9 gain1=1 antenna2=9 gain2=2 cable1=2 cable2=2 length1=2 length2=2 device1=2\n"
    "antenna1=9 gain1=2 antenna2=9 gain2=1 cable1=2 cable2=2 length1=2 length2=2 device1=2\n"
    "length1=40 length2=40 device1=2\n"
    "antenna1=9 gain1=126,5 antenna2=9 gain2=127 cable1=2 cable2=2 length1=2 length2=2\n"
    "antenna1=9 gain1=157 antenna2=9 gain2=157 cable1=2 cable2=2 device1=2\n"
    "antenna1=9 gain1=160 antenna2=9 gain2=160 cable1=2 cable2=2 device1=2\n";

constexpr const char* kTableResults =
    "94 m\t113 m\t135 m\t234 m\t281 m\t113 m\t234 m\t1,74 dBi\t1,74 dBi\n"
    "88 m\t106 m\t127 m\t219 m\t263 m\t106 m\t219 m\t1,74 dBi\t1,74 dBi\n"
    "120 m\t144 m\t173 m\t299 m\t358 m\t144 m\t298 m\t1,74 dBi\t11,34 dBi\n"
    "1715 m\t2058 m\t2470 m\t4267 m\t5121 m\t2058 m\t4266 m\t1,9 dBi\t1,9 dBi\n"
    "79 m\t95 m\t114 m\t197 m\t236 m\t95 m\t197 m\t1,5 dBi\t1,5 dBi\n"
    "107 m\t128 m\t154 m\t266 m\t320 m\t128 m\t266 m\t1,5 dBi\t1,5 dBi\n"
    "70 m\t84 m\t101 m\t174 m\t209 m\t84 m\t174 m\t1,5 dBi\t1,5 dBi\n"
    "0 m\t0 m\t0 m\t0 m\t0 m\t0 m\t0 m\t26,7 dBi\t26,7 dBi\n"
    "1,83348905866347E15 m\t2,20018687039616E15 m\t2,64022424447539E15 m\t"
    "4,56230749445347E15 m\t5,47476899334417E15 m\t2,20018687039616E15 m\t"
    "4,56080403342537E15 m\t1,5 dBi\t1,5 dBi\n"
    "3,14605217382234E18 m\t3,77526260858681E18 m\t4,53031513030417E18 m\t"
    "7,82838454516561E18 m\terror: Invalid floating point operation.\n"
    "error: Invalid floating point operation.\n";

TEST(ZakresomatCalc, BatchGivesOneLinePerLink) {
  const ToolRun run = runTool("--batch --separator ,", kTableLinks);
  EXPECT_EQ(run.out, kTableResults);
  EXPECT_EQ(run.status, 1) << "two links failed";
}

TEST(ZakresomatCalc, BatchWithoutErrorsExitsZero) {
  const ToolRun run = runTool("--batch --separator .", "antenna2=2 length2=16\r\nlength1=40");
  EXPECT_EQ(run.out,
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
