#pragma once

#include "tools/standin/Employee.h"

namespace tools {

/// The invented employees whom the stand-in knows.
struct SampleEmployees {
    static constexpr auto NASHVILLE = "KLM4821";
    /// Has both the restoration plan and the executive retirement plan.
    static constexpr auto EXECUTIVE = "RDS7305";
    /// Has a ZIP code with a leading zero.
    static constexpr auto BOSTON = "TAV1968";
    /// Has the plan that the decision tree does not cover.
    static constexpr auto OUT_OF_AREA = "GWP5540";
    static constexpr auto NO_MARKET = "NEB2077";

    static QList<Employee> all();
};

} // namespace tools
