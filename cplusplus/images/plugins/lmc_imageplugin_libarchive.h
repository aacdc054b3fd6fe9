#pragma once

#include "images/plugins/lmc_imageplugin.h"

#include <memory>

// Shows one member image of an archive: the member is copied, within the bounds of
// LMCArchiveMember, into a file in the cache's "archive" folder, which the image
// handler decodes like any file. The copy a size question made is held for the
// decode that follows it, and decodes of one member at the same time share one copy,
// so a view copies its member out once; each call owns its own reader.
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

    // The folder below the cache folder that holds the temporary copies.
    static QString workingFolder();

    // A copy in the working folder, removed with its last holder.
    class Copy;

private:
    struct Extracted {
        std::shared_ptr<Copy> file;
        QStringList errors; // empty with no file: the member is not in the archive
    };
    // Splits a member path, or picks the first listed member of a plain archive path.
    static bool chooseMember(const QString &path, QString &member, QString &archiveFile, QString &error);
    static Extracted extractMember(const QString &archiveFile, const QString &member);
    // the copy (or refusal) of this member that another call holds or just made, or a
    // new one; keep holds it for the decode that follows
    static Extracted copyFor(const QString &archiveFile, const QString &member, bool keep);
    // A plain archive path stands for its first member, which the view may have
    // decoded under the member's own path already.
    static bool cachedUnderMemberPath(const QString &path, const QString &member, const QString &archiveFile, QImage &img);
    // no longer holds the copy of this key; the caller holds the lock
    static void release(const QString &key);
};
