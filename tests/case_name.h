#pragma once

#include <string>

#include <gtest/gtest.h>

// Names every instance of a table-driven test after the name of its row.
struct CaseName {
    template <typename Row> std::string operator()(const testing::TestParamInfo<Row>& row) const
    {
        return row.param.name;
    }
};
