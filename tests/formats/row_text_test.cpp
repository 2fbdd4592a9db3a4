// The row text of the documents: a run of cells kept through insertions at
// either side, and the rows it makes, set beside the same rows made a cell
// at a time from the replay of the record.

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/output.h"
#include "core/keys.h"
#include "core/pass_record.h"
#include "core/pass_replay.h"
#include "formats/row_text.h"
#include "support/drawn_list.h"
#include "support/stdout_capture.h"

namespace {

// The run's cells as one string, with a bar after each, so that a cell
// that slid into its neighbour shows.
std::string cellsOf(const CellRun& run)
{
    std::string text;
    for (int k = 0; k < run.count(); ++k) {
        text.append(run.begin(k), run.length(k, k + 1));
        text += '|';
    }
    return text;
}

TEST(CellRun, KeepsItsCellsThroughInsertionsAtEitherSide)
{
    static CellRun run;
    std::mt19937 random(20270102U);
    for (int trial = 0; trial < 20; ++trial) {
        run.clear();
        std::vector<std::string> model;
        // Lengths from empty to the most a cell may take, and places
        // that favour either end in turn, so both sides slide.
        std::uniform_int_distribution<int> length(0, cellRoom);
        for (int n = 0; n < 300; ++n) {
            const int size = static_cast<int>(model.size());
            const int j = trial % 3 == 0   ? 0
                          : trial % 3 == 1 ? size
                                           : std::uniform_int_distribution<int>(0, size)(random);
            const std::string cell(static_cast<std::size_t>(length(random)),
                                   static_cast<char>('a' + n % 26));
            run.insert(j, cell.data(), static_cast<int>(cell.size()));
            model.insert(model.begin() + j, cell);
        }
        std::string expected;
        for (const std::string& cell : model) {
            expected += cell + '|';
        }
        ASSERT_EQ(cellsOf(run), expected) << "trial " << trial;
        ASSERT_EQ(run.length(0, run.count()), expected.size() - model.size());
    }
}

// A cell that says its look and its key: K[5], M5, S5.
int lookedCell(char* at, const KeyText& key, CellLook look)
{
    const char mark = look == CellLook::Key ? 'K' : (look == CellLook::Moved ? 'M' : 'S');
    int n = 0;
    at[n++] = mark;
    for (int k = 0; k < key.length; ++k) {
        at[n++] = key.text[k];
    }
    at[n++] = ' ';
    return n;
}

// The row of pass i made a cell at a time from the replay.
std::string replayedRow(const PassRecord& record, const RowReplay& replay, int i, bool looks)
{
    std::string row;
    for (int k = 0; k < record.N; ++k) {
        char cell[cellRoom];
        const CellLook look = looks ? cellLook(record.passes[i], k) : CellLook::Still;
        row.append(cell, static_cast<std::size_t>(lookedCell(cell, replay.keyAt(k), look)));
    }
    return row;
}

struct Sort {
    Variant variant;
    Order order;
    KeyStyle keys;
};

TEST(RowText, MakesTheRowsTheReplayMakes)
{
    const Sort sorts[] = {
        {Variant::shift, Order::descending, {false, false}},
        {Variant::shift, Order::ascending, {false, true}},
        {Variant::exchange, Order::descending, {false, true}},
        {Variant::binary, Order::ascending, {false, false}},
    };
    std::mt19937 random(20270103U);
    static RowText text;
    int run = 0;
    for (const Sort& sort : sorts) {
        for (const int N : {1, 2, 3, 17, 200}) {
            std::vector<int> a = drawnList(random, N, run++);
            std::vector<int> tags(a.size());
            std::vector<int> scratch(a.size());
            tagKeys(a.data(), N, tags.data(), scratch.data());
            const PassRecord record = recordVariantPasses(sort.variant,
                                                          a.data(),
                                                          sort.keys.tagged ? tags.data() : nullptr,
                                                          N,
                                                          0,
                                                          sort.order,
                                                          sort.keys);
            ASSERT_TRUE(rowsKeptAsText(record));
            for (const bool looks : {true, false}) {
                text.start(record, lookedCell, looks);
                RowReplay replay(record);
                for (int i = 1; i < N; ++i) {
                    text.advance(i);
                    replay.forward();
                    const std::string written = flushedBy([&] {
                        if (looks) {
                            text.write(i);
                        } else {
                            text.writeKeys(i, 1);
                        }
                        endLine();
                    });
                    std::string expected = replayedRow(record, replay, i, looks);
                    if (!looks) {
                        expected.pop_back();
                    }
                    ASSERT_EQ(written, expected + "\n") << "N " << N << ", pass " << i;
                }
            }
        }
    }
}

} // namespace
