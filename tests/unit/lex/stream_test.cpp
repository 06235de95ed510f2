// The edges of the input and output streams that the converter's speed rests
// on: a CR LF split by a buffer refill, writes that cross or exceed the output
// buffer, the decimal writer, and traces that are switched off; the block
// copies of whole lines; and failed reads and writes, which end the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "base/fatal.hpp"
#include "base/settings.hpp"
#include "lex/sink.hpp"
#include "lex/source.hpp"
#include "support/capture.hpp"

namespace quorvex {
namespace {

// The input stream reads files in blocks of this many bytes.
constexpr std::size_t INPUT_BLOCK = 64 * 1024;

// Reads the text back with get() from a temporary file rather than from memory, so that the block
// refills take part, and checks that the end of the input is given again when asked for twice.
std::string read_through_file(const std::string& text) {
  std::FILE* file = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  std::string read;
  {
    // The inner scope ends the source before the file it reads from is closed.
    source in(file);
    for (int c = in.get(); c != END_OF_INPUT; c = in.get()) read.push_back(static_cast<char>(c));
    EXPECT_EQ(in.get(), END_OF_INPUT);
  }
  std::fclose(file);
  return read;
}

// The CR is byte 65535, the last of the first block, so the stream must load the next block before
// it can tell whether a LF follows.
TEST(SourceBlocks, CrLfSplitByARefillIsOneLineEnd) {
  std::string text(INPUT_BLOCK - 1, 'a');
  EXPECT_EQ(read_through_file(text + "\r\nb"), text + "\nb");
}

// In the first text the next block begins with another CR: the one at the block end stays, and
// only the one right before the LF is dropped.
TEST(SourceBlocks, CrAtABlockEndBeforeAnotherByteStays) {
  std::string text(INPUT_BLOCK - 1, 'a');
  EXPECT_EQ(read_through_file(text + "\r\r\n"), text + "\r\n");
  EXPECT_EQ(read_through_file(text + "\rx"), text + "\rx");
}

// Here the refill finds nothing more, and the CR must still be given before the end; the second
// text does the same in a file of one byte.
TEST(SourceBlocks, CrAsTheLastByteOfTheFileStays) {
  std::string text(INPUT_BLOCK - 1, 'a');
  EXPECT_EQ(read_through_file(text + "\r"), text + "\r");
  EXPECT_EQ(read_through_file("\r"), "\r");
}

// Looking for a LF behind the last CR runs into the end of the input, and rewind() must leave no
// trace of that.
TEST(SourceBlocks, RewindAfterACrAtTheEndStartsClean) {
  const std::string text = "x\r";
  source in(text.data(), text.size());
  EXPECT_EQ(in.get(), 'x');
  EXPECT_EQ(in.get(), '\r');
  EXPECT_EQ(in.get(), END_OF_INPUT);
  in.rewind();
  EXPECT_EQ(in.get(), 'x');
}

TEST(SinkBuffer, WritesAcrossAndBeyondTheBufferKeepTheirOrder) {
  std::string expected;
  std::string written;
  {
    sink out(written);
    // 5000 rounds of 4 bytes make 20000 bytes in small pieces, followed by 40000 in a single
    // write. The three bytes at the end must not overtake the large piece.
    for (int i = 0; i < 5000; ++i) {
      out.write("abc");
      out.put(static_cast<char>('0' + i % 10));
      expected += "abc";
      expected.push_back(static_cast<char>('0' + i % 10));
    }
    std::string large(40000, 'L');
    out.write(large.data(), large.size());
    expected += large;
    out.write("end", 3);
    expected += "end";
  }
  // Nothing calls flush() here: the sink hands over its remaining bytes when its scope ends, so
  // the string may be compared only after that.
  EXPECT_EQ(written, expected);
}

TEST(SinkBuffer, FlushHandsOverWhatIsWritten) {
  std::string written;
  sink out(written);
  out.write("part");
  // A short write stays in the sink's buffer, so the string is empty until flush().
  EXPECT_EQ(written, "");
  out.flush();
  EXPECT_EQ(written, "part");
}

// LONG_MIN has no positive counterpart in a long, so negating it before taking its digits would
// overflow.
TEST(SinkNumbers, WriteIntMatchesPrintf) {
  for (long value : {0L, 7L, -7L, 10L, -10L, 2147483647L, -2147483648L, LONG_MAX, LONG_MIN}) {
    std::string written;
    {
      sink out(written);
      out.write_int(value);
    }
    EXPECT_EQ(written, std::to_string(value));
  }
}

// What get() gives for all of text, from a file (blocks of INPUT_BLOCK).
std::string read_by_characters(const std::string& text) { return read_through_file(text); }

// The file is rewound so that reading starts at its first byte; the caller closes it.
std::FILE* file_holding(const std::string& text) {
  std::FILE* file = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  return file;
}

TEST(SourceCopy, LinesAndRestMatchReadingByCharacters) {
  const std::string block_end(INPUT_BLOCK - 1, 'a');
  const std::string texts[] = {
      "",
      "one\ntwo\r\nthree\rfour\r\r\nfive",
      block_end + "\r\nb\nc\n",
      block_end + "\rx\n",
      block_end + "\r",
      block_end + "b\r\n\r\n",
      std::string(3 * INPUT_BLOCK + 17, '\n'),
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.size());
    const std::string expected = read_by_characters(text);
    // 0 asks for no line at all. 70000 is more than the short texts hold, so there the whole input
    // is copied, but the text of 196625 line ends reaches it inside its second block.
    for (long first : {0L, 1L, 2L, 3L, 70000L}) {
      SCOPED_TRACE(first);
      std::FILE* file = file_holding(text);
      std::string copied;
      long passed;
      {
        source in(file);
        sink out(copied);
        passed = in.copy_lines(out, first);
        // Without this flush the copy taken next would lack what is still in the sink's buffer.
        out.flush();
        std::string after_lines = copied;
        in.copy_rest(out);
        out.flush();
        // copy_lines stops right after its last line end, or at the end.
        long ends = static_cast<long>(std::count(after_lines.begin(), after_lines.end(), '\n'));
        EXPECT_EQ(passed, ends);
        // Fewer lines than asked for are right only if the input ran out. For "one\ntwo\r\n..."
        // and 2, "one\ntwo\n" is copied and copy_rest goes on at "three".
        EXPECT_TRUE(passed == first || after_lines == expected);
        // With 0 lines the string is empty and has no back().
        if (passed == first && first > 0) {
          EXPECT_EQ(after_lines.back(), '\n');
        }
      }
      std::fclose(file);
      EXPECT_TRUE(copied == expected);
    }
  }
}

TEST(SourceCopy, LineOfAnOffsetCountsFromOne) {
  const std::string text = std::string(INPUT_BLOCK + 5, 'a') + "\nb\n\nc";
  std::FILE* file = file_holding(text);
  source in(file);
  EXPECT_EQ(in.line_of(0), 1);
  EXPECT_EQ(in.line_of(INPUT_BLOCK + 5), 1);
  EXPECT_EQ(in.line_of(INPUT_BLOCK + 6), 2);
  EXPECT_EQ(in.line_of(static_cast<long long>(text.size()) - 1), 4);
  std::fclose(file);
}

TEST(FailedStreams, WriteThatFailsNamesTheFile) {
  // On Linux every write to this device fails as if the disk were full.
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  try {
    sink out(full, "out.asm");
    out.write("text");
    // The text only waits in the buffer until now, so the error is raised here at the latest.
    out.flush();
    ADD_FAILURE() << "a write to /dev/full went through";
  } catch (const fatal_error& fatal) {
    EXPECT_EQ(fatal.status, 255);
    EXPECT_EQ(fatal.message, "FATAL: Error on writing out.asm: No space left on device\n");
  }
  std::fclose(full);
}

TEST(FailedStreams, ReadThatFailsIsNotTheEndOfTheInput) {
  // A directory opens for reading, and every read of it fails.
  std::FILE* directory = std::fopen("/", "r");
  ASSERT_NE(directory, nullptr);
  source in(directory, "in.s");
  try {
    // A failed read brings no bytes, just as the end of the file does, so get() has to throw here
    // instead of giving END_OF_INPUT.
    in.get();
    ADD_FAILURE() << "a read of a directory gave a character or the end";
  } catch (const fatal_error& fatal) {
    EXPECT_EQ(fatal.status, 255);
    EXPECT_EQ(fatal.message, "FATAL: Error on reading in.s: Is a directory\n");
  }
  std::fclose(directory);
}

TEST(DebugMsg, PrintsOnlyAtOrAboveItsLevel) {
  // The capture is set to level 1, so the message of level 2 is dropped and the one of level 1 is
  // printed.
  testing::captured_streams streams(0, 1);
  debug_msg(2, "{hidden}");
  debug_msg(1, "%s%c|%d|%ld|%u|100%%\n", "word", ' ', -3, 40L, 5u);
  EXPECT_EQ(streams.messages(), "word |-3|40|5|100%\n");
}

}  // namespace
}  // namespace quorvex
