#include "lmc_e2e.h"

#include <QCryptographicHash>
#include <QPainter>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

using namespace lmce2e;

// The marks of a QR code, the face tags stored in a file and face tagging, used as a
// new user uses them: keys bound to the commands in the shortcut database, the file's
// regions written and read back with exiv2, the clipboard read by another program.
class TestOverlays : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    QRect m_client;
    QString m_qr, m_plain, m_face, m_ppm;
    const QString m_address = QStringLiteral("https://example.org/lumento?q=1");
    const QRgb m_blue = 0xff5a6ea0;
    const QRgb m_skin = 0xffc8aa78;
    const QRgb m_ppmColour = 0xff78a0c8;
    // where the code lies in its picture
    QRect m_code;

    // the regions of a file as exiv2 lists them: name -> rectangle text
    QMap<QString, QString> regions(const QString &file) const {
        QByteArray out;
        m_e2e->runTool(QStringLiteral("exiv2"), {QStringLiteral("-px"), file}, &out);
        QMap<QString, QString> rect, name;
        const QRegularExpression line(QStringLiteral("^Xmp\\.MP\\.RegionInfo/MPRI:Regions\\[(\\d+)\\]/MPReg:(Rectangle|PersonDisplayName)\\s+\\S+\\s+\\d+\\s+(.*)$"));
        for(const QString &l : QString::fromUtf8(out).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = line.match(l.trimmed());
            if(m.hasMatch())
                (m.captured(2) == QLatin1String("Rectangle") ? rect : name)[m.captured(1)] = m.captured(3).trimmed();
        }
        QMap<QString, QString> ret;
        for(auto it = name.cbegin(); it != name.cend(); ++it)
            ret[it.value()] = rect.value(it.key());
        return ret;
    }

    static QByteArray hash(const QString &file) {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
    }

    // The picture's box on screen: the run of its colour through the window's middle,
    // along the row and along a column near its left edge.
    QRect pictureOn(const QImage &img, QRgb colour) const {
        const int y = m_client.center().y();
        int l = -1, r = -1;
        for(int x = m_client.left(); x <= m_client.right(); ++x)
            if(near(at(img, QPoint(x, y)), colour, 20)) {
                if(l < 0)
                    l = x;
                r = x;
            }
        if(l < 0)
            return {};
        int t = -1, b = -1;
        for(int yy = m_client.top(); yy <= m_client.bottom(); ++yy)
            if(near(at(img, QPoint(l + 3, yy)), colour, 20)) {
                if(t < 0)
                    t = yy;
                b = yy;
            }
        return QRect(QPoint(l, t), QPoint(r, b));
    }

    std::function<QString(const QImage &)> showing(QRgb colour, int width) {
        return [this, colour, width](const QImage &img) -> QString {
            const QRect r = pictureOn(img, colour);
            if(qAbs(r.width() - width) > 2)
                return QStringLiteral("expected the picture %1 px wide in %2, found %3").arg(width).arg(hex(colour), rectText(r));
            return QString();
        };
    }

    // the share of the code's box that is marked green (over black or white modules)
    double green(const QImage &img, const QRect &box) const {
        return share(img, box, 0xff008800, 2, 40) + share(img, box, 0xff77ff77, 2, 40);
    }

    QString clickAt(QPoint p, int button = 1) {
        LMC_E2E_RETURN(m_e2e->pointTo(p));
        QTest::qWait(200);
        return m_e2e->click(button);
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        // they check the files and the clipboard
        LMC_E2E_TOOLS(QStringLiteral("exiv2"), QStringLiteral("xclip"));
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_overlays"));

        // a code holding an address, drawn at 8 px a module on a blue picture
        const ZXing::BitMatrix m = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(0).encode(m_address.toStdWString(), 0, 0);
        QImage qr = solid(QSize(900, 600), QColor(m_blue));
        m_code = QRect(500, 200, m.width() * 8, m.height() * 8);
        {
            QPainter p(&qr);
            p.fillRect(m_code.adjusted(-32, -32, 32, 32), Qt::white);
            for(int y = 0; y < m.height(); ++y)
                for(int x = 0; x < m.width(); ++x)
                    if(m.get(x, y))
                        p.fillRect(m_code.x() + 8 * x, m_code.y() + 8 * y, 8, 8, Qt::black);
        }
        const QString codes = m_e2e->folder(QStringLiteral("codes"));
        m_qr = codes + QStringLiteral("/a_code.png");
        m_plain = codes + QStringLiteral("/b_plain.png");
        QVERIFY(qr.save(m_qr));
        QVERIFY(solid(QSize(900, 600), QColor(m_blue)).save(m_plain));

        // a face and two regions, one of them the face
        QImage face = solid(QSize(800, 600), QColor(m_skin));
        {
            QPainter p(&face);
            p.setBrush(QColor(240, 200, 160));
            // inside Ann's region, clear of its edges and of her name
            p.drawEllipse(320, 170, 160, 200);
        }
        m_face = m_e2e->folder(QStringLiteral("faces")) + QStringLiteral("/face.jpg");
        QVERIFY(face.save(m_face, "JPEG", 95));
        LMC_E2E(m_e2e->runTool(QStringLiteral("exiv2"),
                    {QStringLiteral("-Mset Xmp.MP.RegionInfo XmpText type=Struct"), QStringLiteral("-Mset Xmp.MP.RegionInfo/MPRI:Regions XmpText type=Bag"),
                     QStringLiteral("-Mset Xmp.MP.RegionInfo/MPRI:Regions[1] XmpText type=Struct"),
                     QStringLiteral("-Mset Xmp.MP.RegionInfo/MPRI:Regions[1]/MPReg:Rectangle 0.375, 0.25, 0.25, 0.4333"),
                     QStringLiteral("-Mset Xmp.MP.RegionInfo/MPRI:Regions[1]/MPReg:PersonDisplayName Ann"),
                     QStringLiteral("-Mset Xmp.MP.RegionInfo/MPRI:Regions[2] XmpText type=Struct"),
                     QStringLiteral("-Mset Xmp.MP.RegionInfo/MPRI:Regions[2]/MPReg:Rectangle 0.05, 0.05, 0.15, 0.15"),
                     QStringLiteral("-Mset Xmp.MP.RegionInfo/MPRI:Regions[2]/MPReg:PersonDisplayName Zed"), m_face}));
        QCOMPARE(regions(m_face).keys(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Zed")}));
        m_ppm = m_e2e->folder(QStringLiteral("ppm")) + QStringLiteral("/face.ppm");
        QVERIFY(solid(QSize(800, 600), QColor(m_ppmColour)).save(m_ppm, "PPM"));

        // a first start makes the databases; the keys and the border are set as a user would
        LMC_E2E(m_e2e->start());
        LMC_E2E(m_e2e->launch({m_plain}));
        m_client = QRect(0, 0, 1920, 1080);
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the first start"), 60000, [this](const QImage &img) -> QString {
            return pictureOn(img, m_blue).isNull() ? QStringLiteral("no picture") : QString();
        }));
        m_e2e->stopProgram();
        LMC_E2E(m_e2e->writeShortcuts({{QStringLiteral("B"), QStringLiteral("__detectBarCodes")},
                                       {QStringLiteral("T"), QStringLiteral("__tagFaces")}}));
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("metadata"), QStringLiteral("FaceTagsBorder"), QStringLiteral("1"), QStringLiteral("bool")}}));
    }

    // The key marks the code where it lies; the copy button puts exactly the address on
    // the clipboard; the key again or Escape removes the marks; a picture without a
    // code gets none.
    void barCodes() {
        LMC_E2E(m_e2e->launch({m_qr}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the code shown"), 60000, showing(m_blue, 900)));
        // read while the window is still being placed, its geometry is off
        LMC_E2E(m_e2e->waitForPlacedWindow(m_client));
        const QRect pic = pictureOn(m_e2e->settled(), m_blue);
        const QRect code = m_code.translated(pic.topLeft());
        LMC_E2E(m_e2e->pointTo(pic.topLeft() + QPoint(100, 100)));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard"), 10000));

        const auto marked = [&](bool yes) {
            return [&, yes](const QImage &img) -> QString {
                const double inside = green(img, code.adjusted(4, 4, -4, -4));
                const double beside = green(img, QRect(pic.left() + 20, pic.top() + 20, 300, 300));
                if(yes ? (inside < 0.5 || beside > 0.01) : inside > 0.01)
                    return QStringLiteral("green over the code %1, beside it %2").arg(inside).arg(beside);
                return QString();
            };
        };
        // the toggle's key once; under a full load the detection itself took longer than 3 s
        const auto toggle = [this](const QString &step, const std::function<QString(const QImage &)> &check) -> QString {
            LMC_E2E_RETURN(m_e2e->key(QStringLiteral("b")));
            return m_e2e->waitFor(step, 20000, check);
        };
        LMC_E2E(toggle(QStringLiteral("the code marked"), marked(true)));

        // the copy button lies under the text, left of the link button, both centred
        LMC_E2E(clickAt(code.center() + QPoint(-17, 15)));
        QByteArray clip;
        QDeadlineTimer dl(5000);
        while(!dl.hasExpired()) {
            m_e2e->runTool(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")}, &clip);
            if(!clip.isEmpty())
                break;
            QTest::qWait(200);
        }
        QCOMPARE(QString::fromUtf8(clip), m_address);

        LMC_E2E(m_e2e->pointTo(pic.topLeft() + QPoint(100, 100)));
        LMC_E2E(toggle(QStringLiteral("the key again removes the marks"), marked(false)));
        // the marks fade out first: a user's next press comes well after that
        QTest::qWait(1000);
        LMC_E2E(toggle(QStringLiteral("marked again"), marked(true)));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Escape removes the marks"), 10000, marked(false)));

        // the dispatcher drops a command within 100 ms of the last one (the "b" above), and
        // on a fast machine both marks checks pass in less than that
        QTest::qWait(300);
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture without a code"), 10000, [&](const QImage &img) -> QString {
            return near(at(img, code.center()), m_blue, 20) ? QString() : QStringLiteral("the code still shown");
        }));
        LMC_E2E(m_e2e->key(QStringLiteral("b")));
        QTest::qWait(1500);
        LMC_E2E(m_e2e->waitFor(QStringLiteral("nothing marked"), 2000, [&](const QImage &img) -> QString {
            const double g = green(img, pic);
            return g > 0.001 ? QStringLiteral("green on %1 of the picture").arg(g) : QString();
        }));
    }

    // The regions show with their border and name; at 180 degrees the name reads upright.
    void faceTags() {
        LMC_E2E(m_e2e->second({m_face}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the face shown"), 20000, showing(m_skin, 800)));
        const QRect pic = pictureOn(m_e2e->lastScreen(), m_skin);
        // Ann: 300..500 x 150..410 of the picture; the border (alpha first, red) lies on its edge
        const QRect ann(pic.topLeft() + QPoint(300, 150), QSize(200, 260));
        const QRgb border = 0xffd77d58;
        QImage upright;
        LMC_E2E(m_e2e->pointTo(pic.topLeft() + QPoint(700, 500)));
        // the name is read off a settled screen: while the tags fade in, the border already
        // passes for its colour and the name is still pale
        const auto annShown = [&](const QImage &img) -> QString {
            const QList<QPoint> edge{QPoint(ann.left() + 1, ann.center().y()), QPoint(ann.right() - 1, ann.center().y() + 40)};
            for(const QPoint &p : edge)
                if(!near(at(img, p), border, 30))
                    return QStringLiteral("no border at %1").arg(describe(img, edge));
            const QRect label = foreground(img, QRect(ann.center().x() - 70, ann.bottom() + 1, 140, 46), m_skin, 30);
            if(label.width() < 30 || label.height() < 15)
                return QStringLiteral("no name under the face: %1").arg(rectText(label));
            upright = img.copy(label);
            return QString();
        };
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Ann's border and name"), 10000, annShown));
        const QString settledAnn = annShown(m_e2e->settled());
        if(!settledAnn.isEmpty())
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("Ann's border and name, settled"), settledAnn)));
        // a quarter turn, seen in the picture's shape; R once
        const auto quarterTurn = [&](const QString &step, bool wide) -> QString {
            const auto turned = [&, wide](const QImage &img) -> QString {
                const QRect p = pictureOn(img, m_skin);
                return p.isValid() && (p.width() > p.height()) == wide ? QString() : QStringLiteral("the picture is %1").arg(rectText(p));
            };
            LMC_E2E_RETURN(m_e2e->key(QStringLiteral("r")));
            return m_e2e->waitFor(step, 15000, turned);
        };
        LMC_E2E(quarterTurn(QStringLiteral("R turns the picture upright"), false));
        // the first turn's animation ends before the second turn
        QTest::qWait(1000);
        LMC_E2E(quarterTurn(QStringLiteral("R turns it on, to 180 degrees"), true));
        // turned about its centre: Ann lies at 300..500 x 190..450, her name above her
        const QRect turned(pic.topLeft() + QPoint(300, 190), QSize(200, 260));
        LMC_E2E(m_e2e->pointTo(pic.topLeft() + QPoint(100, 100)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the name upright above the face"), 10000, [&](const QImage &img) -> QString {
            const QRect label = foreground(img, QRect(turned.center().x() - 70, turned.top() - 46, 140, 46), m_skin, 30);
            if(qAbs(label.width() - upright.width()) > 2 || qAbs(label.height() - upright.height()) > 2)
                return QStringLiteral("expected a name of %1x%2 above the face, found %3").arg(upright.width()).arg(upright.height()).arg(rectText(label));
            // the same pixels as before the turn: not upside down
            const QImage now = img.copy(QRect(label.topLeft(), upright.size()));
            int same = 0;
            for(int y = 0; y < upright.height(); ++y)
                for(int x = 0; x < upright.width(); ++x)
                    same += near(now.pixel(x, y), upright.pixel(x, y), 40) ? 1 : 0;
            if(same < 0.9 * upright.width() * upright.height())
                return QStringLiteral("the name differs from the upright one in %1 of %2 pixels")
                    .arg(upright.width() * upright.height() - same).arg(upright.width() * upright.height());
            return QString();
        }));
        // and back to where it was
        LMC_E2E(quarterTurn(QStringLiteral("R turns it to 270 degrees"), false));
        // the first turn's animation ends before the second turn
        QTest::qWait(1000);
        LMC_E2E(quarterTurn(QStringLiteral("R turns it back to 0 degrees"), true));
        QTest::qWait(600);
    }

    // A drag, a name and Enter write a region; a right click leaves the file alone, a
    // left click deletes only that tag, Escape ends the mode; a PPM file has no mode.
    void tagging() {
        const QRect pic = pictureOn(m_e2e->settled(), m_skin);
        QCOMPARE(pic.width(), 800);
        LMC_E2E(m_e2e->key(QStringLiteral("t")));
        // the small picture is enlarged to fit while tagging
        QRect big;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture enlarged"), 10000, [&](const QImage &img) -> QString {
            big = pictureOn(img, m_skin);
            return big.width() > 1000 ? QString() : QStringLiteral("the picture is %1").arg(rectText(big));
        }));
        QTest::qWait(500);
        big = pictureOn(m_e2e->settled(), m_skin);
        const double s = big.width() / 800.0;
        const auto screen = [&](double x, double y) { return big.topLeft() + QPoint(qRound(x * s), qRound(y * s)); };

        // from (600, 420) to (700, 520) of the picture
        LMC_E2E(m_e2e->pointTo(screen(600, 420)));
        QTest::qWait(200);
        const QPoint to = screen(700, 520);
        LMC_E2E(m_e2e->xdo({QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.2"),
                            QStringLiteral("mousemove"), QString::number(to.x() - 40), QString::number(to.y() - 40), QStringLiteral("sleep"),
                            QStringLiteral("0.1"), QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y()),
                            QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("mouseup"), QStringLiteral("1")}));
        QTest::qWait(800);
        LMC_E2E(m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("100"), QStringLiteral("Bob")}));
        LMC_E2E(m_e2e->key(QStringLiteral("Return")));
        QDeadlineTimer dl(10000);
        while(!regions(m_face).contains(QStringLiteral("Bob")) && !dl.hasExpired())
            QTest::qWait(200);
        const QMap<QString, QString> written = regions(m_face);
        QCOMPARE(written.keys(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Zed")}));
        const QStringList bob = written.value(QStringLiteral("Bob")).split(QStringLiteral(", "));
        QCOMPARE(bob.size(), 4);
        const QList<double> expected{600, 420, 100, 100};
        const QList<double> side{800, 600, 800, 600};
        for(int i = 0; i < 4; ++i)
            QVERIFY2(qAbs(bob[i].toDouble() * side[i] - expected[i]) <= 1.0 + 1.0 / s, qPrintable(written.value(QStringLiteral("Bob"))));
        QCOMPARE(written.value(QStringLiteral("Ann")), QStringLiteral("0.375, 0.25, 0.25, 0.4333"));

        // a right click on Bob opens the menu and leaves the file alone; a click beside
        // every tag closes the menu
        const QByteArray before = hash(m_face);
        LMC_E2E(clickAt(screen(650, 470), 3));
        QTest::qWait(1000);
        LMC_E2E(clickAt(screen(700, 80)));
        QTest::qWait(1000);
        QCOMPARE(hash(m_face), before);
        QVERIFY(regions(m_face).contains(QStringLiteral("Bob")));

        LMC_E2E(clickAt(screen(650, 470)));
        dl.setRemainingTime(10000);
        while(regions(m_face).contains(QStringLiteral("Bob")) && !dl.hasExpired())
            QTest::qWait(200);
        QCOMPARE(regions(m_face).keys(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Zed")}));

        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Escape ends tagging"), 10000, showing(m_skin, 800)));

        // a PPM file cannot hold the regions: no mode, no enlargement
        LMC_E2E(m_e2e->second({m_ppm}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the PPM file shown"), 20000, showing(m_ppmColour, 800)));
        const QByteArray ppm = hash(m_ppm);
        LMC_E2E(m_e2e->key(QStringLiteral("t")));
        QTest::qWait(1500);
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the PPM file stays as it is"), 3000, showing(m_ppmColour, 800)));
        QCOMPARE(hash(m_ppm), ppm);
    }
};

LUMENTO_E2E_MAIN(TestOverlays)
#include "tst_overlays.moc"
