#include <string>

#include <gtest/gtest.h>

#include "common/output.h"
#include "support/stdout_capture.h"

namespace {

// The capture holds only what reached the descriptor, so these see what
// leaves when, not only what is written.

TEST(DocumentOutput, LinesWaitForTheEndOfTheDocument)
{
    const StdoutCapture capture;
    beginDocument();
    writeText("<a>");
    endLine();
    writeInteger(-42);
    endLineAfter("</a>", 4);
    EXPECT_EQ(capture.flushed(), "");
    endDocument();
    EXPECT_EQ(capture.flushed(), "<a>\n-42</a>\n");
}

TEST(DocumentOutput, LeavesInFullBlocksAsTheBufferFills)
{
    // Lines of 100 bytes: the 656th crosses 64 KiB, and the block that
    // leaves then is cut at exactly 64 KiB, in the middle of that line.
    constexpr std::size_t block = std::size_t{1} << 16;
    const std::string text(99, 'x');
    const StdoutCapture capture;
    beginDocument();
    std::string all;
    for (int k = 0; k < 700; ++k) {
        writeText(text.c_str());
        endLine();
        all += text + "\n";
    }
    EXPECT_EQ(capture.flushed(), all.substr(0, block));
    endDocument();
    EXPECT_EQ(capture.flushed(), all);
}

TEST(DocumentOutput, LongBytesAndIntegersAcrossBlocks)
{
    // A piece longer than a block, and integers that straddle a block's
    // end: every byte arrives once, in order.
    constexpr std::size_t block = std::size_t{1} << 16;
    const std::string run(2 * block + 123, 'y');
    const StdoutCapture capture;
    beginDocument();
    std::string all;
    for (long long value = -3; value < 20000; value += 7) {
        writeInteger(value);
        writeText(" ");
        all += std::to_string(value) + " ";
    }
    writeBytes(run.data(), run.size());
    all += run;
    endDocument();
    EXPECT_EQ(capture.flushed(), all);
}

TEST(DocumentOutput, AfterTheDocumentEachLineLeavesAgain)
{
    const StdoutCapture capture;
    beginDocument();
    writeText("doc");
    endLine();
    endDocument();
    writeText("line");
    endLine();
    EXPECT_EQ(capture.flushed(), "doc\nline\n");
    writeText("more");
    endLineAfter("!", 1);
    EXPECT_EQ(capture.flushed(), "doc\nline\nmore!\n");
}

TEST(DocumentOutput, FinishRunEndsADocumentLeftOpen)
{
    const StdoutCapture capture;
    beginDocument();
    writeText("unended");
    EXPECT_EQ(finishRun("test", true), 0);
    EXPECT_EQ(capture.flushed(), "unended");
    writeText("line");
    endLine();
    EXPECT_EQ(capture.flushed(), "unendedline\n");
}

} // namespace
