// The edges of the input and output streams that the converter's speed rests
// on: a CR LF split by a buffer refill, writes that cross or exceed the output
// buffer, the decimal writer, and traces that are switched off.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "base/settings.hpp"
#include "lex/sink.hpp"
#include "lex/source.hpp"
#include "support/capture.hpp"

namespace quorvex {
namespace {

// The input stream reads files in blocks of this many bytes.
constexpr std::size_t INPUT_BLOCK = 64 * 1024;

std::string read_through_file(const std::string& text) {
  std::FILE* file = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), file);
  // Writing left the position at the end, so it goes back before the source reads.
  std::rewind(file);
  std::string read;
  {
    source in(file);
    for (int c = in.get(); c != END_OF_INPUT; c = in.get()) read.push_back(static_cast<char>(c));
    // A further read at the end must give the end again.
    EXPECT_EQ(in.get(), END_OF_INPUT);
  }
  std::fclose(file);
  return read;
}

TEST(SourceBlocks, CrLfSplitByARefillIsOneLineEnd) {
  // 65535 letters put the CR in the last byte of the first block and the LF in the first byte of
  // the next.
  std::string text(INPUT_BLOCK - 1, 'a');
  EXPECT_EQ(read_through_file(text + "\r\nb"), text + "\nb");
}

TEST(SourceBlocks, CrAtABlockEndBeforeAnotherByteStays) {
  std::string text(INPUT_BLOCK - 1, 'a');
  // The first CR, at the block end, is kept; the second joins the LF into one line end.
  EXPECT_EQ(read_through_file(text + "\r\r\n"), text + "\r\n");
  EXPECT_EQ(read_through_file(text + "\rx"), text + "\rx");
}

TEST(SourceBlocks, CrAsTheLastByteOfTheFileStays) {
  std::string text(INPUT_BLOCK - 1, 'a');
  EXPECT_EQ(read_through_file(text + "\r"), text + "\r");
  EXPECT_EQ(read_through_file("\r"), "\r");
}

TEST(SourceBlocks, RewindAfterACrAtTheEndStartsClean) {
  const std::string text = "x\r";
  source in(text.data(), text.size());
  EXPECT_EQ(in.get(), 'x');
  EXPECT_EQ(in.get(), '\r');
  EXPECT_EQ(in.get(), END_OF_INPUT);
  // The CR read just before the end must leave nothing behind that would change the first byte
  // after the rewind.
  in.rewind();
  EXPECT_EQ(in.get(), 'x');
}

TEST(SinkBuffer, WritesAcrossAndBeyondTheBufferKeepTheirOrder) {
  std::string expected;
  std::string written;
  {
    sink out(written);
    for (int i = 0; i < 5000; ++i) {
      out.write("abc");
      out.put(static_cast<char>('0' + i % 10));
      expected += "abc";
      expected.push_back(static_cast<char>('0' + i % 10));
    }
    std::string large(40000, 'L');
    // The loop wrote 20000 bytes in small pieces; this single write of 40000 must come after them,
    // whatever is still buffered.
    out.write(large.data(), large.size());
    expected += large;
    out.write("end", 3);
    expected += "end";
  }
  // The sink has gone out of scope without a flush, so its end must hand over the rest.
  EXPECT_EQ(written, expected);
}

TEST(SinkBuffer, FlushHandsOverWhatIsWritten) {
  std::string written;
  sink out(written);
  out.write("part");
  EXPECT_EQ(written, "");
  out.flush();
  EXPECT_EQ(written, "part");
}

TEST(SinkNumbers, WriteIntMatchesPrintf) {
  // LONG_MIN has no positive counterpart in long, so a writer that negates first would overflow.
  for (long value : {0L, 7L, -7L, 10L, -10L, 2147483647L, -2147483648L, LONG_MAX, LONG_MIN}) {
    std::string written;
    {
      sink out(written);
      out.write_int(value);
    }
    EXPECT_EQ(written, std::to_string(value));
  }
}

TEST(DebugMsg, PrintsOnlyAtOrAboveItsLevel) {
  testing::captured_streams streams(0, 1);
  // This message must leave no trace, while the level 1 message after it is printed, with %% as
  // one percent sign.
  debug_msg(2, "{hidden}");
  debug_msg(1, "%s%c|%d|%ld|%u|100%%\n", "word", ' ', -3, 40L, 5u);
  EXPECT_EQ(streams.messages(), "word |-3|40|5|100%\n");
}

}  // namespace
}  // namespace quorvex
