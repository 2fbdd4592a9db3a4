#pragma once

// A pass table as a test asks for it: the keys, the order they are sorted
// into and how they are shown, beside the table's own style; the sort
// recorded once, as a run records it, and its table written from the
// record.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/keys.h"
#include "core/order.h"
#include "core/pass_record.h"
#include "support/stdout_capture.h"
#include "table/pass_table.h"

struct TableCase {
    Order order = Order::descending;
    KeyStyle keys;
    bool colour = false;
    int width = 0;

    [[nodiscard]] TableStyle style() const
    {
        return {colour, width};
    }
};

// The sort of keys recorded, tagged in input order when the case tags
// them. It keeps the list and its tags, which the sort leaves sorted; the
// record's own memory is static, so one recorded sort is alive at a time.
class RecordedSort {
public:
    RecordedSort(std::vector<int> keys, const TableCase& shown)
        : a_(std::move(keys)), tags_(a_.size())
    {
        const int N = static_cast<int>(a_.size());
        if (shown.keys.tagged) {
            std::vector<int> scratch(a_.size());
            tagKeys(a_.data(), N, tags_.data(), scratch.data());
        }
        record_ = recordPasses(
            a_.data(), shown.keys.tagged ? tags_.data() : nullptr, N, 0, shown.order, shown.keys);
    }

    [[nodiscard]] const PassRecord& record() const
    {
        return record_;
    }
    [[nodiscard]] const std::vector<int>& sorted() const
    {
        return a_;
    }
    // The tags as the sort left them, with the sorted list.
    [[nodiscard]] const std::vector<int>& sortedTags() const
    {
        return tags_;
    }

private:
    std::vector<int> a_;
    std::vector<int> tags_;
    PassRecord record_;
};

// The table of keys as writePassTable writes it.
inline std::string tableText(std::vector<int> keys, const TableCase& shown)
{
    const RecordedSort sort(std::move(keys), shown);
    return flushedBy([&] { writePassTable(sort.record(), shown.style()); });
}

// How many lines each row of the table of keys takes: one, unless the
// width folds them. The header and the start row, after the head's empty
// line and title, take as many lines as a pass row, each with its bar.
inline int linesPerRow(std::vector<int> keys, const TableCase& shown)
{
    const RecordedSort sort(std::move(keys), shown);
    PassTable table(sort.record(), shown.style());
    const std::string head = flushedBy([&] { table.writeHead(); });
    return static_cast<int>(std::count(head.begin(), head.end(), '|') / 2);
}
