#include "lmc_e2e.h"
#include "../helpers/lmc_testvideo.h"

using namespace lmce2e;

// A folder of a picture and a video, the thumbnail bar held visible: started where the
// video thumbnailer cannot be found, the video's tile is its icon and the output says
// why; started as set up, the tile is the video's frame.
class TestVideoThumbnails : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QRgb m_picture = 0xffdc2828;
    const QRgb m_video = 0xff3c6e8c;
    QString m_folder;
    QString m_emptyBin;
    QRect m_client;

    // tiles of either colour along the bar in the window's lower part (the picture
    // above the bar is wider than any tile)
    QList<Run> tileRow(const QImage &img) const {
        QList<Run> best;
        const int top = qMax(m_client.top(), m_client.bottom() - 450);
        for(int y = m_client.bottom() - 5; y >= top; y -= 3) {
            QList<Run> runs = runsAlong(img, y, {m_picture, m_video}, 30);
            runs.removeIf([&](const Run &r) { return r.to - r.from > 900 || r.from < m_client.left() || r.to > m_client.right(); });
            if(runs.size() > best.size())
                best = runs;
        }
        return best;
    }
    std::function<QString(const QImage &)> tiles(bool videoFrame) const {
        return [this, videoFrame](const QImage &img) -> QString {
            const QList<Run> runs = tileRow(img);
            int pictures = 0, videos = 0;
            for(const Run &r : runs)
                (r.colour == m_picture ? pictures : videos) += 1;
            if(pictures == 1 && videos == (videoFrame ? 1 : 0))
                return QString();
            return QStringLiteral("expected the picture's tile%1 along the bottom, found %2")
                .arg(videoFrame ? QStringLiteral(" and the video's frame") : QStringLiteral(" and no frame of the video"), runsText(runs));
        };
    }

    QString start(const QString &step) {
        LMC_E2E_RETURN(m_e2e->launch({m_folder + QStringLiteral("/a_picture.png")}));
        LMC_E2E_RETURN(m_e2e->waitForFocus(step + QStringLiteral(": the window has the keyboard"), 60000));
        return m_e2e->until(step + QStringLiteral(": the window is mapped"), 30000, [&] { return (m_client = m_e2e->windowGeometry()).width() > 1000; },
                            [] { return QStringLiteral("no window of the viewer wider than 1000 px"); });
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        // the set-up installs it; without it the check fails rather than passing unseen
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("ffmpegthumbnailer")).isEmpty(),
                 "ffmpegthumbnailer is not installed (scripts/install-deps.sh installs it)");
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_videothumbnails"));
        m_folder = m_e2e->folder(QStringLiteral("clips"));
        m_emptyBin = m_e2e->folder(QStringLiteral("nobin"));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_picture)).save(m_folder + QStringLiteral("/a_picture.png")));
        QVERIFY(lmcWriteTestVideo(m_folder + QStringLiteral("/b_clip.avi"), QSize(640, 360), 2, QList<QColor>(4, QColor(m_video))));
        LMC_E2E(m_e2e->start());
        LMC_E2E(start(QStringLiteral("first start")));
        m_e2e->stopProgram();
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("thumbnails"), QStringLiteral("Visibility"), QStringLiteral("1"), QStringLiteral("int")}}));
    }

    // First, so that nothing is cached yet: no frame, the message, and nothing kept
    // that would stand in the way of the frame once the tool is there.
    void withoutTheTool() {
        m_e2e->setWrapper({QStringLiteral("/usr/bin/env"), QStringLiteral("PATH=") + m_emptyBin});
        LMC_E2E(start(QStringLiteral("start without the tool")));
        const QString message = QStringLiteral("Video thumbnailer not found: ffmpegthumbnailer");
        LMC_E2E(m_e2e->until(QStringLiteral("the message of the missing tool"), 30000, [&] { return m_e2e->programOutput().contains(message); },
                             [&] { return QStringLiteral("no line \"%1\" in the output").arg(message); }));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture's tile and the video's icon"), 30000, tiles(false)));
        m_e2e->keepShot(QStringLiteral("without-the-tool"), m_e2e->lastScreen());
        m_e2e->stopProgram();
        m_e2e->setWrapper({});
    }

    void withTheTool() {
        LMC_E2E(start(QStringLiteral("start as set up")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the picture's tile and the video's frame"), 30000, tiles(true)));
        m_e2e->keepShot(QStringLiteral("with-the-tool"), m_e2e->lastScreen());
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestVideoThumbnails)
#include "tst_videothumbnails.moc"
