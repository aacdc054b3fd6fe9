#include "lmc_e2e.h"

#include "../helpers/lmc_onecolourpng.h"
#include "../helpers/lmc_saiwriter.h"
#include "images/plugins/sai/lmc_sai.h"

#include <QFile>

using namespace lmce2e;

// A photo opened beside four PNGs of 20000 x 20000 pixels of one colour (1.2 MB each,
// 1.6 GB each once decoded), two SVGs with such a PNG written into them and two
// paintings of a few KB on a canvas of 13000 x 13000 (2 GB to compose), with the
// thumbnail bar held visible: the photo and its thumbnail show, the files beside it get
// their icons, and the viewer's peak memory stays below a gigabyte, where it decoded
// every one of them in full, four at a time.
class TestBombFolder : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QRgb m_photo = 0xffdc2828;
    // the bands of the PNG file-type icon and of the SVG and SAI ones
    const QRgb m_pngIcon = 0xff8064a2;
    const QRgb m_otherIcon = 0xffc0504d;
    QString m_folder;
    QRect m_client;

    // the viewer's peak resident memory so far, in MB; -1 when it cannot be read
    qint64 peakMB() const {
        QFile f(QStringLiteral("/proc/%1/status").arg(m_e2e->programPid()));
        if(!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return -1;
        for(const QByteArray &line : f.readAll().split('\n'))
            if(line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong() / 1024;
        return -1;
    }

    // The file-type icons along the bottom: clusters of their band's colour (broken up
    // by the suffix written on it) of an icon's width, on the row with the most of them.
    int iconsInBar(const QImage &img, QRgb band) const {
        int most = 0;
        for(int y = m_client.bottom() - 5; y >= m_client.bottom() - 300; y -= 2) {
            QList<QPair<int, int>> clusters;
            for(const Run &r : runsAlong(img, y, {band}, 3, 12)) {
                if(!clusters.isEmpty() && r.from - clusters.last().second < 25)
                    clusters.last().second = r.to;
                else
                    clusters.append({r.from, r.to});
            }
            int n = 0;
            for(const auto &[from, to] : clusters)
                n += (to - from >= 50 && to - from <= 200) ? 1 : 0;
            most = qMax(most, n);
        }
        return most;
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_bombfolder"));
        m_folder = m_e2e->folder(QStringLiteral("bombs"));
        QVERIFY(solid(QSize(3000, 2000), QColor(m_photo)).save(m_folder + QStringLiteral("/a_photo.jpg"), "JPEG", 90));
        const QString first = m_folder + QStringLiteral("/bomb1.png");
        QVERIFY(lmcWriteOneColourPng(first, 20000, QColor(40, 120, 200)));
        for(int i = 2; i <= 4; ++i)
            QVERIFY(QFile::copy(first, m_folder + QStringLiteral("/bomb%1.png").arg(i)));
        QFile png(first);
        QVERIFY(png.open(QIODevice::ReadOnly));
        const QByteArray drawing = lmcSvgAroundPicture(png.readAll(), 1000);
        lmcsai::Keys keys;
        std::copy(sai::pageKeyTable().begin(), sai::pageKeyTable().end(), keys.begin());
        const std::string painting = lmcsai::bareCanvas(13000, 13000, keys);
        for(int i = 1; i <= 2; ++i) {
            QFile svg(m_folder + QStringLiteral("/drawing%1.svg").arg(i));
            QVERIFY(svg.open(QIODevice::WriteOnly) && svg.write(drawing) == drawing.size());
            QFile sai(m_folder + QStringLiteral("/painting%1.sai").arg(i));
            QVERIFY(sai.open(QIODevice::WriteOnly) && sai.write(painting.data(), qint64(painting.size())) == qint64(painting.size()));
        }
        LMC_E2E(m_e2e->start());
        // a first start makes the settings; the bar is then held visible
        LMC_E2E(m_e2e->launch({m_folder + QStringLiteral("/a_photo.jpg")}));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("first start: the window has the keyboard"), 60000));
        m_e2e->stopProgram();
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("thumbnails"), QStringLiteral("Visibility"), QStringLiteral("1"), QStringLiteral("int")}}));
    }

    void photoAndThumbnailWithinBound() {
        LMC_E2E(m_e2e->launch({m_folder}));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard"), 60000));
        LMC_E2E(m_e2e->until(QStringLiteral("the window is mapped"), 30000, [&] { return (m_client = m_e2e->windowGeometry()).width() > 1000; },
                             [] { return QStringLiteral("no window of the viewer wider than 1000 px"); }));

        LMC_E2E(m_e2e->waitFor(QStringLiteral("the photo in the middle"), 60000, [this](const QImage &img) -> QString {
            const QPoint c = m_client.center() + QPoint(0, -150);
            for(const QPoint &p : {c, c + QPoint(-300, -100), c + QPoint(300, 100)})
                if(!near(at(img, p), m_photo))
                    return QStringLiteral("expected the photo (%1), found %2").arg(hex(m_photo), describe(img, {c, c + QPoint(-300, -100), c + QPoint(300, 100)}));
            return QString();
        }));

        // its tile along the bottom: a run of its colour no wider than a tile
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the photo's thumbnail in the bar"), 60000, [this](const QImage &img) -> QString {
            QList<Run> seen;
            for(int y = m_client.bottom() - 5; y >= m_client.bottom() - 300; y -= 3) {
                for(const Run &r : runsAlong(img, y, {m_photo}, 40)) {
                    if(r.to - r.from < 400 && r.from >= m_client.left() && r.to <= m_client.right())
                        return QString();
                    seen << r;
                }
            }
            return QStringLiteral("expected a tile of the photo's colour in the bottom 300 px, found %1").arg(runsText(seen.mid(0, 6)));
        }));

        LMC_E2E(m_e2e->waitFor(QStringLiteral("the eight bombs' icons in the bar"), 60000, [this](const QImage &img) -> QString {
            const int pngs = iconsInBar(img, m_pngIcon);
            const int others = iconsInBar(img, m_otherIcon);
            return pngs >= 4 && others >= 4 ? QString()
                                            : QStringLiteral("expected four PNG icons (%1) and four SVG and SAI icons (%2) in the bottom 300 px, found %3 and %4")
                                                  .arg(hex(m_pngIcon), hex(m_otherIcon))
                                                  .arg(pngs)
                                                  .arg(others);
        }));
        // the pre-loads of its neighbours have had their time too
        QTest::qWait(3000);
        const qint64 peak = peakMB();
        qInfo("peak resident memory of the viewer: %lld MB", peak);
        QVERIFY2(peak > 0 && peak < 1024, qPrintable(QStringLiteral("peak of %1 MB").arg(peak)));
        m_e2e->keepShot(QStringLiteral("photo-and-bar"), m_e2e->grab());
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestBombFolder)
#include "tst_bombfolder.moc"
