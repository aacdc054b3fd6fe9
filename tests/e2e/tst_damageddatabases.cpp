/*
 * Drives the real viewer through the LMCE2E object and checks both what the screen shows and what
 * is left in its config folder. The first start supplies the bytes of two sound databases; each
 * damage row writes both back, spoils one of them, launches the viewer, and once it has quit
 * compares the file kept aside with the damaged bytes. The reset cases press the key combination
 * and answer the boxes in turn, then look at the backups folder and at one stored setting. The
 * helpers return an empty string for success and a description of the failure otherwise, so that
 * steps can be chained.
 */
#include "lmc_e2e.h"

#include <QFile>

using namespace lmce2e;

// The program's own databases damaged between two runs: a start brings back working
// defaults (Q quits again), says so in a notification and keeps the damaged file aside.
// Then the reset combination, Ctrl+Alt+Shift+R: it backs the configuration up first,
// resets nothing without a backup, and its last box says what it did.
class TestDamagedDatabases : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QRgb m_picture = 0xff3c64b4;
    QString m_image;
    // Bytes of the sound databases, read once after the first start has ended. Later cases write
    // these back, so damage from one row cannot carry over into the next.
    QByteArray m_settings;
    QByteArray m_shortcuts;

    QString config(const QString &name) const { return m_e2e->dataFolder() + QStringLiteral("/config/") + name; }

    // A w by h rectangle around the image's centre. For a 1920x1080 shot the centre is (959, 539),
    // so 900x500 starts at (509, 289).
    static QRect middle(const QImage &img, int w, int h) {
        return QRect(img.rect().center() - QPoint(w / 2, h / 2), QSize(w, h));
    }

    // A file that cannot be opened gives the same empty result as an empty file, so callers that
    // need the content check its size or compare it.
    static QByteArray read(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Truncates first, so no tail of a longer old file survives. Empty input succeeds too, since 0
    // bytes written equals its size, and leaves a file of zero bytes.
    static bool write(const QString &path, const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }

    // the notification box over the picture in the middle of the window
    static QString notificationShown(const QImage &img) {
        const QPoint c = img.rect().center();
        // The colour behind the box is sampled 420 px below the centre. The searched area reaches
        // 250 px below it, so a box found there cannot cover the sample.
        const QRgb behind = at(img, c + QPoint(0, 420));
        const QRect box = foreground(img, middle(img, 900, 500), behind, 30);
        const int lines = box.isNull() ? 0 : textLines(img, box);
        // The lower bounds rule out small specks, and the upper ones stay well under the 900x500
        // searched, so an area that differs throughout is not taken for a box.
        if(box.width() > 150 && box.height() > 40 && box.width() < 700 && box.height() < 400 && lines >= 2)
            return QString();
        return QStringLiteral("expected a box of at least two lines in the middle over %1, found %2 with %3 lines")
            .arg(hex(behind), rectText(box))
            .arg(lines);
    }

    // Gives bare file names, not paths; callers pass them through config() to reach the files.
    QStringList keptAside(const QString &db) const {
        return QDir(m_e2e->dataFolder() + QStringLiteral("/config")).entryList({db + QStringLiteral(".damaged-*")}, QDir::Files);
    }

    QString quitByQ(const QString &what) {
        // The key press needs the viewer to have the keyboard, so the focus is awaited before Q is
        // sent.
        LMC_E2E_RETURN(m_e2e->waitForFocus(what + QStringLiteral(": the viewer has the keyboard"), 20000));
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("q")));
        return m_e2e->waitForEnd(what + QStringLiteral(": Q ends the viewer"), 20000);
    }

    // a box of the program's own with this title, which Return answers
    QString answerBox(const QString &title) {
        LMC_E2E_RETURN(m_e2e->until(QStringLiteral("the box \"%1\" is shown").arg(title), 20000,
                                    [&]() { return !m_e2e->windowNamed(title).isNull(); },
                                    [&]() { return QStringLiteral("no window of that title; the program's windows: %1").arg(m_e2e->programWindows().size()); }));
        // The shot is named after the first 20 characters of the title: "Reset Lumento to its
        // default state." becomes "Reset-Lumento-to-its".
        m_e2e->keepShot(title.left(20).replace(QLatin1Char(' '), QLatin1Char('-')), m_e2e->settled(1500));
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("Return")));
        // Waiting for the box to go keeps the next key press from landing in a box that is still
        // closing.
        return m_e2e->until(QStringLiteral("the box \"%1\" goes").arg(title), 20000, [&]() { return m_e2e->windowNamed(title).isNull(); },
                            []() { return QStringLiteral("it is still shown after Return"); });
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_damageddatabases"));
        m_image = m_e2e->folder(QStringLiteral("pics")) + QStringLiteral("/picture.png");
        QVERIFY(solid(QSize(1920, 1080), QColor(m_picture)).save(m_image));
        LMC_E2E(m_e2e->start());

        // a first start makes the databases, whose sound copies each case starts from
        LMC_E2E(m_e2e->launch({m_image}));
        // The viewer has to end before the databases are read, so that the copies are not taken
        // from files still in use.
        LMC_E2E(quitByQ(QStringLiteral("first start")));
        m_settings = read(config(QStringLiteral("usersettings.db")));
        m_shortcuts = read(config(QStringLiteral("shortcuts.db")));
        // read() gives nothing for a missing file, so this stops the run here instead of letting
        // later cases restore empty databases as sound ones.
        QVERIFY(m_settings.size() > 1000 && m_shortcuts.size() > 1000);
    }

    void startOnDamage_data() {
        QTest::addColumn<QString>("db");
        QTest::addColumn<QString>("damage");
        for(const char *d : {"zero bytes", "garbage", "truncated", "empty table", "no table"})
            QTest::newRow(qPrintable(QStringLiteral("shortcuts: ") + QLatin1String(d))) << QStringLiteral("shortcuts.db") << QString::fromLatin1(d);
        // The two table cases are absent here because their SQL names the shortcuts table.
        for(const char *d : {"first 200 bytes overwritten", "zero bytes", "truncated"})
            QTest::newRow(qPrintable(QStringLiteral("settings: ") + QLatin1String(d))) << QStringLiteral("usersettings.db") << QString::fromLatin1(d);
    }
    void startOnDamage() {
        QFETCH(QString, db);
        QFETCH(QString, damage);
        const QString file = config(db);
        // Both databases are restored whichever one the row damages, so the notification can be
        // put down to that one alone.
        QVERIFY(write(config(QStringLiteral("usersettings.db")), m_settings));
        QVERIFY(write(config(QStringLiteral("shortcuts.db")), m_shortcuts));
        // Earlier rows for the same database leave their kept copies behind; without this the
        // count of one further down would include them.
        for(const QString &old : keptAside(db))
            QVERIFY(QFile::remove(config(old)));

        // These two rows leave a file that SQLite can still open, with its content missing; the
        // other rows spoil the bytes themselves.
        if(damage == QLatin1String("empty table") || damage == QLatin1String("no table")) {
            const QString name = QStringLiteral("e2e-spoil");
            {
                // The inner block matters: the QSqlDatabase and the QSqlQuery must be destroyed
                // before removeDatabase(), or Qt still counts the connection as in use.
                QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                d.setDatabaseName(file);
                QVERIFY(d.open());
                QSqlQuery q(d);
                QVERIFY(q.exec(damage == QLatin1String("empty table") ? QStringLiteral("DELETE FROM shortcuts") : QStringLiteral("DROP TABLE shortcuts")));
                q.finish();
                d.close();
            }
            QSqlDatabase::removeDatabase(name);
        } else {
            const QByteArray sound = read(file);
            // "zero bytes" matches no branch below, so this stays empty and write() cuts the file
            // to nothing.
            QByteArray bytes;
            if(damage == QLatin1String("garbage"))
                bytes = QByteArray("no database at all ").repeated(300);
            else if(damage == QLatin1String("truncated"))
                bytes = sound.left(4096);
            else if(damage == QLatin1String("first 200 bytes overwritten"))
                bytes = QByteArray(200, 'x') + sound.mid(200);
            QVERIFY(write(file, bytes));
        }
        // Read back from disk so that the SQL rows, which build no byte array, are compared in the
        // same way as the others.
        const QByteArray damaged = read(file);

        LMC_E2E(m_e2e->launch({m_image}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("a notification says the database was damaged"), 60000, notificationShown));
        // Each run of other characters in the row's name becomes one hyphen: "shortcuts: zero
        // bytes" gives "notice-shortcuts-zero-bytes".
        m_e2e->keepShot(QStringLiteral("notice-") + QString(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-")),
                        m_e2e->grab());
        // For the shortcuts rows this is also the check that the defaults are back, since Q has to
        // be bound again to end the viewer.
        LMC_E2E(quitByQ(QString::fromLatin1(QTest::currentDataTag())));

        const QStringList aside = keptAside(db);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(read(config(aside[0])), damaged);
        // the program's log names the file kept
        QVERIFY2(m_e2e->programOutput().contains(aside[0]), qPrintable(m_e2e->programOutput().right(2000)));
    }

    // The configuration goes to config/backups first; the box after the reset names it.
    void resetBacksUpFirst() {
        QVERIFY(write(config(QStringLiteral("usersettings.db")), m_settings));
        QVERIFY(write(config(QStringLiteral("shortcuts.db")), m_shortcuts));
        // A marker value for the reset to remove. It is written after the databases are restored,
        // because restoring would overwrite it.
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("AccentColor"), QStringLiteral("#aa2200"), QStringLiteral("string")}}));
        // Starts without old backups, so the single file counted below comes from this reset.
        QDir(config(QStringLiteral("backups"))).removeRecursively();

        LMC_E2E(m_e2e->launch({m_image}));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the viewer has the keyboard"), 30000));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+alt+shift+r")));
        LMC_E2E(answerBox(QStringLiteral("Reset Lumento to its default state.")));
        LMC_E2E(answerBox(QStringLiteral("Restart Lumento")));
        LMC_E2E(m_e2e->waitForEnd(QStringLiteral("the viewer ends after the reset"), 20000));

        const QStringList backups = QDir(config(QStringLiteral("backups"))).entryList({QStringLiteral("lumentoconfig_*.lmt")}, QDir::Files);
        QCOMPARE(backups.size(), 1);
        QVERIFY(QFileInfo(config(QStringLiteral("backups/") + backups[0])).size() > 100);
        // An empty result means the marker is no longer stored.
        QCOMPARE(m_e2e->storedSetting(QStringLiteral("interface"), QStringLiteral("AccentColor")), QString());
    }

    // Without a backup nothing is reset, the box says so and the viewer goes on.
    void resetWithoutBackupResetsNothing() {
        // Written again because the reset before this one removed it; here it has to survive.
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("AccentColor"), QStringLiteral("#aa2200"), QStringLiteral("string")}}));
        // The folder must go first, since a file cannot be written under the name of an existing
        // directory.
        QDir(config(QStringLiteral("backups"))).removeRecursively();
        // a file where the folder of backups would be
        QVERIFY(write(config(QStringLiteral("backups")), "in the way"));

        LMC_E2E(m_e2e->launch({m_image}));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the viewer has the keyboard"), 30000));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+alt+shift+r")));
        LMC_E2E(answerBox(QStringLiteral("Reset Lumento to its default state.")));
        LMC_E2E(answerBox(QStringLiteral("Reset cancelled")));
        LMC_E2E(quitByQ(QStringLiteral("after the cancelled reset")));
        // The marker still being stored shows that the cancelled reset left the settings as they
        // were.
        QCOMPARE(m_e2e->storedSetting(QStringLiteral("interface"), QStringLiteral("AccentColor")), QString("#aa2200"));
        QVERIFY(QFile::remove(config(QStringLiteral("backups"))));
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestDamagedDatabases)
#include "tst_damageddatabases.moc"
