/// Fetches, before the launch, the content that a desktop build has beside it.
#pragma once

#include "engine/content/content_index.h"
#include "engine/device/http.h"
#include "hosts/common/folder_files.h"

namespace wenla {

class FirstLoad {
public:
    /// With `withRemote` false, the packs that the game can download when it needs them are left out.
    FirstLoad(HttpClient& http, std::string url, const std::filesystem::path& folder, bool withRemote);

    /// Returns true once all is there. Throws when a file cannot be had.
    bool Update();
    /// From 0 to 1.
    double Progress() const;

private:
    struct Download {
        ContentPack pack;
        HttpHandle request;
    };

    void RequestPacks(const ContentIndex& index);
    /// Returns true once the file is whole and in the folder.
    bool Keep(const HttpRequest& request, const std::string& name);

    HttpClient& http_;
    std::string url_;
    FolderFiles files_;
    bool withRemote_;
    HttpHandle index_;
    std::vector<Download> downloads_;
    std::int64_t bytesInAll_ = 0;
};

} // namespace wenla
