#include "lmc_e2e.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using namespace lmce2e;

// The slideshow set-up as a new user meets it: "S" opens it over the picture, Escape
// closes it with nothing stored, Enter starts the slideshow with what it showed. A
// stored animation it does not know shows as, and is stored as, Ken Burns.
class TestSlideshowSetup : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    QString m_first;
    const QRgb m_colour = 0xff3c8cc8;

    // the stored value of a setting, as the viewer wrote it to its database
    QString storedSetting(const QString &table, const QString &name) const { return m_e2e->storedSetting(table, name); }

    QString showing(const QImage &img, const QRect &client) const {
        const QPoint c = client.center();
        return near(at(img, c), m_colour) ? QString() : QStringLiteral("expected the picture, found %1").arg(describe(img, {c}));
    }

private Q_SLOTS:

    void initTestCase() {
        const QString missing = LMCE2E::unavailable();
        if(!missing.isEmpty())
            QSKIP(qPrintable(missing));
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_slideshowsetup"));
        const QString dir = m_e2e->folder(QStringLiteral("pictures"));
        m_first = dir + QStringLiteral("/a.png");
        QVERIFY(solid(QSize(1920, 1080), m_colour).save(m_first));
        QVERIFY(solid(QSize(1920, 1080), QColor(0xffc8643c)).save(dir + QStringLiteral("/b.png")));
        LMC_E2E(m_e2e->start());
    }

    void escapeThenEnter() {
        // a first start makes the settings database; then an animation it does not know
        LMC_E2E(m_e2e->launch({m_first}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture shown"), 60000,
                               [&](const QImage &now) { return showing(now, m_e2e->windowGeometry()); }));
        m_e2e->stopProgram();
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("slideshow"), QStringLiteral("TypeAnimation"), QStringLiteral("foo"), QStringLiteral("string")},
                                      {QStringLiteral("interface"), QStringLiteral("PopoutSlideshowSetup"), QStringLiteral("0"), QStringLiteral("bool")}}));

        LMC_E2E(m_e2e->launch({m_first}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture shown again"), 60000,
                               [&](const QImage &now) { return showing(now, m_e2e->windowGeometry()); }));
        const QRect client = m_e2e->windowGeometry();
        QVERIFY(!client.isNull());
        // the shortcuts answer once the window has settled
        QTest::qWait(3000);
        // the pop-up covers the middle of the window
        const QRect middle = client.adjusted(client.width() / 4, client.height() / 4, -client.width() / 4, -client.height() / 4);
        const auto popupShown = [&](const QImage &now) -> QString {
            const double p = share(now, middle, m_colour);
            return p < 0.5 ? QString() : QStringLiteral("expected the pop-up over the picture, %1 of the middle is the picture").arg(p);
        };
        const auto popupGone = [&](const QImage &now) -> QString {
            const double p = share(now, middle, m_colour);
            return p > 0.98 ? QString() : QStringLiteral("expected the picture alone, %1 of the middle is the picture").arg(p);
        };

        LMC_E2E(m_e2e->key(QStringLiteral("s")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the set-up opened"), 20000, popupShown));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the set-up closed by Escape"), 20000, popupGone));
        QCOMPARE(storedSetting(QStringLiteral("slideshow"), QStringLiteral("TypeAnimation")), QStringLiteral("foo"));

        LMC_E2E(m_e2e->key(QStringLiteral("s")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the set-up opened again"), 20000, popupShown));
        QTest::qWait(500);
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        QDeadlineTimer dl(20000);
        QString stored;
        while(!dl.hasExpired() && (stored = storedSetting(QStringLiteral("slideshow"), QStringLiteral("TypeAnimation"))) != QLatin1String("kenburns"))
            QTest::qWait(200);
        QCOMPARE(stored, QStringLiteral("kenburns"));
        // the slideshow runs: the next picture replaces the first within its 5 s
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the slideshow stepped"), 30000, [&](const QImage &now) -> QString {
            return near(at(now, client.center()), 0xffc8643c) ? QString()
                                                             : QStringLiteral("expected the second picture, found %1").arg(describe(now, {client.center()}));
        }));
    }
};

LUMENTO_E2E_MAIN(TestSlideshowSetup)
#include "tst_slideshowsetup.moc"
