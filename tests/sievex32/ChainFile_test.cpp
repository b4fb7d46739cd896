/*
 * Tests the text form of a filter chain. FormatChain writes a version header, then one line per
 * filter with its on/off state and key=value parameters. ParseChain reads such text back, or
 * returns no value for damaged input. SaveChainFile and LoadChainFile carry the same text through
 * files. Step builds a FilterStep from a catalogue kind found by name, then overrides its state
 * and values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ChainFile.h"
#include "support/TempDir.h"

namespace tarvix::sievex {
namespace {

// FindKind's result is dereferenced as it stands, so the name must be one the catalogue knows.
FilterStep Step(const char* name, bool enabled, std::vector<double> values) {
  FilterStep step = MakeStep(*FindKind(name));
  step.enabled = enabled;
  step.values = std::move(values);
  return step;
}

TEST(ChainFile, WritesOneReadableLinePerFilter) {
  const FilterChain chain = {Step("dewow", true, {0.0}), Step("bandpass", false, {100.0, 400.5, 2.0}),
                             Step("background", true, {0.0}), Step("envelope", true, {})};
  // Here a value of 0 prints as a word (auto for dewow, all for background), other values print
  // without trailing zeros, and every line ends in CR LF.
  EXPECT_EQ(FormatChain(chain),
            "SIEVEX32 FILTERS 1\r\n"
            "dewow on window=auto\r\n"
            "bandpass off low=100 high=400.5 order=2\r\n"
            "background on traces=all\r\n"
            "envelope on\r\n");
}

TEST(ChainFile, ReadsBackEveryFilterWithItsValues) {
  FilterChain chain;
  for (const FilterKind& kind : Catalog()) {
    FilterStep step = MakeStep(kind);
    // Values off the defaults that need every digit to read back.
    for (std::size_t p = 0; p < step.values.size(); ++p) {
      const ParameterSpec& spec = kind.parameters[p];
      // Integer parameters get their minimum plus one; the others get minimum plus 0.1 plus a
      // third, so equality after the round trip shows that enough digits were written.
      step.values[p] = spec.decimals == 0 ? spec.minimum + 1.0 : spec.minimum + 0.1 + 1.0 / 3.0;
    }
    // Alternates on and off across the catalogue so that both states are read back.
    step.enabled = chain.size() % 2 == 0;
    chain.push_back(step);
  }
  EXPECT_EQ(ParseChain(FormatChain(chain)), chain);
  // An empty chain formats to the header alone and parses back as an empty chain, not as a
  // failure.
  EXPECT_EQ(ParseChain(FormatChain({})), FilterChain{});
}

TEST(ChainFile, AcceptsLfLinesCommentsMissingKeysAndAnyKeyOrder) {
  const std::optional<FilterChain> chain = ParseChain(
      "SIEVEX32 FILTERS 1\n"
      "# written by hand\n"
      "\n"
      "  bandpass   on order=2\tlow=50  \n"
      "agc off\n");
  ASSERT_TRUE(chain.has_value());
  // Keys left out take the kind's default (bandpass high 0, agc's second value 40), and order=
  // given before low= still lands in parameter order.
  EXPECT_EQ(*chain, (FilterChain{Step("bandpass", true, {50.0, 0.0, 2.0}), Step("agc", false, {0.0, 40.0})}));
}

TEST(ChainFile, RejectsDamagedAndUnknownText) {
  const std::string header = "SIEVEX32 FILTERS 1\r\n";
  std::string tooMany = header;
  // A chain of sixty-five filters must be rejected, so the parser holds chains to a size below
  // that.
  for (int i = 0; i < 65; ++i) tooMany += "dcremoval on\r\n";
  const std::string cases[] = {
      "",
      "dewow on\r\n",
      "SIEVEX32 FILTERS 2\r\ndewow on\r\n",
      "SIEVEX32 FIL",
      header + "dewow on wind",
      header + "sharpen on\r\n",
      header + "dewow\r\n",
      header + "dewow yes\r\n",
      header + "dewow on window\r\n",
      header + "dewow on width=3\r\n",
      header + "dewow on window=3 window=4\r\n",
      header + "dewow on window=nan\r\n",
      header + "dewow on window=NAN\r\n",
      header + "dewow on window=inf\r\n",
      header + "dewow on window=1e400\r\n",
      header + "dewow on window=1e300\r\n",
      header + "dewow on window=-1\r\n",
      header + "dewow on window=4x\r\n",
      header + "dewow on window=\r\n",
      header + "bandpass on order=2.5\r\n",
      header + "bandpass on order=auto\r\n",
      header + "dewow on window=" + std::string(2000, '1') + "\r\n",
      header + "dewow on " + std::string(5000, ' ') + "\r\n",
      header + std::string("dewow on\0window=3\r\n", 19),
      header + "\x7f\x45\x4c\x46\x02\x01\x01\xff\xfe",
      tooMany,
  };
  // The rejected texts cover bad or cut headers, unknown filters or keys, missing or bad states,
  // repeated keys, and non-numeric, out-of-range or negative numbers. They also cover fractional
  // or word values where an integer is needed, overlong text, an embedded NUL, binary bytes and
  // too many lines.
  for (const std::string& text : cases) EXPECT_FALSE(ParseChain(text).has_value()) << text.substr(0, 80);
}

TEST(ChainFile, SurvivesEveryTruncationAndByteDamageOfAGoodFile) {
  // The recommended chain plus one added line; the dialog test sees four recommended steps, so the
  // whole text holds five.
  const std::string good = FormatChain(RecommendedChain()) + "average off traces=7\r\n";
  for (std::size_t length = 0; length <= good.size(); ++length) {
    // value_or turns a rejection into an empty chain, so only accepted results are counted. No
    // prefix may parse to more steps than the whole text holds.
    EXPECT_LE(ParseChain(good.substr(0, length)).value_or(FilterChain{}).size(), 5u) << length;
  }
  for (std::size_t at = 0; at < good.size(); ++at)
    for (char damage : {'\0', '\xff', '=', ' ', '9', '\n'}) {
      std::string text = good;
      text[at] = damage;
      // One damaged byte may yield at most one step more than the whole text holds, but never more
      // than that.
      EXPECT_LE(ParseChain(text).value_or(FilterChain{}).size(), 6u) << at;
    }
}

TEST(ChainFile, SavesAndLoadsFilesAndLeavesNoHalfWrittenOnes) {
  testing::TempDir folder;
  const std::string path = folder.File("filters.dat");
  const FilterChain chain = {Step("agc", true, {25.0, 30.0}), Step("average", false, {5.0})};
  // A link planted where a fixed temporary name would be is never followed.
  testing::WriteFileBytes(folder.File("victim"), "victim");
  std::filesystem::create_symlink(folder.File("victim"), folder.File("filters.dat.new"));
  ASSERT_TRUE(SaveChainFile(path, chain));
  EXPECT_EQ(LoadChainFile(path), chain);
  EXPECT_EQ(testing::ReadFileBytes(folder.File("victim")), "victim");
  // Only the victim, the untouched link and the saved file remain, so saving left no other
  // temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 3);

  // Saving into a folder that does not exist fails, and loading a missing file gives no chain.
  EXPECT_FALSE(SaveChainFile(folder.File("missing/filters.dat"), chain));
  EXPECT_FALSE(LoadChainFile(folder.File("missing.dat")).has_value());
  // A file far larger than any chain is not read whole.
  testing::WriteFileBytes(path, "SIEVEX32 FILTERS 1\r\n" + std::string(1 << 20, '#'));
  EXPECT_FALSE(LoadChainFile(path).has_value());
}

}  // namespace
}  // namespace tarvix::sievex
