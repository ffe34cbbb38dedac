#include "bake/baked_source.h"

#include "engine/content/byte_stream.h"
#include "engine/content/content_hash.h"
#include "engine/content/value_codec.h"

namespace wenla {

void BakedSource::Take(BakeOutput output) {
    for (const BakeOutput::Document& document : output.documents) {
        documents.push_back({document.id, document.address, document.line, EncodeValue(document.body)});
    }
    files = std::move(output.files);
}

std::size_t BakedSource::ByteCount() const {
    std::size_t count = 0;
    for (const Document& document : documents) {
        count += document.bytes.size();
    }
    for (const BakeOutput::File& file : files) {
        count += file.bytes.size();
    }
    return count;
}

std::string BakedSource::Encode() const {
    ByteWriter writer;
    writer.Number(documents.size());
    for (const Document& document : documents) {
        writer.Text(document.id);
        writer.Text(document.address);
        writer.Number(static_cast<std::uint64_t>(document.line));
        writer.Text(document.bytes);
    }
    writer.Number(files.size());
    for (const BakeOutput::File& file : files) {
        writer.Text(file.name);
        writer.Text(file.bytes);
    }
    return Seal(writer.Take());
}

void BakedSource::Decode(std::string_view bytes) {
    ByteReader reader(Unseal(bytes));
    const auto text = [&] { return std::string(reader.Text()); };
    std::vector<Document> readDocuments(reader.Count());
    for (Document& document : readDocuments) {
        document = {text(), text(), static_cast<int>(reader.Number()), text()};
    }
    std::vector<BakeOutput::File> readFiles(reader.Count());
    for (BakeOutput::File& file : readFiles) {
        file = {text(), text()};
    }
    documents = std::move(readDocuments);
    files = std::move(readFiles);
}

} // namespace wenla
