/*
 * Writes the index as one sealed run of numbers and texts and reads it back with checks. `Encode`
 * and `Decode` must keep the same order: signature, packs, documents, files, addresses. The packs
 * come first because each entry's pack number, offset and size are checked against them.
 * `FindDocument` looks keys up in the finished tables.
 */
#include "engine/content/content_index.h"

#include "engine/content/byte_stream.h"
#include "engine/content/content_hash.h"

namespace wenla {
namespace {

constexpr std::string_view kSignature = "wenla catalogue 1\n";
// Sizes read must stay below this, which keeps the `+ 1` and the signed casts in `ReadEntries`
// from overflowing.
constexpr std::uint64_t kLargestPack = 1u << 30;

void WriteEntries(ByteWriter& writer, const ContentIndex::Table<ContentEntry>& entries) {
    writer.Number(entries.size());
    for (const auto& [name, entry] : entries) {
        writer.Text(name);
        writer.Number(entry.pack);
        writer.Number(static_cast<std::uint64_t>(entry.offset));
        writer.Number(static_cast<std::uint64_t>(entry.size));
    }
}

ContentIndex::Table<ContentEntry> ReadEntries(ByteReader& reader, const std::vector<ContentPack>& packs) {
    ContentIndex::Table<ContentEntry> entries;
    for (std::size_t left = reader.Count(); left > 0; --left) {
        const std::string_view name = reader.Text();
        const std::size_t pack = reader.NumberBelow(packs.size());
        const auto packSize = static_cast<std::size_t>(packs[pack].size);
        const std::size_t offset = reader.NumberBelow(packSize + 1);
        // The limit is what is left behind the offset. In a pack of 100 bytes, offset 90 allows
        // sizes 0 to 10, and offset 100 only 0.
        const std::size_t size = reader.NumberBelow(packSize - offset + 1);
        // Entries were written from a sorted map, so the end is the right hint; a name that comes
        // out of order is still put in its place, and a repeated one keeps the first entry.
        entries.emplace_hint(
            entries.end(), name,
            ContentEntry{pack, static_cast<std::int64_t>(offset), static_cast<std::int64_t>(size)});
    }
    return entries;
}

void WritePack(ByteWriter& writer, const ContentPack& pack) {
    writer.Text(pack.name);
    writer.Text(pack.hash);
    writer.Number(static_cast<std::uint64_t>(pack.size));
    writer.Number(pack.remote ? 1 : 0);
    writer.Number(pack.labels.size());
    for (const std::string& label : pack.labels) {
        writer.Text(label);
    }
    writer.Number(pack.needs.size());
    for (const std::size_t other : pack.needs) {
        writer.Number(other);
    }
}

ContentPack ReadPack(ByteReader& reader, std::size_t packCount) {
    ContentPack pack;
    pack.name = reader.Text();
    pack.hash = reader.Text();
    // Both become part of a file name and a download address, so a text such as '../x' must not
    // get through.
    if (!ContentIndex::IsPackName(pack.name) || !ContentIndex::IsPackName(pack.hash)) {
        throw DamagedData("a pack has an unusable name");
    }
    pack.size = static_cast<std::int64_t>(reader.NumberBelow(kLargestPack));
    pack.remote = reader.Number() != 0;
    for (std::size_t left = reader.Count(); left > 0; --left) {
        pack.labels.emplace_back(reader.Text());
    }
    for (std::size_t left = reader.Count(); left > 0; --left) {
        // Checked against the announced count, since a pack may need one that comes later in the
        // list and has not been read yet.
        pack.needs.push_back(reader.NumberBelow(packCount));
    }
    return pack;
}

} // namespace

const ContentIndex::Table<ContentEntry>::value_type* ContentIndex::FindDocument(std::string_view key) const {
    const auto address = addresses.find(key);
    // An address wins over an id of the same text. If it leads to an id without a document, the
    // result is null; the key is not tried as an id then.
    const auto document = documents.find(address == addresses.end() ? key : address->second);
    return document == documents.end() ? nullptr : &*document;
}

std::string ContentIndex::Encode() const {
    ByteWriter writer;
    writer.Bytes(kSignature);
    writer.Number(packs.size());
    for (const ContentPack& pack : packs) {
        WritePack(writer, pack);
    }
    WriteEntries(writer, documents);
    WriteEntries(writer, files);
    writer.Number(addresses.size());
    for (const auto& [address, id] : addresses) {
        writer.Text(address);
        writer.Text(id);
    }
    return Seal(writer.Take());
}

ContentIndex ContentIndex::Decode(std::string_view bytes) {
    ByteReader reader(Unseal(bytes));
    if (reader.Bytes(kSignature.size()) != kSignature) {
        throw DamagedData("it was baked for another version of the game");
    }
    ContentIndex index;
    const std::size_t packCount = reader.Count();
    while (index.packs.size() < packCount) {
        index.packs.push_back(ReadPack(reader, packCount));
    }
    index.documents = ReadEntries(reader, index.packs);
    index.files = ReadEntries(reader, index.packs);
    for (std::size_t left = reader.Count(); left > 0; --left) {
        const std::string_view address = reader.Text();
        index.addresses.emplace_hint(index.addresses.end(), address, reader.Text());
    }
    reader.ExpectEnd();
    return index;
}

bool ContentIndex::IsPackName(std::string_view name) {
    return !name.empty() &&
           name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string_view::npos;
}

} // namespace wenla
