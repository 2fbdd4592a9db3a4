#pragma once

#include <concepts>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

// Rows of a table-driven test derive from Named: each instance of the test
// is named after its row, and a failure shows the row by that name.
namespace cases {

struct Named {
    const char* name;
};

template <std::derived_from<Named> Row> std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << row.name;
}

struct ByName {
    template <typename Row> std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

} // namespace cases
