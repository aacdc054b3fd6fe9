/*
 * Builds extension folders on disk for the extension tests and describes them in a form the tests
 * can compare. A test first sets up a temporary data folder with a settings database, then fills
 * folders below it from a manifest text, extra files and the sample plug-in. For a signed folder,
 * a freshly made RSA key signs a sorted list of file digests, and list and signature are stored
 * beside the files. The snapshot and id helpers need only a path, so they also work on folders
 * that an install created.
 */
#pragma once

#include "../helpers/lmc_testmirror.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

// Extension folders for the tests: a manifest, files, the test plug-in, and a signed
// file list made with a throw-away key pair of the test's own.

inline QString lmcTestManifest(int api = 3, const QString &setup = QString(), const QString &aboutExtra = QString()) {
    // aboutExtra lands at the end of the about block and setup at the end of the setup block, so
    // each must bring its own two-space indent and line end. Both go in through a single arg()
    // call, so a percent sign in one is not filled by the other.
    return QStringLiteral("about:\n  version: 7\n  name: Sample\n  description: A sample\n  author: Tester\n"
                          "  contact: t@example.org\n  website: https://example.org\n  targetAPI: %1\n%2"
                          "setup:\n  integrated:\n    allow: true\n%3")
        .arg(api)
        .arg(aboutExtra, setup);
}

inline bool lmcTestWrite(const QString &path, const QByteArray &data) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// folder/name with manifest.yml and the given files (relative path to content)
inline QString lmcTestExtension(const QString &folder, const QString &name, const QString &manifest,
                                const QMap<QString, QByteArray> &files = {}) {
    const QString dir = QDir::cleanPath(folder + QStringLiteral("/") + name);
    QDir().mkpath(dir);
    // A null manifest leaves manifest.yml out, while an empty but non-null one writes an empty
    // file. The other files follow, so an entry named manifest.yml replaces this text.
    if(!manifest.isNull())
        lmcTestWrite(dir + QStringLiteral("/manifest.yml"), manifest.toUtf8());
    for(auto it = files.cbegin(); it != files.cend(); ++it)
        lmcTestWrite(dir + QStringLiteral("/") + it.key(), it.value());
    return dir;
}

inline bool lmcTestCopyPlugin(const QString &dir, const QString &name = QStringLiteral("libsample.so")) {
    // QFile::copy() neither creates folders nor overwrites, so dir must exist, and a second copy
    // under the same name returns false.
    return QFile::copy(QStringLiteral(LUMENTO_TEST_EXTENSION_PLUGIN), dir + QStringLiteral("/") + name);
}

// every entry below dir, hidden ones too (relative path to content; "<dir>" for a folder)
inline QMap<QString, QByteArray> lmcTestTree(const QString &dir) {
    QMap<QString, QByteArray> out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while(it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        // dir must come without a trailing slash: the +1 drops the separator, so /a/b/c below /a
        // becomes b/c. A file that cannot be opened gets the folder mark too. The map sorts by
        // path, so snapshots compare equal whatever order the iterator takes.
        out.insert(p.mid(dir.length() + 1), it.fileInfo().isFile() && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<dir>"));
    }
    return out;
}

// the id the scan gives a user extension
inline QString lmcTestUserId(const QString &dir) {
    // Cleaning the path first gives /x/Pack and /x/Pack/ the same id.
    return QString::fromLatin1(QCryptographicHash::hash(QDir::cleanPath(dir).toUtf8(), QCryptographicHash::Md5).toHex());
}

struct LMCTestKey {
    // Copies of the struct share one key, freed with the last of them; it stays null when key
    // generation fails.
    std::shared_ptr<EVP_PKEY> key;
    QByteArray publicPem;
};

inline LMCTestKey lmcTestMakeKey(int bits = 2048) {
    LMCTestKey out;
    EVP_PKEY *k = EVP_RSA_gen(unsigned(bits));
    if(k == nullptr)
        return out;
    out.key.reset(k, EVP_PKEY_free);
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, k);
    char *data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    // data points into the memory of the BIO, so the bytes are copied before BIO_free() releases
    // them.
    out.publicPem = QByteArray(data, int(n));
    BIO_free(bio);
    return out;
}

inline QByteArray lmcTestSign(const LMCTestKey &key, const QByteArray &data) {
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    size_t len = 0;
    QByteArray sig;
    // The first EVP_DigestSignFinal() gets no buffer and only reports the size needed, 256 bytes
    // for a 2048-bit RSA key; the second signs and sets the true length. If a step fails, the
    // result is empty.
    if(EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, key.key.get()) == 1 &&
       EVP_DigestSignUpdate(ctx, data.constData(), size_t(data.size())) == 1 && EVP_DigestSignFinal(ctx, nullptr, &len) == 1) {
        sig.resize(qsizetype(len));
        if(EVP_DigestSignFinal(ctx, reinterpret_cast<unsigned char *>(sig.data()), &len) == 1)
            sig.resize(qsizetype(len));
        else
            sig.clear();
    }
    EVP_MD_CTX_free(ctx);
    return sig;
}

// every regular file below dir, hidden ones too, as "path:digest" lines
inline QByteArray lmcTestFileList(const QString &dir) {
    QByteArray list;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList rels;
    while(it.hasNext()) {
        const QString rel = it.next().mid(dir.length() + 1);
        // The list cannot hold its own digest or that of its signature. Only the pair at the top
        // is left out: a qml/verification.txt would be listed.
        if(rel != QLatin1String("verification.txt") && rel != QLatin1String("verification.txt.sig"))
            rels << rel;
    }
    // A fixed order makes the same files give the same bytes to sign.
    rels.sort();
    for(const QString &rel : rels) {
        QFile f(dir + QStringLiteral("/") + rel);
        f.open(QIODevice::ReadOnly);
        list += rel.toUtf8() + ':' + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex() + '\n';
    }
    return list;
}

// writes the list (or the one given) and its signature into dir
inline void lmcTestSignFolder(const QString &dir, const LMCTestKey &key, QByteArray list = QByteArray()) {
    // Only a null list is built from the folder, so a test can pass an empty or wrong list and
    // have that signed instead. Files added afterwards are not in the list, so sign last.
    if(list.isNull())
        list = lmcTestFileList(dir);
    lmcTestWrite(dir + QStringLiteral("/verification.txt"), list);
    lmcTestWrite(dir + QStringLiteral("/verification.txt.sig"), lmcTestSign(key, list));
}

// A data folder of its own and a settings database, before any singleton exists.
struct LMCTestExtensionEnv {
    // Removes the folder and its contents when the struct is destroyed.
    QTemporaryDir tmp;
    QString userFolder;

    bool init() {
        if(!tmp.isValid())
            return false;
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", tmp.path().toUtf8());
        userFolder = QDir::cleanPath(tmp.path() + QStringLiteral("/data/extensions"));
        QDir().mkpath(userFolder);
        return LMCTestMirror::open(tmp.path() + QStringLiteral("/usersettings.db"));
    }
};
