/*
 * Parses text with yaml-cpp, then copies its nodes recursively into a `Value` tree, stamping each
 * value with its origin. Parser errors are rethrown as `ContentError`, so callers need not know
 * the library.
 */
#include "bake/yaml.h"

#include "engine/core/format.h"
#include "engine/core/text_tools.h"

#include <yaml-cpp/yaml.h>

namespace wenla {

namespace {

/// An alias can make a node contain itself.
constexpr int kDeepestNesting = 100;

Value FromScalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // yaml-cpp tags plain scalars "?" and quoted ones "!", so `12` becomes a number while `"12"`
    // stays text.
    const bool isPlain = node.Tag() == "?";
    if (isPlain && (text == "true" || text == "false")) {
        return text == "true";
    }
    // Tried before the general number, so that `7` stays an integer and `7.5` falls through to a
    // double.
    if (const std::optional<int> whole = ParseInt(text); isPlain && whole) {
        return *whole;
    }
    if (const std::optional<double> number = ParseNumber(text); isPlain && number) {
        return *number;
    }
    return text;
}

Value FromNode(const YAML::Node& node, const Origin& origin, int depth) {
    // The root is at depth 0, so 100 still passes and 101 throws, before endless recursion can
    // exhaust the stack.
    if (depth > kDeepestNesting) {
        throw ContentError(origin, "nested too deeply");
    }
    // yaml-cpp counts lines from 0, origins from 1.
    const auto originOf = [&](const YAML::Node& part) { return origin.AtLine(part.Mark().line + 1); };
    Value value;
    if (node.IsScalar()) {
        value = FromScalar(node);
    } else if (node.IsSequence()) {
        value = Value::List();
        for (const YAML::Node& item : node) {
            value.Items().push_back(FromNode(item, originOf(item), depth + 1));
        }
    } else if (node.IsMap()) {
        value = Value::Map();
        for (const auto& member : node) {
            const std::string& key = member.first.Scalar();
            // Checked before `Set`, so the error names the line of the second key.
            if (value.Find(key)) {
                throw ContentError(originOf(member.first), Format("'{}' is written twice", key));
            }
            // A member stands on its key's line, which is where a reader looks for it.
            value.Set(key, FromNode(member.second, originOf(member.first), depth + 1));
        }
    }
    // Set last, because the branches above replace `value`. A null node matches none of them but
    // still gets its line.
    value.SetWrittenAt(origin);
    return value;
}

} // namespace

Value ParseYaml(std::string_view text, std::string_view file) {
    try {
        return FromNode(YAML::Load(std::string(text)), Origin(file, 1), 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(Origin(file, error.mark.line + 1), error.msg);
    }
}

} // namespace wenla
