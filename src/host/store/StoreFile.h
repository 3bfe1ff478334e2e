#pragma once

#include "platform/services/Store.h"

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace quellory {

/// An open SQLite file of keys and typed values. Whatever goes wrong with it throws a Failure.
class StoreFile {
public:
    enum class Access {
        /// Creates the file if need be, and locks everybody else out for as long as it is open.
        exclusive,
        /// Touches nothing on the disk.
        readOnly
    };

    struct Failure : std::runtime_error {
        enum class Cause { inUse, damaged, disk };

        Failure(Cause cause, const std::string& message) : std::runtime_error(message), cause(cause) {}

        Cause cause;
    };

    StoreFile(const std::filesystem::path& path, Access access);

    /// The file beside it that holds the latest writes, until it is closed in good order.
    static std::filesystem::path logOf(const std::filesystem::path& path) { return path.string() + "-wal"; }

    Store::Values read();
    /// Writes the values of these keys, all or none.
    void write(const Store::Values& values, const std::set<std::string>& keys);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    bool isReadOnly() const;
    int check(int result) const;
    void execute(const char* sql);
    Statement prepare(const char* sql);
    void run(const Statement& statement);

    std::unique_ptr<sqlite3, Closer> database_;
    Statement begin_;
    Statement put_;
    Statement commit_;
};

} // namespace quellory
