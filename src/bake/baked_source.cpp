/*
 * Turns a step's output into the form that is cached, and that form into sealed bytes and back.
 * Encode and Decode must list the same fields in the same order, each list after its count. The
 * source's path and its built-in flag are not in the bytes, so the caller sets them.
 */
#include "bake/baked_source.h"

#include "engine/content/byte_stream.h"
#include "engine/content/content_hash.h"
#include "engine/content/value_codec.h"

namespace wenla {

void BakedSource::Take(BakeOutput output) {
    for (const BakeOutput::Document& document : output.documents) {
        documents.push_back(
            {document.id, document.address, document.line, EncodeValue(document.body), document.section});
    }
    files = std::move(output.files);
}

std::string BakedSource::Encode() const {
    ByteWriter writer;
    writer.Number(documents.size());
    for (const Document& document : documents) {
        writer.Text(document.id);
        writer.Text(document.address);
        writer.Number(static_cast<std::uint64_t>(document.line));
        writer.Text(document.bytes);
        writer.Text(document.section);
    }
    writer.Number(files.size());
    for (const BakeOutput::File& file : files) {
        writer.Text(file.name);
        writer.Text(file.bytes);
        writer.Text(file.section);
    }
    return Seal(writer.Take());
}

void BakedSource::Decode(std::string_view bytes) {
    ByteReader reader(Unseal(bytes));
    const auto text = [&] { return std::string(reader.Text()); };
    std::vector<Document> readDocuments(reader.Count());
    for (Document& document : readDocuments) {
        // Braces evaluate their items from left to right, so the fields are read in the order they
        // were written.
        document = {text(), text(), static_cast<int>(reader.Number()), text(), text()};
    }
    std::vector<BakeOutput::File> readFiles(reader.Count());
    for (BakeOutput::File& file : readFiles) {
        file = {text(), text(), text()};
    }
    // The members are assigned only once everything has been read, so a throw halfway leaves them
    // as they were.
    documents = std::move(readDocuments);
    files = std::move(readFiles);
}

} // namespace wenla
