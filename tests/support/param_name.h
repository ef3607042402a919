// Names parameterised cases after their row's `name` field.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace qv::test {

struct RowName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};

}  // namespace qv::test
