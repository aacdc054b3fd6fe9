#include "../helpers/lmc_uploadstandin.h"
#include "lmc_e2e.h"
#include "lmc_e2e_ocr.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QImageReader>
#include <QSettings>


using namespace lmce2e;

namespace {


// The text on the clipboard of `display`, as another program asks for it; "" when
// no one holds it or it cannot be read within `ms`.
QString clipboardText(const QString &display, int ms = 5000) {
    xcb_connection_t *c = xcb_connect(display.toLatin1().constData(), nullptr);
    if(xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return {};
    }
    const auto atom = [c](const char *name) {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r != nullptr ? r->atom : XCB_ATOM_NONE;
        std::free(r);
        return a;
    };
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
    const xcb_atom_t into = atom("LMC_E2E_CLIPBOARD");
    xcb_convert_selection(c, w, atom("CLIPBOARD"), atom("UTF8_STRING"), into, XCB_CURRENT_TIME);
    xcb_flush(c);
    QString text;
    const QDeadlineTimer dl{qint64(ms)};
    bool answered = false;
    while(!answered && !dl.hasExpired()) {
        xcb_generic_event_t *ev = xcb_poll_for_event(c);
        if(ev == nullptr) {
            QTest::qWait(20);
            continue;
        }
        if((ev->response_type & 0x7f) == XCB_SELECTION_NOTIFY) {
            answered = true;
            if(reinterpret_cast<xcb_selection_notify_event_t *>(ev)->property != XCB_ATOM_NONE) {
                xcb_get_property_reply_t *p = xcb_get_property_reply(c, xcb_get_property(c, 1, w, into, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16), nullptr);
                if(p != nullptr)
                    text = QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(p)), xcb_get_property_value_length(p));
                std::free(p);
            }
        }
        std::free(ev);
    }
    xcb_disconnect(c);
    return text;
}

} // namespace

// The upload extension as a new user meets it, against a stand-in service on the
// loopback address whose certificate comes from an authority made for this run. With
// that authority in the system's trust store (a mount namespace of the viewer's own),
// Ctrl+Shift+I uploads the shown picture, the link can be copied, the upload is kept
// in a private history that lists it after a restart and can delete it; without it,
// nothing is uploaded and the panel says why.
class TestUpload : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    QTemporaryDir m_tmp;
    std::unique_ptr<LMCUploadStandIn> m_standIn;
    QString m_picture;
    QByteArray m_pictureBytes;
    QString m_certs;
    QString m_noNamespace;
    const QRgb m_colour = 0xff3cb4c8;
    const QRgb m_done = 0xff2e7d32;
    const QRgb m_failed = 0xffa33232;

    // the per-application folders of the viewer, below the session's home
    QString configFolder() const { return m_e2e->env().value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/Lumento"); }
    QString cacheFolder() const { return m_e2e->env().value(QStringLiteral("XDG_CACHE_HOME")) + QStringLiteral("/Lumento"); }

    // the rows of the history: link and PNG thumbnail size
    QList<QPair<QString, QSize>> historyRows() const {
        QList<QPair<QString, QSize>> rows;
        const QString connection = QStringLiteral("e2e-history");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(configFolder() + QStringLiteral("/imgurhistory.db"));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if(QFileInfo::exists(db.databaseName()) && db.open()) {
                QSqlQuery q(db);
                if(q.exec(QStringLiteral("SELECT imageurl, thumbnail FROM history")))
                    while(q.next()) {
                        QBuffer png;
                        png.setData(q.value(1).toByteArray());
                        QImageReader r(&png, "png");
                        rows.append({q.value(0).toString(), r.size()});
                    }
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return rows;
    }


    QString startOn(const QString &step, const QStringList &args) {
        LMC_E2E_RETURN(m_e2e->launch(args));
        if(args.contains(m_picture))
            LMC_E2E_RETURN(m_e2e->waitFor(step, 60000, [&](const QImage &now) -> QString {
                const QPoint c = m_e2e->windowGeometry().center();
                return near(at(now, c), m_colour) ? QString() : QStringLiteral("expected the picture, found %1").arg(describe(now, {c}));
            }));
        LMC_E2E_RETURN(m_e2e->waitForFocus(step + QStringLiteral(": the window has the keyboard"), 60000));
        // the extensions are set up once the window has settled
        QTest::qWait(3000);
        return {};
    }

    // the extension's service address, written while the program is stopped
    QString setService(const QString &mode) const {
        const QString id = QString::fromLatin1(QCryptographicHash::hash("Sendora", QCryptographicHash::Md5).toHex());
        QSettings settings(m_e2e->dataFolder() + QStringLiteral("/config/extensions/") + id, QSettings::IniFormat);
        settings.setValue(QStringLiteral("ServiceAddress"), QStringLiteral("STR_") + m_standIn->address(mode));
        settings.sync();
        return settings.status() == QSettings::NoError ? QString() : QStringLiteral("the extension's settings could not be written");
    }

    // waits for a box of `colour` at least `minWidth` wide inside the window
    QString boxShown(const QString &step, QRgb colour, int minWidth, QRect *found = nullptr, int ms = 30000) {
        return m_e2e->waitFor(step, ms, [&](const QImage &now) -> QString {
            const QRect b = boxOf(now, m_e2e->windowGeometry(), colour, 16);
            if(found != nullptr)
                *found = b;
            return b.width() >= minWidth ? QString() : QStringLiteral("expected a box of %1 at least %2 wide, found %3").arg(hex(colour)).arg(minWidth).arg(rectText(b));
        });
    }

    QString secretsIn(const QString &text) const {
        for(const char *secret : {"standin-id-42", "standin-secret-42", "standinDeleteHash77"})
            if(text.contains(QLatin1String(secret)))
                return QLatin1String(secret);
        return {};
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        const QString missing = LMCUploadStandIn::unavailable();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));

        const QString made = LMCUploadStandIn::makeAuthority(m_tmp.path(), QStringLiteral("upload"));
        QVERIFY2(made.isEmpty(), qPrintable(made));
        m_standIn = std::make_unique<LMCUploadStandIn>(m_tmp.path(), QStringLiteral("upload"));
        const QString started = m_standIn->start();
        QVERIFY2(started.isEmpty(), qPrintable(started));

        // a trust store that holds the test authority only, as OpenSSL looks certificates up
        m_certs = m_tmp.path() + QStringLiteral("/certs");
        QVERIFY(QDir().mkpath(m_certs));
        QProcess hash;
        hash.start(QStringLiteral("openssl"), {QStringLiteral("x509"), QStringLiteral("-hash"), QStringLiteral("-noout"), QStringLiteral("-in"), m_standIn->authority()});
        QVERIFY(hash.waitForFinished(30000));
        const QString name = QString::fromLatin1(hash.readAllStandardOutput().trimmed()) + QStringLiteral(".0");
        QVERIFY(QFile::copy(m_standIn->authority(), m_certs + QLatin1Char('/') + name));
        QVERIFY(QFile::copy(m_standIn->authority(), m_certs + QStringLiteral("/ca-certificates.crt")));
        const QStringList wrapper = LMCUploadStandIn::unshare(QStringLiteral("-m")) + QStringList{QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                                  QStringLiteral("mount --bind \"$0\" /etc/ssl/certs && exec \"$@\""), m_certs};
        QProcess probe;
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(wrapper.first(), wrapper.mid(1) + QStringList{QStringLiteral("ls"), QStringLiteral("/etc/ssl/certs")});
        const bool probed = probe.waitForFinished(30000);
        const QByteArray listed = probe.readAll();
        if(!probed || probe.exitCode() != 0 || !listed.contains(name.toLatin1()))
            m_noNamespace = QStringLiteral("no private mount namespace with the test authority: ") + QString::fromLocal8Bit(listed).trimmed();

        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_upload"));
        m_picture = m_e2e->folder(QStringLiteral("pictures")) + QStringLiteral("/upload.png");
        QVERIFY(solid(QSize(1920, 1080), QColor(m_colour)).save(m_picture));
        QFile f(m_picture);
        QVERIFY(f.open(QIODevice::ReadOnly));
        m_pictureBytes = f.readAll();
        LMC_E2E(m_e2e->start());

        // a first start makes the data folder; then the extension's addresses lead to the stand-in
        LMC_E2E(startOn(QStringLiteral("the picture shown at the first start"), {m_picture}));
        m_e2e->stopProgram();
        // a start without a picture opens no file dialog over the window
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("filedialog"), QStringLiteral("UseNativeFileDialog"), QStringLiteral("1"), QStringLiteral("bool")}}));
        const QString id = QString::fromLatin1(QCryptographicHash::hash("Sendora", QCryptographicHash::Md5).toHex());
        QSettings settings(m_e2e->dataFolder() + QStringLiteral("/config/extensions/") + id, QSettings::IniFormat);
        settings.setValue(QStringLiteral("ServiceAddress"), QStringLiteral("STR_") + m_standIn->address(QStringLiteral("ok")));
        settings.setValue(QStringLiteral("AccessAddress"), QStringLiteral("STR_") + m_standIn->address(QStringLiteral("ok")));
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }

    void untrustedService() {
        m_standIn->clearRequests();
        const int before = int(historyRows().size());
        LMC_E2E(startOn(QStringLiteral("the picture shown, the stand-in not trusted"), {QStringLiteral("--debug"), m_picture}));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+shift+i")));
        LMC_E2E(boxShown(QStringLiteral("the panel says the upload failed"), m_failed, 300));
        QCOMPARE(m_standIn->requests(QStringLiteral("POST")).size(), 0);
        QCOMPARE(int(historyRows().size()), before);
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        m_e2e->stopProgram();
    }

    // A service that returns a file: link, and one that takes the upload and never
    // answers (meanwhile the panel names that service, read off the screen): the panel
    // says the upload failed (the latter once nothing came for its time-out) and
    // nothing is kept.
    void uploadRefused_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("earliest");
        QTest::newRow("file: link") << QStringLiteral("filelink") << 0;
        QTest::newRow("never answers") << QStringLiteral("never") << 25000;
    }
    void uploadRefused() {
        QVERIFY2(m_noNamespace.isEmpty(), qPrintable(m_noNamespace));
        QFETCH(QString, mode);
        QFETCH(int, earliest);
        LMC_E2E(setService(mode));
        m_standIn->clearRequests();
        const int before = int(historyRows().size());
        m_e2e->setWrapper(LMCUploadStandIn::unshare(QStringLiteral("-m")) + QStringList{QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                           QStringLiteral("mount --bind \"$0\" /etc/ssl/certs && exec \"$@\""), m_certs});
        LMC_E2E(startOn(QStringLiteral("the picture shown, the stand-in trusted by the system"), {QStringLiteral("--debug"), m_picture}));
        QElapsedTimer took;
        took.start();
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+shift+i")));
        // while it waits, the panel names the configured service, not the default one
        if(earliest > 0) {
            const QString host = QUrl(m_standIn->address(mode)).host();
            LMC_E2E(m_e2e->waitFor(QStringLiteral("the panel names the service it uploads to"), 20000, [&](const QImage &now) -> QString {
                const QRect w = m_e2e->windowGeometry();
                // the status line stands at the top of the panel
                const QString text = textIn(now, QRect(w.left(), w.top(), w.width(), qMin(w.height(), 400)));
                return text.contains(QStringLiteral("Uploading the image to ") + host) ? QString() : QStringLiteral("the window reads \"%1\"").arg(text);
            }));
        }
        LMC_E2E(boxShown(QStringLiteral("the panel says the upload failed"), m_failed, 300, nullptr, 90000));
        const qint64 ms = took.elapsed();
        m_e2e->keepShot(QStringLiteral("refused-") + mode, m_e2e->grab());
        QVERIFY2(ms >= earliest, qPrintable(QString::number(ms)));
        QCOMPARE(m_standIn->requests(QStringLiteral("POST")).size(), 1);
        QCOMPARE(int(historyRows().size()), before);
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        m_e2e->stopProgram();
        m_e2e->setWrapper({});
        LMC_E2E(setService(QStringLiteral("ok")));
    }

    void uploadAndHistory() {
        QVERIFY2(m_noNamespace.isEmpty(), qPrintable(m_noNamespace));
        m_standIn->clearRequests();
        m_e2e->setWrapper(LMCUploadStandIn::unshare(QStringLiteral("-m")) + QStringList{QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                           QStringLiteral("mount --bind \"$0\" /etc/ssl/certs && exec \"$@\""), m_certs});
        LMC_E2E(startOn(QStringLiteral("the picture shown, the stand-in trusted by the system"), {QStringLiteral("--debug"), m_picture}));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+shift+i")));
        LMC_E2E(boxShown(QStringLiteral("the panel shows the upload's link"), m_done, 300));
        QRect thumb;
        LMC_E2E(boxShown(QStringLiteral("the upload listed with its thumbnail"), m_colour, 60, &thumb));

        // one request for the id, one upload of exactly the file with that id
        const QList<QJsonObject> gets = m_standIn->requests(QStringLiteral("GET"));
        QCOMPARE(gets.size(), 1);
        QCOMPARE(gets[0].value(QStringLiteral("path")).toString(), QStringLiteral("/ok/appaccess/oauth2imgur.php"));
        const QList<QJsonObject> posts = m_standIn->requests(QStringLiteral("POST"));
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts[0].value(QStringLiteral("authorization")).toString(), QStringLiteral("Client-ID standin-id-42"));
        QCOMPARE(posts[0].value(QStringLiteral("length")).toInt(), int(m_pictureBytes.size()));
        QCOMPARE(posts[0].value(QStringLiteral("sha256")).toString(),
                 QString::fromLatin1(QCryptographicHash::hash(m_pictureBytes, QCryptographicHash::Sha256).toHex()));

        // kept privately, the thumbnail 256 px wide, no file named by the hash
        const auto rows = historyRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].first, QStringLiteral("https://i.example.org/standin.png"));
        QCOMPARE(rows[0].second, QSize(256, 144));
        QCOMPARE(LMCUploadStandIn::modeOf(configFolder()), 0700);
        QCOMPARE(LMCUploadStandIn::modeOf(configFolder() + QStringLiteral("/imgurhistory.db")), 0600);
        for(const QString &folder : {configFolder(), cacheFolder()})
            for(const QString &file : QDir(folder).entryList(QDir::Files))
                QVERIFY2(!file.contains(QLatin1String("standinDeleteHash77")), qPrintable(file));

        // Ctrl+C while the panel is shown copies the link
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+c")));
        const QString display = m_e2e->env().value(QStringLiteral("DISPLAY"));
        QTRY_COMPARE_WITH_TIMEOUT(clipboardText(display), QStringLiteral("https://i.example.org/standin.png"), 10000);

        // listed after a restart without a picture: nothing uploads, the entry can go
        m_e2e->stopProgram();
        m_standIn->clearRequests();
        LMC_E2E(startOn(QStringLiteral("the empty window after a restart"), {QStringLiteral("--debug")}));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+shift+i")));
        LMC_E2E(boxShown(QStringLiteral("the upload listed after the restart"), m_colour, 60, &thumb));
        const QRect client = m_e2e->windowGeometry();
        // "Delete" is the last button of the entry's row, 140 px wide, 30 px from the right
        LMC_E2E(m_e2e->pointTo(QPoint(client.right() - 100, thumb.center().y())));
        LMC_E2E(m_e2e->click(1));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Delete removes the entry"), 20000, [&](const QImage &now) -> QString {
            const QRect b = boxOf(now, client, m_colour, 16);
            return b.width() < 20 ? QString() : QStringLiteral("expected no thumbnail, found %1").arg(rectText(b));
        }));
        QTRY_COMPARE_WITH_TIMEOUT(historyRows().size(), 0, 5000);
        QCOMPARE(m_standIn->requests(QStringLiteral("POST")).size(), 0);
        m_e2e->stopProgram();
        m_e2e->setWrapper({});

        const QString secret = secretsIn(m_e2e->programOutput());
        QVERIFY2(secret.isEmpty(), qPrintable(QStringLiteral("the log holds ") + secret));
        QVERIFY(m_e2e->programOutput().contains(QLatin1String("uploadFinished()")));
    }
};

LUMENTO_E2E_MAIN(TestUpload)
#include "tst_upload.moc"
