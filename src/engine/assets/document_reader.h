/// Builds objects from one document: first all of them, then their fields, so any may refer to any other.
#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/keys.h"
#include "engine/scene/component.h"
#include "engine/types/field_kind.h"

#include <list>
#include <map>

namespace wenla {

/// Nothing that it builds is in the world or awake. Every mistake throws a `ContentError`.
class DocumentReader final : public ReadContext {
public:
    /// `checksAddresses` loads what each `Address` names, to see that it is of the right type.
    explicit DocumentReader(bool checksAddresses = false) : checksAddresses_(checksAddresses) {}

    std::vector<Hold<SceneObject>> ReadScene(const Value& document);
    /// The first phase for a template or asset. It can be shared before `Fill`, which allows cycles.
    Hold<Object> Build(const std::string& id, const Value& document);
    void Fill();

    /// The assets that were written in place of a reference.
    const std::vector<Ref<Asset>>& InlineAssets() const { return inlineAssets_; }

    bool IsLenient() const override { return false; }
    Object& Resolve(const Value& reference, const RefTarget& target) override;
    std::string ResolveAddress(const Value& reference, const RefTarget& target) override;
    Vec2 ResolvePlace(const Value& reference) override;
    std::vector<Vec2> ResolvePoints(const Value& reference) override;
    BoundCall ResolveCall(const Value& call, const std::type_info* eventArgument) override;

private:
    struct Unfilled {
        Object* object = nullptr;
        /// What its references are relative to; null for an asset.
        SceneObject* place = nullptr;
        const Value* fields = nullptr;
        std::vector<std::string_view> skip;
    };

    void BuildRoot(Value plain);
    Hold<SceneObject> BuildObject(const Value& plain, SceneObject* parent);
    Object& ReadInlineAsset(const Value& fields, const RefTarget& target);

    /// What a reference may mean: an asset, an object and its components, or the component it names.
    std::vector<Object*> Candidates(std::string_view text, const Value& written);
    Object& Locate(std::string_view path, const Value& written);
    SceneObject& FindNearest(std::string_view ending, const Value& written) const;

    bool checksAddresses_;
    std::list<Value> expanded_;
    std::vector<Hold<SceneObject>> roots_;
    std::vector<Unfilled> unfilled_;
    std::multimap<std::string, SceneObject*, std::less<>> objectsByName_;
    std::map<const Object*, std::string> componentKeys_;
    std::vector<Ref<Asset>> inlineAssets_;
    SceneObject* place_ = nullptr;
};

} // namespace wenla
