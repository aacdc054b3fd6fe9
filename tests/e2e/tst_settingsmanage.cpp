#include "lmc_e2e.h"
#include "lmc_e2e_ocr.h"
#include "../helpers/lmc_testarchive.h"

#include <QCryptographicHash>
#include <QSettings>

#include <archive.h>
#include <archive_entry.h>

using namespace lmce2e;

namespace {

// the entries of an archive, and of the archives inside it as "outer/inner"
QStringList entriesOf(const QByteArray &data) {
    QStringList names;
    archive *a = archive_read_new();
    archive_read_support_filter_all(a);
    archive_read_support_format_all(a);
    if(archive_read_open_memory(a, data.constData(), size_t(data.size())) == ARCHIVE_OK) {
        archive_entry *e = nullptr;
        while(archive_read_next_header(a, &e) == ARCHIVE_OK) {
            const QString name = QString::fromUtf8(archive_entry_pathname(e));
            names << name;
            QByteArray inner;
            char buf[65536];
            la_ssize_t n;
            while((n = archive_read_data(a, buf, sizeof buf)) > 0)
                inner.append(buf, int(n));
            if(name == QLatin1String("CFG_IMAGEPLUGINS"))
                for(const QString &i : entriesOf(inner))
                    names << name + QLatin1Char('/') + i;
        }
    }
    archive_read_free(a);
    return names;
}

QStringList entriesOfFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? entriesOf(f.readAll()) : QStringList{QStringLiteral("<unreadable>")};
}

} // namespace

// The "Manage" pages of the settings manager as a new user meets them, over a folder
// of three pictures of one colour each (a.jpg red, b.png green, d.jpg yellow) with PNG
// switched off: the configuration exported to a name of the user's choosing and to one
// that cannot be written; the enabled formats reset after their countdown, with a
// backup of the old switches, and the PNG back in the folder at once. Then the pages of
// the extensions: a combination recorded and applied, and an extension switched off.
class TestSettingsManage : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QRgb m_red = 0xffdc2828;
    const QRgb m_green = 0xff28dc28;
    const QRgb m_yellow = 0xffdcdc28;
    const QRgb m_button = 0xff222222;
    const QRgb m_float = 0xff28a050;
    // the rows of the extension lists
    const QRgb m_row = 0xff272727;
    const QString m_title = QStringLiteral("Settings Manager");
    QRect m_client;
    QString m_first;

    QRect managerWindow() const { return m_e2e->windowNamed(m_title).intersected(QRect(0, 0, 1920, 1080)); }

    QString until(const QString &step, int ms, const std::function<bool()> &ok, const QString &found) {
        return m_e2e->until(step, ms, ok, [&] { return found; });
    }

    QString shows(const QString &step, QRgb colour) {
        return m_e2e->waitFor(step, 20000, [&](const QImage &now) -> QString {
            return near(at(now, m_client.center()), colour) ? QString() : QStringLiteral("the middle is %1").arg(hex(at(now, m_client.center())));
        });
    }

    // where the manager is: its own window, or over the viewer's
    QRect managerArea() const {
        const QRect w = managerWindow();
        return w.isValid() ? w : m_client;
    }
    // the page beside the tab column
    static QRect pageOf(const QRect &manager) {
        const int tabs = qBound(200, manager.width() / 4, 350);
        return QRect(manager.left() + tabs + 2, manager.top() + 60, manager.width() - tabs - 2, manager.height() - 160);
    }

    // the column of categories and their pages
    static QRect column(const QRect &manager) {
        return QRect(manager.left(), manager.top() + 56, qBound(200, manager.width() / 4, 350), manager.height() - 128);
    }
    // the recording overlay's veil, of the rows' colour, covers the page
    bool overlayShown(const QImage &img, const QRect &manager) const { return share(img, pageOf(manager), m_row, 6, 2) > 0.6; }

    // a run of the button colour between two border pixels
    bool framed(const QImage &img, const Run &r, int y) const {
        return r.from > 0 && r.to + 1 < img.width() && qGray(at(img, QPoint(r.from - 1, y))) > qGray(m_button) + 24
               && qGray(at(img, QPoint(r.to + 1, y))) > qGray(m_button) + 24;
    }

    // The page's wide buttons, top to bottom: runs of the button colour about 400 px
    // long between their borders, on four rows or more, one point per button.
    QList<QPoint> wideButtons(const QImage &img, const QRect &manager) const {
        const QRect page = pageOf(manager);
        QList<QPoint> found;
        int rows = 0, lastY = -100;
        for(int y = page.top(); y < page.bottom(); ++y) {
            for(const Run &r : runsAlong(img, y, {m_button}, 300, 4))
                if(r.from >= page.left() && r.to <= page.right() && qAbs(r.to - r.from - 398) <= 8 && framed(img, r, y)) {
                    if(y - lastY > 1)
                        rows = 0;
                    if(++rows == 4 && (found.isEmpty() || y - found.last().y() > 30))
                        found.append(QPoint((r.from + r.to) / 2, y + 10));
                    lastY = y;
                }
        }
        return found;
    }

    // the first row of a list of extensions: a long run of the rows' colour
    QRect firstRow(const QImage &img, const QRect &manager) const {
        const QRect page = pageOf(manager);
        for(int y = page.top(); y < page.bottom(); ++y)
            for(const Run &r : runsAlong(img, y, {m_row}, 400, 2))
                if(r.from >= page.left() - 2 && r.to <= page.right() + 2)
                    return QRect(r.from, y, r.to - r.from, 40);
        return {};
    }

    // the float sample's panel, of its own colour, shown or not
    QString panel(const QString &step, bool shown) {
        return m_e2e->waitFor(step, 20000, [&](const QImage &now) -> QString {
            const double part = share(now, m_client, m_float);
            return (part > 0.03) == shown ? QString() : QStringLiteral("%1 of the window in the panel's colour").arg(part);
        });
    }

    // the combination button in the first row: a framed run of the button colour (the
    // row's own colour runs only beside it, the button being as high as the row)
    QPoint comboButton(const QImage &img, const QRect &manager) const {
        const QRect row = firstRow(img, manager);
        if(!row.isValid())
            return {};
        const int y = row.top() + 6;
        for(const Run &r : runsAlong(img, y, {m_button}, 30, 4))
            if(r.from > pageOf(manager).left() && r.to < row.right() && r.to - r.from < 300 && framed(img, r, y))
                return QPoint((r.from + r.to) / 2, row.top() + 20);
        return {};
    }

    // the check box of the first row: 5 px into the row, centred
    QPoint checkBox(const QImage &img, const QRect &manager) const {
        const QRect row = firstRow(img, manager);
        return row.isValid() ? QPoint(row.left() + 13, row.top() + 20) : QPoint();
    }

    QString start(const QStringList &options = {}) {
        LMC_E2E_RETURN(m_e2e->launch(options + QStringList{m_first}));
        LMC_E2E_RETURN(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard"), 60000));
        LMC_E2E_RETURN(until(QStringLiteral("the window is mapped"), 30000, [&] { return (m_client = m_e2e->windowGeometry()).width() > 1000; },
                             QStringLiteral("no window of the viewer wider than 1000 px")));
        LMC_E2E_RETURN(shows(QStringLiteral("a.jpg shows"), m_red));
        QTest::qWait(1500);
        return {};
    }

    // P, then categories and pages until the five buttons of "Manage" show; the
    // manager opens in a window of its own or over the viewer's
    QString openManage(QRect &manager, QList<QPoint> &buttons) {
        LMC_E2E_RETURN(openManager(manager));
        // every key has to frame another entry in the manager's column before the next
        const QRect column = this->column(manager);
        for(int category = 0; category < 9; ++category) {
            // the category "Manage" has three pages: one of them within three steps
            for(int page = 0; page < 3; ++page) {
                QTest::qWait(400);
                const QImage now = m_e2e->settled();
                buttons = wideButtons(now, manager);
                if(buttons.size() == 5)
                    return {};
                if(page < 2)
                    LMC_E2E_RETURN(m_e2e->keyChanging(QStringLiteral("Ctrl+Tab shows the next page"), QStringLiteral("ctrl+Tab"), now, column));
                else
                    LMC_E2E_RETURN(m_e2e->keyChanging(QStringLiteral("Ctrl+Down opens the next category"), QStringLiteral("ctrl+Down"), now, column));
            }
        }
        return m_e2e->failure(QStringLiteral("the keys reach \"Manage\""), QStringLiteral("no page with five wide buttons"));
    }

    QString openManager(QRect &manager) {
        LMC_E2E_RETURN(m_e2e->pointTo(m_client.center() + QPoint(0, 300)));
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("p")));
        // over the viewer, the picture's middle goes
        LMC_E2E_RETURN(until(QStringLiteral("P opens the manager"), 20000, [&] {
            return managerWindow().isValid() || !near(at(m_e2e->grab(), m_client.center()), m_red);
        }, QStringLiteral("no manager")));
        m_e2e->settled();
        QTest::qWait(1500);
        manager = managerArea();
        return {};
    }

    QString closeManager(const QString &step) {
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E_RETURN(until(step, 20000, [&] { return !managerWindow().isValid() && near(at(m_e2e->grab(), m_client.center()), m_red); },
                             QStringLiteral("the manager is still there")));
        return {};
    }

    // the file dialog "Select Location": a name typed into it and accepted
    QString answerDialog(const QString &step, const QString &name) {
        LMC_E2E_RETURN(until(step, 30000, [&] { return m_e2e->windowNamed(QStringLiteral("Select Location")).isValid(); },
                             QStringLiteral("no window \"Select Location\"")));
        QTest::qWait(800);
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("ctrl+a")));
        LMC_E2E_RETURN(m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), name}));
        QTest::qWait(300);
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("Return")));
        return until(step + QStringLiteral(": the dialog closes"), 20000,
                     [&] { return !m_e2e->windowNamed(QStringLiteral("Select Location")).isValid(); },
                     QStringLiteral("the window \"Select Location\" is still there"));
    }

    // The install button, read off the page, then the package typed into the file
    // dialog "Open".
    QString installPackage(const QString &step, const QRect &manager, const QString &package) {
        QRect button, before;
        // Reading takes seconds on a busy machine, and after a box the page is laid out
        // again meanwhile (the button was read 40 px above where it came to rest, and the
        // click fell on the text above it): the pointer goes to the button once read at
        // one place twice, and clicks once the button is read again under it.
        const auto read = [&](const QImage &now) {
            before = button;
            button = textAt(now, pageOf(manager), QStringLiteral("Select and install extension"));
            return button.isValid() ? QStringLiteral("the button moved from %1 to %2").arg(rectText(before), rectText(button))
                                    : QStringLiteral("the page reads \"%1\"").arg(textIn(now, pageOf(manager)));
        };
        LMC_E2E_RETURN(m_e2e->waitFor(step + QStringLiteral(": the install button"), 120000, [&](const QImage &now) -> QString {
            const QString moved = read(now);
            return button.isValid() && button == before ? QString() : moved;
        }));
        QPoint aim = button.center();
        LMC_E2E_RETURN(m_e2e->pointTo(aim));
        LMC_E2E_RETURN(m_e2e->waitFor(step + QStringLiteral(": the install button under the pointer"), 60000, [&](const QImage &now) -> QString {
            const QString moved = read(now);
            if(button.contains(aim))
                return QString();
            // follows the button where it went, and reads it there again
            if(button.isValid()) {
                aim = button.center();
                const QString failed = m_e2e->pointTo(aim);
                if(!failed.isEmpty())
                    return failed;
            }
            return moved;
        }));
        LMC_E2E_RETURN(m_e2e->click(1));
        LMC_E2E_RETURN(until(step + QStringLiteral(": the file dialog"), 30000, [&] { return m_e2e->windowNamed(QStringLiteral("Open")).isValid(); },
                             QStringLiteral("no window \"Open\"")));
        QTest::qWait(800);
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("ctrl+a")));
        LMC_E2E_RETURN(m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), package}));
        QTest::qWait(300);
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("Return")));
        return until(step + QStringLiteral(": the file dialog closes"), 20000, [&] { return !m_e2e->windowNamed(QStringLiteral("Open")).isValid(); },
                     QStringLiteral("the window \"Open\" is still there"));
    }

    // A box of this title, read once it shows, then closed with `key`; what it read.
    QString answerBox(const QString &step, const QString &title, const QString &key, QString &read) {
        const QString pattern = QString(title).replace(QLatin1Char('?'), QStringLiteral("\\?"));
        LMC_E2E_RETURN(until(step, 30000, [&] { return m_e2e->windowNamed(pattern).isValid(); }, QStringLiteral("no window \"%1\"").arg(title)));
        QTest::qWait(800);
        read = textIn(m_e2e->settled(), m_e2e->windowNamed(pattern));
        LMC_E2E_RETURN(m_e2e->key(key));
        return until(step + QStringLiteral(": the box closes"), 20000, [&] { return !m_e2e->windowNamed(pattern).isValid(); },
                     QStringLiteral("the window \"%1\" is still there").arg(title));
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_settingsmanage"));
        const QString dir = m_e2e->folder(QStringLiteral("pics"));
        m_first = dir + QStringLiteral("/a.jpg");
        QVERIFY(solid(QSize(1920, 1080), QColor(m_red)).save(m_first));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_green)).save(dir + QStringLiteral("/b.png")));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_yellow)).save(dir + QStringLiteral("/d.jpg")));
        LMC_E2E(m_e2e->start());
        // a first start makes the data folder; then PNG goes off in every plug-in that reads it
        LMC_E2E(start());
        m_e2e->stopProgram();
        for(const char *plugin : {"qt", "imagemagick", "devil"}) {
            QFile f(m_e2e->dataFolder() + QStringLiteral("/config/imageplugins/") + QLatin1String(plugin));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("46215\n");
        }
    }

    void exportAndResetFormats() {
        LMC_E2E(start());
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(shows(QStringLiteral("PNG off: a step from a.jpg lands on d.jpg"), m_yellow));
        LMC_E2E(m_e2e->key(QStringLiteral("Left")));
        LMC_E2E(shows(QStringLiteral("back on a.jpg"), m_red));

        QRect manager;
        QList<QPoint> buttons;
        LMC_E2E(openManage(manager, buttons));

        // export to a name typed without its suffix
        const QString out = m_e2e->folder(QStringLiteral("out"));
        LMC_E2E(m_e2e->clickAt(buttons[3]));
        LMC_E2E(answerDialog(QStringLiteral("export asks for a file"), out + QStringLiteral("/mine")));
        const QString mine = out + QStringLiteral("/mine.lmt");
        LMC_E2E(until(QStringLiteral("the export writes mine.lmt"), 20000, [&] { return QFileInfo::exists(mine); },
                      QStringLiteral("no %1").arg(mine)));
        QStringList entries = entriesOfFile(mine);
        entries.sort();
        QCOMPARE(entries.filter(QRegularExpression(QStringLiteral("^CFG_[A-Z_]+$"))),
                 QStringList({QStringLiteral("CFG_CONTEXTMENU_DB"), QStringLiteral("CFG_IMAGEPLUGINS"), QStringLiteral("CFG_SHORTCUTS_DB"),
                              QStringLiteral("CFG_USERSETTINGS_DB")}));

        // a target that is a folder cannot be written: the user is told
        QVERIFY(QDir().mkpath(out + QStringLiteral("/taken.lmt")));
        LMC_E2E(m_e2e->clickAt(buttons[3]));
        LMC_E2E(answerDialog(QStringLiteral("the second export asks for a file"), out + QStringLiteral("/taken")));
        LMC_E2E(until(QStringLiteral("\"Export failed\" shows"), 20000, [&] { return m_e2e->windowNamed(QStringLiteral("Export failed")).isValid(); },
                      QStringLiteral("no window \"Export failed\"")));
        QTest::qWait(500);
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(until(QStringLiteral("the message box closes"), 20000, [&] { return !m_e2e->windowNamed(QStringLiteral("Export failed")).isValid(); },
                      QStringLiteral("the window \"Export failed\" is still there")));

        // the formats reset: nothing before its five seconds, then a backup and the defaults
        const QString backups = m_e2e->dataFolder() + QStringLiteral("/config/backups");
        QElapsedTimer counting;
        counting.start();
        LMC_E2E(m_e2e->clickAt(buttons[2]));
        LMC_E2E(until(QStringLiteral("the countdown runs out"), 30000,
                      [&] { return !QDir(backups).entryList(QDir::Files).isEmpty(); }, QStringLiteral("no backup in %1").arg(backups)));
        QVERIFY2(counting.elapsed() >= 4000, qPrintable(QStringLiteral("reset after %1 ms").arg(counting.elapsed())));
        const QStringList made = QDir(backups).entryList(QDir::Files);
        QCOMPARE(made.size(), 1);
        QVERIFY2(made.first().startsWith(QStringLiteral("lumentoconfig_")) && made.first().endsWith(QStringLiteral(".lmt")), qPrintable(made.first()));
        const QStringList backedUp = entriesOfFile(backups + QLatin1Char('/') + made.first());
        for(const char *plugin : {"qt", "imagemagick", "devil"})
            QVERIFY2(backedUp.contains(QStringLiteral("CFG_IMAGEPLUGINS/") + QLatin1String(plugin)), qPrintable(backedUp.join(QLatin1Char(' '))));
        LMC_E2E(until(QStringLiteral("the switches are gone"), 10000,
                      [&] { return QDir(m_e2e->dataFolder() + QStringLiteral("/config/imageplugins")).entryList(QDir::Files).isEmpty(); },
                      QStringLiteral("files left in imageplugins")));

        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager")));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(shows(QStringLiteral("at once a step from a.jpg lands on b.png"), m_green));
        m_e2e->stopProgram();
    }

    // Escape in the system file dialog of the export and of the import closes that
    // dialog alone: the manager stays on its page, nothing is written and no failure
    // is announced for what the user called off.
    void escapeClosesOnlyTheFileDialog() {
        LMC_E2E(start());
        QRect manager;
        QList<QPoint> buttons;
        LMC_E2E(openManage(manager, buttons));
        const QString dialog = QStringLiteral("Select Location");
        const QString staged = m_e2e->dataFolder() + QStringLiteral("/config/to_be_imported.lmt");
        for(const int button : {3, 4}) {
            const QString what = button == 3 ? QStringLiteral("export") : QStringLiteral("import");
            LMC_E2E(m_e2e->clickAt(buttons[button]));
            LMC_E2E(until(what + QStringLiteral(" opens its file dialog"), 30000, [&] { return m_e2e->windowNamed(dialog).isValid(); },
                          QStringLiteral("no window \"%1\"").arg(dialog)));
            QTest::qWait(800);
            LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
            LMC_E2E(until(QStringLiteral("Escape closes the dialog of the ") + what, 20000, [&] { return !m_e2e->windowNamed(dialog).isValid(); },
                          QStringLiteral("the window \"%1\" is still there").arg(dialog)));
            // whatever the Escape would still set off has had its time; the pointer leaves
            // the button it clicked, which it would light up
            LMC_E2E(m_e2e->pointTo(pageOf(manager).topRight() + QPoint(-20, 20)));
            QTest::qWait(1500);
            for(const QString &failed : {QStringLiteral("Export failed"), QStringLiteral("Import failed")})
                QVERIFY2(!m_e2e->windowNamed(failed).isValid(), qPrintable(QStringLiteral("a window \"%1\" after the cancelled %2").arg(failed, what)));
            const QList<QPoint> still = wideButtons(m_e2e->settled(), manager);
            QVERIFY2(still.size() == 5, qPrintable(QStringLiteral("after the cancelled %1 the manager shows %2 wide buttons, not the five of \"Manage\"")
                                                       .arg(what).arg(still.size())));
        }
        QVERIFY(!QFileInfo::exists(staged));
        LMC_E2E(closeManager(QStringLiteral("Escape in the manager itself closes it")));
        m_e2e->stopProgram();
    }

    // With two sample extensions in the user folder, one trusted and enabled with a
    // default combination, one that fails its check: a new combination recorded and
    // applied opens the panel at once and the old one no longer does; unticked and
    // applied, the extension leaves the enabled list and no combination opens it.
    void extensionShortcutAndSwitch() {
        const QString user = QDir::cleanPath(m_e2e->dataFolder() + QStringLiteral("/data/extensions"));
        QString floatId;
        for(const QString &name : {QStringLiteral("FloatSample"), QStringLiteral("ModalSample")}) {
            const QString from = QStringLiteral(QUICK_TEST_SOURCE_DIR "/extensions/") + name;
            const QString to = user + QLatin1Char('/') + name;
            QVERIFY(QDir().mkpath(to + QStringLiteral("/qml")));
            QVERIFY(QFile::copy(from + QStringLiteral("/manifest.yml"), to + QStringLiteral("/manifest.yml")));
            QVERIFY(QFile::copy(from + QStringLiteral("/qml/") + name + QStringLiteral(".qml"), to + QStringLiteral("/qml/") + name + QStringLiteral(".qml")));
            if(name == QLatin1String("FloatSample"))
                floatId = QString::fromLatin1(QCryptographicHash::hash(to.toUtf8(), QCryptographicHash::Md5).toHex());
        }
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("general"), QStringLiteral("ExtensionsEnabled"), floatId, QStringLiteral("list")},
                                      {QStringLiteral("general"), QStringLiteral("ExtensionsAllowUntrusted"), floatId, QStringLiteral("list")}}));
        const QString settingsFile = m_e2e->dataFolder() + QStringLiteral("/config/extensions/") + floatId;
        const auto stored = [&] { return QSettings(settingsFile, QSettings::IniFormat).value(QStringLiteral("ExtShortcut")).toString(); };

        const qsizetype earlier = m_e2e->programOutput().size();
        LMC_E2E(start({QStringLiteral("--debug")}));
        // the extensions' combinations count once their scan has come back
        LMC_E2E(until(QStringLiteral("the extensions are scanned"), 30000,
                      [&] { return m_e2e->programOutput().mid(earlier).contains(QLatin1String("The following extensions have been enabled")); },
                      QStringLiteral("no line on the enabled extensions in the program's output")));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+alt+1")));
        LMC_E2E(panel(QStringLiteral("the default combination shows the panel"), true));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+alt+1")));
        LMC_E2E(panel(QStringLiteral("and hides it"), false));

        QRect manager;
        QList<QPoint> buttons;
        LMC_E2E(openManage(manager, buttons));
        // "Extensions": "Manage", then "Shortcuts"
        LMC_E2E(m_e2e->keyChanging(QStringLiteral("Ctrl+Down opens \"Extensions\""), QStringLiteral("ctrl+Down"), m_e2e->settled(), column(manager)));
        LMC_E2E(m_e2e->keyChanging(QStringLiteral("Ctrl+Tab opens its \"Shortcuts\""), QStringLiteral("ctrl+Tab"), m_e2e->settled(), column(manager)));
        QPoint combo;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the extension's combination button"), 20000, [&](const QImage &now) -> QString {
            combo = comboButton(now, manager);
            return combo.isNull() ? QStringLiteral("no small button in the page's upper half") : QString();
        }));
        m_e2e->settled();
        LMC_E2E(m_e2e->clickAt(comboButton(m_e2e->lastScreen(), manager)));
        // the overlay records the combination and saves it by itself after two seconds
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the button opens the recording overlay"), 10000, [&](const QImage &now) {
            return overlayShown(now, manager) ? QString() : QStringLiteral("no overlay over %1").arg(rectText(pageOf(manager)));
        }));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+alt+5")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the overlay saves Ctrl+Alt+5 and closes"), 15000, [&](const QImage &now) {
            return overlayShown(now, manager) ? QStringLiteral("the overlay is still there") : QString();
        }));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        LMC_E2E(until(QStringLiteral("Ctrl+S stores the new combination"), 10000, [&] { return stored() == QLatin1String("STR_Ctrl+Alt+5"); },
                      QStringLiteral("ExtShortcut is \"%1\"").arg(stored())));
        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager")));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+alt+5")));
        LMC_E2E(panel(QStringLiteral("the new combination shows the panel at once"), true));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+alt+5")));
        LMC_E2E(panel(QStringLiteral("and hides it"), false));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+alt+1")));
        QTest::qWait(2000);
        LMC_E2E(panel(QStringLiteral("the old combination opens nothing"), false));

        // back on "Manage" of the extensions: the sample's box, the first row's
        LMC_E2E(openManager(manager));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+shift+Tab")));
        QPoint box;
        // found on a settled screen, where the click lands: never a click at no place
        LMC_E2E(until(QStringLiteral("the sample's check box"), 20000, [&] { return !(box = checkBox(m_e2e->settled(), manager)).isNull(); },
                      QStringLiteral("no ticked box in the page")));
        LMC_E2E(m_e2e->clickAt(box));
        QTest::qWait(500);
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        LMC_E2E(until(QStringLiteral("Ctrl+S takes it out of the enabled list"), 10000,
                      [&] { return !m_e2e->storedSetting(QStringLiteral("general"), QStringLiteral("ExtensionsEnabled")).contains(floatId); },
                      QStringLiteral("ExtensionsEnabled is \"%1\"").arg(m_e2e->storedSetting(QStringLiteral("general"), QStringLiteral("ExtensionsEnabled")))));
        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager once more")));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+alt+5")));
        QTest::qWait(2000);
        LMC_E2E(panel(QStringLiteral("a disabled extension opens by no combination"), false));
        m_e2e->stopProgram();
    }

    // With the float sample of the check before trusted and disabled (its own combination
    // forgotten, so the manifest's Ctrl+Alt+1 is its own): a package without its panel
    // file is refused at once, saying so; an unsigned one is listed at once among the
    // unavailable ones, and the page says to trust it and restart. The float sample,
    // ticked and applied, answers its combination at once.
    void installListsAtOnceAndEnablingAnswers() {
        const QString user = QDir::cleanPath(m_e2e->dataFolder() + QStringLiteral("/data/extensions"));
        const QString floatId = QString::fromLatin1(QCryptographicHash::hash((user + QStringLiteral("/FloatSample")).toUtf8(), QCryptographicHash::Md5).toHex());
        QVERIFY(QFileInfo::exists(user + QStringLiteral("/FloatSample/manifest.yml")));
        QVERIFY(!m_e2e->storedSetting(QStringLiteral("general"), QStringLiteral("ExtensionsEnabled")).contains(floatId));
        QFile::remove(m_e2e->dataFolder() + QStringLiteral("/config/extensions/") + floatId);

        QFile sample(QStringLiteral(QUICK_TEST_SOURCE_DIR "/extensions/ModalSample/manifest.yml"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        const QByteArray manifest = sample.readAll();
        const QString packages = m_e2e->folder(QStringLiteral("packages"));
        const QString noPanel = packages + QStringLiteral("/nopanel.lme"), fresh = packages + QStringLiteral("/fresh.lme");
        QVERIFY(lmcTestWriteArchive(noPanel, "zip", nullptr, {{QStringLiteral("NoPanel/"), {}, LMCTestArchiveMember::Folder},
                                                              {QStringLiteral("NoPanel/manifest.yml"), manifest}}));
        QVERIFY(lmcTestWriteArchive(fresh, "zip", nullptr, {{QStringLiteral("Fresh/"), {}, LMCTestArchiveMember::Folder},
                                                            {QStringLiteral("Fresh/manifest.yml"), QByteArray(manifest).replace("name: Modal sample", "name: Fresh sample")},
                                                            {QStringLiteral("Fresh/qml/"), {}, LMCTestArchiveMember::Folder},
                                                            {QStringLiteral("Fresh/qml/Fresh.qml"), "import QtQuick\nItem {}\n"}}));

        LMC_E2E(start());
        QTest::qWait(1500);
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+alt+1")));
        QTest::qWait(2000);
        LMC_E2E(panel(QStringLiteral("disabled, the sample answers no combination"), false));

        QRect manager;
        QList<QPoint> buttons;
        LMC_E2E(openManage(manager, buttons));
        // "Extensions", its first page "Manage"
        LMC_E2E(m_e2e->keyChanging(QStringLiteral("Ctrl+Down opens \"Extensions\""), QStringLiteral("ctrl+Down"), m_e2e->settled(), column(manager)));

        QString read;
        LMC_E2E(installPackage(QStringLiteral("the package without a panel"), manager, noPanel));
        LMC_E2E(answerBox(QStringLiteral("it is refused before anything is asked"), QStringLiteral("Invalid extension"), QStringLiteral("Return"), read));
        QVERIFY2(read.contains(QStringLiteral("is missing")) && read.contains(QStringLiteral("NoPanel")), qPrintable(read));
        QVERIFY(!QFileInfo::exists(user + QStringLiteral("/NoPanel")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the page says it failed"), 120000, [&](const QImage &now) -> QString {
            const QString text = textIn(now, pageOf(manager));
            return text.contains(QStringLiteral("Extension failed to install")) ? QString() : QStringLiteral("the page reads \"%1\"").arg(text);
        }));

        LMC_E2E(installPackage(QStringLiteral("the unsigned package"), manager, fresh));
        LMC_E2E(answerBox(QStringLiteral("the install asks first"), QStringLiteral("Install extension?"), QStringLiteral("y"), read));
        QVERIFY(QFileInfo::exists(user + QStringLiteral("/Fresh/qml/Fresh.qml")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("listed at once, with what is left to do"), 120000, [&](const QImage &now) -> QString {
            const QString text = textIn(now, pageOf(manager));
            // beside the modal sample, under "Unavailable extensions"
            const QRect sample = textAt(now, pageOf(manager), QStringLiteral("Modal sample")),
                        added = textAt(now, pageOf(manager), QStringLiteral("Fresh sample"));
            const bool listed = sample.isValid() && added.isValid() && added.top() > sample.top() && qAbs(added.left() - sample.left()) < 30;
            return listed && text.contains(QStringLiteral("successfully installed")) && text.contains(QStringLiteral("not verified"))
                           && text.contains(QStringLiteral("restart Lumento"))
                       ? QString()
                       : QStringLiteral("the page reads \"%1\"").arg(text);
        }));

        // the float sample: ticked and applied, its combination works at once
        QPoint box;
        LMC_E2E(until(QStringLiteral("the float sample's check box"), 20000, [&] { return !(box = checkBox(m_e2e->settled(), manager)).isNull(); },
                      QStringLiteral("no check box in the page")));
        LMC_E2E(m_e2e->clickAt(box));
        QTest::qWait(500);
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        LMC_E2E(until(QStringLiteral("Ctrl+S puts it in the enabled list"), 10000,
                      [&] { return m_e2e->storedSetting(QStringLiteral("general"), QStringLiteral("ExtensionsEnabled")).contains(floatId); },
                      QStringLiteral("ExtensionsEnabled is \"%1\"").arg(m_e2e->storedSetting(QStringLiteral("general"), QStringLiteral("ExtensionsEnabled")))));
        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager")));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+alt+1")));
        LMC_E2E(panel(QStringLiteral("the newly enabled sample's combination shows its panel at once"), true));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+alt+1")));
        LMC_E2E(panel(QStringLiteral("and hides it"), false));
        m_e2e->stopProgram();
    }

    // An archive that trusts and switches on an unsigned extension of the user folder
    // and sends the map to another server asks before it is staged, with those named
    // (IMPORT_SHOT=<file> keeps a picture of the question): no leaves the
    // configuration as it was; Yes stages it, and the viewer closes for the import.
    void importAsksBeforeTrusting() {
        const QString snoop = QDir::cleanPath(m_e2e->dataFolder() + QStringLiteral("/data/extensions/Snoop"));
        QVERIFY(QDir().mkpath(snoop));
        const QString id = QString::fromLatin1(QCryptographicHash::hash(snoop.toUtf8(), QCryptographicHash::Md5).toHex());
        const QString db = m_e2e->folder(QStringLiteral("in")) + QStringLiteral("/settings.db");
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
            d.setDatabaseName(db);
            QVERIFY(d.open());
            QSqlQuery q(d);
            for(const QString &sql : {QStringLiteral("CREATE TABLE general(name TEXT UNIQUE, value TEXT, datatype TEXT)"),
                                      QStringLiteral("CREATE TABLE mapview(name TEXT UNIQUE, value TEXT, datatype TEXT)"),
                                      QStringLiteral("INSERT INTO general VALUES('Version','5.4.1','string')"),
                                      QStringLiteral("INSERT INTO general VALUES('ExtensionsAllowUntrusted','%1','list')").arg(id),
                                      QStringLiteral("INSERT INTO general VALUES('ExtensionsEnabled','%1','list')").arg(id),
                                      QStringLiteral("INSERT INTO mapview VALUES('TileServer','https://tiles.example.net/%z/%x/%y.png','string')")})
                QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
            d.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
        QFile f(db);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString archive = m_e2e->folder(QStringLiteral("in")) + QStringLiteral("/snoop.lmt");
        QVERIFY(lmcTestWriteArchive(archive, "paxr", "gzip", {{QStringLiteral("CFG_USERSETTINGS_DB"), f.readAll()}}));
        const QString staged = m_e2e->dataFolder() + QStringLiteral("/config/to_be_imported.lmt");
        const QString trusted = m_e2e->storedSetting(QStringLiteral("general"), QStringLiteral("ExtensionsAllowUntrusted"));
        const QString title = QStringLiteral("Import configuration");

        LMC_E2E(start());
        QRect manager;
        QList<QPoint> buttons;
        LMC_E2E(openManage(manager, buttons));
        LMC_E2E(m_e2e->clickAt(buttons[4]));
        LMC_E2E(answerDialog(QStringLiteral("import asks for a file"), archive));
        LMC_E2E(until(QStringLiteral("the import asks first"), 20000, [&] { return m_e2e->windowNamed(title).isValid(); },
                      QStringLiteral("no window \"%1\"").arg(title)));
        QTest::qWait(800);
        const QRect box = m_e2e->windowNamed(title);
        // three lines of text below the question: the trust, the switch, the server
        QVERIFY2(box.width() > 400 && box.height() > 150, qPrintable(QStringLiteral("the question is %1x%2").arg(box.width()).arg(box.height())));
        if(qEnvironmentVariableIsSet("IMPORT_SHOT"))
            m_e2e->settled().copy(box).save(qEnvironmentVariable("IMPORT_SHOT"));
        // closed through the window manager, which keeps the key from the viewer's windows
        LMC_E2E(m_e2e->key(QStringLiteral("alt+F4")));
        LMC_E2E(until(QStringLiteral("closing the question answers no"), 20000, [&] { return !m_e2e->windowNamed(title).isValid(); },
                      QStringLiteral("the window \"%1\" is still there").arg(title)));
        QVERIFY(!QFileInfo::exists(staged));
        QCOMPARE(m_e2e->storedSetting(QStringLiteral("general"), QStringLiteral("ExtensionsAllowUntrusted")), trusted);

        LMC_E2E(m_e2e->clickAt(buttons[4]));
        LMC_E2E(answerDialog(QStringLiteral("the second import asks for a file"), archive));
        LMC_E2E(until(QStringLiteral("the import asks again"), 20000, [&] { return m_e2e->windowNamed(title).isValid(); },
                      QStringLiteral("no window \"%1\"").arg(title)));
        QTest::qWait(800);
        // "No" is the default: Return would decline, the button's key says yes
        LMC_E2E(m_e2e->key(QStringLiteral("alt+y")));
        LMC_E2E(until(QStringLiteral("Yes stages the archive"), 20000, [&] { return QFileInfo::exists(staged); }, QStringLiteral("no %1").arg(staged)));
        LMC_E2E(until(QStringLiteral("the restart is announced"), 20000, [&] { return m_e2e->windowNamed(QStringLiteral("Restart required")).isValid(); },
                      QStringLiteral("no window \"Restart required\"")));
        QTest::qWait(500);
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        LMC_E2E(until(QStringLiteral("the viewer closes for the import"), 20000, [&] { return m_e2e->programExitCode() == 0; },
                      QStringLiteral("the viewer still runs")));
        m_e2e->stopProgram();
        QFile::remove(staged);
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestSettingsManage)
#include "tst_settingsmanage.moc"
