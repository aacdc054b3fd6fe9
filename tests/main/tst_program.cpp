#include "../helpers/lmc_testmain.h"
#include "../helpers/lmc_testprogram.h"
#include "../helpers/lmc_testsql.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLocalSocket>
#include <QPainter>
#include <QPdfWriter>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

namespace {

// A picture of w x h pixels of one grey, Adam7-interlaced: a few MB on disk, seconds
// to decode. Written row by row, never held whole.
bool writeSlowPng(const QString &path, int w, int h) {
    QFile f(path);
    if(!f.open(QIODevice::WriteOnly))
        return false;
    auto chunk = [&f](const char *type, const QByteArray &data) {
        QByteArray out(4, 0);
        qToBigEndian<quint32>(quint32(data.size()), out.data());
        const QByteArray body = QByteArray(type, 4) + data;
        out += body;
        QByteArray crc(4, 0);
        qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))), crc.data());
        return f.write(out + crc) == out.size() + 4;
    };
    QByteArray header(13, 0);
    qToBigEndian<quint32>(quint32(w), header.data());
    qToBigEndian<quint32>(quint32(h), header.data() + 4);
    header[8] = 8;  // bits per sample
    header[9] = 2;  // RGB
    header[12] = 1; // Adam7
    bool ok = f.write("\x89PNG\r\n\x1a\n", 8) == 8 && chunk("IHDR", header);

    z_stream z{};
    ok = ok && deflateInit(&z, 1) == Z_OK;
    QByteArray out(1 << 20, Qt::Uninitialized);
    auto feed = [&](const QByteArray *row) {
        z.next_in = row ? reinterpret_cast<Bytef *>(const_cast<char *>(row->constData())) : nullptr;
        z.avail_in = row ? uInt(row->size()) : 0;
        do {
            z.next_out = reinterpret_cast<Bytef *>(out.data());
            z.avail_out = uInt(out.size());
            deflate(&z, row ? Z_NO_FLUSH : Z_FINISH);
            const int n = int(out.size()) - int(z.avail_out);
            if(n > 0)
                ok = ok && chunk("IDAT", out.left(n));
        } while(ok && z.avail_out == 0);
    };
    const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    for(const auto &p : passes) {
        const int pw = (w - p[0] + p[2] - 1) / p[2];
        const int ph = (h - p[1] + p[3] - 1) / p[3];
        if(pw <= 0 || ph <= 0)
            continue;
        // filter byte 0, then the pixels
        QByteArray row(1 + 3 * pw, char(0x80));
        row[0] = 0;
        for(int y = 0; ok && y < ph; ++y)
            feed(&row);
    }
    feed(nullptr);
    deflateEnd(&z);
    return ok && chunk("IEND", {});
}

} // namespace

// The built program as a user runs it from a shell: no display, a fresh data folder.
class TestProgram : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_data;

    QProcessEnvironment env() const { return lmcProgramEnvironment(m_data, m_tmp.path() + "/runtime"); }
    // the viewer itself needs a platform: the offscreen one, asked for
    QProcessEnvironment viewerEnv() const { return lmcViewerEnvironment(m_data, m_tmp.path() + "/runtime"); }
    // an X display named that has no server: a stale forwarding
    QProcessEnvironment staleDisplayEnv() const {
        QProcessEnvironment e = env();
        e.insert("DISPLAY", ":" + QString::number(freeDisplay()));
        return e;
    }
    static int freeDisplay() {
        int n = 917;
        while(QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(n)) || QFileInfo::exists(QString("/tmp/.X%1-lock").arg(n)))
            ++n;
        return n;
    }

    using Run = LMCProgramRun;
    Run run(const QStringList &args, const QByteArray &input = QByteArray()) { return lmcRunProgram(env(), args, input); }

    // reads the running program's standard error into `log` until it holds `text`
    static bool waitForLog(QProcess &p, QString &log, const QString &text, int ms = 30000) {
        QElapsedTimer since;
        since.start();
        while(!log.contains(text) && since.elapsed() < ms && p.state() == QProcess::Running) {
            p.waitForReadyRead(100);
            log += QString::fromLocal8Bit(p.readAllStandardError());
        }
        return log.contains(text);
    }

    // ends the running program by a second start and keeps the rest of its log
    void quit(QProcess &p, QString &log) {
        QCOMPARE(run({"--quit"}).code, 0);
        if(!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished();
        }
        log += QString::fromLocal8Bit(p.readAllStandardError());
    }

    static QStringList warningsNaming(const QString &log, const QString &path) {
        QStringList lines;
        for(const QString &line : log.split('\n'))
            if((line.contains("[W]") || line.contains("[C]")) && line.contains(path))
                lines << line;
        return lines;
    }

private Q_SLOTS:

    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        m_data = m_tmp.path() + "/LumentoData";
        QVERIFY(lmcMakeRuntimeFolder(m_tmp.path() + "/runtime"));
    }

    void versionAndHelp() {
        const Run v = run({"--version"});
        QCOMPARE(v.code, 0);
        QCOMPARE(v.out, QString("Lumento 5.4.1\n"));

        const Run h = run({"--help"});
        QCOMPARE(h.code, 0);
        for(const char *text : {"Image Viewer", "--send-shortcut <shortcut>", "Simulate a shortcut sequence",
                                "--setting <settingname:value>", "--install-extension <extension.lme>",
                                "Show configuration overview.", "Image file to open."})
            QVERIFY2(h.out.contains(text), text);
    }

    void unknownOption() {
        const Run r = run({"--bogus"});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains("Unknown option 'bogus'."), qPrintable(r.err));
    }

    void resetConfig() {
        const Run no = run({"--reset-config"}, "n\n");
        QCOMPARE(no.code, 0);
        QVERIFY2(no.out.contains("\nLumento v5.4.1\n\n> This will reset Lumento to its default state.\n"), qPrintable(no.out));
        QVERIFY(no.out.contains("Continue? [yN] \n> Cancelling request... Goodbye.\n"));
        QVERIFY(!QFileInfo::exists(m_data + "/config/usersettings.db"));

        const Run yes = run({"--reset-config"}, "YES\n");
        QCOMPARE(yes.code, 0);
        QVERIFY2(yes.out.contains(" > Resetting to default configuration... done! Goodbye.\n"), qPrintable(yes.out));
        for(const char *db : {"usersettings.db", "location.db", "shortcuts.db", "contextmenu.db"}) {
            const QFileInfo f(m_data + "/config/" + db);
            QVERIFY2(f.exists() && f.permission(QFile::WriteOwner), db);
        }
    }

    void showInfo() {
        const Run r = run({"--show-info"});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.startsWith("\n ** Lumento configuration:\n\n"), qPrintable(r.out));
        QVERIFY2(r.out.contains(QString::fromLatin1(qVersion())), qPrintable(r.out));
        // a fresh start names only what this build uses: the plug-ins that exist
        // the map explorer is there; the painting reader lacks the format's keys and says so
        for(const char *used : {" - LittleCMS: ", " - Video through Qt\n", " - LibRaw: ", " - QtPDF\n", " - LibArchive: ", " - ImageMagick: ", " - DevIL: ",
                                " - Location\n", " - Motion Photo\n", " - ZXing: ", " - Exiv2: ", " - LibSai: paintings cannot be read by this build\n"})
            QVERIFY2(r.out.contains(used), qPrintable(r.out));
        QVERIFY2(!r.out.contains(" - LibSai\n"), qPrintable(r.out));
    }

    // a running instance on a fresh data folder, then a second one handing it requests
    void secondInstanceHandsOver() {
        QDir(m_data).removeRecursively();
        const QString photo = m_tmp.path() + "/my photo 100%.jpg";
        QImage(4, 4, QImage::Format_RGB32).save(photo);

        QProcess first;
        first.setProcessEnvironment(viewerEnv());
        first.start(LUMENTO_BINARY, {"--debug", "--skip-wizard"});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_tmp.path() + "/runtime/org.lumento.Lumento.socket"), 20000);

        // the first start makes the databases from the templates, writable by their owner;
        // it listens before it checks the configuration, so give it a moment
        for(const char *db : {"usersettings.db", "location.db", "shortcuts.db", "contextmenu.db"})
            QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(m_data + "/config/" + db).permission(QFile::WriteOwner), db, 20000);
        QCOMPARE(QFileInfo(m_tmp.path() + "/runtime/org.lumento.Lumento.socket").permissions() & (QFile::ReadOther | QFile::WriteOther),
                 QFileDevice::Permissions());

        const Run second = run({photo, "--send-shortcut", "Ctrl+N", "--setting", "imageviewCache:1024"});
        QCOMPARE(second.code, 0);
        QVERIFY(second.out.contains("Running instance of Lumento detected, connecting to existing instance."));

        QString log;
        // the three requests are logged as each is handled, in no promised order
        QTRY_VERIFY_WITH_TIMEOUT((log += QString::fromLocal8Bit(first.readAllStandardError())).contains("request action: settings update:")
                                     && log.contains("received file: \"" + photo + "\""),
                                 10000);
        QVERIFY(log.contains("request action: shortcut: \"Ctrl+N\""));
        QVERIFY(log.contains("QList(\"imageviewCache\", \"1024\")"));

        const Run quit = run({"--quit"});
        QCOMPARE(quit.code, 0);
        first.waitForFinished(3000);
        if(first.state() != QProcess::NotRunning) {
            first.kill();
            first.waitForFinished();
        }
    }

    // A setting sent by a later start: the running viewer checks it against the
    // catalogue and its ranges, and the later start says its verdict and ends by it.
    void settingVerdicts() {
        QDir(m_data).removeRecursively();
        QProcess first;
        first.setProcessEnvironment(viewerEnv());
        first.start(LUMENTO_BINARY, {"--debug", "--skip-wizard"});
        QVERIFY(first.waitForStarted());
        QString log;
        QVERIFY2(waitForLog(first, log, "stage 2: extensions"), qPrintable(log));
        const QString userDb = m_data + "/config/usersettings.db";

        struct Case {
            QString arg;
            int code;
            QString err; // what the later start says, empty when the setting was taken
        };
        const QList<Case> cases{
            {"interfaceNoSuchThing:1", 1, "Unable to apply the setting interfaceNoSuchThing: there is no setting of that name"},
            {"imageviewZoomSpeed:abc", 1, "Unable to apply the setting imageviewZoomSpeed: the value 'abc' cannot be used (not a whole number)"},
            {"interfaceStatusInfoShow:true", 1, "Unable to apply the setting interfaceStatusInfoShow: the value 'true' cannot be used (a switch takes 0 or 1)"},
            {"interfaceWindowButtonsSize:300", 1, "Unable to apply the setting interfaceWindowButtonsSize: the value '300' is outside its range, 5 to 25"},
            {"thumbnailsSize:100000", 1, "Unable to apply the setting thumbnailsSize: the value '100000' is outside its range, 0 to 150"},
            {"metadataElementPosition:1", 1, "Unable to apply the setting metadataElementPosition: the value '1' cannot be used (two numbers"},
            {"nocolon", 1, "Unable to use the setting 'nocolon': it takes the form settingname:value"},
            // a text setting whose page offers a list, or a colour, holds nothing else
            {"interfaceLanguage:klingon", 1,
             "Unable to apply the setting interfaceLanguage: the value 'klingon' cannot be used (a language the program has a translation for)"},
            {"interfaceStatusInfoPosition:bogus", 1,
             "Unable to apply the setting interfaceStatusInfoPosition: the value 'bogus' cannot be used (one of: left, center, right)"},
            {"interfaceAccentColor:nocolour", 1, "Unable to apply the setting interfaceAccentColor: the value 'nocolour' cannot be used (a colour such as #rrggbb)"},
            {"filedialogLayout:", 1, "Unable to apply the setting filedialogLayout: the value '' cannot be used (one of: grid, list, masonry)"},
            {"interfaceStatusInfoPosition:right", 0, ""},
            {"interfaceAccentColor:#204a87", 0, ""},
            {"interfaceLanguage:fr", 0, ""},
            {"interfaceEdgeTopAction:", 0, ""},
            {"interfaceStatusInfoShow:0", 0, ""},
            {"interfaceWindowButtonsSize:25", 0, ""},
            {"mapviewTileServer:http://127.0.0.1:8080/%z/%x/%y.png", 0, ""},
        };
        for(const Case &c : cases) {
            const Run r = run({"--setting", c.arg});
            QVERIFY2(r.code == c.code, qPrintable(c.arg + ": " + QString::number(r.code) + "\n" + r.out + r.err));
            if(c.err.isEmpty())
                QVERIFY2(r.out.contains("The running instance took the setting"), qPrintable(c.arg + ": " + r.out + r.err));
            else
                QVERIFY2(r.err.contains(c.err), qPrintable(c.arg + ": " + r.err));
        }

        // the taken ones are stored after the settings' commit delay, the rest never
        const QString sql = "SELECT value FROM %1 WHERE name='%2'";
        QTRY_COMPARE_WITH_TIMEOUT(lmcSqlRows(userDb, sql.arg("mapview", "TileServer")), (LMCSqlRows{{"http://127.0.0.1:8080/%z/%x/%y.png"}}), 10000);
        QCOMPARE(lmcSqlRows(userDb, sql.arg("interface", "StatusInfoShow")), (LMCSqlRows{{"0"}}));
        QCOMPARE(lmcSqlRows(userDb, sql.arg("interface", "WindowButtonsSize")), (LMCSqlRows{{"25"}}));
        QCOMPARE(lmcSqlRows(userDb, sql.arg("thumbnails", "Size")), LMCSqlRows());
        QCOMPARE(lmcSqlRows(userDb, sql.arg("imageview", "ZoomSpeed")), LMCSqlRows());
        QTRY_COMPARE_WITH_TIMEOUT(lmcSqlRows(userDb, sql.arg("interface", "StatusInfoPosition")), (LMCSqlRows{{"right"}}), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(lmcSqlRows(userDb, sql.arg("interface", "AccentColor")), (LMCSqlRows{{"#204a87"}}), 10000);

        quit(first, log);
        QCOMPARE(first.exitCode(), 0);
    }

    // A folder where the settings database should be is kept aside and a fresh database
    // made in its place: changes of that very session are stored there, and said to be.
    void settingsDatabaseIsAFolder() {
        QDir(m_data).removeRecursively();
        const QString userDb = m_data + "/config/usersettings.db";
        QVERIFY(QDir().mkpath(userDb));
        QProcess first;
        first.setProcessEnvironment(viewerEnv());
        first.start(LUMENTO_BINARY, {"--debug", "--skip-wizard"});
        QVERIFY(first.waitForStarted());
        QString log;
        QVERIFY2(waitForLog(first, log, "stage 2: extensions"), qPrintable(log));
        QVERIFY(QFileInfo(userDb).isFile());
        QCOMPARE(run({"--setting", "interfaceStatusInfoShow:0"}).code, 0);
        QTRY_COMPARE_WITH_TIMEOUT(lmcSqlRows(userDb, "SELECT value FROM interface WHERE name='StatusInfoShow'"), (LMCSqlRows{{"0"}}), 10000);
        quit(first, log);
        QVERIFY2(log.contains("Settings database damaged"), qPrintable(log));
        QVERIFY2(!log.contains("Setting not saved"), qPrintable(log));
    }

    // What an install stopped midway left among the extensions goes at the next start;
    // what a running install stages stays.
    void installLeftoversRemoved() {
        QDir(m_data).removeRecursively();
        const QString extensions = m_data + "/data/extensions";
        const QStringList left{".install-Ab12Cd", ".install-999999999-Ef34Gh"};
        for(const QString &l : left) {
            QVERIFY(QDir().mkpath(extensions + "/" + l + "/Pack/qml"));
            QFile f(extensions + "/" + l + "/Pack/manifest.yml");
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("about:\n") > 0);
        }
        QProcess first;
        first.setProcessEnvironment(viewerEnv());
        first.start(LUMENTO_BINARY, {"--skip-wizard"});
        QVERIFY(first.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(QDir(extensions).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList(), 30000);
        QString log;
        quit(first, log);
        QVERIFY2(log.contains("Removing what an interrupted extension install left"), qPrintable(log));
    }

    // A flood of lines on the socket is dropped as it comes, said once, and the viewer
    // answers the next start at once.
    void floodedSocket() {
        QDir(m_data).removeRecursively();
        QProcess first;
        first.setProcessEnvironment(viewerEnv());
        first.start(LUMENTO_BINARY, {"--skip-wizard"});
        QVERIFY(first.waitForStarted());
        const QString socket = m_tmp.path() + "/runtime/org.lumento.Lumento.socket";
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(run({"--setting", "interfaceStatusInfoShow:1"}).code == 0, 20000);

        QElapsedTimer since;
        since.start();
        {
            QLocalSocket flood;
            flood.connectToServer(socket);
            QVERIFY(flood.waitForConnected(5000));
            // 4 MB, within the size a message may have
            const QByteArray message = QByteArray("x\n").repeated(2000000) + "_R_E_P_L_Y_\n";
            QVERIFY(message.size() < 4 * 1024 * 1024);
            flood.write(message);
            // the viewer hangs up once it has seen enough, or answers after all of it
            while(flood.state() == QLocalSocket::ConnectedState && since.elapsed() < 60000)
                flood.waitForBytesWritten(100) || flood.waitForReadyRead(100);
        }
        const Run next = run({"--setting", "interfaceStatusInfoShow:0"});
        qInfo().noquote() << QString("flood and the next start took %1 ms").arg(since.elapsed());
        QVERIFY2(next.code == 0, qPrintable(next.out + next.err));

        QString log;
        quit(first, log);
        qsizetype warnings = 0;
        for(const QString &line : log.split('\n'))
            warnings += line.contains("from another instance") ? 1 : 0;
        QVERIFY2(warnings == 1, qPrintable(QString("%1 warnings about the message").arg(warnings)));
    }

    // Without a display a start that needs the window says so and ends, on a fresh data
    // folder, before anything is stored; so does one with a setting or a shortcut when
    // no viewer runs to take it.
    void withoutDisplay_data() {
        QTest::addColumn<bool>("stale");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("says");
        const QString window = "Lumento cannot show its window: ";
        const QString handOver = "No running instance of Lumento to hand this to, and no display to start one on: ";
        QTest::newRow("file") << false << QStringList{"photo.jpg"} << window + "neither DISPLAY nor WAYLAND_DISPLAY is set.";
        QTest::newRow("nothing") << false << QStringList{} << window;
        QTest::newRow("setting") << false << QStringList{"--setting", "imageviewCache:1024"} << handOver;
        QTest::newRow("shortcut") << false << QStringList{"--send-shortcut", "Ctrl+N"} << handOver;
        QTest::newRow("stale X display") << true << QStringList{"photo.jpg"} << window + "the X display :";
    }
    void withoutDisplay() {
        QFETCH(bool, stale);
        QFETCH(QStringList, args);
        QFETCH(QString, says);
        QDir(m_data).removeRecursively();
        const Run r = lmcRunProgram(stale ? staleDisplayEnv() : env(), args);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(says), qPrintable(r.err));
        QVERIFY2(!r.out.contains("connecting to existing instance"), qPrintable(r.out));
        // no first-run set-up, no wizard choice, nobody listening
        QVERIFY(!QFileInfo::exists(m_data + "/config/usersettings.db"));
        QLocalSocket probe;
        probe.connectToServer(m_tmp.path() + "/runtime/org.lumento.Lumento.socket");
        QVERIFY(!probe.waitForConnected(500));
    }

    // A forwarded X display that is gone does not take the console modes with it.
    void staleDisplayConsole() {
        QDir(m_data).removeRecursively();
        const Run v = lmcRunProgram(staleDisplayEnv(), {"--version"});
        QCOMPARE(v.code, 0);
        QCOMPARE(v.out, QString("Lumento 5.4.1\n"));

        // a fresh data folder is set up, and reported as repaired
        const Run c = lmcRunProgram(staleDisplayEnv(), {"--check-config"});
        QVERIFY2(c.code == 1 && c.out.contains(" >> Repaired: settings db was missing"), qPrintable(c.out + c.err));

        const QString archive = m_tmp.path() + "/stale.lmt";
        QFile::remove(archive);
        const Run e = lmcRunProgram(staleDisplayEnv(), {"--export", archive});
        QVERIFY2(e.code == 0, qPrintable(e.out + e.err));
        QVERIFY2(e.out.contains("done! Goodbye."), qPrintable(e.out));
        QVERIFY(QFileInfo(archive).size() > 0);
    }

    // A start with a file builds the interface in its stages; "--quit" from a second
    // process ends it cleanly and, with the setting on, remembers the image.
    void startWithFileThenQuit() {
        QDir(m_data).removeRecursively();
        const QString photo = m_tmp.path() + "/last.jpg";
        QImage(4, 4, QImage::Format_RGB32).save(photo);

        QProcess first;
        first.setProcessEnvironment(viewerEnv());
        first.start(LUMENTO_BINARY, {"--debug", "--skip-wizard", photo, "--setting", "interfaceRememberLastImage:1"});
        QVERIFY(first.waitForStarted());

        // the image view never reports this image shown: stage 2 comes at the latest check
        QString log;
        QTRY_VERIFY_WITH_TIMEOUT((log += QString::fromLocal8Bit(first.readAllStandardError())).contains("stage 2: floating extensions"), 30000);
        const qsizetype stage1 = log.indexOf("stage 1:");
        const qsizetype stage2 = log.indexOf("stage 2: extensions");
        QVERIFY2(stage1 >= 0 && stage1 < stage2 && stage2 < log.indexOf("stage 2: floating extensions"), qPrintable(log));

        const Run quit = run({"--quit"});
        QCOMPARE(quit.code, 0);
        QVERIFY(first.waitForFinished(20000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);

        QFile last(m_data + "/config/lastimageloaded");
        QVERIFY(last.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(last.readAll()), photo);
    }

    // A quit while an image takes seconds to decode ends the process at once: the
    // decode is abandoned, and the last image is remembered all the same.
    void quitDuringALongDecode() {
        QDir(m_data).removeRecursively();
        const QString slow = m_tmp.path() + "/slow.png";
        QVERIFY(writeSlowPng(slow, 16000, 12000));
        // remembered from the start: a setting from the command line comes only once
        // the interface is complete
        run({"--check-config"});
        QVERIFY(lmcSqlExec(m_data + "/config/usersettings.db",
                           {"INSERT INTO interface (name, value, datatype) VALUES ('RememberLastImage', '1', 'bool')"}));

        QProcess first;
        first.setProcessEnvironment(viewerEnv());
        first.start(LUMENTO_BINARY, {"--debug", "--skip-wizard", slow});
        QVERIFY(first.waitForStarted());
        // the decode has begun and the folder is listed
        QString log;
        QTRY_VERIFY_WITH_TIMEOUT((log += QString::fromLocal8Bit(first.readAllStandardError())).contains("LMCImagePluginQt::loadImage")
                                     && log.contains("stage 1:"),
                                 30000);

        QCOMPARE(run({"--quit"}).code, 0);
        QElapsedTimer sinceQuit;
        sinceQuit.start();
        QVERIFY2(first.waitForFinished(2000), "still running 2 s after the quit");
        qInfo() << "ended" << sinceQuit.elapsed() << "ms after the quit";
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        log += QString::fromLocal8Bit(first.readAllStandardError());
        // the colour profile is applied once the picture is in
        const QStringList finished = log.split('\n').filter("applyColorProfile").filter(slow);
        QVERIFY2(finished.isEmpty(), qPrintable(finished.join('\n')));

        QFile last(m_data + "/config/lastimageloaded");
        QVERIFY2(last.open(QIODevice::ReadOnly), qPrintable(log));
        QCOMPARE(QString::fromUtf8(last.readAll()), slow);
        QFile::remove(slow);
    }

    // The file named at start is decoded while the interface loads, into the box the
    // image view then asks for: one decode, and the view is answered from it. A later
    // start that hands its file over decodes nothing ahead, nor does the running one.
    void startupImageDecodedOnce() {
        QDir(m_data).removeRecursively();
        const QString photo = m_tmp.path() + "/ahead.jpg";
        const QString handed = m_tmp.path() + "/handed.jpg";
        QImage img(3000, 2000, QImage::Format_RGB32);
        img.fill(QColor(20, 90, 200));
        QVERIFY(img.save(photo, "JPEG") && img.save(handed, "JPEG"));

        QProcess first;
        first.setProcessEnvironment(viewerEnv());
        first.start(LUMENTO_BINARY, {"--debug", "--skip-wizard", photo});
        QVERIFY(first.waitForStarted());
        QString log;
        QVERIFY2(waitForLog(first, log, "stage 2: floating extensions"), qPrintable(log));

        const qsizetype ahead = log.indexOf("decoding ahead: \"" + photo + "\"");
        QVERIFY2(ahead >= 0 && ahead < log.indexOf("stage 1:"), qPrintable(log));
        const qsizetype taken = log.indexOf("taken from the decode ahead: \"" + photo + "\"");
        QVERIFY2(taken > ahead, qPrintable(log));
        // until the view had its picture; the sharper copy at the zoom comes later
        QCOMPARE(log.left(taken).split('\n').filter("full image decode:").filter('"' + photo + '"').size(), 1);

        const Run second = run({"--debug", handed});
        QCOMPARE(second.code, 0);
        QVERIFY2(!second.err.contains("decoding ahead"), qPrintable(second.err));
        QVERIFY(waitForLog(first, log, "received file: \"" + handed + "\""));
        quit(first, log);
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(log.count("decoding ahead:"), 1);
    }

    // A path that cannot be shown, named at the first start, is said in one warning line
    // (the interface shows the same text); the interface still comes up.
    void unopenableStartupPath_data() {
        QTest::addColumn<QString>("rel");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "no/such/photo.jpg" << "The file %1 does not exist";
        QTest::newRow("document with its format off") << "doc.pdf" << "The format of the file %1 (";
        QTest::newRow("folder without images") << "words" << "The folder %1 holds no files that can be shown";
        QTest::newRow("no suffix, no image") << "words/notes" << "The file %1 is not of a format that can be shown";
        QTest::newRow("unknown suffix, no image") << "words/a.txt" << "The file %1 is not of a format that can be shown";
    }
    void unopenableStartupPath() {
        QFETCH(QString, rel);
        QFETCH(QString, reason);
        QDir(m_data).removeRecursively();
        const QString path = m_tmp.path() + "/unopenable/" + rel;
        QDir().mkpath(m_tmp.path() + "/unopenable/words");
        for(const char *name : {"a.txt", "notes"}) {
            QFile words(m_tmp.path() + "/unopenable/words/" + name);
            QVERIFY(words.open(QIODevice::WriteOnly));
            words.write("words\n");
        }
        {
            QPdfWriter pdf(m_tmp.path() + "/unopenable/doc.pdf");
            QPainter p(&pdf);
            p.drawText(100, 100, "page");
        }

        QProcess first;
        first.setProcessEnvironment(viewerEnv());
        first.start(LUMENTO_BINARY, {"--debug", "--skip-wizard", path});
        QVERIFY(first.waitForStarted());
        QString log;
        QVERIFY2(waitForLog(first, log, "stage 2: floating extensions"), qPrintable(log));
        quit(first, log);
        QCOMPARE(first.exitCode(), 0);

        const QStringList warnings = warningsNaming(log, path);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains("Unable to open a path from the command line: " + reason.arg(path)), qPrintable(warnings.first()));
    }

    // A name that is not valid UTF-8, as a shell hands it over: refused naming it as
    // the user sees it, not taken for a missing file.
    void startupPathNotUtf8() {
        QDir(m_data).removeRecursively();
        const QByteArray folder = QFile::encodeName(m_tmp.path() + "/notutf8/");
        QVERIFY(QDir().mkpath(m_tmp.path() + "/notutf8"));
        const QByteArray name = folder + "b\xff\xfe.png";
        QFile png;
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        QVERIFY(png.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(&png, "PNG"));
        png.close();
        const QString shown = QFile::decodeName(name);

        // QProcess can only hand over valid names: the shell makes the bytes
        QProcess first;
        first.setProcessEnvironment(viewerEnv());
        first.start("/bin/sh", {"-c", R"(exec "$0" --debug --skip-wizard "$1$(printf '\377\376').png")", LUMENTO_BINARY,
                                QFile::decodeName(folder + "b")});
        QVERIFY(first.waitForStarted());
        QString log;
        QVERIFY2(waitForLog(first, log, "stage 2: floating extensions"), qPrintable(log));
        quit(first, log);
        ::unlink(name.constData());
        QCOMPARE(first.exitCode(), 0);

        const QStringList warnings = warningsNaming(log, shown);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains("Unable to open a path from the command line: The name " + shown +
                                           " is not valid UTF-8: the file cannot be opened"),
                 qPrintable(warnings.first()));
    }

    // The running viewer says so for a path handed over by a second start, which
    // itself ends as always.
    void unopenablePathHandedOver() {
        QDir(m_data).removeRecursively();
        const QString missing = m_tmp.path() + "/not here.jpg";

        QProcess first;
        first.setProcessEnvironment(viewerEnv());
        first.start(LUMENTO_BINARY, {"--debug", "--skip-wizard"});
        QVERIFY(first.waitForStarted());
        QString log;
        QVERIFY2(waitForLog(first, log, "stage 2: floating extensions"), qPrintable(log));

        const Run second = run({missing});
        QCOMPARE(second.code, 0);
        QVERIFY(second.out.contains("Running instance of Lumento detected, connecting to existing instance."));
        QVERIFY2(waitForLog(first, log, "Unable to open a path from the command line"), qPrintable(log));
        quit(first, log);

        const QStringList warnings = warningsNaming(log, missing);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains("The file " + missing + " does not exist"), qPrintable(warnings.first()));
    }

    // ImageMagick is ready, with its policy, before the image handler's plug-in asks it
    // for its coders, also when the window starts hidden and draws no frame.
    void imageLibrariesBeforeHandler() {
        QDir(m_data).removeRecursively();
        const QString photo = m_tmp.path() + "/hidden.png";
        QImage(4, 4, QImage::Format_RGB32).save(photo);

        QProcess first;
        first.setProcessEnvironment(viewerEnv());
        first.start(LUMENTO_BINARY, {"--debug", "--skip-wizard", "--start-in-tray", photo});
        QVERIFY(first.waitForStarted());

        QString log;
        QElapsedTimer since;
        since.start();
        while(since.elapsed() < 20000 && !log.contains(QRegularExpression("coders (asked|from the cache) in"))) {
            first.waitForReadyRead(100);
            log += QString::fromLocal8Bit(first.readAllStandardError());
        }
        // a fresh data folder keeps no answers: ImageMagick is loaded, with our policy, before it is asked
        const qsizetype ready = log.indexOf("ImageMagick initialised in");
        QVERIFY2(ready >= 0, qPrintable(log));
        QVERIFY2(ready < log.indexOf(QRegularExpression("coders asked in")), qPrintable(log));
        QVERIFY2(!log.contains("policy could not be installed"), qPrintable(log));

        QCOMPARE(run({"--quit"}).code, 0);
        QVERIFY(first.waitForFinished(20000));
        QCOMPARE(first.exitCode(), 0);
    }
};

LUMENTO_TEST_MAIN(TestProgram)
#include "tst_program.moc"
