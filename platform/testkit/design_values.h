#pragma once
// A window's controls checked against a table of design values: one row a property, by control
// name and index, so that a window's test lists what its controls open with and nothing else.
#include "platform/forms/form.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace testkit {

struct DesignValue {
    const char* control;
    int index;  // -1 outside a control array
    const char* property;
    const char* expected;
};

inline void expectDesignValues(const forms::Form& form, std::span<const DesignValue> values) {
    for (const DesignValue& v : values) {
        SCOPED_TRACE(std::string(v.control) + "(" + std::to_string(v.index) + ")." + v.property);
        EXPECT_EQ(form.control(v.control, v.index).property(v.property), v.expected);
    }
}

}  // namespace testkit
