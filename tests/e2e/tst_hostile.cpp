#include "lmc_e2e.h"
#include "../helpers/lmc_saiwriter.h"
#include "images/plugins/sai/lmc_sai.h"

#include <QDir>
#include <QFile>

using namespace lmce2e;

// Files that broke readers, opened in the real program as a user steps through their
// folder: each is refused on screen by the error panel, the viewer stays and goes on to
// the next file. Drawings that name the user's other pictures show without them. A
// settings database that is no database is said on screen at start.
class TestHostile : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QRgb m_good = 0xff28b43c;
    // the cross of the error panel's picture
    const QRgb m_cross = 0xffc0392b;
    // the colours of two SVGs of their own, and that of the other picture they name
    const QRgb m_drawing = 0xff2850c8;
    const QRgb m_drawing2 = 0xffc88c28;
    const QRgb m_secret = 0xffd020d0;
    QString m_folder;

    QString file(const QString &name) const { return m_folder + QLatin1Char('/') + name; }

    static QRect middle(const QImage &img, int w, int h) {
        return QRect(img.rect().center() - QPoint(w / 2, h / 2), QSize(w, h));
    }

    std::function<QString(const QImage &)> refused(const QString &what) const {
        return [this, what](const QImage &img) -> QString {
            const double cross = share(img, middle(img, 800, 800), m_cross, 2);
            const double good = share(img, middle(img, 800, 800), m_good);
            if(cross > 0.002 && good < 0.05)
                return QString();
            return QStringLiteral("expected the error panel for %1 (its cross %2) in the middle, found %3 of the cross and %4 of the good "
                                  "picture; %5")
                .arg(what, hex(m_cross))
                .arg(cross, 0, 'f', 4)
                .arg(good, 0, 'f', 3)
                .arg(describe(img, {img.rect().center()}));
        };
    }

    std::function<QString(const QImage &)> goodShown(const QString &what) const {
        return [this, what](const QImage &img) -> QString {
            const QPoint c = img.rect().center();
            const QList<QPoint> points{c, c + QPoint(-200, -150), c + QPoint(200, 150)};
            for(const QPoint &p : points)
                if(!near(at(img, p), m_good))
                    return QStringLiteral("expected %1 (%2) in the middle, found %3").arg(what, hex(m_good), describe(img, points));
            return QString();
        };
    }

    std::function<QString(const QImage &)> drawingShown(const QString &what, QRgb colour) const {
        return [this, what, colour](const QImage &img) -> QString {
            const QPoint c = img.rect().center();
            const QList<QPoint> points{c, c + QPoint(-200, -150), c + QPoint(200, 150)};
            const double secret = share(img, img.rect(), m_secret, 8, 16);
            bool drawn = true;
            for(const QPoint &p : points)
                drawn = drawn && near(at(img, p), colour);
            if(drawn && secret == 0)
                return QString();
            return QStringLiteral("expected %1 drawn (%2) without the picture it names (%3), found %4 of that picture; %5")
                .arg(what, hex(colour), hex(m_secret))
                .arg(secret, 0, 'f', 4)
                .arg(describe(img, points));
        };
    }

    // a drawing of the whole screen under the pictures it names
    static QByteArray drawingNaming(const QStringList &pictures, QRgb colour) {
        QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"1920\" "
                         "height=\"1080\"><rect width=\"1920\" height=\"1080\" fill=\"" +
                         QColor(colour).name().toLatin1() + "\"/>";
        for(const QString &p : pictures)
            svg += "<image width=\"1920\" height=\"1080\" xlink:href=\"" + QFile::encodeName(p) + "\"/>";
        return svg + "</svg>";
    }

    static void write(const QString &path, const QByteArray &bytes) {
        QFile f(path);
        QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
        QCOMPARE(f.write(bytes), bytes.size());
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_hostile"));
        m_folder = m_e2e->folder(QStringLiteral("hostile"));

        // a TIFF header with nothing behind it, which crashed the process once
        write(file(QStringLiteral("a_header.tif")), QByteArray("II*\0\x08\0\0\0", 8));
        // a RIFF video whose parser looped for good
        write(file(QStringLiteral("c_riff.avi")), QByteArray("RIFF\0\0\0\0AVI LIST", 16) + QByteArray(100, '\0'));
        // groups nested too deep for any parser's stack
        const int depth = 100000;
        write(file(QStringLiteral("e_nested.svg")), "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">" +
                                                        QByteArray("<g>").repeated(depth) + QByteArray("</g>").repeated(depth) + "</svg>");
        for(const char *name : {"b_good.png", "d_good.png", "f_good.png"})
            QVERIFY(solid(QSize(1920, 1080), QColor(m_good)).save(file(QLatin1String(name))));

        // the user's other picture, in a folder beside them
        QVERIFY(QDir().mkpath(file(QStringLiteral("private"))));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_secret)).save(file(QStringLiteral("private/secret.png"))));
        write(file(QStringLiteral("g_link.svg")), drawingNaming({QStringLiteral("private/secret.png"), file(QStringLiteral("private/secret.png"))}, m_drawing));
        // an SVG under a raster name
        write(file(QStringLiteral("h_link.png")), drawingNaming({file(QStringLiteral("private/secret.png"))}, m_drawing2));
        // a painting whose one layer's alpha runs past its tile: nothing of it shows
        lmcsai::Painting painting;
        lmcsai::Layer layer;
        layer.width = layer.height = 32;
        // a block of 16 bytes: eight repeats of 128 samples
        auto fill = [](char v) {
            std::string b("\x10\x00", 2);
            for(int i = 0; i < 8; ++i)
                b.append(1, '\x81').append(1, v);
            return b;
        };
        std::string body = std::string("\x01", 1) + fill('\0') + fill('\0') + fill('\xff') + std::string("\x88\x13", 2) + std::string(5000, '\x81');
        for(int i = 0; i < 4; ++i)
            body += fill('\0');
        layer.body = body;
        painting.layers = {layer};
        lmcsai::Keys keys;
        std::copy(sai::pageKeyTable().begin(), sai::pageKeyTable().end(), keys.begin());
        const std::string sai = lmcsai::encrypt(painting.builder().build(), keys);
        write(file(QStringLiteral("i_blank.sai")), QByteArray(sai.data(), qsizetype(sai.size())));

        LMC_E2E(m_e2e->start());
    }

    // Each broken file between two good ones: a stale picture cannot pass for the next.
    void brokenFilesRefusedOnScreen() {
        LMC_E2E(m_e2e->launch({file(QStringLiteral("a_header.tif"))}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the bare TIFF header refused"), 60000, refused(QStringLiteral("a_header.tif"))));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the viewer has the keyboard"), 10000));
        // Right goes nowhere before the folder is listed, which the status info waits for
        const QRect client = m_e2e->windowGeometry();
        LMC_E2E(m_e2e->waitFor(QStringLiteral("status info shown once the folder is listed"), 30000, [client](const QImage &img) -> QString {
            const QRect corner = QRect(client.topLeft() + QPoint(30, 12), QSize(700, 130)).intersected(img.rect());
            int light = 0;
            for(int y = corner.top(); y <= corner.bottom(); ++y)
                for(int x = corner.left(); x <= corner.right(); ++x)
                    light += qGray(img.pixel(x, y)) > 170 ? 1 : 0;
            return light >= 40 ? QString()
                               : QStringLiteral("expected the status info's light text in the window's top-left corner %1, found %2 light pixels")
                                     .arg(rectText(corner))
                                     .arg(light);
        }));
        const QList<QPair<QString, bool>> steps{{QStringLiteral("b_good.png"), true},  {QStringLiteral("c_riff.avi"), false},
                                                {QStringLiteral("d_good.png"), true},  {QStringLiteral("e_nested.svg"), false},
                                                {QStringLiteral("f_good.png"), true}};
        for(const auto &[name, good] : steps) {
            LMC_E2E(m_e2e->key(QStringLiteral("Right")));
            const QString step = QStringLiteral("Right shows ") + name;
            // the video back end may take a while to give up on the broken stream
            LMC_E2E(m_e2e->waitFor(step, 90000, good ? goodShown(name) : refused(name)));
        }
        const QList<QPair<QString, QRgb>> drawings{{QStringLiteral("g_link.svg"), m_drawing}, {QStringLiteral("h_link.png"), m_drawing2}};
        for(const auto &[name, colour] : drawings) {
            LMC_E2E(m_e2e->key(QStringLiteral("Right")));
            LMC_E2E(m_e2e->waitFor(QStringLiteral("Right shows ") + name, 60000, drawingShown(name, colour)));
        }
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Right shows i_blank.sai"), 60000, refused(QStringLiteral("i_blank.sai"))));
    }

    // The settings file replaced by bytes that are no database: the viewer starts on its
    // defaults, says so in a notification, and keeps the file aside.
    void damagedSettingsSaidAtStart() {
        LMC_E2E(m_e2e->key(QStringLiteral("q")));
        LMC_E2E(m_e2e->waitForEnd(QStringLiteral("the viewer ends by its key Q"), 20000));
        const QString db = m_e2e->dataFolder() + QStringLiteral("/config/usersettings.db");
        const QByteArray garbage = QByteArray("this is not a database ").repeated(200);
        write(db, garbage);

        LMC_E2E(m_e2e->launch({file(QStringLiteral("b_good.png"))}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("a notification in the middle says the settings are damaged"), 60000, [](const QImage &img) -> QString {
            // whatever is behind the box: the picture, or the empty view before it
            const QPoint c = img.rect().center();
            const QRgb behind = at(img, c + QPoint(0, 420));
            const QRect box = foreground(img, middle(img, 900, 400), behind, 30);
            const int lines = box.isNull() ? 0 : textLines(img, box);
            if(box.width() > 150 && box.height() > 40 && box.width() < 600 && box.height() < 300 && lines >= 2)
                return QString();
            return QStringLiteral("expected a box of at least two lines in the middle over %1, found %2 with %3 lines")
                .arg(hex(behind), rectText(box))
                .arg(lines);
        }));
        // kept aside, beside the default database that took its place
        const QStringList aside = QDir(m_e2e->dataFolder() + QStringLiteral("/config")).entryList({QStringLiteral("usersettings.db.damaged-*")});
        QCOMPARE(aside.size(), 1);
        QFile f(m_e2e->dataFolder() + QStringLiteral("/config/") + aside[0]);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), garbage);
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestHostile)
#include "tst_hostile.moc"
