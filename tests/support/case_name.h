// Names table-driven cases after their row's `name` field.
#pragma once

#include <gtest/gtest.h>

#include <string>

struct CaseName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};
