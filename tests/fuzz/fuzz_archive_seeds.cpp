// Writes the seed corpora of the archive fuzz targets: archives of small pictures and
// of hostile members for fuzz_archive_member, configuration archives for
// fuzz_config_import (plain tar as well, so that mutations reach the databases).
// Usage: fuzz_archive_seeds <member dir> <config dir>

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QString>

#include <archive.h>
#include <archive_entry.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// One archive member to write. link matters just for AE_IFLNK, and declared replaces the size of
// data in the header when it is zero or more; -1 means the true size.
struct Member {
    std::string name;
    QByteArray data;
    unsigned type = AE_IFREG;
    std::string link;
    qint64 declared = -1; // a size of its own for the header
};

// Writes the members in order and returns whether all steps succeeded. A null filter means no
// compression. The first failure ends the loop, but closing and freeing still happen.
bool writeArchive(const std::string &path, const char *format, const char *filter, const std::vector<Member> &members) {
    archive *a = archive_write_new();
    bool ok = archive_write_set_format_by_name(a, format) == ARCHIVE_OK;
    if(ok && filter != nullptr)
        ok = archive_write_add_filter_by_name(a, filter) == ARCHIVE_OK;
    ok = ok && archive_write_open_filename(a, path.c_str()) == ARCHIVE_OK;
    for(const Member &m : members) {
        if(!ok)
            break;
        archive_entry *e = archive_entry_new();
        archive_entry_copy_pathname(e, m.name.c_str());
        archive_entry_set_filetype(e, m.type);
        archive_entry_set_perm(e, 0644);
        if(m.type == AE_IFLNK)
            archive_entry_copy_symlink(e, m.link.c_str());
        // Links and folders get size 0. A regular member gets declared if set, so short.png claims
        // 100000 bytes while carrying a tiny picture.
        archive_entry_set_size(e, m.type == AE_IFREG ? (m.declared >= 0 ? m.declared : m.data.size()) : 0);
        ok = archive_write_header(a, e) == ARCHIVE_OK;
        // An empty member is finished with its header. libarchive signals a write error with a
        // negative count, so zero or more counts as success.
        if(ok && m.type == AE_IFREG && !m.data.isEmpty())
            ok = archive_write_data(a, m.data.constData(), size_t(m.data.size())) >= 0;
        archive_entry_free(e);
    }
    // The close call stands on the left of && so that it runs even after a failure; it also writes
    // the end of the archive, so its result counts.
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    return ok;
}

// Draws a pattern that varies by pixel and returns it encoded. Sides of up to 16 keep the channels
// in range, as 15 * 16 = 240. If Qt cannot write the format the result is empty.
QByteArray picture(const char *format, int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    for(int y = 0; y < h; ++y)
        for(int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgba(x * 16, y * 16, (x ^ y) * 8, 200));
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return out;
}

// The bytes of a scratch file, which is removed.
QByteArray takeFile(const std::string &path) {
    QByteArray bytes;
    // A file that cannot be opened gives an empty array; the removal below is tried either way.
    if(FILE *f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            bytes.append(buf, qsizetype(n));
        std::fclose(f);
    }
    std::remove(path.c_str());
    return bytes;
}

// Runs the statements on a scratch database and returns the file's bytes. The process id in the
// path keeps parallel runs apart, and a leftover file is removed first so that CREATE TABLE starts
// from nothing. Errors in statements are not reported.
QByteArray database(const std::vector<std::string> &statements) {
    const std::string path = "/tmp/lumento-fuzz-seed-" + std::to_string(::getpid()) + ".db";
    std::remove(path.c_str());
    sqlite3 *db = nullptr;
    if(sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        // The page size takes effect only if set before the first table is created. Pages of 512
        // bytes instead of SQLite's larger default keep the seeds small, which leaves less filler
        // to mutate.
        sqlite3_exec(db, "PRAGMA page_size=512", nullptr, nullptr, nullptr);
        for(const std::string &s : statements)
            sqlite3_exec(db, s.c_str(), nullptr, nullptr, nullptr);
    }
    // Closing comes before the file is read back, and is needed even when opening failed, since
    // SQLite usually hands out a handle then too.
    sqlite3_close(db);
    return takeFile(path);
}

// Gives an archive as bytes so that it can be a member of another one, as with CFG_IMAGEPLUGINS
// below.
QByteArray archiveBytes(const char *format, const char *filter, const std::vector<Member> &members) {
    const std::string path = "/tmp/lumento-fuzz-nested-" + std::to_string(::getpid());
    writeArchive(path, format, filter, members);
    return takeFile(path);
}

} // namespace

int main(int argc, char **argv) {
    if(argc != 3) {
        std::fprintf(stderr, "usage: %s <member dir> <config dir>\n", argv[0]);
        return 2;
    }
    // Qt reads the platform name when the application object is built, so it must be set before;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string members = argv[1], configs = argv[2];
    // Results are gathered with &=, which does not short-circuit, so one failed archive does not
    // keep the later ones from being written.
    bool ok = true;

    const std::vector<Member> pictures{{"a.png", picture("PNG", 16, 12)},
                                       {"sub/b.gif", picture("GIF", 8, 8)},
                                       {"c.bmp", picture("BMP", 6, 5)},
                                       {"d.jpg", picture("JPEG", 16, 16)},
                                       {"e.webp", picture("WEBP", 8, 8)}};
    ok &= writeArchive(members + "/pictures.zip", "zip", nullptr, pictures);
    ok &= writeArchive(members + "/pictures.tar", "paxr", nullptr, pictures);
    ok &= writeArchive(members + "/pictures.tar.gz", "paxr", "gzip", pictures);
    ok &= writeArchive(members + "/pictures.7z", "7zip", nullptr, pictures);
    ok &= writeArchive(members + "/pictures.cpio", "cpio", nullptr, pictures);
    // The names cover climbing out, an absolute path, dot segments, backslashes and a bare dot,
    // then a link and a folder posing as pictures. The last, "..png", starts with two dots yet is
    // an ordinary file name.
    ok &= writeArchive(members + "/hostile.tar", "paxr", nullptr,
                       {{"../up.png", picture("PNG", 2, 2)},
                        {"/abs.png", picture("PNG", 2, 2)},
                        {"a/./b/../c.png", picture("PNG", 2, 2)},
                        {"back\\..\\slash.png", picture("PNG", 2, 2)},
                        {".", {}},
                        {"link.png", {}, AE_IFLNK, "/etc/passwd"},
                        {"dir.png", {}, AE_IFDIR},
                        {"..png", picture("PNG", 2, 2)}});
    // a header claiming more than its data, and a PNG claiming a huge canvas
    QByteArray forged = picture("PNG", 4, 4);
    // In a PNG, 8 signature bytes, a 4-byte length and the 4-byte chunk type put the big-endian
    // width at bytes 16 to 19. Width 4 is 00 00 00 04, and these writes make it 00 01 00 04, or
    // 65540. The chunk's checksum stays as it was.
    forged[16] = '\x00';
    forged[17] = '\x01';
    ok &= writeArchive(members + "/forged.zip", "zip", nullptr, {{"big.png", forged}, {"short.png", picture("PNG", 3, 3), AE_IFREG, {}, 100000}});
    // A mebibyte of zeros shrinks to a tiny archive, which exercises the ratio between copy and
    // archive that fuzz_archive_member checks.
    ok &= writeArchive(members + "/zeros.tar.xz", "paxr", "xz", {{"zeros.png", QByteArray(1 << 20, '\0')}});

    const QByteArray settings = database({"CREATE TABLE general(name TEXT UNIQUE, value TEXT, datatype TEXT)",
                                          "INSERT INTO general VALUES('Version','5.4.1','string')",
                                          "CREATE TABLE thumbnails(name TEXT UNIQUE, value TEXT, datatype TEXT)",
                                          "INSERT INTO thumbnails VALUES('CacheBaseDirDefault','0','bool')",
                                          "INSERT INTO thumbnails VALUES('CacheBaseDirLocation','/elsewhere','string')"});
    const QByteArray shortcuts = database({"CREATE TABLE shortcuts(combo TEXT UNIQUE, commands TEXT, cycle INTEGER, cycletimeout INTEGER, simultaneous INTEGER)",
                                           "CREATE TABLE config(name TEXT UNIQUE, value TEXT)",
                                           "INSERT INTO config VALUES('version','5.4.1')",
                                           "INSERT INTO shortcuts VALUES('Right','__next:://::touch:/:/:%f:/:/:0',0,0,0)"});
    const QByteArray contextMenu = database({"CREATE TABLE entries(command, arguments, icon, desc, close)",
                                             "INSERT INTO entries VALUES('gimp','%f','','Edit','0')"});
    // The qt entry equals the one in the baseline of fuzz_config_import, while magick is new
    // there.
    const QByteArray plugins = archiveBytes("paxr", "gzip", {{"qt", QByteArray("13245\n")}, {"magick", QByteArray("1\n2\n")}});
    const std::vector<Member> config{{"CFG_USERSETTINGS_DB", settings},
                                     {"CFG_SHORTCUTS_DB", shortcuts},
                                     {"CFG_CONTEXTMENU_DB", contextMenu},
                                     {"CFG_IMAGEPLUGINS", plugins}};
    ok &= writeArchive(configs + "/whole.lmt", "paxr", "gzip", config);
    ok &= writeArchive(configs + "/whole-plain.lmt", "paxr", nullptr, config);
    ok &= writeArchive(configs + "/settings-only.lmt", "paxr", nullptr, {{"CFG_SETTINGS_DB", settings}, {"CFG_IMAGEFORMATS_DB", settings}});
    // The trigger fires on an update of general, so this database would change itself further if
    // anything updated that table after the import.
    ok &= writeArchive(configs + "/trigger.lmt", "paxr", nullptr,
                       {{"CFG_USERSETTINGS_DB", database({"CREATE TABLE general(name, value, datatype)", "CREATE TABLE log(x)",
                                                          "CREATE TRIGGER t AFTER UPDATE ON general BEGIN INSERT INTO log VALUES(1); END"})}});
    return ok ? 0 : 1;
}
