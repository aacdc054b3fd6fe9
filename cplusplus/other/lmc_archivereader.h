#pragma once

#include <QString>

struct archive;

// A libarchive reader with every filter, closed when it was opened and freed on every
// way out, both results logged.
class LMCArchiveReader {
public:
    enum class Formats {
        All,
        // all but mtree, whose entries name files on this machine to take their data
        // from: for archives that must carry their own data
        OwnData,
    };

    explicit LMCArchiveReader(Formats formats = Formats::All);
    ~LMCArchiveReader();
    LMCArchiveReader(const LMCArchiveReader &) = delete;
    LMCArchiveReader &operator=(const LMCArchiveReader &) = delete;

    archive *get() const { return m_archive; }

    // archive_read_open_filename's result
    int open(const QString &path);
    // archive_read_close's result, for readers that learn of damage only at the end
    int close();

private:
    archive *m_archive;
    bool m_opened = false;
};
