/*
 * Follows coloured extension panels on screen: grabbed images are searched for each panel's
 * colour, and the box found is compared with the place worked out from the window's geometry. The
 * set-up copies three sample extensions into the data folder, derives their ids from the folder
 * paths and writes those ids into the settings while the viewer is stopped. The test functions
 * then send shortcuts, drags and clicks, and read the extensions' own settings files to see what
 * was stored. They run in the order declared and share one viewer: floatingPanel starts it, and
 * the two modal functions carry on in the same process without a launch.
 */
#include "lmc_e2e.h"

#include <QCryptographicHash>
#include <QSettings>

using namespace lmce2e;

namespace {

// Position and size are compared one by one, each with the tolerance included: with 6, a box 6 px
// off in x passes and one 7 px off fails, however well the rest fits.
bool closeTo(const QRect &a, const QRect &b, int tolerance) {
    return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance && qAbs(a.width() - b.width()) <= tolerance &&
           qAbs(a.height() - b.height()) <= tolerance;
}

} // namespace

// Extension panels as a new user meets them, with three sample extensions in the user
// folder, trusted and enabled: a floating one shown, hidden, dragged, sent to its own
// window and merged back, each remembered across starts; a modal one over the window
// that keeps the arrow keys; and one too large for the window, which gets a window.
class TestExtensionPanels : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    QString m_first;
    // Sample name to extension id. The id is both the name of the extension's settings file and
    // its entry in the lists of enabled and trusted extensions.
    QMap<QString, QString> m_ids;
    // Pictures and panels are told apart by colour alone, so these five values must stay clearly
    // different from one another.
    const QRgb m_picture = 0xff808080;
    const QRgb m_second = 0xffc8643c;
    const QRgb m_float = 0xff28a050;
    const QRgb m_modal = 0xff3264c8;
    const QRgb m_big = 0xffc8a028;

    // a key of an extension's settings file, as written
    QString extensionValue(const QString &name, const QString &key) const {
        // A new QSettings object for each call picks up what the viewer has written since the last
        // one, which the polling checks rely on. A key that is not there reads as an empty string.
        QSettings file(m_e2e->dataFolder() + QStringLiteral("/config/extensions/") + m_ids.value(name), QSettings::IniFormat);
        return file.value(key).toString();
    }

    QString pictureShown(const QImage &img, QRgb colour) const {
        // The geometry is asked for on each poll, so the sampled point follows the window if it
        // moves while the check waits.
        const QRect client = m_e2e->windowGeometry();
        return near(at(img, client.center()), colour) ? QString()
                                                      : QStringLiteral("expected the picture, found %1").arg(describe(img, {client.center()}));
    }

    // Launches on the first picture and returns once the window shows it, has the keyboard and is
    // placed. The checks take their expected places from the window's geometry, so they must not
    // read it before this returns.
    QString startOn(const QString &step) {
        LMC_E2E_RETURN(m_e2e->launch({m_first}));
        LMC_E2E_RETURN(m_e2e->waitFor(step, 60000, [&](const QImage &now) { return pictureShown(now, m_picture); }));
        LMC_E2E_RETURN(m_e2e->waitForFocus(step + QStringLiteral(": the window has the keyboard"), 60000));
        // the places the checks work out lie in the window as the window manager made it
        QRect placed;
        LMC_E2E_RETURN(m_e2e->waitForPlacedWindow(placed));
        // the extension scan and the shortcuts are ready once the window has settled
        QTest::qWait(3000);
        return {};
    }

    // waits until the panel's colour covers about `expected` on the screen
    QString panelAt(const QString &step, QRgb colour, const QRect &expected, QRect *found = nullptr) {
        return m_e2e->waitFor(step, 20000, [&](const QImage &now) -> QString {
            const QRect b = boxOf(now, now.rect(), colour);
            if(found != nullptr)
                *found = b;
            return closeTo(b, expected, 6) ? QString() : QStringLiteral("expected the panel at %1, found %2").arg(rectText(expected), rectText(b));
        });
    }

    QString panelGone(const QString &step, QRgb colour) {
        return m_e2e->waitFor(step, 20000, [&](const QImage &now) -> QString {
            const QRect b = boxOf(now, now.rect(), colour);
            // Specks of the same colour narrower than 20 px are tolerated; no match at all gives a
            // width of 0 and passes too.
            return b.width() < 20 ? QString() : QStringLiteral("expected no panel, found %1").arg(rectText(b));
        });
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_extensionpanels"));
        const QString dir = m_e2e->folder(QStringLiteral("pictures"));
        m_first = dir + QStringLiteral("/a.png");
        QVERIFY(solid(QSize(1920, 1080), m_picture).save(m_first));
        // The second picture lies in the same folder, which gives the Right key something to step
        // to in modalPanel.
        QVERIFY(solid(QSize(1920, 1080), m_second).save(dir + QStringLiteral("/b.png")));
        LMC_E2E(m_e2e->start());

        // a first start makes the data folder; then the samples join the user's extensions
        LMC_E2E(startOn(QStringLiteral("the picture shown at the first start")));
        // Stopped before the extensions and settings are written, so the next start is the first
        // to read them.
        m_e2e->stopProgram();
        // The path must be normalised because the id is a hash of its text: a doubled slash would
        // name the same folder but give another id.
        const QString user = QDir::cleanPath(m_e2e->dataFolder() + QStringLiteral("/data/extensions"));
        for(const QString &name : {QStringLiteral("FloatSample"), QStringLiteral("ModalSample"), QStringLiteral("BigModalSample")}) {
            const QString from = QStringLiteral(QUICK_TEST_SOURCE_DIR "/extensions/") + name;
            const QString to = user + QLatin1Char('/') + name;
            // Creates the extension's folder and its qml folder in one go. QFile::copy makes no
            // folders and fails if the target exists, so this has to come first.
            QVERIFY(QDir().mkpath(to + QStringLiteral("/qml")));
            QVERIFY(QFile::copy(from + QStringLiteral("/manifest.yml"), to + QStringLiteral("/manifest.yml")));
            QVERIFY(QFile::copy(from + QStringLiteral("/qml/") + name + QStringLiteral(".qml"), to + QStringLiteral("/qml/") + name + QStringLiteral(".qml")));
            // The MD5 of the folder's path, without a trailing slash, as 32 hex digits. It has to
            // match the id the viewer works out, or the lists below would name unknown extensions.
            m_ids.insert(name, QString::fromLatin1(QCryptographicHash::hash(to.toUtf8(), QCryptographicHash::Md5).toHex()));
        }
        // One joined list serves both settings, so each sample is enabled and trusted alike.
        const QString ids = QStringList(m_ids.values()).join(QStringLiteral(":://::"));
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("general"), QStringLiteral("ExtensionsEnabled"), ids, QStringLiteral("list")},
                                      {QStringLiteral("general"), QStringLiteral("ExtensionsAllowUntrusted"), ids, QStringLiteral("list")}}));
    }

    void floatingPanel() {
        LMC_E2E(startOn(QStringLiteral("the picture shown with the extensions")));
        const QRect client = m_e2e->windowGeometry();
        // The expected 400x300 panel, moved back by half its size from the window's centre. For a
        // client area of 1920x1080 at the origin the centre is (959, 539) and the panel starts at
        // (759, 389).
        const QRect centred(client.center() - QPoint(200, 150), QSize(400, 300));

        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+alt+1")));
        LMC_E2E(panelAt(QStringLiteral("the shortcut shows the floating panel centred"), m_float, centred));
        // with its drop shadow below it
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the panel casts a shadow"), 10000, [&](const QImage &now) -> QString {
            // bottom() is the last row inside the rectangle, so this point lies 4 px below the
            // panel's edge, on the picture. The picture's grey is 128, so the shadow must bring it
            // below 112.
            const QPoint below(centred.center().x(), centred.bottom() + 4);
            return qGray(at(now, below)) < qGray(m_picture) - 16 ? QString()
                                                               : QStringLiteral("expected a shadow below the panel, found %1").arg(describe(now, {below}));
        }));
        // The same shortcut shows and hides the panel. The third press leaves it shown, which the
        // stored value and the drag below depend on.
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+alt+1")));
        LMC_E2E(panelGone(QStringLiteral("the shortcut again hides it"), m_float));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+alt+1")));
        LMC_E2E(panelAt(QStringLiteral("the panel shown again"), m_float, centred));
        // Polled, because the file may be written some time after the panel appears on the screen.
        QTRY_COMPARE_WITH_TIMEOUT(extensionValue(QStringLiteral("FloatSample"), QStringLiteral("ExtShow")), QStringLiteral("BOL_1"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(m_e2e->storedSetting(QStringLiteral("general"), QStringLiteral("ExtensionsFloatingSetup")).contains(m_ids.value(QStringLiteral("FloatSample"))), 5000);

        // dragged by its middle
        LMC_E2E(m_e2e->pointTo(centred.center()));
        // The button stays down across the separate pointer moves until the mouseup below; a click
        // here would end the drag at once.
        LMC_E2E(m_e2e->xdo({QStringLiteral("mousedown"), QStringLiteral("1")}));
        // a few small steps first, so that the drag takes hold close to the press
        for(int i = 0; i < 4; ++i)
            LMC_E2E(m_e2e->xdo({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("-4"), QStringLiteral("-3"),
                                QStringLiteral("sleep"), QStringLiteral("0.1")}));
        // An absolute target, so the small steps before it do not add to the distance: the pointer
        // ends 300 px left of and 200 px above the press.
        LMC_E2E(m_e2e->pointTo(centred.center() - QPoint(300, 200)));
        QTest::qWait(300);
        LMC_E2E(m_e2e->xdo({QStringLiteral("mouseup"), QStringLiteral("1")}));
        // the drag takes hold after its threshold: the panel follows the rest of the way
        QRect found;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the panel dragged up and to the left"), 20000, [&](const QImage &now) -> QString {
            // Kept outside the lambda because the later steps need the place accepted here. The
            // bounds ask for a little over half of the pointer's way, 150 and 100 px, which leaves
            // room for what the drag threshold takes.
            found = boxOf(now, now.rect(), m_float);
            return (qAbs(found.width() - 400) <= 4 && qAbs(found.height() - 300) <= 4 && found.x() < centred.x() - 150 && found.y() < centred.y() - 100)
                       ? QString()
                       : QStringLiteral("expected the panel moved from %1, found %2").arg(rectText(centred), rectText(found));
        }));
        QTest::qWait(1000);
        // Compared again after a second, to catch a panel that springs back or drifts once the
        // button is released.
        LMC_E2E(panelAt(QStringLiteral("the panel stays where it was dropped"), m_float, found));
        QTRY_VERIFY_WITH_TIMEOUT(extensionValue(QStringLiteral("FloatSample"), QStringLiteral("ExtPosition")).startsWith(QStringLiteral("PTF_")), 5000);
        QTest::qWait(500);

        m_e2e->stopProgram();
        LMC_E2E(startOn(QStringLiteral("the picture shown after a restart")));
        LMC_E2E(panelAt(QStringLiteral("the panel comes back where it was dropped, shown"), m_float, found, &found));

        // its own window at (150, 150) with the manifest's pop-out size
        LMC_E2E(m_e2e->pointTo(found.topLeft() - QPoint(2, 2)));
        // The click lands 2 px up and left of the panel's coloured area, so the pop-out button has
        // to reach beyond that corner.
        LMC_E2E(m_e2e->click(1));
        QRect window;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the pop-out button opens the window"), 20000, [&](const QImage &now) -> QString {
            window = boxOf(now, now.rect(), m_float);
            // The coloured content is measured, not the window's frame, so the position gets a
            // wider margin than the size: x may be 120 to 180 and y 110 to 190.
            return (qAbs(window.width() - 420) <= 6 && qAbs(window.height() - 260) <= 6 && qAbs(window.x() - 150) <= 30 && qAbs(window.y() - 150) <= 40)
                       ? QString()
                       : QStringLiteral("expected a window of 420x260 near (150,150), found %1").arg(rectText(window));
        }));
        // The stored position is compared exactly, unlike the one measured on the screen.
        QTRY_COMPARE_WITH_TIMEOUT(extensionValue(QStringLiteral("FloatSample"), QStringLiteral("ExtPopoutPosition")), QStringLiteral("PTF_150,150"), 5000);

        m_e2e->stopProgram();
        LMC_E2E(startOn(QStringLiteral("the picture shown after a restart with the window")));
        LMC_E2E(panelAt(QStringLiteral("the window comes back at the next start"), m_float, window));

        LMC_E2E(m_e2e->pointTo(window.topLeft() + QPoint(12, 12)));
        // In its own window the button is inside the coloured area, 12 px in from the top left
        // corner, not outside it as on the panel.
        LMC_E2E(m_e2e->click(1));
        LMC_E2E(panelAt(QStringLiteral("merged into the main window, still shown"), m_float, found));
        // the main window has the keyboard again once it is clicked
        LMC_E2E(m_e2e->pointTo(found.center()));
        LMC_E2E(m_e2e->click(1));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the main window has the keyboard again"), 10000));
        // Also clears the way for the next functions: a panel left shown could cover the middle of
        // the window, where pictureShown() samples.
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+alt+1")));
        LMC_E2E(panelGone(QStringLiteral("the merged panel hides"), m_float));
    }

    void modalPanel() {
        const QRect client = m_e2e->windowGeometry();
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+alt+2")));
        // the colour of its typed settings over the window, the mark of their size yellow
        // for the picture it reads as current
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the modal panel covers the window"), 20000, [&](const QImage &now) -> QString {
            // Both searches are limited to the client area. The height may fall 200 px short,
            // while the width must match within 4 px, so content along the top or bottom may
            // interrupt the colour.
            const QRect b = boxOf(now, client, m_modal);
            const QRect mark = boxOf(now, client, 0xffffff00);
            return (b.width() >= client.width() - 4 && b.height() >= client.height() - 200 && qAbs(mark.width() - 120) <= 3)
                       ? QString()
                       : QStringLiteral("expected the panel over %1 with a 120 px mark, found %2 and %3").arg(rectText(client), rectText(b), rectText(mark));
        }));
        // Right would step to the next picture if it got through to the viewer, which the picture
        // check after Escape would show. Waiting for the magenta mark makes sure the presses have
        // arrived before the panel is closed.
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(m_e2e->key(QStringLiteral("k")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("its key presses reach it"), 20000, [&](const QImage &now) -> QString {
            const QRect mark = boxOf(now, client, 0xffff00ff);
            return qAbs(mark.width() - 120) <= 3 ? QString() : QStringLiteral("expected the mark magenta, found %1").arg(rectText(mark));
        }));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(panelGone(QStringLiteral("Escape closes it"), m_modal));
        // the Right pressed meanwhile did not step
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the first picture still shown"), 5000, [&](const QImage &now) { return pictureShown(now, m_picture); }));
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        // The second picture shows that the key works again now that the panel is gone; otherwise
        // the unchanged picture above could also mean a viewer that ignores its keys.
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the arrow keys step again"), 20000, [&](const QImage &now) { return pictureShown(now, m_second); }));
    }

    void tooLargeModalPanel() {
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+alt+3")));
        QRect found;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("a window instead of the panel"), 20000, [&](const QImage &now) -> QString {
            found = boxOf(now, now.rect(), m_big);
            // The width and the x position tell the window from a panel centred over the viewer.
            // The height has just a lower bound.
            return (qAbs(found.width() - 600) <= 6 && found.height() > 200 && qAbs(found.x() - 150) <= 30)
                       ? QString()
                       : QStringLiteral("expected a window 600 px wide near x 150, found %1").arg(rectText(found));
        }));
        QTRY_COMPARE_WITH_TIMEOUT(extensionValue(QStringLiteral("BigModalSample"), QStringLiteral("ExtForcePopout")), QStringLiteral("BOL_1"), 5000);
        // Read once without waiting, so this value must be stored by the time the one before it
        // is.
        QCOMPARE(extensionValue(QStringLiteral("BigModalSample"), QStringLiteral("ExtPopout")), QStringLiteral("BOL_1"));
        // past its set-up time, and with the keyboard
        QTest::qWait(500);
        LMC_E2E(m_e2e->pointTo(found.center()));
        // The click gives the separate window the keyboard; without it Escape could go to the main
        // window instead.
        LMC_E2E(m_e2e->click(1));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(panelGone(QStringLiteral("Escape closes the window"), m_big));
    }
};

LUMENTO_E2E_MAIN(TestExtensionPanels)
#include "tst_extensionpanels.moc"
