#pragma once

// What the archive fuzz targets share: the input as a file (the readers open paths),
// and a Qt application for the image and database plug-ins Qt loads.

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace lmcarchivefuzz {

// The bytes in an anonymous memory file, reachable by a path.
class MemoryFile {

public:
    MemoryFile(const std::uint8_t *data, std::size_t size) {
        m_fd = memfd_create("archive", 0);
        if(m_fd < 0)
            return;
        std::size_t done = 0;
        while(done < size) {
            const ssize_t n = ::write(m_fd, data + done, size - done);
            if(n <= 0)
                break;
            done += std::size_t(n);
        }
        m_path = QStringLiteral("/proc/self/fd/%1").arg(m_fd);
    }
    ~MemoryFile() {
        if(m_fd >= 0)
            ::close(m_fd);
    }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    const QString &path() const { return m_path; }

private:
    int m_fd = -1;
    QString m_path;
};

inline void makeApplication() {
    static int argc = 1;
    static char name[] = "lumento-fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    (void)app;
}

} // namespace lmcarchivefuzz
