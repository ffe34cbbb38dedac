/// The VALUE of a condition: `5`, `Story`, `>= 3`, `has Hello`.
#pragma once

#include "engine/core/value.h"
#include "hosts/common/arguments.h"

namespace wenla {

class Comparison {
public:
    /// Reads all that is left of `arguments`.
    explicit Comparison(Arguments& arguments);

    /// Against a number, a list counts as its length.
    bool Accepts(const Value& actual) const;

private:
    enum class Relation { Equal, Less, AtMost, More, AtLeast, Has };

    bool AcceptsNumber(double actual) const;

    Relation relation_ = Relation::Equal;
    std::string text_;
    std::optional<double> number_;
};

} // namespace wenla
