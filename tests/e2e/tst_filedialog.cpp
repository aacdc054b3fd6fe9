#include "lmc_e2e.h"
#include "lmc_e2e_ocr.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSettings>
#include <QSysInfo>

using namespace lmce2e;

// The file dialog as a new user meets it: a start without a file opens it in the home
// folder and writes the bookmarks; keys open, close and quit; a file goes to the trash
// after the question; a paste over a file of the same name asks first; a bookmark
// opens its folder; the size keys write their setting; a user's data folder shares the
// desktop's bookmarks. Pictures are of one colour, so
// the main view is told by the colour at the window's centre.
class TestFileDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QRgb m_red = 0xffdc2828;
    const QRgb m_blue = 0xff2850dc;
    const QRgb m_green = 0xff28b43c;
    QString m_pics;

    QString cacheFile(const QString &name) const { return m_e2e->dataFolder() + QStringLiteral("/cache/") + name; }
    static QString text(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<unreadable>");
    }
    static QByteArray bytes(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // waits until a file's text is `expected` (as the program writes it, no line end)
    QString fileBecomes(const QString &step, const QString &path, const QString &expected, int ms = 15000) {
        QDeadlineTimer dl(ms);
        while(!dl.hasExpired()) {
            if(text(path) == expected)
                return {};
            QTest::qWait(100);
        }
        return m_e2e->failure(step, QStringLiteral("expected \"%1\" in %2, found \"%3\"").arg(expected, path, text(path)));
    }

    QString until(const QString &step, const std::function<bool()> &ok, const std::function<QString()> &found, int ms = 15000) {
        return m_e2e->until(step, ms, ok, found);
    }

    // the picture of `colour` fills the window's middle, or (nothing) it does not: the dialog is over it
    std::function<QString(const QImage &)> middle(QRgb colour, bool shown) const {
        return [=](const QImage &img) -> QString {
            const QPoint c = img.rect().center();
            const QList<QPoint> points{c + QPoint(150, 0), c + QPoint(300, 200)};
            bool all = true;
            for(const QPoint &p : points)
                all = all && near(at(img, p), colour);
            if(all == shown)
                return QString();
            return QStringLiteral("expected %1 %2 the window's middle, found %3")
                .arg(hex(colour), shown ? QStringLiteral("in") : QStringLiteral("not in"), describe(img, points));
        };
    }

    QString setting(const QString &table, const QString &name) const {
        const QString connection = QStringLiteral("e2e-read");
        QString value = QStringLiteral("<none>");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_e2e->dataFolder() + QStringLiteral("/config/usersettings.db"));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if(db.open()) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("SELECT value FROM \"%1\" WHERE name = ?").arg(table));
                q.addBindValue(name);
                if(q.exec() && q.next())
                    value = q.value(0).toString();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return value;
    }

    // The listing is in once the entries' pictures show: keys sent before it land in an
    // empty view. Each of `shown` is a tile in the entry area, none of `gone` is.
    QString tiles(const QString &step, const QList<QRgb> &shown, const QList<QRgb> &gone = {}) {
        return m_e2e->waitFor(step, 30000, [=](const QImage &img) -> QString {
            // right of the bookmarks; the current entry's tile is lighter under its highlight
            const QRect area(296, 60, img.width() - 296, img.height() - 140);
            const auto tile = [&](QRgb c) {
                const QRect b = boxOf(img, area, c, 40);
                return b.width() >= 10 && b.height() >= 10;
            };
            for(QRgb c : shown)
                if(!tile(c))
                    return QStringLiteral("no tile of %1 in %2").arg(hex(c), rectText(area));
            for(QRgb c : gone)
                if(tile(c))
                    return QStringLiteral("a tile of %1 still in %2").arg(hex(c), rectText(boxOf(img, area, c, 40)));
            return QString();
        });
    }

    QString windowWithTitle(const QString &title) const {
        return m_e2e->xdoOutput({QStringLiteral("search"), QStringLiteral("--name"), title}).trimmed();
    }

    QString startDialog(const QString &step) {
        LMC_E2E_RETURN(m_e2e->launch({}));
        LMC_E2E_RETURN(m_e2e->waitForFocus(step + QStringLiteral(": the window has the keyboard"), 60000));
        return m_e2e->waitFor(step, 30000, dialogAt(QRect(0, 0, 1920, 1080)));
    }

    // the dialog's entry area, in the palette's base colour (the accent), fills the middle of `r`
    static std::function<QString(const QImage &)> dialogAt(const QRect &r) {
        return [r](const QImage &img) -> QString {
            const QList<QPoint> points{r.center() + QPoint(150, 100), r.center() + QPoint(250, 150)};
            for(const QPoint &p : points)
                if(!near(at(img, p), 0xff222222, 8))
                    return QStringLiteral("expected the dialog's #222222 in %1, found %2").arg(rectText(r), describe(img, points));
            return QString();
        };
    }

    // the box of what is drawn off the area's own background: a line of text
    static QRect inkIn(const QImage &img, const QRect &area) {
        const QRgb background = commonColour(img, area);
        QRect box;
        for(int y = area.top(); y <= area.bottom(); ++y)
            for(int x = area.left(); x <= area.right(); ++x)
                if(!near(img.pixel(x, y), background, 40))
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    // the file view right of the places panel, below the path bar and above the tweaks
    static QRect viewArea(const QImage &img) { return QRect(310, 80, img.width() - 330, img.height() - 180); }
    static QRect placesArea(const QImage &img) { return QRect(5, 80, 270, img.height() - 400); }

    void storeLastLocation(const QString &folder) {
        QDir().mkpath(cacheFile(QString()));
        QFile f(cacheFile(QStringLiteral("filedialoglastlocation")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(folder.toUtf8());
    }

    // Ctrl+L, the folder typed over the address, Enter
    QString typeAddress(const QString &folder) {
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("ctrl+l")));
        QTest::qWait(300);
        LMC_E2E_RETURN(m_e2e->xdo({QStringLiteral("key"), QStringLiteral("ctrl+a")}));
        LMC_E2E_RETURN(m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), folder}));
        return m_e2e->key(QStringLiteral("Return"));
    }

    // The notification box in the window's middle (its place by default): lines of
    // text on a box that was not there in `before`.
    QString notificationShown(const QString &step, const QImage &before) {
        return m_e2e->waitFor(step, 15000, [=, this](const QImage &img) -> QString {
            const QRect win = m_e2e->windowGeometry();
            const QRect middle(win.center() - QPoint(250, 120), QSize(500, 240));
            const QRect box = changed(before, img, middle, 20);
            if(box.width() < 80 || box.height() < 30)
                return QStringLiteral("nothing new in the middle %1: %2").arg(rectText(middle), rectText(box));
            const int lines = textLines(img, box);
            return lines >= 2 ? QString() : QStringLiteral("%1 lines of text in %2").arg(lines).arg(rectText(box));
        });
    }

    // a check run on its own makes the data folder that the settings are written to
    QString madeDataFolder() {
        if(QFileInfo::exists(m_e2e->dataFolder() + QStringLiteral("/config/usersettings.db")))
            return {};
        LMC_E2E_RETURN(startDialog(QStringLiteral("a first start makes the data folder")));
        return quitWithCtrlQ();
    }

    QString quitWithCtrlQ() {
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("ctrl+q")));
        LMC_E2E_RETURN(m_e2e->waitForEnd(QStringLiteral("Ctrl+Q ends the program"), 20000));
        if(m_e2e->programExitCode() != 0)
            return m_e2e->failure(QStringLiteral("Ctrl+Q"), QStringLiteral("exit code %1").arg(m_e2e->programExitCode()));
        return {};
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_filedialog"));
        m_pics = m_e2e->folder(QStringLiteral("pics"));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_red)).save(m_pics + QStringLiteral("/1_red.png")));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_green)).save(m_pics + QStringLiteral("/2_green.png")));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_blue)).save(m_pics + QStringLiteral("/3_blue.png")));
        LMC_E2E(m_e2e->start());
    }

    // no file: the dialog in the home folder, its places file with the four standard
    // bookmarks; Ctrl+Q ends with 0
    void startWithoutFile() {
        LMC_E2E(startDialog(QStringLiteral("a start without a file opens the dialog")));
        LMC_E2E(fileBecomes(QStringLiteral("the home folder is shown"), cacheFile(QStringLiteral("filedialoglastlocation")), QDir::homePath()));
        const QString places = cacheFile(QStringLiteral("user-places-") + QSysInfo::machineHostName() + QStringLiteral(".xbel"));
        LMC_E2E(until(QStringLiteral("the places file holds four bookmarks"), [&] { return text(places).count(QStringLiteral("<bookmark ")) == 4; },
                      [&] { return QStringLiteral("places file: ") + text(places); }));
        QVERIFY2(text(places).contains(QStringLiteral("href=\"file://") + QDir::homePath() + QLatin1Char('"')), qPrintable(text(places)));
        LMC_E2E(quitWithCtrlQ());
    }

    // the stored folder first; End + Enter opens its last picture; --open brings the
    // dialog back; Escape closes it; a stored folder that is gone gives home again
    void startFolderAndKeys() {
        // in the window from now on, also while the stored main-window size is the default
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("PopoutWhenWindowIsSmall"), QStringLiteral("0"), QStringLiteral("bool")}}));
        QFile f(cacheFile(QStringLiteral("filedialoglastlocation")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(m_pics.toUtf8());
        f.close();
        LMC_E2E(startDialog(QStringLiteral("the dialog opens in the stored folder")));
        LMC_E2E(tiles(QStringLiteral("the stored folder's three pictures are listed"), {m_red, m_green, m_blue}));
        LMC_E2E(m_e2e->key(QStringLiteral("End")));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("End + Enter shows the last picture"), 20000, middle(m_blue, true)));
        LMC_E2E(m_e2e->second({QStringLiteral("--open")}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("--open shows the dialog again"), 20000, middle(m_blue, false)));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Escape closes it"), 20000, middle(m_blue, true)));
        // the shortcuts work again: the next picture wraps to the first
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("keys reach the main view after closing"), 20000, middle(m_red, true)));
        m_e2e->stopProgram();

        const QString gone = m_e2e->folder(QStringLiteral("gone"));
        QFile g(cacheFile(QStringLiteral("filedialoglastlocation")));
        QVERIFY(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(gone.toUtf8());
        g.close();
        QDir(gone).removeRecursively();
        LMC_E2E(startDialog(QStringLiteral("a vanished stored folder")));
        LMC_E2E(fileBecomes(QStringLiteral("gives the home folder"), cacheFile(QStringLiteral("filedialoglastlocation")), QDir::homePath()));
        m_e2e->stopProgram();
    }

    // A start on a file that is not there opens the dialog, and the window says why
    // over it: the place of the image, where it is said otherwise, lies under the dialog.
    void missingFileSaidOverTheDialog() {
        LMC_E2E(madeDataFolder());
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("PopoutWhenWindowIsSmall"), QStringLiteral("0"), QStringLiteral("bool")}}));
        LMC_E2E(m_e2e->launch({m_pics + QStringLiteral("/missing.png")}));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard"), 60000));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the dialog opens"), 30000, dialogAt(QRect(0, 0, 1920, 1080))));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the window says that the file does not exist"), 20000, [&](const QImage &img) -> QString {
            const QRect win = m_e2e->windowGeometry();
            const QString read = textIn(img, QRect(win.center() - QPoint(450, 150), QSize(900, 300)));
            return read.contains(QStringLiteral("does not exist")) ? QString() : QStringLiteral("read \"%1\"").arg(read);
        }));
        m_e2e->keepShot(QStringLiteral("missing-file"), m_e2e->lastScreen());
        LMC_E2E(quitWithCtrlQ());
    }

    // The dialog opened over a picture has that picture as its current entry: Right
    // and Enter then show the one after it, not the second of the folder.
    void currentEntryIsThePictureShown() {
        LMC_E2E(madeDataFolder());
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("PopoutWhenWindowIsSmall"), QStringLiteral("0"), QStringLiteral("bool")}}));
        LMC_E2E(m_e2e->launch({m_pics + QStringLiteral("/2_green.png")}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the green picture first"), 60000, middle(m_green, true)));
        LMC_E2E(m_e2e->second({QStringLiteral("--open")}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("--open shows the dialog"), 20000, middle(m_green, false)));
        LMC_E2E(tiles(QStringLiteral("the folder's three pictures are listed"), {m_red, m_green, m_blue}));
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Right + Enter show the picture after the green one"), 20000, middle(m_blue, true)));
        m_e2e->stopProgram();
    }

    // In the maximised window the path bar's address button lies in the corner that the
    // window buttons kept over pop-ups take: a click there edits the location and leaves
    // the window as it was, not full screen.
    void addressButtonInTheButtonsCorner() {
        const QString corner = m_e2e->folder(QStringLiteral("corner"));
        QVERIFY(solid(QSize(64, 64), QColor(m_green)).save(corner + QStringLiteral("/only.png")));
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("PopoutWhenWindowIsSmall"), QStringLiteral("0"), QStringLiteral("bool")}}));
        {
            QSettings geometry(m_e2e->dataFolder() + QStringLiteral("/config/geometry"), QSettings::IniFormat);
            geometry.setValue(QStringLiteral("mainWindowMaximized"), true);
            geometry.sync();
            QCOMPARE(geometry.status(), QSettings::NoError);
        }
        QFile f(cacheFile(QStringLiteral("filedialoglastlocation")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(m_pics.toUtf8());
        f.close();
        LMC_E2E(startDialog(QStringLiteral("the dialog in the maximised window")));
        LMC_E2E(tiles(QStringLiteral("the folder's pictures are listed"), {m_red, m_green, m_blue}));
        const QRect win = m_e2e->windowGeometry();
        QVERIFY2(win.width() == 1920 && win.height() > 1000, qPrintable(QStringLiteral("the window is not maximised: ") + rectText(win)));
        // the buttons over pop-ups load and fade in after the dialog: time for them to be there
        QTest::qWait(1500);
        // the address button: 30 px square, 10 px below the window's top, at its right end
        LMC_E2E(m_e2e->clickAt(win.topLeft() + QPoint(win.width() - 22, 25)));
        QTest::qWait(300);
        LMC_E2E(m_e2e->xdo({QStringLiteral("key"), QStringLiteral("ctrl+a")}));
        LMC_E2E(m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), corner}));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(tiles(QStringLiteral("the address typed after the click is loaded"), {m_green}, {m_red, m_blue}));
        LMC_E2E(fileBecomes(QStringLiteral("the typed folder is stored"), cacheFile(QStringLiteral("filedialoglastlocation")), corner));
        QCOMPARE(rectText(m_e2e->windowGeometry()), rectText(win));
        const QString mode = m_e2e->storedSetting(QStringLiteral("interface"), QStringLiteral("WindowMode"));
        QVERIFY2(mode != QStringLiteral("0"), "the full-screen button took the click: window mode is off");
        LMC_E2E(quitWithCtrlQ());
    }

    // Delete asks, Enter moves the file into the trash; Shift+Delete removes the next
    void deleteToTrash() {
        const QString del = m_e2e->folder(QStringLiteral("del"));
        QVERIFY(solid(QSize(64, 64), QColor(m_red)).save(del + QStringLiteral("/a.png")));
        QVERIFY(solid(QSize(64, 64), QColor(m_green)).save(del + QStringLiteral("/b.png")));
        QFile f(cacheFile(QStringLiteral("filedialoglastlocation")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(del.toUtf8());
        f.close();
        LMC_E2E(startDialog(QStringLiteral("the dialog in the folder to delete from")));
        LMC_E2E(tiles(QStringLiteral("both pictures to delete are listed"), {m_red, m_green}));
        LMC_E2E(m_e2e->key(QStringLiteral("Home")));
        LMC_E2E(m_e2e->key(QStringLiteral("Delete")));
        QTest::qWait(500);
        // a file made behind the open question changes nothing
        QVERIFY(solid(QSize(64, 64), QColor(m_blue)).save(del + QStringLiteral("/0.png")));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        const QString trash = m_e2e->dataFolder() + QStringLiteral("/../home/data/Trash");
        LMC_E2E(until(QStringLiteral("Enter moves a.png into the trash"),
                      [&] { return !QFileInfo::exists(del + QStringLiteral("/a.png")) && QFileInfo::exists(trash + QStringLiteral("/files/a.png"))
                                   && QFileInfo::exists(trash + QStringLiteral("/info/a.png.trashinfo")); },
                      [&] { return QDir(del).entryList(QDir::Files).join(QLatin1Char(',')) + QStringLiteral(" | trash: ")
                                   + QDir(trash + QStringLiteral("/files")).entryList(QDir::Files).join(QLatin1Char(',')); }));
        QVERIFY(QFileInfo::exists(del + QStringLiteral("/0.png")));
        QVERIFY(QFileInfo::exists(del + QStringLiteral("/b.png")));
        LMC_E2E(tiles(QStringLiteral("the listing follows the trash and the new file"), {m_green, m_blue}, {m_red}));
        LMC_E2E(m_e2e->key(QStringLiteral("End")));
        LMC_E2E(m_e2e->key(QStringLiteral("shift+Delete")));
        QTest::qWait(500);
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(until(QStringLiteral("Shift+Delete removes b.png for good"),
                      [&] { return !QFileInfo::exists(del + QStringLiteral("/b.png")); },
                      [&] { return QDir(del).entryList(QDir::Files).join(QLatin1Char(',')); }));
        QVERIFY(!QFileInfo::exists(trash + QStringLiteral("/files/b.png")));
        LMC_E2E(quitWithCtrlQ());
    }

    // Ctrl+C in one folder, Ctrl+V in another holding the same name: the question and its title
    void pasteExisting() {
        const QString from = m_e2e->folder(QStringLiteral("from"));
        const QString to = m_e2e->folder(QStringLiteral("to"));
        QVERIFY(solid(QSize(64, 64), QColor(m_red)).save(from + QStringLiteral("/same.png")));
        QVERIFY(solid(QSize(32, 32), QColor(m_blue)).save(to + QStringLiteral("/same.png")));
        const QByteArray original = bytes(to + QStringLiteral("/same.png"));
        QFile f(cacheFile(QStringLiteral("filedialoglastlocation")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(from.toUtf8());
        f.close();
        LMC_E2E(startDialog(QStringLiteral("the dialog in the folder to copy from")));
        LMC_E2E(tiles(QStringLiteral("the picture to copy is listed"), {m_red}));
        LMC_E2E(m_e2e->key(QStringLiteral("Home")));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+c")));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+l")));
        QTest::qWait(300);
        LMC_E2E(m_e2e->xdo({QStringLiteral("key"), QStringLiteral("ctrl+a")}));
        LMC_E2E(m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), to}));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(fileBecomes(QStringLiteral("the address edit loads the other folder"), cacheFile(QStringLiteral("filedialoglastlocation")), to));
        LMC_E2E(tiles(QStringLiteral("the other folder's picture is listed"), {m_blue}, {m_red}));

        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+v")));
        LMC_E2E(until(QStringLiteral("the title says Existing files"), [&] { return !windowWithTitle(QStringLiteral("Existing files | Lumento")).isEmpty(); },
                      [&] { return QStringLiteral("no window named \"Existing files | Lumento\""); }));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(until(QStringLiteral("Escape: the title returns"), [&] { return windowWithTitle(QStringLiteral("Existing files")).isEmpty(); },
                      [&] { return QStringLiteral("the title still says Existing files"); }));
        QCOMPARE(bytes(to + QStringLiteral("/same.png")), original);

        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+v")));
        LMC_E2E(until(QStringLiteral("the question again"), [&] { return !windowWithTitle(QStringLiteral("Existing files | Lumento")).isEmpty(); },
                      [&] { return QStringLiteral("no window named \"Existing files | Lumento\""); }));
        QTest::qWait(400);
        // "Continue" in the middle of the bottom row
        const QRect win = m_e2e->windowGeometry();
        LMC_E2E(m_e2e->pointTo(QPoint(win.center().x(), win.bottom() - 25)));
        LMC_E2E(m_e2e->click(1));
        LMC_E2E(until(QStringLiteral("Continue replaces the file byte for byte"),
                      [&] { return bytes(to + QStringLiteral("/same.png")) == bytes(from + QStringLiteral("/same.png")); },
                      [&] { return QStringLiteral("the target still differs from the source"); }));
        LMC_E2E(until(QStringLiteral("the title returns after Continue"), [&] { return windowWithTitle(QStringLiteral("Existing files")).isEmpty(); },
                      [&] { return QStringLiteral("the title still says Existing files"); }));
        QVERIFY(QFileInfo::exists(from + QStringLiteral("/same.png")));
        LMC_E2E(quitWithCtrlQ());
    }

    // a bookmark click loads its folder; Ctrl+= raises the size the entries follow
    void bookmarkAndSize() {
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("filedialog"), QStringLiteral("ThumbnailSizeFollowsGlobalThumbnails"), QStringLiteral("1"), QStringLiteral("bool")},
                                      {QStringLiteral("thumbnails"), QStringLiteral("Size"), QStringLiteral("14"), QStringLiteral("int")}}));
        LMC_E2E(startDialog(QStringLiteral("the dialog for the bookmarks")));
        QTest::qWait(800);
        const QRect win = m_e2e->windowGeometry();
        // the second bookmark row: below the path bar (50), the list's margin (5), the heading and one row (35 each)
        LMC_E2E(m_e2e->pointTo(win.topLeft() + QPoint(100, 50 + 5 + 2 * 35 + 17)));
        LMC_E2E(m_e2e->click(1));
        const QString places = text(cacheFile(QStringLiteral("user-places-") + QSysInfo::machineHostName() + QStringLiteral(".xbel")));
        const QRegularExpression href(QStringLiteral("href=\"file://([^\"]+)\""));
        QStringList folders;
        for(auto it = href.globalMatch(places); it.hasNext();)
            folders << it.next().captured(1);
        QVERIFY2(folders.size() == 4, qPrintable(places));
        LMC_E2E(fileBecomes(QStringLiteral("the second bookmark's folder is shown"), cacheFile(QStringLiteral("filedialoglastlocation")), folders[1]));

        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+equal")));
        LMC_E2E(until(QStringLiteral("Ctrl+= stores thumbnails/Size 15"), [&] { return setting(QStringLiteral("thumbnails"), QStringLiteral("Size")) == QStringLiteral("15"); },
                      [&] { return QStringLiteral("thumbnails/Size is ") + setting(QStringLiteral("thumbnails"), QStringLiteral("Size")); }));
        LMC_E2E(quitWithCtrlQ());

        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("filedialog"), QStringLiteral("ThumbnailSizeFollowsGlobalThumbnails"), QStringLiteral("0"), QStringLiteral("bool")},
                                      {QStringLiteral("filedialog"), QStringLiteral("Zoom"), QStringLiteral("10"), QStringLiteral("int")}}));
        LMC_E2E(startDialog(QStringLiteral("the dialog with its own size")));
        QTest::qWait(1000);
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+equal")));
        LMC_E2E(until(QStringLiteral("Ctrl+= stores filedialog/Zoom 11"), [&] { return setting(QStringLiteral("filedialog"), QStringLiteral("Zoom")) == QStringLiteral("11"); },
                      [&] { return QStringLiteral("filedialog/Zoom is ") + setting(QStringLiteral("filedialog"), QStringLiteral("Zoom")); }));
        QTest::qWait(1500);
        QCOMPARE(setting(QStringLiteral("filedialog"), QStringLiteral("Zoom")), QStringLiteral("11"));
        LMC_E2E(quitWithCtrlQ());
    }

    // A folder that cannot be read says so, in words of another length than those of
    // an empty folder. Root reads every folder: the program runs in a user namespace
    // of its own, where a folder of mode 000 binds root too.
    void unreadableFolder() {
        const QString empty = m_e2e->folder(QStringLiteral("empty"));
        storeLastLocation(empty);
        LMC_E2E(startDialog(QStringLiteral("the dialog in an empty folder")));
        QRect emptyText;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the empty folder says so in one line"), 20000, [&](const QImage &img) -> QString {
            emptyText = inkIn(img, viewArea(img));
            return textLines(img, viewArea(img)) == 1 && emptyText.width() > 100 ? QString()
                                                                               : QStringLiteral("text %1").arg(rectText(emptyText));
        }));
        LMC_E2E(quitWithCtrlQ());

        const QString locked = m_e2e->folder(QStringLiteral("locked"));
        QVERIFY(solid(QSize(64, 64), QColor(m_red)).save(locked + QStringLiteral("/a.png")));
        QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
        auto restore = qScopeGuard([&] { QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); });
        storeLastLocation(locked);
        m_e2e->setWrapper({QStringLiteral("unshare"), QStringLiteral("-U"), QStringLiteral("--")});
        auto unwrap = qScopeGuard([&] { m_e2e->setWrapper({}); });
        LMC_E2E(startDialog(QStringLiteral("the dialog in a folder it cannot read")));
        LMC_E2E(until(QStringLiteral("the listing finds no permission"),
                      [&] { return m_e2e->programOutput().contains(QStringLiteral("No permission to read folder: \"") + locked); },
                      [&] { return m_e2e->programOutput().right(2000); }));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the view says it cannot read the folder, not that it is empty"), 20000, [&](const QImage &img) -> QString {
            const QRect text = inkIn(img, viewArea(img));
            const bool tile = boxOf(img, viewArea(img), m_red, 40).width() >= 10;
            if(textLines(img, viewArea(img)) != 1 || tile)
                return QStringLiteral("%1 lines of text, %2").arg(textLines(img, viewArea(img))).arg(tile ? "a tile" : "no tile");
            return qAbs(text.width() - emptyText.width()) > 20 ? QString()
                                                                : QStringLiteral("text %1, as wide as the empty folder's %2").arg(rectText(text), rectText(emptyText));
        }));
        m_e2e->keepShot(QStringLiteral("unreadable-folder"), m_e2e->lastScreen());
        LMC_E2E(quitWithCtrlQ());
    }

    // A damaged bookmarks file: the panel says so above its heading, the start writes
    // no default bookmarks over it, and the file is as it was after the program ends.
    void damagedBookmarks() {
        const QString places = cacheFile(QStringLiteral("user-places-") + QSysInfo::machineHostName() + QStringLiteral(".xbel"));
        const QByteArray damaged("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel>\n<bookmark href=\"file:///srv/photos\"><title>Photos</ti");
        {
            QFile f(places);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(damaged), damaged.size());
        }
        storeLastLocation(m_pics);
        LMC_E2E(startDialog(QStringLiteral("the dialog with a damaged bookmarks file")));
        LMC_E2E(tiles(QStringLiteral("the folder's pictures are listed beside it"), {m_red, m_green, m_blue}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the panel shows the notice's lines above the heading"), 20000, [&](const QImage &img) -> QString {
            const int lines = textLines(img, placesArea(img));
            return lines >= 3 ? QString() : QStringLiteral("%1 lines of text in %2").arg(lines).arg(rectText(placesArea(img)));
        }));
        m_e2e->keepShot(QStringLiteral("damaged-bookmarks"), m_e2e->lastScreen());
        QVERIFY2(m_e2e->programOutput().contains(QStringLiteral("Unable to read user places")), qPrintable(m_e2e->programOutput().right(2000)));
        LMC_E2E(quitWithCtrlQ());
        QCOMPARE(bytes(places), damaged);
    }

    // Without a data folder of its own the panel keeps its bookmarks in the desktop's
    // places file below XDG_DATA_HOME: a bookmark that a file manager wrote there is
    // listed (a click opens its folder) and the file is not written for it, although
    // the bookmark has no id of ours; one added in the dialog lands there, one that
    // another program adds while the dialog is open is listed at once, and what the
    // dialog does not know stays in the file.
    void desktopBookmarks() {
        m_e2e->useDefaultDataFolder(true);
        auto portable = qScopeGuard([&] { m_e2e->useDefaultDataFolder(false); });
        const QString shared = m_e2e->folder(QStringLiteral("shared"));
        QVERIFY(solid(QSize(64, 64), QColor(m_green)).save(shared + QStringLiteral("/g.png")));
        const QString desk = m_e2e->folder(QStringLiteral("desk"));
        const QString sub = desk + QStringLiteral("/Sub");
        QVERIFY(QDir().mkpath(sub));
        const QString places = m_e2e->dataHome() + QStringLiteral("/user-places.xbel");
        {
            QFile f(places);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n"
                                   "<xbel xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\">\n"
                                   " <info><metadata owner=\"urn:example:filemanager\"><layoutVersion>4</layoutVersion></metadata></info>\n"
                                   " <bookmark href=\"%1\"><title>Shared</title><info><metadata owner=\"urn:example:filemanager\">"
                                   "<state open='1'/></metadata></info></bookmark>\n"
                                   " <separator/>\n"
                                   " <bookmark href=\"remote:/\" added=\"2024-01-01\"><title>Network</title></bookmark>\n"
                                   "</xbel>\n")
                        .arg(QString::fromLatin1(QUrl::fromLocalFile(shared).toEncoded()))
                        .toUtf8());
        }
        const QByteArray written = bytes(places);
        storeLastLocation(desk);
        LMC_E2E(startDialog(QStringLiteral("the dialog with the desktop's places file")));
        const QRect win = m_e2e->windowGeometry();

        // the folder Sub, the one entry of the view (a yellow folder icon), by its menu's
        // second entry "Add to Favorites"
        QRect entry;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the folder Sub is listed"), 20000, [&](const QImage &img) -> QString {
            // where the first tile lies
            entry = boxOf(img, viewArea(img) & QRect(296, 60, 400, 300), 0xffe8b85a, 30);
            return entry.width() > 40 && entry.width() < 250 && entry.height() > 30 ? QString()
                                                                                     : QStringLiteral("a folder icon in the view: %1").arg(rectText(entry));
        }));
        QCOMPARE(bytes(places), written);
        const QPoint onEntry = entry.center();
        LMC_E2E(m_e2e->pointTo(onEntry));
        QTest::qWait(200);
        // hovered, before the menu
        const QImage before = m_e2e->settled();
        LMC_E2E(m_e2e->click(3));
        // the menu, 250 px wide, hangs from the pointer; its entries are 32 px high
        QRect menu;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the entry's menu opens"), 15000, [&](const QImage &img) -> QString {
            menu = changed(before, img, QRect(onEntry, QSize(400, 400)), 20);
            return menu.width() >= 240 && menu.bottom() > entry.bottom() + 40 ? QString()
                                                                             : QStringLiteral("new at the pointer: %1").arg(rectText(menu));
        }));
        LMC_E2E(m_e2e->pointTo(QPoint(onEntry.x() + 100, onEntry.y() + 1 + 32 + 16)));
        LMC_E2E(m_e2e->click(1));
        const QString subHref = QStringLiteral("href=\"") + QString::fromLatin1(QUrl::fromLocalFile(sub).toEncoded()) + QLatin1Char('"');
        LMC_E2E(until(QStringLiteral("the desktop's places file holds the new bookmark"), [&] { return text(places).contains(subHref); },
                      [&] { return QStringLiteral("places file: ") + text(places); }));

        // the bookmark from the desktop: the first row below the heading
        LMC_E2E(m_e2e->pointTo(win.topLeft() + QPoint(100, 50 + 5 + 35 + 17)));
        LMC_E2E(m_e2e->click(1));
        LMC_E2E(fileBecomes(QStringLiteral("the desktop's bookmark opens its folder"), cacheFile(QStringLiteral("filedialoglastlocation")), shared));
        LMC_E2E(tiles(QStringLiteral("its picture is listed"), {m_green}));

        // another program adds a bookmark, replacing the file by a rename: a third row
        // below Shared and Sub, whose click opens its folder
        const QString ext = m_e2e->folder(QStringLiteral("ext"));
        const QRect third(win.x() + 10, win.y() + 50 + 5 + 3 * 35, 250, 35);
        const QImage unchanged = m_e2e->settled();
        {
            QString content = text(places);
            content.replace(QStringLiteral("</xbel>"), QStringLiteral(" <bookmark href=\"%1\"><title>Ext</title></bookmark>\n</xbel>")
                                                           .arg(QString::fromLatin1(QUrl::fromLocalFile(ext).toEncoded())));
            QSaveFile f(places);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content.toUtf8());
            QVERIFY(f.commit());
        }
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the bookmark of the other program is listed"), 15000, [&](const QImage &img) -> QString {
            const QRect row = changed(unchanged, img, third, 30);
            return row.width() > 20 ? QString() : QStringLiteral("changed in the third row: %1").arg(rectText(row));
        }));
        LMC_E2E(m_e2e->pointTo(third.center()));
        LMC_E2E(m_e2e->click(1));
        LMC_E2E(fileBecomes(QStringLiteral("the other program's bookmark opens its folder"), cacheFile(QStringLiteral("filedialoglastlocation")), ext));
        m_e2e->keepShot(QStringLiteral("desktop-bookmarks"), m_e2e->lastScreen());
        LMC_E2E(quitWithCtrlQ());

        const QString after = text(places);
        for(const QString &kept : {QStringLiteral("<layoutVersion>4</layoutVersion>"), QStringLiteral("<separator/>"),
                                   QStringLiteral("<title>Network</title>"), QStringLiteral("added=\"2024-01-01\""),
                                   QStringLiteral("<title>Shared</title><info><metadata owner=\"urn:example:filemanager\"><state open='1'/></metadata></info></bookmark>"),
                                   subHref})
            QVERIFY2(after.contains(kept), qPrintable(kept + QStringLiteral(" missing in ") + after));
        // no private file beside it
        QVERIFY(!QFileInfo::exists(cacheFile(QStringLiteral("user-places-") + QSysInfo::machineHostName() + QStringLiteral(".xbel"))));
    }

    // Enter on a new address takes the old folder's entries off the screen at once,
    // before the new listing is in: the folder of many files lists for a while
    void staleEntriesGo() {
        const QString from = m_e2e->folder(QStringLiteral("stalefrom"));
        const QString to = m_e2e->folder(QStringLiteral("staleto"));
        QVERIFY(solid(QSize(64, 64), QColor(m_red)).save(from + QStringLiteral("/red.png")));
        QVERIFY(solid(QSize(64, 64), QColor(m_blue)).save(to + QStringLiteral("/a_blue.png")));
        for(int i = 0; i < 40000; ++i) {
            QFile f(to + QStringLiteral("/b_%1.png").arg(i, 5, 10, QLatin1Char('0')));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        storeLastLocation(from);
        LMC_E2E(startDialog(QStringLiteral("the dialog in the first folder")));
        LMC_E2E(tiles(QStringLiteral("its picture is listed"), {m_red}));
        LMC_E2E(typeAddress(to));
        bool emptySeen = false;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the old entry goes before the new folder's show"), 30000, [&](const QImage &img) -> QString {
            const QRect area(296, 60, img.width() - 296, img.height() - 140);
            const QRect red = boxOf(img, area, m_red, 40);
            const QRect blue = boxOf(img, area, m_blue, 40);
            const bool redTile = red.width() >= 10 && red.height() >= 10;
            const bool blueTile = blue.width() >= 10 && blue.height() >= 10;
            if(!redTile && !blueTile)
                emptySeen = true;
            if(!blueTile)
                return QStringLiteral("no tile of the new folder yet; the old one %1").arg(redTile ? QStringLiteral("shows") : QStringLiteral("is gone"));
            return emptySeen ? QString() : QStringLiteral("the new folder's tile came with no screen between without the old one");
        }));
        LMC_E2E(quitWithCtrlQ());
        QDir(to).removeRecursively();
    }

    // A paste into a folder that cannot be written, and a move to the trash from it,
    // fail and say so over the dialog. The folder is read-only for the program as a
    // bind mount of its own, which binds root too.
    void readOnlyFolderSaysSo() {
        const QString src = m_e2e->folder(QStringLiteral("rosrc"));
        const QString ro = m_e2e->folder(QStringLiteral("rofolder"));
        QVERIFY(solid(QSize(64, 64), QColor(m_red)).save(src + QStringLiteral("/<b>copy<b>.png")));
        QVERIFY(solid(QSize(64, 64), QColor(m_green)).save(ro + QStringLiteral("/kept.png")));
        storeLastLocation(src);
        m_e2e->setWrapper({QStringLiteral("unshare"), QStringLiteral("-m"), QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                           QStringLiteral("mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && exec \"$@\""), ro});
        const QString started = startDialog(QStringLiteral("the dialog, the folder read-only for it"));
        m_e2e->setWrapper({});
        LMC_E2E(started);
        LMC_E2E(tiles(QStringLiteral("the picture to copy is listed"), {m_red}));
        LMC_E2E(m_e2e->key(QStringLiteral("Home")));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+c")));
        LMC_E2E(typeAddress(ro));
        LMC_E2E(tiles(QStringLiteral("the read-only folder is listed"), {m_green}, {m_red}));
        QTest::qWait(700);
        const QImage beforePaste = m_e2e->settled();
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+v")));
        LMC_E2E(notificationShown(QStringLiteral("the failed paste is said"), beforePaste));
        m_e2e->keepShot(QStringLiteral("readonly-paste"), m_e2e->lastScreen());
        QVERIFY(!QFileInfo::exists(ro + QStringLiteral("/<b>copy<b>.png")));
        // the box fades after three seconds
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the notification goes"), 15000, [&](const QImage &img) -> QString {
            const QRect win = m_e2e->windowGeometry();
            const QRect box = changed(beforePaste, img, QRect(win.center() - QPoint(250, 120), QSize(500, 240)), 20);
            return box.width() < 20 ? QString() : QStringLiteral("still a box at %1").arg(rectText(box));
        }));

        LMC_E2E(m_e2e->key(QStringLiteral("Home")));
        LMC_E2E(m_e2e->key(QStringLiteral("Delete")));
        QTest::qWait(700);
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(tiles(QStringLiteral("the question closes"), {m_green}));
        QTest::qWait(400);
        // the dialog as before the paste, with the box over it again
        LMC_E2E(notificationShown(QStringLiteral("the failed move to the trash is said"), beforePaste));
        m_e2e->keepShot(QStringLiteral("readonly-trash"), m_e2e->lastScreen());
        QVERIFY(QFileInfo::exists(ro + QStringLiteral("/kept.png")));
        LMC_E2E(quitWithCtrlQ());
    }

    // The bands of rows holding ink in a box, top to bottom, as {top, height}: one per line of text.
    static QList<QPair<int, int>> inkBands(const QImage &img, const QRect &box) {
        const QRect inner = box.adjusted(3, 3, -3, -3).intersected(img.rect());
        const QRgb background = commonColour(img, inner);
        QList<QPair<int, int>> bands;
        int start = -1;
        for(int y = inner.top(); y <= inner.bottom() + 1; ++y) {
            bool ink = false;
            for(int x = inner.left(); y <= inner.bottom() && x <= inner.right() && !ink; ++x)
                ink = !near(img.pixel(x, y), background, 60);
            if(ink && start < 0)
                start = y;
            if(!ink && start >= 0) {
                bands << qMakePair(start, y - start);
                start = -1;
            }
        }
        return bands;
    }

    // The details tool tip of a file names its size in the grid and the list: the line
    // under "File size:" (the tip's third line: the name, "File size:", the size) is
    // text as tall as the others, not the flat three dashes of an unknown size. The tip
    // shows above its entry, and below an entry of the first row, where there is no
    // room above.
    void tooltipSize_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("firstRow");
        QTest::newRow("grid") << QStringLiteral("grid") << false;
        QTest::newRow("list") << QStringLiteral("list") << false;
        QTest::newRow("grid, first row") << QStringLiteral("grid") << true;
    }
    void tooltipSize() {
        QFETCH(QString, layout);
        QFETCH(bool, firstRow);
        LMC_E2E(madeDataFolder());
        // the file is the first one, or the last one, in the grid's third row or below
        const QString tips = m_e2e->folder(firstRow ? QStringLiteral("tipsfirst") : QStringLiteral("tips"));
        for(int i = 0; i < 44; ++i)
            QVERIFY(solid(QSize(64, 64), QColor(m_blue)).save(tips + QStringLiteral("/a%1.png").arg(i, 2, 10, QLatin1Char('0'))));
        QVERIFY(solid(QSize(300, 200), QColor(m_red)).save(tips + (firstRow ? QStringLiteral("/0tip.png") : QStringLiteral("/tip.png"))));
        storeLastLocation(tips);
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("filedialog"), QStringLiteral("Layout"), layout, QStringLiteral("string")}}));
        LMC_E2E(startDialog(QStringLiteral("the dialog, ") + layout));
        LMC_E2E(tiles(QStringLiteral("the folder is listed"), {m_blue}));
        LMC_E2E(m_e2e->pointTo(QPoint(100, 900)));
        LMC_E2E(m_e2e->key(firstRow ? QStringLiteral("Home") : QStringLiteral("End")));
        LMC_E2E(tiles(QStringLiteral("the entry is in view"), {m_red}));
        QTest::qWait(800);
        const QImage hovered = m_e2e->settled();
        const QRect area(296, 60, 1920 - 296, 1080 - 140);
        const QRect pic = boxOf(hovered, area, m_red, 40);
        // the list's picture square takes no tool tip: its row's name does
        const QPoint on = layout == QStringLiteral("list") ? QPoint(pic.right() + 150, pic.center().y()) : pic.center();
        LMC_E2E(m_e2e->pointTo(on));
        // where the tip is looked for: above the pointer, or below the entry
        const QRect where = firstRow ? QRect(0, pic.bottom() + 3, 1920, 1080 - pic.bottom() - 3) : QRect(0, 0, 1920, on.y() - 5);
        // the tip's own ground, not a change that a hover or a fade makes meanwhile
        const QRgb tipColour = 0xffffffdc;
        const auto tipIn = [&](const QImage &img) {
            const QRect box = changed(hovered, img, where, 20);
            return box.width() >= 100 && box.height() >= 120 && share(img, box, tipColour, 2, 10) > 0.5 ? box : QRect();
        };
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the tool tip shows"), 15000, [&](const QImage &img) -> QString {
            const QRect box = tipIn(img);
            return box.isValid() ? QString() : QStringLiteral("no tool tip in %1: a change of %2").arg(rectText(where), rectText(changed(hovered, img, where, 20)));
        }));
        QTest::qWait(300);
        const QImage shown = m_e2e->grab();
        const QRect tip = tipIn(shown);
        m_e2e->keepShot(QStringLiteral("tooltip-") + layout + (firstRow ? QStringLiteral("-first") : QString()), shown);
        const QList<QPair<int, int>> bands = inkBands(shown, tip);
        QStringList seen;
        for(const auto &b : bands)
            seen << QStringLiteral("%1 px at %2").arg(b.second).arg(b.first);
        QVERIFY2(bands.size() >= 8 && bands[2].second >= 6 && bands[2].second >= bands[1].second / 2,
                 qPrintable(QStringLiteral("lines of the tool tip at %1: %2").arg(rectText(tip), seen.join(QStringLiteral(", ")))));
        LMC_E2E(quitWithCtrlQ());
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("filedialog"), QStringLiteral("Layout"), QStringLiteral("grid"), QStringLiteral("string")}}));
    }

    // The wheel in the list of a long folder: a notch starts a gentle flick, and notches
    // along it speed it up (the steps themselves are the scroll manager's own test's).
    // Each row's picture
    // has a colour of its own, so how far the list has scrolled is told by the colours
    // in its picture column.
    void wheelFlicks() {
        const QString many = m_e2e->folder(QStringLiteral("wheel"));
        QList<QRgb> colours;
        for(int i = 0; i < 125; ++i) {
            const QRgb c = qRgb(60 + 40 * (i % 5), 60 + 40 * ((i / 5) % 5), 60 + 40 * (i / 25));
            colours << c;
            QVERIFY(solid(QSize(48, 48), QColor(c)).save(many + QStringLiteral("/%1.png").arg(i, 3, 10, QLatin1Char('0'))));
        }
        storeLastLocation(many);
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("filedialog"), QStringLiteral("Layout"), QStringLiteral("list"), QStringLiteral("string")}}));
        LMC_E2E(startDialog(QStringLiteral("the dialog, a long list")));
        const QRect area(296, 60, 1920 - 296, 1080 - 140);
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the second row's picture shows"), 30000, [&](const QImage &img) -> QString {
            const QRect b = boxOf(img, area, colours[1], 10);
            return b.width() >= 20 && b.height() >= 20 ? QString() : QStringLiteral("no picture of %1: %2").arg(hex(colours[1]), rectText(b));
        }));
        const int x = boxOf(m_e2e->lastScreen(), area, colours[1], 10).center().x();
        // the row whose picture holds the pixel at (x, y), or -1
        const auto rowAt = [&](const QImage &img, int y) {
            const QRgb p = img.pixel(x, y);
            int best = -1, dist = 16;
            for(int i = 0; i < colours.size(); ++i) {
                const int d = qMax(qAbs(qRed(p) - qRed(colours[i])), qMax(qAbs(qGreen(p) - qGreen(colours[i])), qAbs(qBlue(p) - qBlue(colours[i]))));
                if(d < dist) {
                    dist = d;
                    best = i;
                }
            }
            return best;
        };
        // the pictures whose top edge is in view: their row (x) and their top (y)
        const auto tops = [&](const QImage &img) {
            QList<QPoint> found;
            int run = 0, row = -1;
            for(int y = area.top(); y <= area.bottom(); ++y) {
                const int r = rowAt(img, y);
                run = r < 0 ? 0 : r == row ? run + 1 : 1;
                row = r;
                if(run == 8 && y - 7 > area.top())
                    found << QPoint(r, y - 7);
            }
            return found;
        };
        // the value most of `values` have: the highlights of the current and the hovered
        // entry change the colours of a row or two
        const auto most = [](const QList<int> &values) {
            QHash<int, int> count;
            int best = 0, most = 0;
            for(const int v : values)
                if(++count[v] > most) {
                    most = count[v];
                    best = v;
                }
            return best;
        };
        LMC_E2E(m_e2e->pointTo(QPoint(x + 300, 500)));
        const QList<QPoint> atStart = tops(m_e2e->settled());
        QList<int> steps;
        for(int i = 0; i + 1 < atStart.size(); ++i)
            if(atStart[i + 1].x() == atStart[i].x() + 1)
                steps << atStart[i + 1].y() - atStart[i].y();
        const int pitch = most(steps);
        QVERIFY2(pitch >= 20 && steps.count(pitch) >= 3, qPrintable(QStringLiteral("rows of %1 px, %2 rows seen").arg(pitch).arg(atStart.size())));
        // how far the list has scrolled, in pixels, up to a constant
        const auto offset = [&](const QImage &img) {
            QList<int> at;
            for(const QPoint &t : tops(img))
                at << t.x() * pitch - t.y();
            return at.isEmpty() ? -100000 : most(at);
        };
        const int top = offset(m_e2e->lastScreen());
        const auto scrolled = [&](const QImage &img) { return offset(img) - top; };
        // where the list comes to rest after `wheel`, which moves it from `at`
        const auto restAfter = [&](const QString &step, const QStringList &wheel, int &at) -> QString {
            const int from = at;
            LMC_E2E_RETURN(m_e2e->xdo(wheel));
            LMC_E2E_RETURN(m_e2e->waitFor(step + QStringLiteral(": the list moves"), 5000, [&](const QImage &img) -> QString {
                const int now = scrolled(img);
                return now >= 0 && now != from ? QString() : QStringLiteral("still at %1 px").arg(now);
            }));
            const QImage img = m_e2e->settled(5000);
            m_e2e->keepShot(step, img);
            at = scrolled(img);
            return {};
        };
        int one = 0;
        LMC_E2E(restAfter(QStringLiteral("wheel-one"), {QStringLiteral("click"), QStringLiteral("5")}, one));
        QVERIFY2(one > 0, qPrintable(QString::number(one)));
        // five notches further apart than the 100 ms in which a notch after a handled
        // one is dropped: each one during the flick makes it faster
        int five = one;
        LMC_E2E(restAfter(QStringLiteral("wheel-five"),
                          {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("5"), QStringLiteral("--delay"), QStringLiteral("150"),
                           QStringLiteral("5")},
                          five));
        qInfo("one notch: %d px, five notches: %d px (rows of %d px)", one, five - one, pitch);
        QVERIFY2(five - one >= 4 * one, qPrintable(QStringLiteral("one notch: %1 px, five: %2 px").arg(one).arg(five - one)));
        LMC_E2E(quitWithCtrlQ());
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("filedialog"), QStringLiteral("Layout"), QStringLiteral("grid"), QStringLiteral("string")}}));
    }

    // A tool tip never covers its own list: the file-type box's own tip and the settings
    // button's tip stay away while their list or menu is open, also when the pointer
    // comes back onto them.
    void tipsClearOfTheirLists() {
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("PopoutWhenWindowIsSmall"), QStringLiteral("0"), QStringLiteral("bool")},
                                      {QStringLiteral("interface"), QStringLiteral("PopoutFileDialog"), QStringLiteral("0"), QStringLiteral("bool")}}));
        LMC_E2E(startDialog(QStringLiteral("the dialog for the tool tips")));
        QTest::qWait(800);
        const QRect win = m_e2e->windowGeometry();
        const int barY = win.bottom() - 25;
        // the two boxes at the bar's right end, 250 px each, 5 apart
        const QRect typeBox(win.right() - 5 - 250, barY - 20, 250, 40);
        const QPoint settings(win.left() + 335, win.top() + 25);
        const QRgb tipColour = 0xffffffdc;
        // a tip is a box of its own ground, not a few pixels of a like colour (the
        // bookmarks' folder icons hold some): looked for right of the bookmarks
        const QRect right(win.left() + 270, win.top(), win.width() - 270, win.height() - 50);
        const auto tipOn = [&](const QImage &img) {
            const QRect box = boxOf(img, right, tipColour, 6);
            return box.width() >= 10 && share(img, box, tipColour, 2, 10) > 0.5 ? box : QRect();
        };

        // what the list or menu covers differs from the screen before it opened
        const auto noTipFor = [&](const QString &step, const QPoint &back, const QRect &opened, const QImage &before) -> QString {
            LMC_E2E_RETURN(m_e2e->pointTo(back + QPoint(0, back.y() > win.center().y() ? -60 : 60)));
            QTest::qWait(300);
            LMC_E2E_RETURN(m_e2e->pointTo(back));
            QElapsedTimer clock;
            clock.start();
            while(clock.elapsed() < 2500) {
                const QImage img = m_e2e->grab();
                const QRect tip = tipOn(img);
                if(tip.width() >= 10)
                    return m_e2e->failure(step, QStringLiteral("a tool tip at %1").arg(rectText(tip)));
                if(changed(before, img, opened).width() < 100)
                    return m_e2e->failure(step, QStringLiteral("nothing open in %1").arg(rectText(opened)));
                QTest::qWait(100);
            }
            return {};
        };
        LMC_E2E(m_e2e->pointTo(win.center()));
        QImage before = m_e2e->settled();
        LMC_E2E(m_e2e->clickAt(typeBox.center()));
        QTest::qWait(800);
        LMC_E2E(noTipFor(QStringLiteral("no tip of the file-type box over its open list"), typeBox.center(),
                         QRect(typeBox.left(), typeBox.top() - 200, typeBox.width(), 200), before));
        LMC_E2E(m_e2e->clickAt(typeBox.center()));
        QTest::qWait(500);

        LMC_E2E(m_e2e->pointTo(win.center()));
        before = m_e2e->settled();
        LMC_E2E(m_e2e->clickAt(settings));
        QTest::qWait(800);
        LMC_E2E(noTipFor(QStringLiteral("no tip of the settings button over its open menu"), settings,
                         QRect(settings.x() - 20, settings.y() + 25, 250, 120), before));
        // the menu takes the keys while it is open
        LMC_E2E(m_e2e->clickAt(settings));
        QTest::qWait(500);
        LMC_E2E(quitWithCtrlQ());
    }

    // Escape with a drop-down or menu of the dialog open closes that layer alone: the
    // dialog stays, and once nothing of the menu is drawn any more the keys are the
    // dialog's (End and Enter there open the last picture). Each row: how the layer is
    // opened, where its trigger lies (relative to the window), how many Escapes close it.
    void escapeClosesOnlyTheOpenLayer_data() {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("subMenu");
        QTest::newRow("sort box") << QStringLiteral("sort") << false;
        QTest::newRow("file-type box") << QStringLiteral("filetypes") << false;
        QTest::newRow("entry menu") << QStringLiteral("entry") << false;
        QTest::newRow("places menu") << QStringLiteral("places") << false;
        QTest::newRow("settings menu and its sub-menu") << QStringLiteral("settings") << true;
    }
    void escapeClosesOnlyTheOpenLayer() {
        QFETCH(QString, trigger);
        QFETCH(bool, subMenu);
        LMC_E2E(madeDataFolder());
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("PopoutWhenWindowIsSmall"), QStringLiteral("0"), QStringLiteral("bool")}}));
        QFile f(cacheFile(QStringLiteral("filedialoglastlocation")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(m_pics.toUtf8());
        f.close();
        LMC_E2E(startDialog(QStringLiteral("the dialog for the ") + trigger));
        LMC_E2E(tiles(QStringLiteral("the three pictures are listed"), {m_red, m_green, m_blue}));
        const QRect win = m_e2e->windowGeometry();
        // the empty part of the bookmarks panel: nothing there reacts to the pointer
        const QPoint rest = win.topLeft() + QPoint(100, 450);
        LMC_E2E(m_e2e->pointTo(rest));
        QTest::qWait(500);
        const QImage closed = m_e2e->settled();

        QRect at;
        // where the trigger itself may look otherwise afterwards (its hover or current row)
        QRect own;
        int button = 1;
        if(trigger == QLatin1String("sort")) {
            at = QRect(win.right() - 510, win.bottom() - 45, 250, 40);
        } else if(trigger == QLatin1String("filetypes")) {
            at = QRect(win.right() - 255, win.bottom() - 45, 250, 40);
        } else if(trigger == QLatin1String("entry")) {
            at = boxOf(closed, QRect(296, 60, closed.width() - 296, closed.height() - 140), m_red, 40);
            // the tile with its name below it
            own = at.adjusted(-10, -10, 10, 45);
            button = 3;
        } else if(trigger == QLatin1String("places")) {
            at = QRect(win.left() + 10, win.top() + 50 + 5 + 35, 270, 35);
            own = QRect(win.left(), win.top() + 50, 290, 160);
            button = 3;
        } else {
            at = QRect(win.left() + 320, win.top() + 10, 30, 30);
        }
        QVERIFY2(at.isValid(), qPrintable(trigger));
        own = own.united(at.adjusted(-8, -8, 8, 8));
        LMC_E2E(m_e2e->pointTo(at.center()));
        QTest::qWait(200);
        LMC_E2E(m_e2e->click(button));
        // what is drawn beyond the trigger itself
        // the pop-out icon in the top right corner fades by itself: left out
        const QRect corner(win.right() - 80, win.top(), 81, 60);
        const auto drawnBeyond = [&](const QImage &img) {
            QImage now = img;
            QPainter(&now).drawImage(corner.topLeft(), closed.copy(corner));
            const QRect c = changed(closed, now, win);
            return c.isNull() || own.contains(c) ? QRect() : c;
        };
        // the pointer goes back to rest, sideways off the trigger first: no hover and no
        // tool tip stays, and no entry of the open layer is crossed
        const auto backToRest = [&]() -> QString {
            LMC_E2E_RETURN(m_e2e->pointTo(QPoint(qMax(5, at.left() - 60), at.center().y())));
            return m_e2e->pointTo(rest);
        };
        QRect open;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the ") + trigger + QStringLiteral(" opens"), 15000, [&](const QImage &img) -> QString {
            open = drawnBeyond(img);
            return open.height() > 60 ? QString() : QStringLiteral("drawn beyond the trigger: %1").arg(rectText(open));
        }));
        if(subMenu) {
            // the first entry's sub-menu, by keys: they are the menu's
            LMC_E2E(m_e2e->key(QStringLiteral("Down")));
            LMC_E2E(m_e2e->key(QStringLiteral("Right")));
            QRect both;
            LMC_E2E(m_e2e->waitFor(QStringLiteral("its sub-menu opens"), 15000, [&](const QImage &img) -> QString {
                both = drawnBeyond(img);
                return both.width() > open.width() + 100 ? QString() : QStringLiteral("the menus cover %1").arg(rectText(both));
            }));
            LMC_E2E(backToRest());
            m_e2e->settled();
            LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
            LMC_E2E(m_e2e->waitFor(QStringLiteral("Escape closes the sub-menu alone"), 15000, [&](const QImage &img) -> QString {
                const QRect now = drawnBeyond(img);
                return now.height() > 60 && now.width() < both.width() - 100 && dialogAt(win)(img).isEmpty()
                           ? QString() : QStringLiteral("the menus cover %1; %2").arg(rectText(now), dialogAt(win)(img));
            }));
            m_e2e->settled();
        } else {
            LMC_E2E(backToRest());
            m_e2e->settled();
        }
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Escape closes the ") + trigger + QStringLiteral(" alone"), 15000, [&](const QImage &img) -> QString {
            const QString dialog = dialogAt(win)(img);
            if(!dialog.isEmpty())
                return dialog;
            const QRect left = drawnBeyond(img);
            return left.isNull() ? QString() : QStringLiteral("still drawn: %1").arg(rectText(left));
        }));
        // and stays so: the dialog is not closed a moment later
        QTest::qWait(1000);
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the dialog stays after the ") + trigger, 5000, [&](const QImage &img) -> QString {
            const QString dialog = dialogAt(win)(img);
            const QRect left = drawnBeyond(img);
            return dialog.isEmpty() && left.isNull() ? QString() : dialog + QStringLiteral(" drawn: ") + rectText(left);
        }));
        // the next keys are the dialog's: End and Enter open its last picture
        LMC_E2E(m_e2e->key(QStringLiteral("End")));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("End + Enter after the ") + trigger + QStringLiteral(" open the last picture"), 20000, middle(m_blue, true)));
        LMC_E2E(quitWithCtrlQ());
    }

    // popped out: a window of its own at the stored geometry; closed by the window
    // manager, the main view takes the keys again
    void poppedOut() {
        const QRect geo(300, 200, 1000, 700);
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("PopoutFileDialog"), QStringLiteral("1"), QStringLiteral("bool")}}));
        {
            QSettings geometry(m_e2e->dataFolder() + QStringLiteral("/config/geometry"), QSettings::IniFormat);
            geometry.setValue(QStringLiteral("filedialogGeometry"), QRectF(geo));
            geometry.setValue(QStringLiteral("filedialogMaximized"), false);
            geometry.sync();
            QCOMPARE(geometry.status(), QSettings::NoError);
        }
        LMC_E2E(m_e2e->launch({m_pics + QStringLiteral("/1_red.png")}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture first"), 60000, middle(m_red, true)));
        LMC_E2E(m_e2e->second({QStringLiteral("--open")}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the dialog in its own window at the stored place"), 20000, [&](const QImage &img) -> QString {
            const QString inside = dialogAt(geo)(img);
            if(!inside.isEmpty())
                return inside;
            // the picture around it
            const QPoint left(geo.left() - 60, geo.center().y());
            return near(at(img, left), m_red) ? QString() : QStringLiteral("expected the picture left of the window, found %1").arg(describe(img, {left}));
        }));
        QTest::qWait(500);
        // openbox closes the active window on Alt+F4, as its close button does
        LMC_E2E(m_e2e->key(QStringLiteral("alt+F4")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the window closes"), 20000, middle(m_red, true)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the window is gone"), 20000, [&](const QImage &img) -> QString {
            return dialogAt(geo)(img).isEmpty() ? QStringLiteral("the dialog still shows") : QString();
        }));
        QTest::qWait(500);
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("shortcuts work after the close"), 20000, middle(m_green, true)));
        LMC_E2E(m_e2e->key(QStringLiteral("q")));
        LMC_E2E(m_e2e->waitForEnd(QStringLiteral("Q ends it"), 20000));
    }
};

LUMENTO_E2E_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
