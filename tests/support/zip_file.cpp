#include "support/zip_file.h"

#include "hosts/common/folder_files.h"
#include "hosts/native/folders.h"

#include <zip.h>

namespace wenla {

std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
    const TemporaryFolder folder;
    zip_t* zip = zip_open((folder.Path() / "made.zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        const zip_int64_t index =
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    zip_close(zip);
    return *FolderFiles(folder.Path()).Read("made.zip");
}

} // namespace wenla
