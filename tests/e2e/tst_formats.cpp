#include "lmc_e2e.h"
#include "images/lmc_imagelibraries.h"
#include "../helpers/lmc_dngwriter.h"
#include "../helpers/lmc_testarchive.h"
#include "../helpers/lmc_testvideo.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>

#include <Magick++.h>

using namespace lmce2e;

// Files that are more than one picture: a member of an archive, a page of a PDF and
// the frames of a video, and pictures whose library waits in a module until the
// first file needs it, each shown by the viewer as a user opens it. Each fixture is
// of plain colours, told apart at the window's centre.
class TestFormats : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QRgb m_memberFirst = 0xff2850dc, m_memberSecond = 0xffc828c8;
    const QRgb m_page = 0xff33a0e6;
    const QList<QRgb> m_frames{0xffdc2828, 0xff28b43c, 0xffe6c81e};
    const QRgb m_pcxColour = 0xff8c3cb4, m_dngColour = 0xff3cb48c;
    QString m_archive, m_pdf, m_video, m_pcx, m_dng;

    static QByteArray png(QRgb colour) {
        QByteArray out;
        QBuffer buf(&out);
        buf.open(QIODevice::WriteOnly);
        solid(QSize(1920, 1080), colour).save(&buf, "PNG");
        return out;
    }

    std::function<QString(const QImage &)> showing(QRgb colour, const QString &what) const {
        return [colour, what](const QImage &img) -> QString {
            const QPoint c = img.rect().center();
            const QList<QPoint> points{c, c + QPoint(-100, -60), c + QPoint(100, 60)};
            for(const QPoint &p : points)
                if(!near(at(img, p), colour))
                    return QStringLiteral("expected %1 (%2) in the middle of the screen, found %3").arg(hex(colour), what, describe(img, points));
            return QString();
        };
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_formats"));

        m_archive = m_e2e->folder(QStringLiteral("archive")) + QStringLiteral("/comic.cbz");
        QVERIFY(lmcTestWriteArchive(m_archive, "zip", nullptr,
                                    {{QStringLiteral("page01.png"), png(m_memberFirst)}, {QStringLiteral("page02.png"), png(m_memberSecond)}}));

        m_pdf = m_e2e->folder(QStringLiteral("pdf")) + QStringLiteral("/leaflet.pdf");
        {
            QPdfWriter writer(m_pdf);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&writer);
            painter.fillRect(QRect(QPoint(0, 0), QSize(writer.width(), writer.height())), QColor(m_page));
        }
        QVERIFY(QFileInfo(m_pdf).size() > 0);

        // eighteen seconds, the colour changing every 1.5 s: a player beside a busy machine
        // drops late frames, and once skipped every green frame of a clip of half seconds
        m_video = m_e2e->folder(QStringLiteral("video")) + QStringLiteral("/clip.avi");
        QList<QColor> frames;
        for(int i = 0; i < 72; ++i)
            frames << QColor(m_frames[(i / 6) % m_frames.size()]);
        QVERIFY(lmcWriteTestVideo(m_video, QSize(640, 360), 4, frames));

        // PCX only ImageMagick reads
        m_pcx = m_e2e->folder(QStringLiteral("modules")) + QStringLiteral("/scan.pcx");
        LMCImageLibraries::ensureInitialised();
        QVERIFY(LMCImageLibraries::isInitialised());
        try {
            Magick::Image pcx(Magick::Geometry(1280, 720), Magick::ColorRGB(qRed(m_pcxColour) / 255.0, qGreen(m_pcxColour) / 255.0, qBlue(m_pcxColour) / 255.0));
            pcx.write(QFile::encodeName(m_pcx).toStdString());
        } catch(const std::exception &e) {
            QFAIL(e.what());
        }
        // a camera raw file whose preview is shown
        m_dng = m_e2e->folder(QStringLiteral("modules")) + QStringLiteral("/photo.dng");
        LMCDngFixture dng;
        dng.scene = solid(QSize(64, 48), m_dngColour);
        dng.raw = QSize(1024, 768);
        dng.preview = QSize(2048, 1536);
        QVERIFY(lmcWriteDng(m_dng, dng));

        LMC_E2E(m_e2e->start());
    }

    // The archive opens on its first member.
    void archiveMember() {
        LMC_E2E(m_e2e->launch({m_archive}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the archive's first member shown"), 60000, showing(m_memberFirst, QStringLiteral("page01.png in comic.cbz"))));
    }

    // PDF is off on a fresh data folder: switched on (no format of its plug-in disabled)
    // while the viewer is closed, by its quit key.
    void pdfPage() {
        LMC_E2E(m_e2e->key(QStringLiteral("q")));
        LMC_E2E(m_e2e->waitForEnd(QStringLiteral("the viewer ends by its key Q"), 10000));
        QFile on(m_e2e->dataFolder() + QStringLiteral("/config/imageplugins/pdf"));
        QVERIFY(on.open(QIODevice::WriteOnly));
        on.close();
        LMC_E2E(m_e2e->launch({m_pdf}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the PDF's page shown"), 60000, showing(m_page, QStringLiteral("the page of leaflet.pdf"))));
    }

    // A video handed to the running viewer plays: its frames' colours follow each other.
    void videoFrames() {
        LMC_E2E(m_e2e->second({m_video}));
        QSet<QRgb> seen;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the video's frames change"), 30000, [&](const QImage &img) -> QString {
            const QRgb c = at(img, img.rect().center());
            for(QRgb f : m_frames)
                if(near(c, f, 40))
                    seen.insert(f);
            if(seen.size() == m_frames.size())
                return QString();
            QStringList names;
            for(QRgb f : seen)
                names << hex(f);
            return QStringLiteral("expected each of the frames' colours %1, %2, %3 in the middle in turn, saw %4 (now %5)")
                .arg(hex(m_frames[0]), hex(m_frames[1]), hex(m_frames[2]))
                .arg(names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", ")), hex(c));
        }));
    }

    // ImageMagick and LibRaw are loaded by the running viewer when a file needs them.
    void imageModules() {
        LMC_E2E(m_e2e->second({m_pcx}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the PCX shown through ImageMagick"), 30000, showing(m_pcxColour, QStringLiteral("scan.pcx"))));
        LMC_E2E(m_e2e->second({m_dng}));
        // the raw development brightens the scene and bends its curve: its hue is what stays
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the DNG shown through LibRaw"), 30000, [](const QImage &img) -> QString {
            const QPoint c = img.rect().center();
            const QList<QPoint> points{c, c + QPoint(-100, -60), c + QPoint(100, 60)};
            for(const QPoint &p : points) {
                const QRgb v = at(img, p);
                if(!near(v, at(img, c), 12) || qGreen(v) < qRed(v) + 40 || qGreen(v) < qBlue(v) + 15)
                    return QStringLiteral("expected the green-cyan scene of photo.dng evenly in the middle, found %1").arg(describe(img, points));
            }
            return QString();
        }));
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestFormats)
#include "tst_formats.moc"
