/*
 * Stores report rows in an SQLite file and reads them back one at a time. The CREATE, INSERT and
 * SELECT texts are generated from one column count, with names and picture test shared between
 * them, so a column has the same position when written and when read. A successful create must
 * come before insert, count or rows, which otherwise give up at once. A row source steps its own
 * statement on the database's connection, so it has to be destroyed before that database is
 * closed.
 */
#include "platform/report/report_table.h"

#include "platform/system/files.h"

#include <sqlite3.h>

namespace vx::report {

const std::array<const char*, kReportColumns>& report_column_names()
{
    // The order must match TReportColumn, because the enum value is the index here. The names go
    // into the SQL without quoting, so each must be a plain SQL identifier.
    static const std::array<const char*, kReportColumns> names{
        "Header", "HeaderBild1Blob", "HeaderBild2Blob", "HeaderBild3Blob", "HeaderBild4Blob",
        "HeaderBild5Blob", "SteuerZ", "Rtf1", "Rtf2", "RowBildAL", "RowBildAR", "RowBildKlein",
        "RowBildGross", "RowBildBlob"};
    return names;
}

bool is_picture_column(int column)
{
    // With the present enum this accepts 1 to 5 and 9 to 13. The second range has no upper end, so
    // a column appended to the enum becomes a BLOB column.
    return (column >= colHeaderBild1 && column <= colHeaderBild5) || column >= colRowBildAL;
}

bool TVectorRowSource::next(TReportRow& row)
{
    if (pos_ >= rows_.size()) return false;
    row = rows_[pos_++];
    return true;
}

namespace {

std::string create_statement()
{
    std::string sql = "CREATE TABLE TMP_DB (";
    for (int c = 0; c < kReportColumns; ++c) {
        if (c > 0) sql += ",";
        sql += report_column_names()[static_cast<std::size_t>(c)];
        sql += is_picture_column(c) ? " BLOB" : " TEXT";
    }
    return sql + ")";
}

std::string insert_statement()
{
    std::string sql = "INSERT INTO TMP_DB VALUES (";
    for (int c = 0; c < kReportColumns; ++c) sql += c > 0 ? ",?" : "?";
    return sql + ")";
}

std::string select_statement()
{
    std::string sql = "SELECT ";
    for (int c = 0; c < kReportColumns; ++c) {
        if (c > 0) sql += ",";
        sql += report_column_names()[static_cast<std::size_t>(c)];
    }
    // SELECT promises no order by itself. Rows are only ever appended here, so ascending rowid is
    // insertion order.
    return sql + " FROM TMP_DB ORDER BY rowid";
}

struct Statement {
    sqlite3_stmt* Handle = nullptr;
    // Finalizing a null handle does nothing, so this also holds after a failed prepare.
    ~Statement() { sqlite3_finalize(Handle); }
};

class SqliteRowSource : public TRowSource {
public:
    // Takes ownership of the prepared statement, which the destructor finalizes.
    explicit SqliteRowSource(sqlite3_stmt* statement) : statement_(statement) {}
    ~SqliteRowSource() override { sqlite3_finalize(statement_); }
    bool next(TReportRow& row) override
    {
        if (sqlite3_step(statement_) != SQLITE_ROW) return false;
        for (int c = 0; c < kReportColumns; ++c) {
            const void* data = is_picture_column(c) ? sqlite3_column_blob(statement_, c)
                                                     : static_cast<const void*>(sqlite3_column_text(statement_, c));
            // Asked for after the blob or text call, because fetching text may convert the value
            // and change its byte count.
            const int size = sqlite3_column_bytes(statement_, c);
            // The bytes are copied, since SQLite's pointer ends with the next step or reset. NULL
            // and a zero-length blob both come as a null pointer and become an empty string.
            row[c].assign(data != nullptr ? static_cast<const char*>(data) : "",
                          data != nullptr ? static_cast<std::size_t>(size) : 0);
        }
        return true;
    }
    void rewind() override { sqlite3_reset(statement_); }

private:
    sqlite3_stmt* statement_;
};

} // namespace

struct TReportDatabase::Impl {
    sqlite3* Db = nullptr;
    ~Impl() { sqlite3_close(Db); }
};

TReportDatabase::TReportDatabase() = default;
TReportDatabase::~TReportDatabase() = default;

bool TReportDatabase::is_open() const { return impl_ != nullptr; }

void TReportDatabase::close() { impl_.reset(); }

bool TReportDatabase::create(const std::string& path)
{
    // The old connection goes first, so that its file is no longer held open when the same path is
    // deleted below.
    close();
    error_.clear();
    if (sys::path_exists(path) && !sys::remove_file(path)) {
        error_ = "cannot replace " + path;
        return false;
    }
    // Handed to impl_ only once the table exists. On an earlier return the destructor closes the
    // handle, which SQLite usually supplies even when opening fails.
    auto impl = std::make_unique<Impl>();
    // NOMUTEX drops SQLite's own locking of the connection, so two threads must not use this
    // object or its row sources at the same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(sys::os_path(path).c_str(), &impl->Db, flags, nullptr) != SQLITE_OK) {
        error_ = impl->Db != nullptr ? sqlite3_errmsg(impl->Db) : "cannot open " + path;
        return false;
    }
    // The file lives for one job in a private folder: no journal on disk.
    char* message = nullptr;
    const std::string sql = "PRAGMA journal_mode=MEMORY;PRAGMA synchronous=OFF;" + create_statement();
    if (sqlite3_exec(impl->Db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        error_ = message != nullptr ? message : "cannot create TMP_DB";
        // The text was allocated by SQLite and needs its own free function; error_ already holds a
        // copy.
        sqlite3_free(message);
        return false;
    }
    impl_ = std::move(impl);
    return true;
}

bool TReportDatabase::insert(const std::vector<TReportRow>& rows)
{
    if (!impl_) return false;
    sqlite3* db = impl_->Db;
    // An empty row list still runs through BEGIN and COMMIT and succeeds.
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error_ = sqlite3_errmsg(db);
        return false;
    }
    bool ok = true;
    {
        // Confined to this block so that the INSERT is finalized before COMMIT or ROLLBACK runs.
        Statement insert;
        const std::string sql = insert_statement();
        ok = sqlite3_prepare_v2(db, sql.c_str(), -1, &insert.Handle, nullptr) == SQLITE_OK;
        for (std::size_t r = 0; ok && r < rows.size(); ++r) {
            for (int c = 0; c < kReportColumns && ok; ++c) {
                const std::string& v = rows[r][c];
                const int n = static_cast<int>(v.size());
                // Columns count from 0 but SQL parameters from 1. SQLITE_STATIC makes SQLite use
                // the string's memory without copying, which works because rows stays unchanged
                // until the bindings are cleared.
                ok = (is_picture_column(c) ? sqlite3_bind_blob(insert.Handle, c + 1, v.data(), n, SQLITE_STATIC)
                                           : sqlite3_bind_text(insert.Handle, c + 1, v.data(), n, SQLITE_STATIC)) ==
                     SQLITE_OK;
            }
            ok = ok && sqlite3_step(insert.Handle) == SQLITE_DONE;
            // A stepped statement accepts new values only after a reset.
            sqlite3_reset(insert.Handle);
            sqlite3_clear_bindings(insert.Handle);
        }
        if (!ok) error_ = sqlite3_errmsg(db);
    }
    // A failed ROLLBACK is not reported, so error_ keeps the message of the failure that led to
    // it.
    if (sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK && ok) {
        error_ = sqlite3_errmsg(db);
        ok = false;
    }
    return ok;
}

long long TReportDatabase::count()
{
    if (!impl_) return -1;
    Statement s;
    if (sqlite3_prepare_v2(impl_->Db, "SELECT COUNT(*) FROM TMP_DB", -1, &s.Handle, nullptr) != SQLITE_OK ||
        sqlite3_step(s.Handle) != SQLITE_ROW)
        return -1;
    return sqlite3_column_int64(s.Handle, 0);
}

std::unique_ptr<TRowSource> TReportDatabase::rows()
{
    if (!impl_) return nullptr;
    sqlite3_stmt* statement = nullptr;
    const std::string sql = select_statement();
    if (sqlite3_prepare_v2(impl_->Db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        error_ = sqlite3_errmsg(impl_->Db);
        return nullptr;
    }
    return std::make_unique<SqliteRowSource>(statement);
}

} // namespace vx::report
