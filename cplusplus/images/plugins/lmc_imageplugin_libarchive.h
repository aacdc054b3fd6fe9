#pragma once

#include "images/plugins/lmc_imageplugin.h"

#include <memory>

class QTemporaryFile;
struct archive_entry;

// Shows one member image of an archive: the member is copied into a temporary file
// in the cache's "archive" folder, which the image handler decodes like any file.
// Nothing is shared between calls; each owns its reader and temporary file.
class LMCImagePluginLibarchive : public LMCImagePlugin {

    Q_OBJECT

public:
    explicit LMCImagePluginLibarchive(QObject *parent = nullptr);

    QString getPluginName() override { return QStringLiteral("LibArchive"); }
    QString getCategory() override { return QStringLiteral("archive"); }
    bool isAvailable() override { return true; }
    QSize loadSize(QString path) override;
    QImage loadImage(QString path, QSize requestedSize, QSize &fullSize, QString &errorText) override;
    bool writeImage(QImage, QString) override { return false; }

    // A member is read only up to this size, whatever its header says.
    static constexpr qint64 maxMemberBytes = qint64(1) << 30;

    // The member's name as stored, decoded from UTF-8 where the archive says so.
    static QString memberName(archive_entry *entry);
    // Empty for a regular file with a relative name that stays inside the archive;
    // otherwise why the member is never listed nor read.
    static QString memberRefusal(archive_entry *entry, const QString &name);

    // The folder below the cache folder that holds the temporary copies.
    static QString workingFolder();

private:
    struct Extracted {
        std::unique_ptr<QTemporaryFile> file;
        QStringList errors; // empty with no file: the member is not in the archive
    };
    // Splits a member path, or picks the first listed member of a plain archive path.
    static bool chooseMember(const QString &path, QString &member, QString &archiveFile, QString &error);
    static Extracted extractMember(const QString &archiveFile, const QString &member);
};
