/*
 * Downloads a content index and then the packs it lists, writing each to a folder. The constructor
 * asks for the index; repeated calls to `Update` drive the client, request the packs once the
 * index is in, and store them as they finish. A download or write that fails throws out of
 * `Update`.
 */
#include "hosts/web/first_load.h"

#include "engine/content/content_hash.h"
#include "engine/core/format.h"

namespace wenla {

FirstLoad::FirstLoad(HttpClient& http, std::string url, const std::filesystem::path& folder, bool withRemote)
    : http_(http), url_(std::move(url) + '/'), files_(folder), withRemote_(withRemote),
      // A pack's name holds its hash, so the index is the only file that a cache could have out of date.
      index_(http.Get(url_ + ContentIndex::kFileName, {{"Cache-Control", "no-cache"}})) {}

bool FirstLoad::Update() {
    http_.Update();
    if (index_ && Keep(*index_, ContentIndex::kFileName)) {
        RequestPacks(ContentIndex::Decode(index_->Body()));
        index_.reset();
    }
    std::erase_if(downloads_, [this](const Download& download) {
        // Tested before `Keep`, so a pack with the wrong hash never reaches the folder.
        if (download.request->Succeeded() && ContentHash(download.request->Body()) != download.pack.hash) {
            throw std::runtime_error(Format("{} is damaged", download.request->Url()));
        }
        return Keep(*download.request, download.pack.FileName());
    });
    // An empty list alone is not enough, as it is also empty before the index has arrived.
    return !index_ && downloads_.empty();
}

void FirstLoad::RequestPacks(const ContentIndex& index) {
    for (const ContentPack& pack : index.packs) {
        if (withRemote_ || !pack.remote) {
            downloads_.push_back({pack, http_.Get(url_ + pack.FileName())});
            bytesInAll_ += pack.size;
        }
    }
}

bool FirstLoad::Keep(const HttpRequest& request, const std::string& name) {
    if (request.IsDone() && !(request.Succeeded() && files_.Write(name, request.Body()))) {
        throw std::runtime_error(Format("{} could not be loaded: {}", request.Url(), request.Error()));
    }
    return request.IsDone();
}

double FirstLoad::Progress() const {
    std::int64_t missing = 0;
    for (const Download& download : downloads_) {
        // Finished packs have left the list and count as nothing missing. With packs of 300 and
        // 100 bytes, the first done and the second at 50, the result is 1 - 50/400 = 0.875.
        missing += download.pack.size - download.request->BytesReceived();
    }
    return bytesInAll_ == 0 ? 0 : 1 - static_cast<double>(missing) / static_cast<double>(bytesInAll_);
}

} // namespace wenla
