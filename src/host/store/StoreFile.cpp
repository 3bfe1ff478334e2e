/*
 * Keeps keys and typed values in one SQLite table. An exclusive opening also creates the table and
 * prepares the statements that write reuses, so write needs that kind of opening. Reading checks
 * the file's structure before it takes any value from it. Results of opening, preparing and
 * stepping go through check, which throws a Failure whose cause tells the store whether to stop,
 * set the file aside or try again later.
 */
#include "host/store/StoreFile.h"

#include "platform/services/Http.h"

#include <sqlite3.h>

#include <optional>

namespace quellory {
namespace {

using Cause = StoreFile::Failure::Cause;

/// The columns as a query gives them; as parameters they count from 1.
enum Column { keyColumn, valueColumn, isDateColumn };

// The SQL here is fixed, so a plain SQLITE_ERROR is put down to the file, for example an entries
// table that lacks the isDate column.
Cause causeOf(int result) {
    switch (result) {
    case SQLITE_BUSY:
        return Cause::inUse;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:
    case SQLITE_CONSTRAINT:
        return Cause::damaged;
    default:
        return Cause::disk;
    }
}

/// Reading without locks or new files. Only an "immutable" file opens where no log can be made, but
/// that would pass over the flushes in a log that is there.
std::string readOnlyOptions(const std::filesystem::path& path) {
    std::error_code unreachable;
    return std::filesystem::exists(StoreFile::logOf(path), unreachable) ? "?vfs=unix-none" : "?immutable=1";
}

// The text is fetched before its size, because fetching may convert the column and change the
// size. Going by size rather than by a closing zero keeps zeros inside the text.
std::string textOf(sqlite3_stmt* row, int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    return {text, text + sqlite3_column_bytes(row, column)};
}

// Dates are stored as plain tick counts, and only the isDate column tells them from integers.
// Nulls and blobs give nothing, and read leaves such entries out.
std::optional<Store::Value> valueOf(sqlite3_stmt* row) {
    switch (sqlite3_column_type(row, valueColumn)) {
    case SQLITE_INTEGER: {
        const std::int64_t number = sqlite3_column_int64(row, valueColumn);
        return sqlite3_column_int(row, isDateColumn) != 0 ? Store::Value(Date(Date::duration(number))) : number;
    }
    case SQLITE_FLOAT:
        return sqlite3_column_double(row, valueColumn);
    case SQLITE_TEXT:
        return textOf(row, valueColumn);
    default:
        return std::nullopt;
    }
}

struct Binder {
    sqlite3_stmt* statement;
    Column column;

    void operator()(std::int64_t number) const { sqlite3_bind_int64(statement, column + 1, number); }
    void operator()(double number) const { sqlite3_bind_double(statement, column + 1, number); }
    void operator()(Date date) const { (*this)(date.time_since_epoch().count()); }
    void operator()(const std::string& text) const {
        // The null destructor means that SQLite does not copy the text, so the string must stay
        // unchanged until the statement has run. In write it belongs to the caller's keys or
        // values, which outlive the step.
        sqlite3_bind_text64(statement, column + 1, text.data(), text.size(), nullptr, SQLITE_UTF8);
    }
};

} // namespace

// SQLite refuses to close a database that still has statements. The database is the first member
// of StoreFile and so is destroyed last, after they are finalized.
void StoreFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void StoreFile::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

StoreFile::StoreFile(const std::filesystem::path& path, Access access) {
    const bool readOnly = access == Access::readOnly;
    // The path is encoded because a question mark or hash in it would otherwise end the file name
    // within the URI.
    const std::string uri = "file:" + percentEncoded(path.string()) + (readOnly ? readOnlyOptions(path) : "");
    const int mode = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &opened, mode | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands out a connection even when opening fails, so it is owned before check
    // can throw.
    database_.reset(opened);
    check(result);
    // Set before the first access, so that SQLite holds on to its locks and can use a write-ahead
    // log without a shared-memory file.
    execute("PRAGMA locking_mode = EXCLUSIVE");
    if (readOnly) {
        return;
    }
    // A bad header can mark a file as read-only for good, which no later flush would get past.
    const bool writable = !isReadOnly();
    // This makes SQLite read the header. A database that was writable before and is read-only
    // afterwards has its header to blame, while one that was read-only from the start does not
    // count as damaged here.
    execute("PRAGMA schema_version");
    if (writable && isReadOnly()) {
        check(SQLITE_CORRUPT);
    }
    // With a write-ahead log a commit is one short append, cheap enough for every frame of a count-up.
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value, isDate INTEGER) WITHOUT ROWID");
    // Prepared only now, because preparing the REPLACE needs the table to exist.
    begin_ = prepare("BEGIN");
    put_ = prepare("REPLACE INTO entries (key, value, isDate) VALUES (?, ?, ?)");
    commit_ = prepare("COMMIT");
}

Store::Values StoreFile::read() {
    const Statement verdict = prepare("PRAGMA quick_check");
    if (check(sqlite3_step(verdict.get())) != SQLITE_ROW || textOf(verdict.get(), 0) != "ok") {
        check(SQLITE_CORRUPT);
    }
    Store::Values values;
    std::optional<std::string> lastKey;
    const Statement rows = prepare("SELECT key, value, isDate FROM entries");
    while (check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        // SQLite's own check misses keys that are out of order, among which a later write would be lost.
        const bool isText = sqlite3_column_type(rows.get(), keyColumn) == SQLITE_TEXT;
        std::string key = textOf(rows.get(), keyColumn);
        // Rows come in the order of the table's own key, compared byte by byte as std::string
        // does. So "b" followed by "a", or "a" twice, means damage.
        if (!isText || (lastKey && key <= *lastKey)) {
            check(SQLITE_CORRUPT);
        }
        if (const auto value = valueOf(rows.get())) {
            values[key] = *value;
        }
        lastKey = std::move(key);
    }
    return values;
}

// Each key must have an entry in values. All three parameters are bound afresh for each key, since
// a reset keeps the old ones.
void StoreFile::write(const Store::Values& values, const std::set<std::string>& keys) {
    try {
        run(begin_);
        for (const std::string& key : keys) {
            const Store::Value& value = values.at(key);
            Binder{put_.get(), keyColumn}(key);
            std::visit(Binder{put_.get(), valueColumn}, value);
            Binder{put_.get(), isDateColumn}(std::int64_t{std::holds_alternative<Date>(value)});
            run(put_);
        }
        run(commit_);
    } catch (const Failure&) {
        // The result is ignored: if BEGIN itself failed there is nothing to roll back, and the
        // first failure is the one to pass on.
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool StoreFile::isReadOnly() const {
    return sqlite3_db_readonly(database_.get(), "main") == 1;
}

int StoreFile::check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw Failure(causeOf(result), sqlite3_errstr(result));
    }
    return result;
}

void StoreFile::execute(const char* sql) {
    check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

StoreFile::Statement StoreFile::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void StoreFile::run(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    // Reset before the check can throw, so that the statement is ready for the next write even
    // after a failure.
    sqlite3_reset(statement.get());
    check(result);
}

} // namespace quellory
