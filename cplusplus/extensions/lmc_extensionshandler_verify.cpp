/*
 * Decides whether an extension folder holds exactly the files its signed list names, with the
 * contents that list gives. The signature over verification.txt is checked first, and only then is
 * the list parsed into path and SHA-256 pairs. A walk through the folder looks up and hashes each
 * file, and a final count finds listed files that are absent. The first mismatch or read failure
 * ends the check with false, and size caps bound what is read along the way.
 */
#include "extensions/lmc_extensionshandler.h"
#include "extensions/lmc_extensionlimits.h"
#include "extensions/lmc_signaturemodule.h"
#include "other/lmc_modules.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

using Signature = LMCSignatureModule::Result;

// Unusable when the module with the cryptography library cannot be loaded.
Signature checkSignature(const QByteArray &key, const QByteArray &data, const QByteArray &sig) {
    // Unusable is not Accepted, so without the module no key can match and the extension is
    // refused.
    const auto *m = lmcModule<LMCSignatureModule>(QStringLiteral("lumento_module_signature"),
                                                  QStringLiteral("extensions installed by the user cannot be verified"));
    return m != nullptr ? m->check(key, data, sig) : Signature::Unusable;
}

bool isLowerHexDigest(const QString &s) {
    // A SHA-256 digest has 32 bytes, hence 64 hex digits. Upper case is turned down because
    // toHex() writes lower case and the later comparison is exact.
    if(s.length() != 64)
        return false;
    for(const QChar c : s) {
        if(!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

// SHA-256 of the file, read in slices and never past cap bytes; adds what it read to done
LMCExtensionLimits::Read hashFile(const QString &path, qint64 cap, QByteArray &digest, qint64 &done) {
    QFile f(path);
    if(!f.open(QIODevice::ReadOnly))
        return LMCExtensionLimits::Read::Unreadable;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 read = 0;
    for(;;) {
        // read() returns an empty array both at the end of the file and on an error, so the error
        // state has to tell them apart; otherwise a partly read file would pass as complete.
        const QByteArray part = f.read(65536);
        if(part.isEmpty()) {
            if(f.error() != QFileDevice::NoError)
                return LMCExtensionLimits::Read::Unreadable;
            break;
        }
        read += part.size();
        // Counted before hashing, so a file of exactly cap bytes is accepted and one byte more is
        // not. On this and the other early returns, digest and done keep their old values.
        if(read > cap)
            return LMCExtensionLimits::Read::TooLarge;
        hash.addData(part);
    }
    done += read;
    digest = hash.result();
    return LMCExtensionLimits::Read::Ok;
}

} // namespace

bool LMCExtensionsHandler::verifyExtension(const QString &extensionDir, const QString &nameId) const {
    // the only keys there are: nothing at run time adds one
    static const QStringList keyFiles{QStringLiteral(":/extensions.key")};
    // A key file that cannot be opened is skipped. If none can be read the list stays empty, no
    // signature can be accepted and the result is false.
    QList<QByteArray> keys;
    for(const QString &k : keyFiles) {
        qDebug() << "Testing key file" << k;
        QFile f(k);
        if(!f.open(QIODevice::ReadOnly)) {
            qWarning() << "Unable to open public key for checking extension signature";
            continue;
        }
        keys << f.readAll();
    }
    return verifyExtensionWithKeys(extensionDir, nameId, keys);
}

// The steps depend on their order: the digests compared below come from the list, so the list must
// have passed the signature check before a line of it is used.
bool LMCExtensionsHandler::verifyExtensionWithKeys(const QString &extensionDir, const QString &nameId, const QList<QByteArray> &keys) {
    qDebug() << "args: extensionDir =" << extensionDir;
    qDebug() << "args: nameId =" << nameId;
    const QString label = nameId + QStringLiteral(" (") + extensionDir + QStringLiteral(")");

    QByteArray list;
    QString reason;
    const QString listPath = extensionDir + QStringLiteral("/verification.txt");
    switch(LMCExtensionLimits::readFile(listPath, LMCExtensionLimits::fileList, list, reason)) {
    case LMCExtensionLimits::Read::Ok:
        break;
    case LMCExtensionLimits::Read::TooLarge:
        qWarning() << label << "- verification.txt refused:" << listPath << reason;
        return false;
    case LMCExtensionLimits::Read::Unreadable:
        qWarning() << label << "- unable to read verification.txt:" << QStringLiteral("%1/verification.txt").arg(extensionDir);
        return false;
    }
    QByteArray sig;
    const QString sigPath = extensionDir + QStringLiteral("/verification.txt.sig");
    switch(LMCExtensionLimits::readFile(sigPath, LMCExtensionLimits::signature, sig, reason)) {
    case LMCExtensionLimits::Read::Ok:
        break;
    case LMCExtensionLimits::Read::TooLarge:
        qWarning() << label << "- verification.txt.sig refused:" << sigPath << reason;
        return false;
    case LMCExtensionLimits::Read::Unreadable:
        qWarning() << label << "- unable to read verification.txt.sig";
        return false;
    }

    bool accepted = false;
    // One accepting key is enough. A wrong or unusable result only moves on to the next key, and
    // failure is declared after the last one.
    for(const QByteArray &key : keys) {
        const Signature s = checkSignature(key, list, sig);
        if(s == Signature::Accepted) {
            accepted = true;
            break;
        }
        if(s == Signature::Wrong)
            qDebug() << label << "- Signature of verification.txt is wrong";
    }
    if(!accepted) {
        qWarning() << label << "- signature verification failed!";
        return false;
    }
    qDebug() << label << "- passed signature verification";

    QHash<QString, QString> listed;
    for(const QString &line : QString::fromUtf8(list).split(QLatin1Char('\n'))) {
        if(line.trimmed().isEmpty())
            continue;
        // The form is path:digest with a single colon, so a path that itself contains a colon
        // makes three parts and fails the whole check. The digest is trimmed, which allows a space
        // or carriage return around it, but the path is taken as it stands. A path listed twice
        // keeps its last digest and counts once.
        const QStringList parts = line.split(QLatin1Char(':'));
        if(parts.size() != 2) {
            qWarning() << label << "- Invalid line in manifest found:" << line;
            return false;
        }
        listed.insert(parts[0], parts[1].trimmed());
    }

    // Every entry below the folder, hidden ones too; nothing is followed, and anything
    // but a folder or a regular file fails, so a link can neither smuggle in a file
    // nor send the walk in circles.
    const QString root = QDir::cleanPath(extensionDir);
    // The walk reports only what lies below the root, so the root itself needs its own link test.
    if(QFileInfo(root).isSymLink()) {
        qWarning() << label << "- Not a regular file:" << root;
        return false;
    }
    int count = 0;
    qint64 hashed = 0;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while(it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // Relies on the cleaned root having no trailing slash: for "/ext/foo" with 8 characters,
        // "/ext/foo/qml/a.qml" is cut at 9 and gives "qml/a.qml", the form used in the list.
        const QString rel = path.mid(root.length() + 1);
        // The link test has to come before the folder test below, because isDir() is also true for
        // a link that points to a folder.
        if(info.isSymLink() || (!info.isDir() && !info.isFile())) {
            qWarning() << label << "- Not a regular file:" << rel;
            return false;
        }
        if(info.isDir())
            continue;
        // The list and its signature are neither looked up nor counted, but only at the top level.
        // A file of the same name in a subfolder must be listed like any other.
        if(rel == QLatin1String("verification.txt") || rel == QLatin1String("verification.txt.sig"))
            continue;
        ++count;
        if(!listed.contains(rel)) {
            qWarning() << label << "- File not listed in manifest:" << rel;
            return false;
        }
        // the caps of a package: nothing bigger is installed, nothing bigger is read
        if(info.size() > LMCExtensionLimits::file || info.size() > LMCExtensionLimits::total - hashed) {
            qWarning() << label << "- file refused:" << rel
                       << (info.size() > LMCExtensionLimits::file ? LMCExtensionLimits::tooLarge(info.size(), LMCExtensionLimits::file)
                                                                  : QStringLiteral("the files together are larger than %1 bytes").arg(LMCExtensionLimits::total));
            return false;
        }
        QByteArray digest;
        // The size test above used what the file system reported; this cap holds for the bytes
        // really read, in case the file changes in between. It is the smaller of the limit per
        // file and what is left of the total: with a total of 100 and 70 already hashed, at most
        // 30 more are read. hashFile() adds to hashed on success.
        switch(hashFile(path, qMin(LMCExtensionLimits::file, LMCExtensionLimits::total - hashed), digest, hashed)) {
        case LMCExtensionLimits::Read::Ok:
            break;
        case LMCExtensionLimits::Read::TooLarge:
            qWarning() << label << "- file refused:" << rel << "it grew while it was read";
            return false;
        case LMCExtensionLimits::Read::Unreadable:
            qWarning() << label << "- unable to read found file:" << rel;
            return false;
        }
        const QString expected = listed.value(rel);
        if(!isLowerHexDigest(expected) || QString::fromLatin1(digest.toHex()) != expected) {
            qWarning() << label << "- Invalid hash for file:" << rel;
            return false;
        }
    }
    // Every counted file was found in the list, so the count can only fall short: with 3 paths
    // listed and 2 files present, one listed file is missing.
    if(count != listed.size()) {
        qWarning() << label << "- some expected files were not found, found" << count << "of" << listed.size() << "files";
        return false;
    }
    qDebug() << label << "- verification passed.";
    return true;
}
