/*
 * Reads an optional relation and a value from a script's words, then tests the game's values
 * against them. The constructor settles the relation and whether the text is also a number;
 * Accepts picks the kind of comparison from that and from the kind of the actual value.
 */
#include "hosts/drive/comparison.h"

#include "engine/core/format.h"
#include "engine/core/text_tools.h"

#include <cmath>

namespace wenla {
namespace {

/// The game's floats are sums and tween steps, which a script's decimals never hit exactly.
constexpr double kTolerance = 1e-4;

} // namespace

Comparison::Comparison(Arguments& arguments) {
    constexpr std::pair<const char*, Relation> kRelations[] = {{"<", Relation::Less},
                                                               {"<=", Relation::AtMost},
                                                               {">", Relation::More},
                                                               {">=", Relation::AtLeast},
                                                               {"has", Relation::Has}};
    for (const auto& [word, relation] : kRelations) {
        // A relation needs a value after it, so a lone "has" or "<" is itself the text to equal.
        if (arguments.Count() > 1 && arguments.TakeIf(word)) {
            relation_ = relation;
            break;
        }
    }
    text_ = arguments.TakeRest("a value");
    number_ = ParseNumber(text_);
    // Ordering needs a number, so "> Story" is refused here, before any value is tested.
    if (!number_ && relation_ != Relation::Equal && relation_ != Relation::Has) {
        throw UsageError(Format("'{}' is not a number", text_));
    }
}

bool Comparison::Accepts(const Value& actual) const {
    if (relation_ == Relation::Has) {
        // Looks for the text in the value's JSON when it is not text, so "has 5" accepts the
        // number 15. Null has nothing.
        return !actual.IsNull() && Contains(actual.IsText() ? actual.AsText() : actual.ToJson(), text_);
    }
    if (number_ && (actual.IsNumber() || actual.IsList())) {
        return AcceptsNumber(actual.IsList() ? static_cast<double>(actual.Items().size())
                                             : actual.AsDouble());
    }
    // An ordering against something neither number nor list fails. A text "5" still meets the
    // value 5 below, compared as text.
    if (relation_ != Relation::Equal) {
        return false;
    }
    if (actual.IsText()) {
        return actual.AsText() == text_;
    }
    if (actual.GetKind() == Value::Kind::Bool) {
        // Lower case on the script's side lets True match true.
        return actual.ToJson() == ToLower(text_);
    }
    const std::optional<Value> expected = Value::ParseJson(text_);
    if (expected && expected->IsList() && actual.IsList() &&
        expected->Items().size() == actual.Items().size()) {
        for (std::size_t index = 0; index < actual.Items().size(); ++index) {
            const Value& item = expected->Items()[index];
            // Each item is compared as if it stood alone in a script, which brings the tolerance
            // along: [1, 2] accepts 1.00005 and 2. Being a single word, an item is not read as a
            // relation.
            Arguments word({item.IsText() ? item.AsText() : item.ToJson()});
            if (!Comparison(word).Accepts(actual.Items()[index])) {
                return false;
            }
        }
        return true;
    }
    // Text that is not JSON gives no expected value, which equals nothing.
    return expected == actual;
}

bool Comparison::AcceptsNumber(double actual) const {
    // Values within the tolerance count as equal for every relation: against 3, an actual 3.00005
    // passes ">= 3" and "<= 3" but not "> 3".
    const bool equal = std::abs(actual - *number_) <= kTolerance;
    switch (relation_) {
    case Relation::Less:
        return !equal && actual < *number_;
    case Relation::AtMost:
        return equal || actual < *number_;
    case Relation::More:
        return !equal && actual > *number_;
    case Relation::AtLeast:
        return equal || actual > *number_;
    default:
        return equal;
    }
}

} // namespace wenla
