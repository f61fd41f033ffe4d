#pragma once
// The report table TMP_DB in an SQLite file of its own: one file per report
// job, created fresh, filled in one transaction through one prepared INSERT
// with bound parameters, read back in insertion order through a row source.
// Text columns are TEXT (CP1252 bytes), picture columns BLOB (the encoded
// picture: BMP, JPEG or PNG data; empty for no picture).
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace vx::report {

enum TReportColumn : int {
    colHeader,
    colHeaderBild1,
    colHeaderBild2,
    colHeaderBild3,
    colHeaderBild4,
    colHeaderBild5,
    colSteuerZ,
    colRtf1,
    colRtf2,
    colRowBildAL,
    colRowBildAR,
    colRowBildKlein,
    colRowBildGross,
    colRowBildBlob,
};
inline constexpr int kReportColumns = 14;

// The stored column names, in column order.
const std::array<const char*, kReportColumns>& report_column_names();
// Whether the column holds picture data.
bool is_picture_column(int column);

struct TReportRow {
    std::array<std::string, kReportColumns> Fields;
    std::string& operator[](int column) { return Fields[static_cast<std::size_t>(column)]; }
    const std::string& operator[](int column) const { return Fields[static_cast<std::size_t>(column)]; }
    friend bool operator==(const TReportRow&, const TReportRow&) = default;
};

// Where the layout reads the rows from.
class TRowSource {
public:
    virtual ~TRowSource() = default;
    // The next row; false at the end.
    virtual bool next(TReportRow& row) = 0;
    // Back to the first row (the layout reads the rows once per pass).
    virtual void rewind() = 0;
};

// Rows held in memory (tests and callers that bypass the database).
class TVectorRowSource : public TRowSource {
public:
    explicit TVectorRowSource(std::vector<TReportRow> rows) : rows_(std::move(rows)) {}
    bool next(TReportRow& row) override;
    void rewind() override { pos_ = 0; }

private:
    std::vector<TReportRow> rows_;
    std::size_t pos_ = 0;
};

// One report database file.
class TReportDatabase {
public:
    TReportDatabase();
    ~TReportDatabase();
    TReportDatabase(const TReportDatabase&) = delete;
    TReportDatabase& operator=(const TReportDatabase&) = delete;

    // Creates the file (an existing file at the path is replaced) with an
    // empty TMP_DB. False, with error() set, when it cannot be made.
    bool create(const std::string& path);
    // Appends the rows in one transaction; false (nothing kept) on failure.
    bool insert(const std::vector<TReportRow>& rows);
    // The number of rows, -1 on failure.
    long long count();
    // A source reading the rows in insertion order; null when closed.
    std::unique_ptr<TRowSource> rows();
    void close();
    bool is_open() const;
    const std::string& error() const { return error_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string error_;
};

} // namespace vx::report
