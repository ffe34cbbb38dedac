/// The little of SQLite that the settings need, with failures as exceptions.
#pragma once

#include "engine/device/settings_store.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace wenla {

class SqliteError : public std::runtime_error {
public:
    SqliteError(const std::string& message, bool damaged) : std::runtime_error(message), damaged_(damaged) {}

    /// The file's contents are at fault, rather than the disk or the rights to it.
    bool MeansDamage() const { return damaged_; }

private:
    bool damaged_;
};

class SqliteStatement {
public:
    /// Runs a statement that returns no rows, with `values` for its placeholders.
    void Run(std::initializer_list<SettingValue> values);
    bool NextRow();
    std::string Text(int column) const;
    /// None for NULL.
    std::optional<SettingValue> Column(int column) const;

private:
    friend class SqliteDatabase;
    explicit SqliteStatement(sqlite3_stmt* statement);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

class SqliteDatabase {
public:
    /// A read-only database writes nothing beside it either.
    enum class Mode { MustExist, Create, ReadOnly };

    SqliteDatabase(const std::filesystem::path& file, Mode mode);

    void Execute(const char* sql);
    SqliteStatement Prepare(const char* sql);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace wenla
