#include "lmc_e2e.h"

using namespace lmce2e;

// The default zoom keys on the keyboards users have: the plus key of a US keyboard
// (Shift and "=", which arrives as Shift with "+"), its "=" and the keypad's plus, and
// the plus key of a German one (a key of its own). Each press must zoom in by one
// step; "0" goes back. The picture is red with a blue square in its middle, whose
// width on the screen tells the zoom.
class TestZoomKeys : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QRgb m_red = 0xffdc2828;
    const QRgb m_blue = 0xff2850dc;

    static int squareWidth(const QImage &img) { return boxOf(img, img.rect().adjusted(300, 150, -300, -150), 0xff2850dc, 30).width(); }

    QString layout(const QString &name) { return m_e2e->runTool(QStringLiteral("setxkbmap"), {name}); }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_zoomkeys"));
        LMC_E2E(m_e2e->start());
        // twice the screen: it fits at about half its size, well away from the 100 % that a step stops at
        QImage img = solid(QSize(3840, 2160), QColor(m_red));
        for(int y = 880; y < 1280; ++y)
            for(int x = 1720; x < 2120; ++x)
                img.setPixel(x, y, m_blue);
        const QString file = m_e2e->folder(QStringLiteral("zoom")) + QStringLiteral("/square.png");
        QVERIFY(img.save(file));
        LMC_E2E(m_e2e->launch({file}));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard"), 60000));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the square shows"), 30000, [](const QImage &now) -> QString {
            return squareWidth(now) > 100 ? QString() : QStringLiteral("no blue square");
        }));
        // the interface's elements load behind the first picture
        QTest::qWait(1500);
    }

    void plusZooms_data() {
        QTest::addColumn<QString>("keymap");
        QTest::addColumn<QString>("key");
        QTest::newRow("US plus (Shift and =)") << QStringLiteral("us") << QStringLiteral("plus");
        QTest::newRow("US =") << QStringLiteral("us") << QStringLiteral("equal");
        QTest::newRow("US keypad plus") << QStringLiteral("us") << QStringLiteral("KP_Add");
        QTest::newRow("German plus") << QStringLiteral("de") << QStringLiteral("plus");
        QTest::newRow("German keypad plus") << QStringLiteral("de") << QStringLiteral("KP_Add");
    }

    void plusZooms() {
        QFETCH(QString, keymap);
        QFETCH(QString, key);
        LMC_E2E(layout(keymap));
        // the viewer takes the new keymap from the server's notice
        QTest::qWait(300);
        const int fit = squareWidth(m_e2e->settled());
        QVERIFY2(fit > 100 && fit < 300, qPrintable(QString::number(fit)));
        LMC_E2E(m_e2e->key(key));
        LMC_E2E(m_e2e->waitFor(key + QStringLiteral(" zooms in"), 10000, [&](const QImage &now) -> QString {
            const int w = squareWidth(now);
            return w > fit * 108 / 100 ? QString() : QStringLiteral("the square is %1 px wide, %2 before").arg(w).arg(fit);
        }));
        // after the rate limit of shortcuts
        QTest::qWait(300);
        LMC_E2E(m_e2e->key(QStringLiteral("0")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("0 resets the zoom"), 10000, [&](const QImage &now) -> QString {
            const int w = squareWidth(now);
            return qAbs(w - fit) <= 3 ? QString() : QStringLiteral("the square is %1 px wide, %2 at first").arg(w).arg(fit);
        }));
        QTest::qWait(300);
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestZoomKeys)
#include "tst_zoomkeys.moc"
