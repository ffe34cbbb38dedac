#include "hosts/native/sqlite_settings.h"

#include "engine/core/log.h"

namespace wenla {
namespace fs = std::filesystem;
namespace {

constexpr const char* kPut = "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)";

fs::path JournalOf(const fs::path& file) {
    return file.string() + "-journal";
}

SettingValues ReadAll(SqliteDatabase& database) {
    SqliteStatement check = database.Prepare("PRAGMA integrity_check(1)");
    if (check.NextRow() && check.Text(0) != "ok") {
        throw SqliteError(check.Text(0), true);
    }
    SettingValues values;
    for (SqliteStatement rows = database.Prepare("SELECT key, value FROM settings"); rows.NextRow();) {
        if (std::optional<SettingValue> value = rows.Column(1)) {
            values.emplace(rows.Text(0), std::move(*value));
        }
    }
    return values;
}

/// SQLite reads a last page that was cut short as if it ended in zeros, and may not notice.
void CheckWholePages(SqliteDatabase& database, const fs::path& file) {
    SqliteStatement pageSize = database.Prepare("PRAGMA page_size");
    if (!pageSize.NextRow()) {
        return;
    }
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        throw SqliteError(error.message(), false);
    }
    if (size % std::stoul(pageSize.Text(0)) != 0) {
        throw SqliteError("the file is cut short", true);
    }
}

/// SQLite would take a folder for an empty file, and wait for ever on a pipe, in the place of the file or
/// of its journal.
void CheckIsFile(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        throw SqliteError(error ? error.message() : "it is not a file", false);
    }
    const fs::path journal = JournalOf(file);
    if (fs::symlink_status(journal, error).type() != fs::file_type::not_found &&
        !fs::is_regular_file(journal, error)) {
        throw SqliteError(error ? error.message() : "its journal is not a file", false);
    }
}

/// Whether there is anything in the place of `file`, a file or not. Throws when that cannot be told.
bool Exists(const fs::path& file) {
    std::error_code error;
    const fs::file_type type = fs::symlink_status(file, error).type();
    if (type == fs::file_type::none) {
        throw SqliteError(error.message(), false);
    }
    return type != fs::file_type::not_found;
}

/// The player is told the folder's name, which needs to hold wherever she reads it.
fs::path Absolute(const fs::path& folder) {
    std::error_code unknown;
    fs::path absolute = fs::absolute(folder, unknown);
    return unknown ? folder : absolute.lexically_normal();
}

} // namespace

SqliteSettings::SqliteSettings(const fs::path& folder, Survives survives)
    : folder_(Absolute(folder)), storeFile_(folder / "settings.db"),
      goodCopyFile_(folder / "settings.good.db"), survives_(survives) {
    try {
        lock_.emplace(folder);
    } catch (const std::system_error& error) {
        // Refusing the player would not mend it; playing on in memory, and saying so, lets her play.
        unopenedFolder_ = error.code().message();
    }
}

SqliteDatabase SqliteSettings::Open(const fs::path& file, SqliteDatabase::Mode mode) const {
    SqliteDatabase database(file, mode);
    // The default rollback journal is kept, so that between commits the one file is the whole save.
    database.Execute(survives_ == Survives::PowerCut ? "PRAGMA synchronous = FULL"
                                                     : "PRAGMA synchronous = OFF");
    return database;
}

SettingValues SqliteSettings::Load() {
    if (!lock_) {
        return GoOnInMemory(Format("it cannot be opened: {}", unopenedFolder_), true);
    }
    SettingValues values;
    try {
        if (!Exists(storeFile_)) {
            return {};
        }
        CheckIsFile(storeFile_);
        store_ = Open(storeFile_, SqliteDatabase::Mode::MustExist);
        values = ReadAll(*store_);
        CheckWholePages(*store_, storeFile_);
    } catch (const SqliteError& error) {
        store_.reset();
        if (!error.MeansDamage()) {
            // It may be a perfectly good save that the disk or the rights keep from us.
            return GoOnInMemory(Format("{} cannot be read: {}", storeFile_.filename().string(), error.what()),
                                true);
        }
        return Recover(error);
    }
    soundOnDisk_ = true;
    try {
        WriteWholeStore(goodCopyFile_, values);
    } catch (const std::exception& error) {
        Log::Warning("The spare copy of the settings could not be renewed: {}", error.what());
    }
    return values;
}

std::optional<SettingValues> SqliteSettings::ReadGoodCopy(SqliteDatabase::Mode mode) const {
    if (!Exists(goodCopyFile_)) {
        return std::nullopt;
    }
    CheckIsFile(goodCopyFile_);
    try {
        SqliteDatabase copy = Open(goodCopyFile_, mode);
        return ReadAll(copy);
    } catch (const SqliteError& error) {
        if (!error.MeansDamage()) {
            throw;
        }
        return std::nullopt;
    }
}

SettingValues SqliteSettings::Recover(const SqliteError& damage) {
    std::optional<SettingValues> values;
    try {
        values = ReadGoodCopy(SqliteDatabase::Mode::MustExist);
    } catch (const SqliteError& error) {
        // A new store now would have the next launch renew the copy from it, over a save never read.
        return GoOnInMemory(Format("{} is damaged ({}), and {} cannot be read: {}",
                                   storeFile_.filename().string(), damage.what(),
                                   goodCopyFile_.filename().string(), error.what()),
                            false);
    }
    if (values) {
        Log::Warning("The settings are damaged ({}); going on from the last good launch", damage.what());
    } else {
        Log::Warning("The settings are damaged ({}) and there is no good copy; starting anew", damage.what());
        values.emplace();
    }
    mustSetAside_ = true;
    try {
        StartAfresh(*values);
    } catch (const std::exception& error) {
        Log::Warning("The damaged settings could not be replaced yet: {}", error.what());
    }
    return *values;
}

SettingValues SqliteSettings::GoOnInMemory(const std::string& why, bool fromGoodCopy) {
    inMemory_ = true;
    std::optional<SettingValues> values;
    if (fromGoodCopy) {
        try {
            values = ReadGoodCopy(SqliteDatabase::Mode::ReadOnly);
        } catch (const SqliteError&) {
            // The line below says that the game goes on as a new one.
        }
    }
    Log::Warning("Progress cannot be kept until the folder {} is mended ({}); the game goes on in memory, {}",
                 folder_.string(), why, values ? "from the last good launch" : "as a new game");
    return values ? std::move(*values) : SettingValues{};
}

void SqliteSettings::SetDamagedStoreAside() {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = storeFile_.parent_path() / Format("settings.damaged-{}.db", number);
    }
    // Linked rather than moved: were we killed with no store in place, the next launch would
    // take this for a new game.
    std::error_code noLinks;
    fs::create_hard_link(storeFile_, aside, noLinks);
    if (noLinks) {
        fs::copy_file(storeFile_, aside);
    }
    Log::Info("The damaged settings are kept as {}", aside.string());
}

void SqliteSettings::StartAfresh(const SettingValues& all) {
    if (mustSetAside_) {
        SetDamagedStoreAside();
        mustSetAside_ = false;
    }
    WriteWholeStore(storeFile_, all);
    soundOnDisk_ = true;
}

void SqliteSettings::WriteWholeStore(const fs::path& file, const SettingValues& all) const {
    const fs::path draft = file.string() + ".draft";
    fs::remove(draft);
    try {
        SqliteDatabase database = Open(draft, SqliteDatabase::Mode::Create);
        database.Execute(
            "PRAGMA journal_mode = OFF; BEGIN; CREATE TABLE settings(key TEXT PRIMARY KEY, value)");
        SqliteStatement put = database.Prepare(kPut);
        for (const auto& [key, value] : all) {
            put.Run({key, value});
        }
        database.Execute("COMMIT");
    } catch (const SqliteError&) {
        fs::remove(draft);
        throw;
    }
    // The old file's journal would be played back into the new one.
    fs::remove(JournalOf(file));
    fs::rename(draft, file);
}

std::string SqliteSettings::UnusableFolder() const {
    return inMemory_ ? folder_.string() : std::string();
}

void SqliteSettings::Store(const SettingValues& all, const SettingKeys& changed) {
    if (inMemory_) {
        throw std::runtime_error(Format("Nothing can be kept in {} until it is mended", folder_.string()));
    }
    if (!soundOnDisk_ || !fs::exists(storeFile_)) {
        store_.reset();
        StartAfresh(all);
        return;
    }
    try {
        if (!store_) {
            store_ = Open(storeFile_, SqliteDatabase::Mode::MustExist);
        }
        store_->Execute("BEGIN IMMEDIATE");
        SqliteStatement put = store_->Prepare(kPut);
        SqliteStatement erase = store_->Prepare("DELETE FROM settings WHERE key = ?");
        for (const std::string& key : changed) {
            if (const auto found = all.find(key); found != all.end()) {
                put.Run({key, found->second});
            } else {
                erase.Run({key});
            }
        }
        store_->Execute("COMMIT");
    } catch (const SqliteError& error) {
        // Closing rolls back whatever part of the commit was made.
        store_.reset();
        if (error.MeansDamage()) {
            soundOnDisk_ = false;
            mustSetAside_ = true;
        }
        throw;
    }
}

} // namespace wenla
