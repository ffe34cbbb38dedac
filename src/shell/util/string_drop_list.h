/// A name that is chosen from a list. Content writes it as a plain text.
#pragma once

#include "engine/assets/asset.h"
#include "engine/core/ref.h"
#include "engine/types/codec.h"

#include <string>
#include <vector>

namespace wenla {

class StringDropList {
public:
    std::string str;

    StringDropList() = default;
    StringDropList(std::string text) : str(std::move(text)) {}
    virtual ~StringDropList() = default;

    operator std::string() const { return ToString(); }
    virtual std::string ToString() const { return str; }
    /// The names to choose from.
    virtual std::vector<std::string> GetVariants() const { return {"you must override GetVariants()"}; }
};

/// The name of a cut-scene.
class CutSceneDropList final : public StringDropList {
public:
    using StringDropList::StringDropList;
    std::vector<std::string> GetVariants() const override { return {}; }
};

/// The names of all cut-scenes.
class CutSceneList final : public Asset {
public:
    std::vector<std::string> cutScenes;

    static void Describe(TypeTable<CutSceneList>& type);
};

template <>
struct Codec<StringDropList> {
    static void Read(const Value& value, StringDropList& target, ReadContext& context);
    static Value Write(const StringDropList& source, WriteStyle style);
};

template <>
struct Codec<CutSceneDropList> : Codec<StringDropList> {};

} // namespace wenla
