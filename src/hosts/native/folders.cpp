/*
 * Finds folders from the running program's own path, opens the storage that lies in them, and
 * keeps temporary folders that are deleted with their owner.
 */
#include "hosts/native/folders.h"

#include "hosts/common/folder_files.h"

#include <cerrno>
#include <cstdlib>

namespace wenla {
namespace fs = std::filesystem;

fs::path ProgramFile() {
    // Linux keeps a link to the running program here, so neither the working directory nor the
    // command line matters.
    return fs::read_symlink("/proc/self/exe");
}

fs::path DefaultContentFolder() {
    const fs::path programs = ProgramFile().parent_path();
    fs::path built = programs / "content";
    if (fs::is_directory(built)) {
        return built;
    }
    // Folds any ".." steps by text alone, without asking the disk.
    return (programs / WENLA_INSTALLED_CONTENT).lexically_normal();
}

fs::path FixtureContentFolder(std::string_view name) {
    return ProgramFile().parent_path() / "fixtures" / name;
}

PlatformStorage OpenStorage(const fs::path& data, const fs::path& content,
                            SqliteSettings::Survives survives) {
    return {std::make_unique<SqliteSettings>(data, survives), std::make_unique<FolderFiles>(data),
            std::make_unique<FolderFiles>(content)};
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "wenla-XXXXXX").string();
    // mkdtemp writes the chosen letters over the six X's in place, so `pattern` holds the real
    // path afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "No temporary folder could be made");
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error instead of letting remove_all throw from a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace wenla
