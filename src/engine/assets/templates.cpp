/*
 * Rewrites object documents so that no "template", "with" or "each" of an object is left for the
 * builder. Expand applies the template that an object names and then merges the object's own keys
 * over the result; Merge in turn expands the children that it adds. Apply puts the arguments in
 * before it expands the template's content, so templates can build on one another. The documents
 * passed in stay unchanged, as the work is done on copies.
 */
#include "engine/assets/templates.h"

#include "engine/assets/keys.h"
#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/text_tools.h"

#include <algorithm>

namespace wenla {

namespace {

/// Deeper than any real content, and shallow enough for the stack: a template that contains itself.
constexpr int kDeepestTemplate = 24;

/// "$name" alone becomes the argument, whatever it is; "${name}" inside a text becomes its text.
void Substitute(Value& value, const Value& arguments) {
    if (value.IsList()) {
        for (Value& item : value.Items()) {
            Substitute(item, arguments);
        }
    } else if (value.IsMap()) {
        for (Value::Member& member : value.Members()) {
            Substitute(member.value, arguments);
        }
    } else if (value.IsText() && Contains(value.AsText(), "$")) {
        for (const auto& [name, argument] : arguments.Members()) {
            // Read anew for each argument, since the one before may have changed it: with a = "ui"
            // and b = "icon", "${a}/${b}" becomes "ui/${b}" and then "ui/icon".
            const std::string text = value.AsText();
            const std::string slot = "${" + name + '}';
            if (text == '$' + name) {
                // The argument may be a list or a map, so the value is no longer treated as text,
                // and slots inside it are not filled.
                value = argument;
                return;
            }
            if (Contains(text, slot)) {
                // A reference that begins with the argument is relative to where that was written.
                const Origin origin = text.starts_with(slot) ? argument.WrittenAt() : value.WrittenAt();
                value = Value(ReplaceAll(text, slot, argument.AsText())).SetWrittenAt(origin);
            }
        }
    }
}

/// The objects of a list, with each `each` unrolled: a count, a list of items, or a list of argument maps.
std::vector<Value> Unroll(const Value& list) {
    std::vector<Value> objects;
    for (Value object : list.Items()) {
        const std::optional<Value> each = object.Take("each");
        if (!each) {
            objects.push_back(std::move(object));
            continue;
        }
        // A count of 3 gives the items 0, 1 and 2; zero or less gives no objects.
        const int count = each->IsList() ? Count(each->Items()) : each->AsInt();
        for (int index = 0; index < count; ++index) {
            const Value item = each->IsList() ? each->Items()[index] : Value(index);
            Value arguments = item.IsMap() ? item : Value::Map({{"item", item}});
            // Set last, so the running number wins over an "index" in the item's own map.
            arguments.Set("index", Value(index).SetWrittenAt(each->WrittenAt()));
            // Each round fills a fresh copy, so the slots are still there for the next item.
            Substitute(objects.emplace_back(object), arguments);
        }
    }
    return objects;
}

void MergeFields(Value& target, const Value& overrides) {
    for (const auto& [key, value] : overrides.Members()) {
        // Only two maps are merged key by key. A list or a single value replaces the old one
        // whole.
        if (Value* existing = target.Find(key); existing && existing->IsMap() && value.IsMap()) {
            MergeFields(*existing, value);
        } else {
            target.Set(key, value);
        }
    }
    target.SetWrittenAt(overrides.WrittenAt());
}

void MergeComponent(Value& object, const std::string& key, Value fields) {
    // A component key with nothing after it adds the component with no fields set, or leaves an
    // inherited one as it is.
    if (fields.IsNull()) {
        fields = Value::Map().SetWrittenAt(fields.WrittenAt());
    }
    if (const std::optional<Value> replaced = fields.Take("replaces")) {
        auto& members = object.Members();
        const auto old = std::find_if(members.begin(), members.end(), [&](const Value::Member& member) {
            return member.key == replaced->AsText();
        });
        if (old == members.end()) {
            replaced->Fail(Format("the template has no {} to replace", replaced->AsText()));
        }
        // Only the key changes, so the component keeps its position and its old fields, and the
        // new fields are then merged over them.
        old->key = key;
    }
    if (!object.Find(key)) {
        object.Set(key, Value::Map());
    }
    MergeFields(*object.Find(key), fields);
}

std::vector<Value>& ChildrenOf(Value& object) {
    if (!object.Find("children")) {
        object.Set("children", Value::List());
    }
    return object.Find("children")->Items();
}

struct ChildSlot {
    std::vector<Value>* siblings = nullptr;
    int index = 0;
};

/// Follows a path of names. Its first step looks only at the first `limit` children.
ChildSlot FindChild(Value& object, std::string_view path, int limit) {
    const std::size_t slash = path.find('/');
    std::vector<Value>& children = ChildrenOf(object);
    // The limit hides children that were appended during the same merge. Deeper steps search all
    // children.
    for (int index = 0; index < std::min(limit, Count(children)); ++index) {
        if (children[index].At("name").AsText() == path.substr(0, slash)) {
            return slash == std::string_view::npos ? ChildSlot{&children, index}
                                                   : FindChild(children[index], path.substr(slash + 1),
                                                               Count(ChildrenOf(children[index])));
        }
    }
    return {};
}

void Remove(Value& object, const Value& names) {
    for (const Value& name : names.Items()) {
        // Keys of the object are tried first, so "Image" removes that component. A name that is no
        // key is followed as a path: "Panel/Title" removes only the title.
        if (object.Take(name.AsText())) {
            continue;
        }
        const ChildSlot slot = FindChild(object, name.AsText(), Count(ChildrenOf(object)));
        if (!slot.siblings) {
            name.Fail(Format("the template has no component or child '{}' to remove", name.AsText()));
        }
        slot.siblings->erase(slot.siblings->begin() + slot.index);
    }
}

Value Expand(const Value& object, int depth);
void Merge(Value& object, const Value& overrides, int depth);

/// A child named like one of the template's changes that one, or replaces it if it has a template of its
/// own. Any other is added.
void MergeChildren(Value& object, const Value& list, int depth) {
    // Counted before anything is added, so two new children with the same name both stay, instead
    // of the second changing the first.
    const int inherited = Count(ChildrenOf(object));
    for (Value& child : Unroll(list)) {
        const Value* name = child.Find("name");
        const std::string path = name ? name->AsText() : "";
        const ChildSlot slot = FindChild(object, path, inherited);
        if (slot.siblings) {
            Value& existing = (*slot.siblings)[slot.index];
            // The name may have been a path such as "Panel/Title". Without this, the merge would
            // rename the child to that path.
            child.Set("name", existing.At("name"));
            if (child.Find("template")) {
                existing = Expand(child, depth);
            } else {
                Merge(existing, child, depth);
            }
        } else if (Contains(path, "/")) {
            name->Fail(Format("the template has no child '{}'", path));
        } else {
            // A child without a name normally ends up here too, and may still get one from its
            // template.
            ChildrenOf(object).push_back(Expand(child, depth));
        }
    }
}

void Merge(Value& object, const Value& overrides, int depth) {
    // Done first, wherever "remove" stands in the map, so that it acts on inherited content and
    // not on what this merge adds.
    if (const Value* names = overrides.Find("remove")) {
        Remove(object, *names);
    }
    for (const auto& [key, value] : overrides.Members()) {
        if (key == "children") {
            MergeChildren(object, value, depth);
        } else if (IsComponentKey(key)) {
            MergeComponent(object, key, value);
        } else if (key == "with" && !overrides.Find("template")) {
            value.Fail("'with' needs a 'template' beside it");
        } else if (key != "template" && key != "with" && key != "remove") {
            object.Set(key, value);
        }
    }
    object.SetWrittenAt(overrides.WrittenAt());
}

Value Apply(const std::string& id, Value document, const Value& use, int depth) {
    if (depth > kDeepestTemplate) {
        use.Fail(Format("the template '{}' contains itself", id));
    }
    if (IsSceneDocument(document) || IsAssetDocument(document)) {
        use.Fail(Format("'{}' is not an object template", id));
    }
    // Holds the defaults, where null marks a value that must be given. With {title: null, size:
    // 10}, a use with title "Hi" gets "Hi" and 10, and a use without a title fails.
    Value arguments = document.Take("params").value_or(Value::Map());
    if (const Value* given = use.Find("with")) {
        for (const auto& [name, argument] : given->Members()) {
            if (!arguments.Find(name)) {
                argument.Fail(Format("the template '{}' has no parameter '{}'", id, name));
            }
            arguments.Set(name, argument);
        }
    }
    for (const auto& [name, argument] : arguments.Members()) {
        if (argument.IsNull()) {
            use.Fail(Format("the template '{}' needs a value for '{}'", id, name));
        }
    }
    document.Take("address");
    document.Take("partial");
    // Expand refuses an object without a name, so one is taken from the id: "common/ui#window"
    // gives "window".
    if (!document.Find("name")) {
        document.Set("name", NameInId(id));
    }
    // Comes before Expand, so that a "$size" passed on in an inner "with" is already a value when
    // that inner template is applied.
    Substitute(document, arguments);
    // The depth grows only here, so it counts templates inside templates and not levels of
    // children.
    return Expand(document, depth + 1);
}

Value Expand(const Value& object, int depth) {
    Value plain = Value::Map();
    if (const Value* key = object.Find("template")) {
        const std::string id = ResolveKey(key->AsText(), *key);
        plain = Apply(id, RequireDocument(id, *key), object, depth);
    }
    // Without a template this merges into an empty map, which still expands the children and drops
    // the keys meant only for templates.
    Merge(plain, object, depth);
    if (!plain.Find("name")) {
        object.Fail("an object needs a name");
    }
    return plain;
}

} // namespace

std::vector<Value> ExpandObjects(const Value& list) {
    std::vector<Value> objects = Unroll(list);
    for (Value& object : objects) {
        object = Expand(object, 0);
    }
    return objects;
}

Value ExpandTemplate(const std::string& id, const Value& document) {
    // The empty use gives no arguments, so each parameter needs a default. It carries the
    // document's origin, so a missing value is reported there.
    return Apply(id, document, Value::Map().SetWrittenAt(document.WrittenAt()), 0);
}

bool IsPartialTemplate(const Value& document) {
    const Value* partial = document.Find("partial");
    const Value* parameters = document.Find("params");
    // A parameter without a default also makes a template partial, since it cannot be built by
    // itself.
    return (partial && partial->AsBool()) ||
           (parameters && std::any_of(parameters->Members().begin(), parameters->Members().end(),
                                      [](const Value::Member& member) { return member.value.IsNull(); }));
}

bool IsComponentKey(std::string_view key) {
    // The first letter alone decides: "Image@icon" is a component, "layer" a field.
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

} // namespace wenla
