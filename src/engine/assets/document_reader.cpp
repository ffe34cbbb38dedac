/*
 * Turns one document into objects in two phases. Building creates the objects and components and
 * queues each in unfilled_; Fill then reads their fields, so a reference may point at something
 * written further down. ReadScene runs both phases, while Build leaves Fill to its caller.
 * References met while filling are searched from place_, the object whose fields are being read,
 * or lead to another document loaded through Assets. Errors are raised on the value at fault, so
 * that they carry its place in the content.
 */
#include "engine/assets/document_reader.h"

#include "engine/assets/address.h"
#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/core/format.h"
#include "engine/core/text_tools.h"
#include "engine/core/type_name.h"
#include "engine/scene/lifecycle.h"
#include "engine/types/type_registry.h"

#include <algorithm>

namespace wenla {

namespace {

// `sort` only words the error and does not filter, so callers must still check what kind of type
// they got.
const TypeInfo& RequireType(const std::string& name, std::string_view sort, const Value& written) {
    const TypeRegistry& types = TypeRegistry::Instance();
    const TypeInfo* type = types.Find(name);
    if (!type) {
        written.Fail(Format("there is no {} '{}'{}", sort, name, Suggestion(name, types.Names())));
    }
    return *type;
}

Hold<Asset> NewAsset(const std::string& typeName, const Value& fields) {
    const TypeInfo& type = RequireType(typeName, "asset type", fields);
    // A type without a create function leaves this empty, so the cast gives null and the error
    // below covers that case too.
    const Hold<Object> made = type.create ? type.create() : Hold<Object>();
    auto* asset = dynamic_cast<Asset*>(made.Get());
    if (!asset) {
        fields.Fail(Format("{} is not an asset type", typeName));
    }
    asset->SetWrittenAt(fields.WrittenAt());
    return Hold<Asset>(*asset);
}

Object& LoadNeeded(std::string_view key, const Value& written) {
    const std::string id = ResolveKey(key, written);
    // Checked before loading, so that a missing document fails at the reference that named it.
    const Value& document = RequireDocument(id, written);
    if (IsSceneDocument(document) || IsPartialTemplate(document)) {
        written.Fail(Format("'{}' is a scene or a partial template, so nothing can refer to it", key));
    }
    return *Assets::LoadObject(id);
}

/// An asset by itself; a scene object and then its components.
std::vector<Object*> WithComponents(Object& found) {
    std::vector<Object*> objects{&found};
    if (const auto* object = dynamic_cast<SceneObject*>(&found)) {
        for (const Hold<Component>& component : object->ComponentList()) {
            objects.push_back(component.Get());
        }
    }
    return objects;
}

// The first match wins, so the order of candidates matters: an object comes before its components,
// and of two fitting components the earlier one is taken.
Object& FirstAccepted(const std::vector<Object*>& candidates, const RefTarget& target, const Value& written) {
    for (Object* candidate : candidates) {
        if (target.accepts(*candidate)) {
            return *candidate;
        }
    }
    written.Fail(Format("'{}' is not, and has no, {}", written.AsText(), TypeName(*target.type)));
}

void RejectUnknownKeys(const Value& map, const std::vector<std::string>& known) {
    for (const auto& [key, value] : map.Members()) {
        if (!Contains(known, key)) {
            value.Fail(Format("'{}' is not one of {}", key, Join(known, ", ")));
        }
    }
}

} // namespace

std::vector<Hold<SceneObject>> DocumentReader::ReadScene(const Value& document) {
    RejectUnknownKeys(document, {"address", "objects"});
    for (Value& plain : ExpandObjects(document.At("objects"))) {
        BuildRoot(std::move(plain));
    }
    // Waits until every root exists, so that the first object can refer to the last.
    Fill();
    return roots_;
}

Hold<Object> DocumentReader::Build(const std::string& id, const Value& document) {
    if (!IsAssetDocument(document)) {
        BuildRoot(ExpandTemplate(id, document));
        return roots_.back();
    }
    Hold<Asset> asset = NewAsset(document.At("asset").AsText(), document);
    // The entry points straight into `document`, which must stay alive until Fill has run. A
    // template has no such need, since BuildRoot keeps its expanded copy. The skipped keys
    // describe the document and are not fields of the asset.
    unfilled_.push_back({asset.Get(), nullptr, &document, {"asset", "address"}});
    return asset;
}

void DocumentReader::BuildRoot(Value plain) {
    // unfilled_ keeps pointers into these values. A std::list never moves its elements, so adding
    // another root leaves those pointers valid.
    roots_.push_back(BuildObject(expanded_.emplace_back(std::move(plain)), nullptr));
}

Hold<SceneObject> DocumentReader::BuildObject(const Value& plain, SceneObject* parent) {
    Hold<SceneObject> object = Lifecycle::NewObject(plain.At("name").AsText(), parent);
    object->SetWrittenAt(plain.WrittenAt());
    objectsByName_.emplace(object->Name(), object.Get());
    if (const Value* layerName = plain.Find("layer")) {
        // Now, so that its children inherit it.
        Layer layer;
        Codec<Layer>::Read(*layerName, layer, *this);
        object->SetLayer(layer);
    }

    // An index and not a reference, because the push_back calls below may move the entries.
    const std::size_t own = unfilled_.size();
    unfilled_.push_back({object.Get(), object.Get(), &plain, {"name", "children"}});
    for (const auto& [key, fields] : plain.Members()) {
        if (!IsComponentKey(key)) {
            continue;
        }
        // The type is the part before '@': "Image@icon" and "Image@frame" are two components of
        // type Image on one object. Without '@', find gives npos and the whole key is the type.
        const TypeInfo& type = RequireType(key.substr(0, key.find('@')), "component", fields);
        if (!type.create || !type.Is("Component")) {
            fields.Fail(Format("{} cannot be put on an object", type.name));
        }
        Component& component = Lifecycle::NewComponent(*object, type);
        component.SetWrittenAt(fields.WrittenAt());
        // Keeps the full key, so that a reference can tell two components of one type apart.
        componentKeys_[&component] = key;
        // Each component key is left out when the object's own fields are read, since the
        // component has its own entry.
        unfilled_[own].skip.push_back(key);
        unfilled_.push_back({&component, object.Get(), &fields, {}});
    }
    if (const Value* children = plain.Find("children")) {
        for (const Value& child : children->Items()) {
            BuildObject(child, object.Get());
        }
    }
    return object;
}

void DocumentReader::Fill() {
    TypeOf<SceneObject>();
    // A ContentError already knows its place and passes unchanged. Any other exception is raised
    // again at the entry's fields, so that its message gains a place in the content.
    const auto atItsLine = [&](const auto& step) {
        for (const Unfilled& entry : unfilled_) {
            try {
                step(entry);
            } catch (const ContentError&) {
                throw;
            } catch (const std::exception& error) {
                entry.fields->Fail(error.what());
            }
        }
    };
    atItsLine([&](const Unfilled& entry) {
        place_ = entry.place;
        TypeOf(*entry.object).ReadFields(*entry.fields, entry.object, *this, entry.skip);
    });
    // A second pass, so that OnLoaded runs when the fields of all queued objects are read, not
    // just those of its own.
    atItsLine([](const Unfilled& entry) { entry.object->OnLoaded(); });
}

Object& DocumentReader::ReadInlineAsset(const Value& fields, const RefTarget& target) {
    const Value* typeName = fields.Find("asset");
    // "asset" may be left out, and then the type that the field expects is created. If it is
    // given, the type must still be one that the field accepts.
    const Hold<Asset> asset = NewAsset(typeName ? typeName->AsText() : TypeName(*target.type), fields);
    if (!target.accepts(*asset)) {
        fields.Fail(Format("expected {}", TypeName(*target.type)));
    }
    // Filled at once instead of queued. place_ is unchanged, so references inside are relative to
    // the object whose field holds this asset.
    TypeOf(*asset).ReadFields(fields, static_cast<Object*>(asset.Get()), *this, {"asset"});
    asset->OnLoaded();
    inlineAssets_.emplace_back(*asset);
    // inlineAssets_ holds only a Ref. From here the asset lives by the rule for those made at run
    // time, and is freed once no Ref points to it.
    Assets::Adopt(asset);
    return *asset;
}

Object& DocumentReader::Resolve(const Value& reference, const RefTarget& target) {
    if (!target.isAsset) {
        return FirstAccepted(Candidates(reference.AsText(), reference), target, reference);
    }
    // Only the loaded object itself is offered, so a reference to an asset never matches a
    // component on a template's root.
    return reference.IsMap() ? ReadInlineAsset(reference, target)
                             : FirstAccepted({&LoadNeeded(reference.AsText(), reference)}, target, reference);
}

std::vector<Object*> DocumentReader::Candidates(std::string_view text, const Value& written) {
    // "Door:Button" splits into the path "Door" and the type "Button". Without a colon the whole
    // text is the path and nothing is filtered out.
    const std::size_t colon = text.find(':');
    std::vector<Object*> candidates = WithComponents(Locate(text.substr(0, colon), written));
    if (colon != std::string_view::npos) {
        const std::string_view type = text.substr(colon + 1);
        std::erase_if(candidates, [&](const Object* candidate) {
            const auto key = componentKeys_.find(candidate);
            // A candidate stays if its type fits or its written key is equal, so "Door:Image@icon"
            // picks one of two images. componentKeys_ knows only what this reader built, so
            // components from another document match by type alone.
            return !TypeOf(*candidate).Is(type) && (key == componentKeys_.end() || key->second != type);
        });
        if (candidates.empty()) {
            written.Fail(Format("'{}' has no {}", text.substr(0, colon), type));
        }
    }
    return candidates;
}

Object& DocumentReader::Locate(std::string_view path, const Value& written) {
    // An empty path, or one that begins with '.', starts here. For an asset place_ is null, so
    // such a path fails below.
    SceneObject* start = place_;
    std::string_view rest = path;
    if (const std::size_t hash = path.find('#'); hash != std::string_view::npos) {
        // "common/ui#window/title" loads "common/ui#window" and then looks for "/title" under it.
        // With no slash after the '#', find gives npos and min turns that into the whole length.
        const std::size_t end = std::min(path.find('/', hash), path.size());
        Object& loaded = LoadNeeded(path.substr(0, end), written);
        if (end == path.size()) {
            return loaded;
        }
        // Null when the document is an asset, which has no children; the path then fails as not
        // found.
        start = dynamic_cast<SceneObject*>(&loaded);
        rest = path.substr(end);
    } else if (path.starts_with('/')) {
        // The search begins after the leading slash: "/Menu/Title" gives the root "Menu" and the
        // rest "/Title".
        const std::size_t end = std::min(path.find('/', 1), path.size());
        const auto root = std::find_if(roots_.begin(), roots_.end(), [&](const Hold<SceneObject>& object) {
            return object->Name() == path.substr(1, end - 1);
        });
        start = root == roots_.end() ? nullptr : root->Get();
        rest = path.substr(end);
    } else if (!path.empty() && !path.starts_with('.')) {
        return FindNearest(path, written);
    }
    const Ref<SceneObject> found = start ? start->FindChild(rest) : nullptr;
    if (!found) {
        written.Fail(Format("there is no object at '{}'", path));
    }
    return *found;
}

// Looks below the referring object, then below its parent, and so on out to the whole document. A name
// in a template therefore finds that template's own part, however often the template is used.
SceneObject& DocumentReader::FindNearest(std::string_view ending, const Value& written) const {
    // Objects are indexed by their own name, so "Panel/Title" first gathers everything called
    // "Title". The slash put before the suffix below keeps "BigPanel/Title" from matching.
    const auto [first, last] = objectsByName_.equal_range(ending.substr(ending.rfind('/') + 1));
    const std::string suffix = '/' + std::string(ending);
    // The scope after the topmost parent is null and means the whole document. With no place_ the
    // search starts there.
    for (const SceneObject* scope = place_;; scope = scope->Parent()) {
        std::vector<SceneObject*> matches;
        for (auto named = first; named != last; ++named) {
            if ((!scope || named->second->IsWithin(*scope)) && named->second->Path().ends_with(suffix)) {
                matches.push_back(named->second);
            }
        }
        // Of several, the scope's own child is the one meant.
        const auto isChild = [&](const SceneObject* match) { return match->Parent() == scope; };
        // In the widest scope, where `scope` is null, this prefers a root object. Two children of
        // the same name do not settle it and end in the error below.
        if (std::count_if(matches.begin(), matches.end(), isChild) == 1) {
            return **std::find_if(matches.begin(), matches.end(), isChild);
        }
        if (matches.size() > 1) {
            written.Fail(Format("'{}' could be {} or {}", ending, matches[0]->Path(), matches[1]->Path()));
        }
        if (!matches.empty()) {
            return *matches.front();
        }
        // Reached with no match in this scope. Unless it was the widest, the loop goes on with the
        // parent.
        if (!scope) {
            std::vector<std::string> names;
            for (const auto& [name, object] : objectsByName_) {
                names.push_back(name);
            }
            written.Fail(Format("there is no object '{}'{}", ending, Suggestion(ending, names)));
        }
    }
}

std::string DocumentReader::ResolveAddress(const Value& reference, const RefTarget& target) {
    if (detail::IsNone(reference)) {
        return {};
    }
    const std::string key = reference.AsText();
    const std::string id = ResolveKey(key, reference);
    // A scene is only recognised by its document and never loaded here. Other addresses are
    // loaded, and may name a template whose root has the wanted component.
    if (checksAddresses_ && *target.type == typeid(SceneDocument)) {
        if (const Value* document = Assets::Store().Document(id); !document || !IsSceneDocument(*document)) {
            reference.Fail(Format("'{}' is not a scene", key));
        }
    } else if (checksAddresses_) {
        FirstAccepted(WithComponents(*Assets::LoadObject(id)), target, reference);
    }
    // An address stays as it was written, since code compares addresses.
    return Assets::Store().IdOf(key) == id ? key : id;
}

Vec2 DocumentReader::ResolvePlace(const Value& reference) {
    // The cast relies on Resolve returning only what the target accepts, here an asset.
    const std::optional<Vec2> place = static_cast<Asset&>(Resolve(reference, TargetOf<Asset>())).Place();
    if (!place) {
        reference.Fail(Format("'{}' has no place in a drawing", reference.AsText()));
    }
    return *place;
}

std::vector<Vec2> DocumentReader::ResolvePoints(const Value& reference) {
    std::vector<Vec2> points = static_cast<Asset&>(Resolve(reference, TargetOf<Asset>())).Points();
    // No points counts as no shape, so a Shape with an empty list is refused too.
    if (points.empty()) {
        reference.Fail(Format("'{}' is not a shape", reference.AsText()));
    }
    return points;
}

BoundCall DocumentReader::ResolveCall(const Value& call, const std::type_info* eventArgument) {
    if (call.IsMap()) {
        RejectUnknownKeys(call, {"call", "with"});
    }
    // A call is a text such as "Door.Open", or a map with that text under "call" and a fixed
    // argument under "with".
    const Value& written = call.IsMap() ? call.At("call") : call;
    const std::string text = written.AsText();
    // The last dot splits, because a path may itself begin with one: "./Door.Open" is "Open" on
    // "./Door". Without a dot the path is empty and the call is on the referring object or its
    // components.
    const std::size_t dot = text.rfind('.');
    const std::string name = text.substr(dot + 1);
    const std::string path = dot == std::string::npos ? "" : text.substr(0, dot);

    // A component's operation goes before the object's own of the same name.
    std::vector<Object*> candidates = Candidates(path, written);
    std::stable_partition(candidates.begin(), candidates.end(),
                          [](Object* candidate) { return !dynamic_cast<SceneObject*>(candidate); });
    BoundCall bound;
    std::vector<std::string> known;
    for (Object* candidate : candidates) {
        for (const OperationInfo& operation : TypeOf(*candidate).operations) {
            known.push_back(operation.name);
            // The first match is kept, but the loop runs on to gather all names for the
            // suggestion.
            if (!bound.operation && operation.name == name) {
                bound = {candidate, &operation, nullptr};
            }
        }
    }
    if (!bound.operation) {
        written.Fail(Format("'{}' has no operation '{}'{}", path, name, Suggestion(name, known)));
    }

    const FieldKind* parameter = bound.operation->parameter;
    // An argument written in the content is read now and stored with the call. Otherwise the event
    // must supply it, and its type must be exactly the parameter's, as nothing is converted.
    if (const Value* argument = call.Find("with")) {
        if (!parameter) {
            argument->Fail(Format("{} takes no argument", name));
        }
        bound.argument = parameter->create();
        parameter->read(*argument, bound.argument.get(), *this);
    } else if (parameter && (!eventArgument || *eventArgument != *parameter->type)) {
        written.Fail(Format("{} needs an argument: write {{call: {}, with: ...}}", name, text));
    }
    return bound;
}

} // namespace wenla
