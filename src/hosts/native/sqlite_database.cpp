/*
 * Wraps SQLite's C calls in owning objects whose failures come out as exceptions. A database opens
 * the connection and prepares statements from it; a statement is then run with values, or stepped
 * row by row and read by column. Result codes from opening, preparing, binding and stepping go
 * through one check, which also decides whether the file itself is at fault. Statements must be
 * destroyed before their database, because `sqlite3_close` refuses a connection that still has
 * some.
 */
#include "hosts/native/sqlite_database.h"

#include <sqlite3.h>

namespace wenla {
namespace {

/// Long enough for someone's passing look at the file, short enough for a frame.
constexpr int kBusyMilliseconds = 50;

// Row and done are normal outcomes of a step, so they pass like OK. A lock that outlasts the busy
// wait arrives as `SQLITE_BUSY` and throws with `damaged` false, so callers do not take a busy
// file for a broken one.
void Check(int result, sqlite3* connection) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) {
        return;
    }
    // Our statements are fixed, so a plain error means that the file lacks our table.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw SqliteError(sqlite3_errmsg(connection), damaged);
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

// `SQLITE_TRANSIENT` has SQLite copy the text during the call, so `value` need not outlive it.
int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

} // namespace

SqliteStatement::SqliteStatement(sqlite3_stmt* statement) : statement_(statement, &sqlite3_finalize) {}

void SqliteStatement::Run(std::initializer_list<SettingValue> values) {
    sqlite3_stmt* statement = statement_.get();
    // SQLite refuses new values for a statement that has been stepped and not reset, so this is
    // what lets one prepared statement run many times.
    sqlite3_reset(statement);
    int index = 0;
    for (const SettingValue& value : values) {
        // Placeholders count from 1, hence the increment before use: for `{key, value}` the key
        // goes to 1 and the value to 2.
        Check(std::visit([&](const auto& held) { return Bind(statement, ++index, held); }, value),
              sqlite3_db_handle(statement));
    }
    // With no rows to return, a single step carries out the whole statement.
    NextRow();
}

bool SqliteStatement::NextRow() {
    const int result = sqlite3_step(statement_.get());
    Check(result, sqlite3_db_handle(statement_.get()));
    return result == SQLITE_ROW;
}

std::string SqliteStatement::Text(int column) const {
    // The text must be fetched before its length, since fetching may convert the value: the
    // integer 4096 becomes "4096", and the length is then 4.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column)))
                : std::string();
}

std::optional<SettingValue> SqliteStatement::Column(int column) const {
    switch (sqlite3_column_type(statement_.get(), column)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return sqlite3_column_int(statement_.get(), column);
    case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(statement_.get(), column));
    default:
        return Text(column);
    }
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Mode mode)
    : connection_(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    const int flags = mode == Mode::ReadOnly
                          ? SQLITE_OPEN_READONLY
                          : SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    // SQLite usually hands back a connection even when opening fails. Owning it before the check
    // gets it closed when the check throws.
    connection_.reset(connection);
    Check(result, connection);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
}

void SqliteDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr), connection_.get());
}

SqliteStatement SqliteDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in `sql` is compiled, whereas `Execute` runs several separated by
    // semicolons.
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr), connection_.get());
    return SqliteStatement(statement);
}

} // namespace wenla
