/*
 * Checks that baked values and the content index come back unchanged from their bytes, and that
 * damage ends in DamagedData or an ordinary read. A parsed YAML document and an index of two packs
 * serve as samples. Damage is done either to the encoded bytes or to one field of the index before
 * it is encoded, so that the second kind arrives well formed and must be caught by its meaning.
 */
#include "bake/yaml.h"
#include "engine/content/byte_stream.h"
#include "engine/content/content_hash.h"
#include "engine/content/content_index.h"
#include "engine/content/value_codec.h"

#include <gtest/gtest.h>

#include <limits>

namespace wenla {
namespace {

Value SampleDocument() {
    Value document = ParseYaml(
        "name: Bath\nat: [-1.25, 0.123456789]\nlist:\n- {name: Bath, on: true, none: ~}\n", "spa.yaml");
    // The lowest 64-bit integer has no positive counterpart, so an encoding that stored sign and
    // size apart could lose it.
    return document.Set("extreme", std::numeric_limits<std::int64_t>::min());
}

ContentIndex SampleIndex() {
    ContentIndex index;
    index.packs = {{"core", ContentHash("a"), 10, false, {}, {}},
                   {"spa", ContentHash("b"), 20, true, {"Salons"}, {0}}};
    // The document takes 15 bytes from offset 5 and ends exactly at the pack's size of 20, so a
    // size of 16 is the first that is too large.
    index.documents["spa"] = {1, 5, 15};
    index.files["spa.jpg"] = {1, 0, 5};
    index.addresses["Spa"] = "spa";
    return index;
}

/// Every cut and a few changes of every byte: each must be refused or read, and nothing else.
template <class Read>
void ExpectSafeAgainstDamage(const std::string& bytes, Read read) {
    // Starts with a cut at 0, so empty input must be refused too.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        EXPECT_THROW(read(bytes.substr(0, at)), DamagedData) << "cut at " << at;
        for (const char changed : {'\0', '\x07', '\x7F', '\xFF'}) {
            std::string damaged = bytes;
            damaged[at] = changed;
            // Unlike a cut, a changed byte may still decode, for instance as another letter in a
            // string. Only a different exception or a crash fails here.
            try {
                read(damaged);
            } catch (const DamagedData&) {
            }
        }
    }
}

TEST(BakedDataTest, ADocumentComesBackWithItsValuesAndLines) {
    const Value decoded = DecodeValue(EncodeValue(SampleDocument()));
    EXPECT_EQ(decoded, SampleDocument());
    EXPECT_EQ(decoded.At("at").Items()[1].AsDouble(), 0.123456789);
    EXPECT_EQ(decoded.At("list").WrittenAt().ToText(), "spa.yaml:3");
    EXPECT_EQ(decoded.At("list").Items()[0].At("on").WrittenAt().ToText(), "spa.yaml:4");
}

TEST(BakedDataTest, DamagedBytesAreRefusedSafely) {
    ExpectSafeAgainstDamage(EncodeValue(SampleDocument()), DecodeValue);
    // Sealed anew, as someone who meant harm would.
    const std::string index = SampleIndex().Encode();
    // The seal is taken off before the damage and a new one put on after it, so the damage reaches
    // the decoder behind the seal's check.
    ExpectSafeAgainstDamage(std::string(Unseal(index)),
                            [](const std::string& bytes) { ContentIndex::Decode(Seal(bytes)); });

    const std::string listOfOne = EncodeValue(Value::List({Value()}));
    std::string abyss;
    for (int depth = 0; depth < 1'000'000; ++depth) {
        // Without its last byte, the item, a list of one is just its opening. A million of these
        // and one item make lists nested a million deep, which would exhaust the stack of a
        // decoder that recursed without limit.
        abyss += listOfOne.substr(0, listOfOne.size() - 1);
    }
    EXPECT_THROW(DecodeValue(abyss + listOfOne.back()), DamagedData);
}

TEST(BakedDataTest, AnIndexCannotPointOutsideItsFolderOrItsPacks) {
    using Harm = void (*)(ContentIndex&);
    // There are two packs, so 2 is the first index out of range.
    const Harm harms[] = {
        [](ContentIndex& index) { index.packs[1].name = "../settings"; },
        [](ContentIndex& index) { index.packs[1].name = "/etc/x"; },
        [](ContentIndex& index) { index.packs[1].hash = "x/../../y"; },
        [](ContentIndex& index) { index.packs[1].size = -1; },
        [](ContentIndex& index) { index.packs[1].needs = {2}; },
        [](ContentIndex& index) { index.documents["spa"].pack = 2; },
        [](ContentIndex& index) { index.documents["spa"].size = 16; },
        [](ContentIndex& index) { index.files["spa.jpg"].offset = -1; },
    };
    // The unharmed sample must decode, or the cases below could be refused for some other reason.
    EXPECT_EQ(ContentIndex::Decode(SampleIndex().Encode()).FindDocument("Spa")->second.size, 15);
    for (const Harm& harm : harms) {
        ContentIndex index = SampleIndex();
        harm(index);
        // As harm refers into the array, the subtraction gives the number of the failing case.
        EXPECT_THROW(ContentIndex::Decode(index.Encode()), DamagedData) << &harm - harms;
    }
}

} // namespace
} // namespace wenla
