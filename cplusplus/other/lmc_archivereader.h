#pragma once

#include <QByteArray>
#include <QString>

struct archive;

// A libarchive reader with every filter, closed when it was opened and freed on every
// way out, both results logged. It reads the file itself and counts what it read, so
// a caller can weigh what a member unpacks to against what it took from the file.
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

    // Bytes read from the file so far; seeking and skipping count nothing.
    qint64 bytesRead() const { return m_bytesRead; }

private:
    // libarchive's client callbacks on the file below
    struct Callbacks;

    archive *m_archive;
    bool m_opened = false;
    int m_fd = -1;
    qint64 m_size = 0;
    qint64 m_bytesRead = 0;
    QByteArray m_block;
};
