#include "lmc_e2e.h"

#include <QSettings>

using namespace lmce2e;

// The viewer started as a new user starts it, with no file: the start screen over the
// window's background. Without a compositor "transparent" shows black, so the default
// background reads as the accent colour at 0.8 over black. The hints are told apart by
// where something other than the background shows: the arrow and the label of every
// edge, the ring with its pointer and the text in the middle.
class TestStartScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    // #222222 at 0.8 over black
    const QRgb m_default = qRgb(27, 27, 27);
    QString m_green, m_greenPercent;
    // the window as the last check of the start screen found it
    QRect m_client;

    // A point of the window's inside well away from every hint.
    static QPoint probe(const QRect &client) { return client.topLeft() + QPoint(client.width() / 4, client.height() / 4); }

    // What the start screen shows in a window `client`, as letters: "ring", "text", the
    // arrows "L", "R", "B", "T", the labels "l", "r", "b"; `e` is the room the bottom
    // hint keeps for a held thumbnail bar. `textWidth` gets the width of the text.
    static QString seen(const QImage &img, const QRect &client, int e = 0, int *textWidth = nullptr) {
        const QRgb bg = at(img, probe(client));
        const int W = client.width(), H = client.height();
        auto has = [&](int x, int y, int w, int h) {
            return !foreground(img, QRect(client.x() + x, client.y() + y, w, h), bg, 40).isNull();
        };
        QStringList out;
        if(has(W / 2 - 30, 150, 60, H - 330))
            out << QStringLiteral("ring");
        if(has(W / 2 - 70, 150, 15, H - 330)) {
            out << QStringLiteral("text");
            // the widest of ring, pointer and text
            if(textWidth != nullptr)
                *textWidth = foreground(img, QRect(client.x() + W / 2 - 300, client.y() + 150, 600, H - 330), bg, 40).width();
        }
        if(has(0, H / 2 - 50, 115, 100))
            out << QStringLiteral("L");
        if(has(150, H / 2 - 8, 70, 16))
            out << QStringLiteral("l");
        if(has(W - 115, H / 2 - 50, 75, 100))
            out << QStringLiteral("R");
        if(has(W - 200, H / 2 - 8, 50, 16))
            out << QStringLiteral("r");
        if(has(W / 2 - 50, H - 105 - e, 100, 75))
            out << QStringLiteral("B");
        if(has(W / 2 - 40, H - 160 - e, 80, 20))
            out << QStringLiteral("b");
        // below the status info and the window buttons
        if(has(W / 2 - 60, 60, 120, 80))
            out << QStringLiteral("T");
        return out.join(QLatin1Char(' '));
    }

    std::function<QString(const QImage &)> showing(const QString &want, int e = 0) {
        return [this, want, e](const QImage &img) -> QString {
            const QRect client = m_e2e->windowGeometry();
            m_client = client;
            const QString now = seen(img, client, e);
            return now == want ? QString()
                               : QStringLiteral("expected \"%1\" in the window %2, found \"%3\"").arg(want, rectText(client), now);
        };
    }

    std::function<QString(const QImage &)> background(QRgb colour, int tolerance = 4) {
        return [this, colour, tolerance](const QImage &img) -> QString {
            const QRect client = m_e2e->windowGeometry();
            const QList<QPoint> points{probe(client), client.bottomRight() - QPoint(client.width() / 4, client.height() / 4)};
            for(const QPoint &p : points)
                if(client.isEmpty() || !near(at(img, p), colour, tolerance))
                    return QStringLiteral("expected the background %1 in the window %2, found %3")
                        .arg(hex(colour), rectText(client), describe(img, points));
            return QString();
        };
    }

    // every background setting back to its default, then `rows`
    QString storeBackground(const QList<QStringList> &rows) {
        QList<QStringList> all;
        for(const char *flag : {"Solid", "ImageUse", "ImageScale", "ImageScaleCrop", "ImageStretch", "ImageCenter", "ImageScreenshot",
                                "FullyTransparent", "CustomOverlay"})
            all << QStringList{QStringLiteral("interface"), QStringLiteral("Background") + QLatin1String(flag),
                               QLatin1String(qstrcmp(flag, "ImageScale") == 0 ? "1" : "0"), QStringLiteral("bool")};
        all << QStringList{QStringLiteral("interface"), QStringLiteral("BackgroundImagePath"), QString(), QStringLiteral("string")};
        all << QStringList{QStringLiteral("interface"), QStringLiteral("BackgroundCustomOverlayColor"), QString(), QStringLiteral("string")};
        return m_e2e->writeSettings(all + rows);
    }

    // the viewer's windows that are shown
    int shownWindows() const {
        return int(m_e2e->programWindowIds().size());
    }

    // A start without a file opens the file dialog over the start screen, inside the
    // maximised window and no window of its own (that one took the keyboard); Escape
    // closes it.
    QString closeStartDialog() {
        const auto inside = [this](const QImage &img) -> QString {
            const QList<QPoint> points{QPoint(1800, 600), QPoint(1750, 850), QPoint(1000, 950)};
            for(const QPoint &p : points)
                if(!near(at(img, p), 0xff222222, 8))
                    return QStringLiteral("expected the dialog's #222222 across the window, found %1").arg(describe(img, points));
            return shownWindows() == 1 ? QString() : QStringLiteral("%1 windows").arg(shownWindows());
        };
        LMC_E2E_RETURN(m_e2e->waitFor(QStringLiteral("the file dialog opens at a start without a file"), 60000, inside));
        for(const QDeadlineTimer dl{1500}; !dl.hasExpired(); QTest::qWait(40))
            if(shownWindows() != 1)
                return m_e2e->failure(QStringLiteral("the file dialog stays inside the window"), QStringLiteral("%1 windows").arg(shownWindows()));
        LMC_E2E_RETURN(m_e2e->waitForFocus(QStringLiteral("the dialog has the keyboard"), 10000));
        m_e2e->settled(5000);
        return m_e2e->key(QStringLiteral("Escape"));
    }

    // the later starts keep the file dialog shut: it opens by itself only when it is our own
    static QStringList systemDialog() {
        return {QStringLiteral("filedialog"), QStringLiteral("UseNativeFileDialog"), QStringLiteral("1"), QStringLiteral("bool")};
    }

    QString quit() {
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("q")));
        return m_e2e->waitForEnd(QStringLiteral("the viewer ends by its key Q"), 10000);
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_startscreen"));
        const QString pics = m_e2e->folder(QStringLiteral("pictures"));
        m_green = pics + QStringLiteral("/green.png");
        m_greenPercent = pics + QStringLiteral("/green%25.png");
        QVERIFY(solid(QSize(64, 48), QColor(0, 255, 0)).save(m_green));
        QVERIFY(solid(QSize(64, 48), QColor(0, 255, 0)).save(m_greenPercent));
        LMC_E2E(m_e2e->start());
    }

    // A first start: the default background, and the start screen in a maximised window.
    void firstStart() {
        LMC_E2E(m_e2e->launch({}));
        LMC_E2E(closeStartDialog());
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the default background"), 60000, background(m_default, 2)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the start screen in the maximised window"), 10000,
                               showing(QStringLiteral("ring text L l R r B b"))));
        const QRect client = m_client;
        QVERIFY2(client.width() == 1920 && client.height() > 1000, qPrintable(rectText(client)));
        // "Open a file" at (1920 + H) / 80, about 37 pt
        int width = 0;
        seen(m_e2e->lastScreen(), client, 0, &width);
        QVERIFY2(width > 250 && width < 450, qPrintable(QStringLiteral("the text is %1 px wide").arg(width)));
        LMC_E2E(quit());
    }

    // What shows follows the window's size.
    void resizes() {
        m_e2e->stopProgram();
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("SaveWindowGeometry"), QStringLiteral("1"), QStringLiteral("bool")},
                                      systemDialog()}));
        QSettings geometry(m_e2e->dataFolder() + QStringLiteral("/config/geometry"), QSettings::IniFormat);
        geometry.setValue(QStringLiteral("mainWindowGeometry"), QRectF(300, 200, 800, 600));
        geometry.setValue(QStringLiteral("mainWindowMaximized"), false);
        geometry.sync();
        LMC_E2E(m_e2e->launch({}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("800 x 600: no bottom label"), 60000, showing(QStringLiteral("ring text L l R r B"))));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the viewer has the keyboard"), 10000));
        LMC_E2E(m_e2e->xdo({QStringLiteral("getactivewindow"), QStringLiteral("windowsize"), QStringLiteral("700"), QStringLiteral("700")}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("700 x 700: the bottom label, no text"), 10000, showing(QStringLiteral("ring L R B b"))));
        LMC_E2E(m_e2e->xdo({QStringLiteral("getactivewindow"), QStringLiteral("windowsize"), QStringLiteral("500"), QStringLiteral("500")}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("500 x 500: no hint"), 10000, showing(QStringLiteral("ring"))));
        LMC_E2E(quit());
    }

    // A bar held at the bottom keeps the bottom hint clear of its 150 px.
    void heldThumbnailBar() {
        m_e2e->stopProgram();
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("thumbnails"), QStringLiteral("Visibility"), QStringLiteral("1"), QStringLiteral("int")},
                                      {QStringLiteral("interface"), QStringLiteral("SaveWindowGeometry"), QStringLiteral("0"), QStringLiteral("bool")},
                                      systemDialog()}));
        LMC_E2E(m_e2e->launch({}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the bottom hint above the held bar"), 60000, showing(QStringLiteral("ring text L l R r B b"), 150)));
        LMC_E2E(quit());
    }

    void backgrounds_data() {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<bool>("blockGrabs");
        const QString in = QStringLiteral("interface");
        const QString b = QStringLiteral("bool");
        const QString s = QStringLiteral("string");
        QTest::newRow("solid") << QList<QStringList>{{in, QStringLiteral("BackgroundSolid"), QStringLiteral("1"), b}} << qRgb(34, 34, 34)
                               << QString() << false;
        QTest::newRow("solid, custom overlay") << QList<QStringList>{{in, QStringLiteral("BackgroundSolid"), QStringLiteral("1"), b},
                                                                      {in, QStringLiteral("BackgroundCustomOverlay"), QStringLiteral("1"), b},
                                                                      {in, QStringLiteral("BackgroundCustomOverlayColor"), QStringLiteral("#ff0000"), s}}
                                               << qRgb(255, 0, 0) << QString() << false;
        const QList<QStringList> stretched{{in, QStringLiteral("BackgroundImageUse"), QStringLiteral("1"), b},
                                           {in, QStringLiteral("BackgroundImageScale"), QStringLiteral("0"), b},
                                           {in, QStringLiteral("BackgroundImageStretch"), QStringLiteral("1"), b}};
        QTest::newRow("stretched green image") << (stretched + QList<QStringList>{{in, QStringLiteral("BackgroundImagePath"), m_green, s}})
                                               << qRgb(27, 78, 27) << QString() << false;
        QTest::newRow("stretched green image, %25 in its name")
            << (stretched + QList<QStringList>{{in, QStringLiteral("BackgroundImagePath"), m_greenPercent, s}}) << qRgb(27, 78, 27) << QString()
            << false;
        QTest::newRow("fully transparent") << QList<QStringList>{{in, QStringLiteral("BackgroundFullyTransparent"), QStringLiteral("1"), b}}
                                           << qRgb(0, 0, 0) << QStringLiteral("Window background set to full transparency!") << false;
        QTest::newRow("fake transparency, grabs not stored")
            << QList<QStringList>{{in, QStringLiteral("BackgroundImageScreenshot"), QStringLiteral("1"), b}} << m_default
            << QStringLiteral("Error: The screenshots could not be taken. Falling back to real transparency for the background.") << true;
        // the screen is the root's colour while the viewer starts: its grab under the veil
        QTest::newRow("fake transparency") << QList<QStringList>{{in, QStringLiteral("BackgroundImageScreenshot"), QStringLiteral("1"), b}}
                                           << qRgb(qRound(0.8 * 34 + 0.2 * qRed(rootColour)), qRound(0.8 * 34 + 0.2 * qGreen(rootColour)),
                                                   qRound(0.8 * 34 + 0.2 * qBlue(rootColour)))
                                           << QString() << false;
    }

    void backgrounds() {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QRgb, colour);
        QFETCH(QString, logged);
        QFETCH(bool, blockGrabs);
        m_e2e->stopProgram();
        LMC_E2E(storeBackground(rows + QList<QStringList>{{QStringLiteral("thumbnails"), QStringLiteral("Visibility"), QStringLiteral("0"), QStringLiteral("int")},
                                                          systemDialog()}));
        // a file where the grabs' folder goes
        const QString grabs = m_e2e->dataFolder() + QStringLiteral("/cache/screenshots");
        QDir(grabs).removeRecursively();
        QFile::remove(grabs);
        if(blockGrabs) {
            QFile f(grabs);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        LMC_E2E(m_e2e->launch({}));
        LMC_E2E(m_e2e->waitFor(QString::fromLatin1(QTest::currentDataTag()), 60000, background(colour)));
        if(!logged.isEmpty())
            QVERIFY2(m_e2e->programOutput().contains(logged), qPrintable(m_e2e->programOutput().right(2000)));
        LMC_E2E(quit());
        QFile::remove(grabs);
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestStartScreen)
#include "tst_startscreen.moc"
