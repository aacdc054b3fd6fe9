#include "lmc_e2e.h"

using namespace lmce2e;

// Keys pressed the moment the window has the keyboard, while the interface is still
// loading, act once it can: each is pressed once. Right steps to the next picture of
// the folder that is still being listed; P opens the settings manager. The pictures
// are of one colour each, told by the colour at the screen's middle. Keys that reach a
// busy program together act as pressed, and so do five presses of Right as a hand
// makes them, 150 ms apart, in a folder of 2,000 pictures that takes a while to list.
class TestStartKeys : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QRgb m_red = 0xffdc2828;
    const QRgb m_green = 0xff28b43c;
    QString m_first;

    std::function<QString(const QImage &)> middle(QRgb colour) const {
        return [=](const QImage &img) -> QString {
            const QPoint c = img.rect().center();
            return near(at(img, c), colour) ? QString() : QStringLiteral("expected %1 in the middle, found %2").arg(hex(colour), describe(img, {c}));
        };
    }

    QString startAndPress(const QString &key) {
        LMC_E2E_RETURN(m_e2e->launch({m_first}));
        LMC_E2E_RETURN(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard"), 60000));
        return m_e2e->key(key);
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_startkeys"));
        const QString pics = m_e2e->folder(QStringLiteral("pics"));
        m_first = pics + QStringLiteral("/1_red.png");
        QVERIFY(solid(QSize(1920, 1080), QColor(m_red)).save(m_first));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_green)).save(pics + QStringLiteral("/2_green.png")));
        QVERIFY(solid(QSize(1920, 1080), QColor(0xff2850dc)).save(pics + QStringLiteral("/3_blue.png")));
        LMC_E2E(m_e2e->start());
    }

    void rightAtOnceSteps() {
        LMC_E2E(startAndPress(QStringLiteral("Right")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Right pressed at once shows the second picture"), 30000, middle(m_green)));
        // and only once: the picture stays
        QTest::qWait(1500);
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the second picture stays"), 1000, middle(m_green)));
        m_e2e->stopProgram();
    }

    void pAtOnceOpensTheManager() {
        // in a window of its own, whatever the stored size of the main window
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("PopoutSettingsManager"), QStringLiteral("1"), QStringLiteral("bool")}}));
        LMC_E2E(startAndPress(QStringLiteral("p")));
        LMC_E2E(m_e2e->until(QStringLiteral("P pressed at once opens the settings manager"), 30000,
                             [&] { return m_e2e->windowNamed(QStringLiteral("Settings Manager")).isValid(); },
                             [] { return QStringLiteral("no window \"Settings Manager\""); }));
        m_e2e->stopProgram();
    }

    // Two presses of Right half a second apart while the program is busy (here: stopped)
    // reach it together once it goes on: both step, to the third picture.
    void keysThatWaitedAllAct() {
        LMC_E2E(m_e2e->launch({m_first}));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard"), 60000));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the first picture"), 30000, middle(m_red)));
        // the interface's elements load behind the first picture
        QTest::qWait(1500);
        const pid_t pid = pid_t(m_e2e->programPid());
        QCOMPARE(::kill(pid, SIGSTOP), 0);
        auto resume = qScopeGuard([pid] { ::kill(pid, SIGCONT); });
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        QTest::qWait(500);
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        resume.dismiss();
        QCOMPARE(::kill(pid, SIGCONT), 0);
        LMC_E2E(m_e2e->waitFor(QStringLiteral("both keys step, to the third picture"), 30000, middle(0xff2850dc)));
        m_e2e->stopProgram();
    }

    // Held while the folder is listed, the keys run later and closer together than
    // they were pressed: each still counts, by when it was pressed.
    void fiveRightsInALargeFolder() {
        const QString many = m_e2e->folder(QStringLiteral("many"));
        const QString red = many + QStringLiteral("/p0001.png");
        QVERIFY(solid(QSize(640, 480), QColor(m_red)).save(red));
        for(int i = 2; i <= 2000; ++i) {
            const QString name = many + QStringLiteral("/p%1.png").arg(i, 4, 10, QLatin1Char('0'));
            if(i == 6)
                QVERIFY(solid(QSize(640, 480), QColor(m_green)).save(name));
            else
                QVERIFY(QFile::copy(red, name));
        }
        LMC_E2E(m_e2e->launch({red}));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard"), 60000));
        LMC_E2E(m_e2e->xdo({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150"), QStringLiteral("Right"), QStringLiteral("Right"),
                            QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Right")}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("five presses of Right show the sixth picture"), 30000, middle(m_green)));
        QTest::qWait(1500);
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the sixth picture stays"), 1000, middle(m_green)));
        m_e2e->stopProgram();
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestStartKeys)
#include "tst_startkeys.moc"
