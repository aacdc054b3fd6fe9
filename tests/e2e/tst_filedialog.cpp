#include "lmc_e2e.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QSettings>
#include <QSysInfo>

using namespace lmce2e;

// The file dialog as a new user meets it: a start without a file opens it in the home
// folder and writes the bookmarks; keys open, close and quit; a file goes to the trash
// after the question; a paste over a file of the same name asks first; a bookmark
// opens its folder; the size keys write their setting; two selected masonry tiles
// dragged onto another program's window arrive there. Pictures are of one colour, so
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

    QString quitWithCtrlQ() {
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("ctrl+q")));
        LMC_E2E_RETURN(m_e2e->waitForEnd(QStringLiteral("Ctrl+Q ends the program"), 20000));
        if(m_e2e->programExitCode() != 0)
            return m_e2e->failure(QStringLiteral("Ctrl+Q"), QStringLiteral("exit code %1").arg(m_e2e->programExitCode()));
        return {};
    }

    // The ink of the white text inside `r` on a grid of 6x9 cells: the shape of a
    // digit whatever its exact pixel size.
    static QList<bool> inkShape(const QImage &img, const QRect &r) {
        const QRect ink = boxOf(img, r, 0xffffffff, 80);
        if(ink.width() < 3 || ink.height() < 5)
            return {};
        QList<bool> cells;
        for(int gy = 0; gy < 9; ++gy)
            for(int gx = 0; gx < 6; ++gx) {
                const QRect cell(ink.left() + gx * ink.width() / 6, ink.top() + gy * ink.height() / 9, qMax(1, ink.width() / 6),
                                 qMax(1, ink.height() / 9));
                cells << (share(img, cell, 0xffffffff, 1, 80) > 0.25);
            }
        return cells;
    }

    // The digit a drag image's badge shows: the closest in shape among 0 to 9 drawn
    // as the badge draws its count, white on the badge's colour.
    static QString badgeDigit(const QImage &img, const QRect &badge) {
        const QList<bool> seen = inkShape(img, badge);
        if(seen.isEmpty())
            return QStringLiteral("<no text>");
        QString best;
        int fewest = INT_MAX;
        for(int d = 0; d <= 9; ++d) {
            QImage ref(badge.size(), QImage::Format_RGB32);
            ref.fill(at(img, badge.topLeft() + QPoint(4, 4)));
            QPainter painter(&ref);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::white);
            painter.drawText(QRectF(0, 0, badge.width(), badge.height()), Qt::AlignCenter, QString::number(d));
            painter.end();
            const QList<bool> want = inkShape(ref, ref.rect());
            int differ = 0;
            for(int i = 0; i < want.size() && i < seen.size(); ++i)
                differ += want[i] != seen[i] ? 1 : 0;
            if(differ < fewest) {
                fewest = differ;
                best = QString::number(d);
            }
        }
        return best;
    }

private Q_SLOTS:

    void initTestCase() {
        const QString missing = LMCE2E::unavailable();
        if(!missing.isEmpty())
            QSKIP(qPrintable(missing));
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
        QTest::qWait(800);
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
        QTest::qWait(800);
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
        QTest::qWait(800);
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
        QTest::qWait(800);
        LMC_E2E(m_e2e->key(QStringLiteral("Home")));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+c")));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+l")));
        QTest::qWait(300);
        LMC_E2E(m_e2e->xdo({QStringLiteral("key"), QStringLiteral("ctrl+a")}));
        LMC_E2E(m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), to}));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(fileBecomes(QStringLiteral("the address edit loads the other folder"), cacheFile(QStringLiteral("filedialoglastlocation")), to));
        QTest::qWait(500);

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

    // Masonry with dragging on: two tiles selected by their buttons and one of them
    // dragged onto a small window of another program. The drag image shows the
    // thumbnail with the badge "2"; the drop delivers both files, "a#1.jpg" whole.
    void masonryDragOut() {
        const QRgb first = 0xffe0a020, second = 0xff20a0e0, dropColour = 0xff8040c0;
        const QString dir = m_e2e->folder(QStringLiteral("drag"));
        const QString a = dir + QStringLiteral("/a#1.jpg"), b = dir + QStringLiteral("/b 100%.jpg");
        QVERIFY(solid(QSize(300, 200), QColor(first)).save(a, "JPEG", 95));
        QVERIFY(solid(QSize(200, 300), QColor(second)).save(b, "JPEG", 95));
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("PopoutFileDialog"), QStringLiteral("0"), QStringLiteral("bool")},
                                      {QStringLiteral("filedialog"), QStringLiteral("Layout"), QStringLiteral("masonry"), QStringLiteral("string")},
                                      {QStringLiteral("filedialog"), QStringLiteral("DragDropFileviewMasonry"), QStringLiteral("1"), QStringLiteral("bool")},
                                      {QStringLiteral("filedialog"), QStringLiteral("ThumbnailSizeFollowsGlobalThumbnails"), QStringLiteral("0"), QStringLiteral("bool")},
                                      {QStringLiteral("filedialog"), QStringLiteral("Zoom"), QStringLiteral("30"), QStringLiteral("int")}}));
        QFile f(cacheFile(QStringLiteral("filedialoglastlocation")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(dir.toUtf8());
        f.close();

        const QRect drop(1480, 720, 400, 300);
        const QString dropped = m_e2e->folder(QStringLiteral("dropped")) + QStringLiteral("/uris");
        QProcess target;
        target.setProcessEnvironment(m_e2e->env());
        target.setProcessChannelMode(QProcess::ForwardedChannels);
        target.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        target.start(QStringLiteral(LUMENTO_E2E_DROPTARGET),
                     {dropped, QString::number(drop.x()), QString::number(drop.y()), QString::number(drop.width()), QString::number(drop.height())});
        QVERIFY2(target.waitForStarted(), qPrintable(target.errorString()));
        const auto endTarget = qScopeGuard([&] {
            target.kill();
            target.waitForFinished(3000);
        });

        LMC_E2E(startDialog(QStringLiteral("the dialog in masonry for the drag")));
        QRect tileA, tileB, dropOnScreen;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("both tiles and the drop window show"), 20000, [&](const QImage &img) -> QString {
            tileA = boxOf(img, img.rect(), first, 16);
            tileB = boxOf(img, img.rect(), second, 16);
            dropOnScreen = boxOf(img, img.rect(), dropColour, 8);
            if(tileA.width() < 100 || tileB.width() < 100 || dropOnScreen.width() < 300)
                return QStringLiteral("tiles at %1 and %2, drop window at %3").arg(rectText(tileA), rectText(tileB), rectText(dropOnScreen));
            return QString();
        }));
        QVERIFY2(!dropOnScreen.intersects(tileA) && !dropOnScreen.intersects(tileB), qPrintable(rectText(dropOnScreen)));
        // the select buttons in the tiles' top left corners, a then b
        LMC_E2E(m_e2e->clickAt(tileA.topLeft() + QPoint(18, 18)));
        QTest::qWait(300);
        LMC_E2E(m_e2e->clickAt(tileB.topLeft() + QPoint(18, 18)));
        QTest::qWait(300);

        LMC_E2E(m_e2e->pointTo(tileA.center()));
        QTest::qWait(300);
        LMC_E2E(m_e2e->xdo({QStringLiteral("mousedown"), QStringLiteral("1")}));
        QTest::qWait(300);
        LMC_E2E(m_e2e->pointTo(tileA.center() + QPoint(40, 40)));
        const QPoint onto = dropOnScreen.topLeft() + QPoint(60, 60);
        LMC_E2E(m_e2e->pointTo(onto));
        QTest::qWait(400);
        // a hand rests, but not quite: the drag image follows the last move
        LMC_E2E(m_e2e->pointTo(onto + QPoint(1, 1)));
        QString digit;
        QRect image;
        const QString dragImage = m_e2e->waitFor(QStringLiteral("the drag image over the drop window"), 10000, [&](const QImage &img) -> QString {
            image = foreground(img, dropOnScreen.adjusted(2, 2, -2, -2), dropColour, 24);
            if(image.width() < 100 || share(img, image, first, 2, 24) < 0.5)
                return QStringLiteral("no thumbnail of a#1.jpg over the drop window: %1").arg(rectText(image));
            // the badge in the image's top right corner
            digit = badgeDigit(img, QRect(image.right() - 49 + 3, image.top() + 2 + 3, 48 - 6, 32 - 6));
            return digit == QStringLiteral("2") ? QString() : QStringLiteral("the badge reads %1").arg(digit);
        });
        LMC_E2E(m_e2e->xdo({QStringLiteral("mouseup"), QStringLiteral("1")}));
        LMC_E2E(dragImage);
        LMC_E2E(until(QStringLiteral("the drop delivers both files"), [&] { return QFileInfo::exists(dropped); },
                      [&] { return QStringLiteral("nothing was dropped"); }));
        QCOMPARE(text(dropped), a + QLatin1Char('\n') + b + QLatin1Char('\n'));
        LMC_E2E(quitWithCtrlQ());
    }
};

LUMENTO_E2E_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
