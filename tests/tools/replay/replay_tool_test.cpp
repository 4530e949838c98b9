// The replay tool: key scripts, its command line, and runs that reproduce a game.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/random_source.h"
#include "tools/replay/key_script.h"
#include "tools/replay/replay_options.h"
#include "tools/replay/replay_run.h"

namespace brenmoor::replay {
namespace {

// Tests the replay tool from its inputs upwards: key scripts read and written, then command-line
// options, then whole runs, then the exit code and error text of its main function. ParseText
// labels every script keys.txt, the name that the expected script errors begin with. Replay runs a
// game and returns the state text it printed, so runs are compared as strings. The ReplayMain
// cases use an in-memory script and a pretend image writer in place of the disk.
KeyScript ParseText(const std::string& text) { return KeyScript::Parse(text, "keys.txt"); }

TEST(KeyScriptTest, HoldsEachLinesKeysForItsFramesThenNone) {
  // Frames count from 1: 1 and 2 hold nothing, 3 to 5 hold UP and CONTROL, 6 holds F1. Comment and
  // blank lines take up no frames.
  KeyScript script = ParseText("# warm up\n2 -\n3 UP+control  # turn fast\n\n1 F1\n");
  struct Expect {
    long long frame;
    std::vector<int> down;
  };
  for (const Expect& e : {Expect{1, {}}, Expect{2, {}}, Expect{3, {38, 17}}, Expect{5, {38, 17}},
                          Expect{6, {112}}, Expect{7, {}}, Expect{1000, {}}}) {
    KeyState keys = script.KeysAt(e.frame);
    // Counting over all 256 codes catches extra keys; the loop over e.down finds only absent ones.
    int down = 0;
    for (int key = 0; key < 256; ++key) down += IsKeyDown(keys, key) ? 1 : 0;
    EXPECT_EQ(down, int(e.down.size())) << "frame " << e.frame;
    for (int key : e.down) EXPECT_TRUE(IsKeyDown(keys, key)) << "frame " << e.frame;
  }
}

TEST(KeyScriptTest, KnowsKeysByNameAndByCode) {
  struct Case {
    const char* name;
    int code;
  };
  // Names ignore case. A single digit or letter means that character's key, so "9" is 57, while
  // longer numbers are codes, so "80" is 80. Anything else, 256 included, gives -1.
  for (const Case& c :
       {Case{"UP", 38}, Case{"down", 40}, Case{"LEFT", 37}, Case{"RIGHT", 39}, Case{"SPACE", 32},
        Case{"CONTROL", 17}, Case{"ESCAPE", 27}, Case{"F1", 112}, Case{"F12", 123}, Case{"A", 65},
        Case{"z", 90}, Case{"0", 48}, Case{"9", 57}, Case{"80", 80}, Case{"255", 255},
        Case{"F13", -1}, Case{"256", -1}, Case{"UPP", -1}, Case{"", -1}}) {
    EXPECT_EQ(VirtualKeyFromName(c.name), c.code) << c.name;
  }
}

TEST(KeyScriptTest, BadLinesAreReportedWithTheirLineNumber) {
  using namespace std::string_literals;
  struct Case {
    // A std::string, with the s suffix on the last case, keeps the zero byte that a plain C string
    // would end at.
    std::string text;
    const char* message;
  };
  for (const Case& c : {Case{"1 UP\n2 JUMP\n", "keys.txt:2: unknown key 'JUMP'"},
                        Case{"x UP\n", "keys.txt:1: bad frame count 'x'"},
                        Case{"0 UP\n", "keys.txt:1: bad frame count '0'"},
                        Case{"-3 UP\n", "keys.txt:1: bad frame count '-3'"},
                        Case{"5\n", "keys.txt:1: missing keys (use - for none)"},
                        Case{"5 UP DOWN\n", "keys.txt:1: unexpected 'DOWN'"},
                        Case{"5 UP+\n", "keys.txt:1: unknown key ''"},
                        // Bytes that a terminal would act on are shown, not sent.
                        Case{"2 U\x1b[2JP\n", "keys.txt:1: unknown key 'U\\x1B[2JP'"},
                        Case{"\xff\xfe 1\n", "keys.txt:1: bad frame count '\\xFF\\xFE'"},
                        Case{"1 -\r\n1 A\x00\n"s, "keys.txt:2: unknown key 'A\\x00'"}}) {
    try {
      ParseText(c.text);
      // Not fatal, so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ScriptError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(KeyScriptTest, EveryKeyNameReadsBackAsItsCode) {
  for (int code = 0; code < 256; ++code) {
    // Codes below 10 need care: "9" reads back as 57, so KeyName(9) has to be something other than
    // the bare digit.
    EXPECT_EQ(VirtualKeyFromName(KeyName(code)), code) << KeyName(code);
  }
}

TEST(KeyScriptTest, WrittenLinesPlayTheSameSnapshots) {
  RandomSource random(11);
  std::vector<KeyState> frames;
  std::string text;
  for (int line = 0; line < 300; ++line) {
    // Keys from the whole range, held for one frame or a few.
    KeyState keys{};
    // A draw of 0 gives a line with no keys, and a code drawn twice still sets one key.
    for (int n = random.Random(4); n > 0; --n) keys[std::size_t(random.Random(256))] = KEY_DOWN_BIT;
    int held = 1 + random.Random(3);
    text += KeyScriptLine(held, keys);
    frames.insert(frames.end(), std::size_t(held), keys);
  }
  KeyScript script = ParseText(text);
  for (std::size_t frame = 1; frame <= frames.size(); ++frame) {
    // Frame 1 is frames[0]. The first mismatch ends the test, since one wrong hold length would
    // shift all later frames.
    ASSERT_EQ(script.KeysAt((long long)frame), frames[frame - 1]) << "frame " << frame;
  }
  EXPECT_EQ(script.KeysAt((long long)frames.size() + 1), KeyState{});
}

TEST(ReplayOptionsTest, ReadsEveryOption) {
  ReplayOptions options = ParseOptions({"--seed", "7", "--frames", "90", "--keys", "-",
                                        "--state-at", "1,5,9", "--state-every", "30", "--png-at",
                                        "40:a.png", "--level", "11", "--timed", "--no-walls"});
  EXPECT_EQ(options.seed, 7u);
  EXPECT_EQ(options.frames, 90);
  EXPECT_EQ(options.keys_path, "-");
  // Frame 5 comes from the --state-at list and 60 from every 30th; 6 is in neither.
  EXPECT_TRUE(options.WantsState(5));
  EXPECT_TRUE(options.WantsState(60));
  EXPECT_FALSE(options.WantsState(6));
  ASSERT_EQ(options.png_at.size(), 1u);
  EXPECT_EQ(options.png_at[0].first, 40);
  EXPECT_EQ(options.level, 11);
  EXPECT_TRUE(options.timed);
  EXPECT_TRUE(options.no_walls);
}

TEST(ReplayOptionsTest, RunsUpToTheLastAskedFrameWhenFramesIsNotGiven) {
  // The larger of 12 and 20 wins, across both options.
  EXPECT_EQ(ParseOptions({"--state-at", "4,12", "--png-at", "20:x.png"}).frames, 20);
}

TEST(ReplayOptionsTest, RejectsBadCommandLines) {
  // The empty line names no frame to run to. Others lack a value, hold an empty list item, or give
  // --png-at without its frame or its path; levels start at 1.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {"--frames"},
                                             {"--frames", "ten"},
                                             {"--frames", "-1"},
                                             {"--state-at", "1,,2"},
                                             {"--png-at", "12"},
                                             {"--png-at", "x:a.png"},
                                             {"--level", "0"},
                                             {"--bogus"}}) {
    EXPECT_THROW(ParseOptions(args), UsageError) << ::testing::PrintToString(args);
  }
}

std::string Replay(const std::vector<std::string>& args, const std::string& keys = "") {
  std::ostringstream out;
  std::ostringstream errors;
  // EXPECT is needed because ASSERT can only be used in a function returning void. The script
  // always comes from the keys argument, so a --keys option in args would not be read.
  EXPECT_EQ(RunReplay(ParseOptions(args), ParseText(keys), DiskFiles(), out, errors), 0)
      << errors.str();
  return out.str();
}

TEST(ReplayRunTest, TheSameSeedAndKeysReproduceTheSameGame) {
  std::vector<std::string> args = {"--seed",        "42", "--level",  "12",
                                   "--state-every", "25", "--frames", "400"};
  // The script covers 180 frames; the other 220 of the 400 run with no keys held.
  std::string keys = "60 -\n30 LEFT\n40 DOWN+CONTROL\n50 RIGHT\n";
  std::string first = Replay(args, keys);
  // Comparing inside EXPECT_TRUE keeps two long state texts out of a failure message.
  EXPECT_TRUE(first == Replay(args, keys));
  // Element 1 is the value after --seed.
  args[1] = "43";
  EXPECT_TRUE(first != Replay(args, keys)) << "another seed built the same level";
}

TEST(ReplayRunTest, LevelOptionBuildsThatLevelOnTheFirstFrame) {
  std::string state = Replay({"--level", "11", "--timed", "--state-at", "1"});
  // The closing comma keeps frame 1 from matching 10 or 11. The level is already built and its
  // intro is next after a single frame.
  EXPECT_NE(state.find("\"frame\":1,"), std::string::npos);
  EXPECT_NE(state.find("\"level\":11,"), std::string::npos);
  EXPECT_NE(state.find("\"phase\":\"LevelIntroPhase\""), std::string::npos);
  EXPECT_NE(state.find("\"lives\":4,"), std::string::npos);
  EXPECT_NE(state.find("\"timed_mode\":true"), std::string::npos);
}

TEST(ReplayRunTest, WithoutLevelTheRunStartsOnTheTitleScreen) {
  std::string state = Replay({"--state-at", "1"});
  EXPECT_NE(state.find("\"phase\":\"TitlePhase\""), std::string::npos);
  EXPECT_NE(state.find("\"frame_due\":25,"), std::string::npos);
}

TEST(ReplayRunTest, EscapeEndsTheRunAndLaterFramesPrintNothing) {
  // Escape falls on frame 4, and the output equals that of a three-frame run, so the Escape frame
  // itself prints no state either.
  EXPECT_EQ(Replay({"--frames", "10", "--state-every", "1"}, "3 -\n1 ESCAPE\n"),
            Replay({"--frames", "3", "--state-every", "1"}));
}

struct MainCase {
  std::string name;
  std::vector<std::string> args;
  std::string script;  // what any --keys reads
  // What the pretend image writer returns; false stands for a failed write.
  bool image_written;
  int code;
  std::string first_error_line;
};

void PrintTo(const MainCase& c, std::ostream* os) { *os << c.name; }

class ReplayMainTest : public ::testing::TestWithParam<MainCase> {};

TEST_P(ReplayMainTest, ExitCodeAndFirstErrorLine) {
  const MainCase& c = GetParam();
  // The path becomes the script's label in errors, which is how the tab in "k\tk" reaches the
  // message and shows as \x09.
  ReplayFiles memory{[&c](const std::string& path) {
                       return path.empty() ? KeyScript{} : KeyScript::Parse(c.script, path);
                     },
                     [&c](const std::string&, const Canvas&) { return c.image_written; }};
  std::ostringstream out;
  std::ostringstream errors;
  EXPECT_EQ(ReplayMain(c.args, memory, out, errors), c.code);
  std::string error = errors.str();
  // With no newline, find gives npos and substr takes the whole text, so an empty expectation also
  // fits a run that reports nothing.
  EXPECT_EQ(error.substr(0, error.find('\n')), c.first_error_line);
}

// Exit code 2 is for a bad option or script, 1 for an image that could not be written. Escape ends
// a run early with a note on the error stream but still counts as success; after two idle frames
// it falls on frame 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayMainTest,
    ::testing::Values(MainCase{"Runs", {"--frames", "3", "--keys", "k"}, "3 UP\n", true, 0, ""},
                      MainCase{"Help", {"--help"}, "", true, 0, ""},
                      MainCase{"EscapeEndsTheRun",
                               {"--frames", "9", "--keys", "-"},
                               "2 -\n1 ESCAPE\n",
                               true,
                               0,
                               "brenmoor-replay: Escape on frame 3 ended the game"},
                      MainCase{"BadNumberShownEscaped",
                               {"--frames", "1\a\xe9"},
                               "",
                               true,
                               2,
                               "brenmoor-replay: --frames: bad number '1\\x07\\xE9'"},
                      MainCase{"UnknownOptionShownEscaped",
                               {"--\x1b]0;x\x07"},
                               "",
                               true,
                               2,
                               "brenmoor-replay: unknown option '--\\x1B]0;x\\x07'"},
                      MainCase{"BadScript",
                               {"--frames", "2", "--keys", "k\tk"},
                               "1 UP\n1 JUMP\n",
                               true,
                               2,
                               "brenmoor-replay: k\\x09k:2: unknown key 'JUMP'"},
                      MainCase{"ImageNotWritten",
                               {"--png-at", "2:x.png"},
                               "",
                               false,
                               1,
                               "brenmoor-replay: cannot write x.png"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace brenmoor::replay
