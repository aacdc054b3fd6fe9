#include "lmc_e2e.h"
#include "../helpers/lmc_testarchive.h"
#include "../helpers/lmc_testvideo.h"

#include <QBuffer>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>

using namespace lmce2e;

// The control bars over what is more than one picture, used as a user uses them: the
// corner bar of an animated GIF, the page bar of a PDF, the member list of a zip and
// the page buttons of a comic book. Every picture is of one colour, so what is shown
// is told by the colour in the window's middle, and a bar by what differs from it.
class TestControlBars : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    QRect m_client;
    const QList<QRgb> m_frames{0xffdc2828, 0xff28b43c, 0xff2850dc};
    const QRgb m_still = 0xffe6c81e;
    QList<QRgb> m_pages;
    QList<QRgb> m_members;
    QString m_gif, m_pdf, m_zip, m_cbz, m_zipNeighbour, m_video;
    const QRgb m_videoColour = 0xff3c6e8c;
    QTcpServer m_web;

    static QByteArray png(QRgb colour, QSize size = QSize(1920, 1080)) {
        QByteArray out;
        QBuffer buf(&out);
        buf.open(QIODevice::WriteOnly);
        solid(size, colour).save(&buf, "PNG");
        return out;
    }

    std::function<QString(const QImage &)> showing(QRgb colour) const {
        const QRect client = m_client.isNull() ? QRect(0, 0, 1920, 1080) : m_client;
        return [client, colour](const QImage &img) -> QString {
            const QPoint c = client.center();
            const QList<QPoint> points{c, c + QPoint(-150, -150), c + QPoint(150, 150)};
            for(const QPoint &p : points)
                if(!near(at(img, p), colour))
                    return QStringLiteral("expected %1 in the window's middle, found %2").arg(hex(colour), describe(img, points));
            return QString();
        };
    }

    // The box of what is neither the picture nor the view's own background (seen in
    // the window's corner, outside the picture's margin) inside `r`.
    QRect barIn(const QImage &img, const QRect &r, QRgb picture) const {
        const QRgb rim = at(img, m_client.bottomRight() - QPoint(1, 1));
        int l = INT_MAX, t = INT_MAX, ri = INT_MIN, b = INT_MIN;
        const QRect area = r.intersected(img.rect());
        for(int y = area.top(); y <= area.bottom(); ++y)
            for(int x = area.left(); x <= area.right(); ++x) {
                const QRgb c = img.pixel(x, y);
                if(near(c, picture, 10) || near(c, rim, 10))
                    continue;
                l = qMin(l, x);
                ri = qMax(ri, x);
                t = qMin(t, y);
                b = qMax(b, y);
            }
        return l == INT_MAX ? QRect() : QRect(QPoint(l, t), QPoint(ri, b));
    }
    // a bar along the window's bottom, over the middle of the picture
    QRect bottomBar(const QImage &img, QRgb picture) const {
        return barIn(img, QRect(m_client.center().x() - 400, m_client.bottom() - 140, 800, 140), picture);
    }
    QRect cornerBar(const QImage &img, QRgb picture) const {
        return barIn(img, QRect(m_client.right() - 300, m_client.bottom() - 120, 301, 121), picture);
    }

    // The save dialog over the picture, which stays shown around it, given the keyboard:
    // then Enter takes the proposed name.
    QString acceptSaveDialog(QRgb picture) {
        LMC_E2E_RETURN(m_e2e->waitFor(QStringLiteral("the save dialog"), 10000, [&](const QImage &now) -> QString {
            return near(at(now, m_client.center()), picture) ? QStringLiteral("the picture still in the middle") : QString();
        }));
        const QPoint c = m_client.center();
        const QList<QPoint> around{QPoint(m_client.left() + 200, c.y()), QPoint(m_client.right() - 200, c.y()),
                                   QPoint(c.x(), m_client.top() + 150)};
        LMC_E2E_RETURN(m_e2e->waitFor(QStringLiteral("the frame stays shown under the save dialog"), 5000, [&](const QImage &now) -> QString {
            for(const QPoint &p : around)
                if(!near(at(now, p), picture))
                    return QStringLiteral("expected %1 around the dialog, found %2").arg(hex(picture), describe(now, around));
            return QString();
        }));
        QTest::qWait(1000);
        return m_e2e->key(QStringLiteral("Return"));
    }

    QString clickAt(QPoint p, int button = 1) {
        LMC_E2E_RETURN(m_e2e->pointTo(p));
        QTest::qWait(150);
        return m_e2e->click(button);
    }

    // the stored value of a setting, as the viewer wrote it to its database
    QString storedSetting(const QString &table, const QString &name) const { return m_e2e->storedSetting(table, name); }
    // a switched-on setting, stored as the settings engine stores a true value
    QString waitForSetting(const QString &table, const QString &name, const QString &value) const {
        QDeadlineTimer dl(5000);
        QString now;
        while(!dl.hasExpired()) {
            now = storedSetting(table, name);
            if(now == value || (value == QLatin1String("1") && now == QLatin1String("true")))
                return {};
            QTest::qWait(100);
        }
        return QStringLiteral("expected the setting %1/%2 stored as %3, found \"%4\"").arg(table, name, value, now);
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        // Ghostscript and ImageMagick's convert make the fixtures
        LMC_E2E_TOOLS(QStringLiteral("gs"), QStringLiteral("/usr/bin/convert"));
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_controlbars"));

        // three frames of one colour each, half a second apart, and a still beside it
        const QString gifFolder = m_e2e->folder(QStringLiteral("gif"));
        m_gif = gifFolder + QStringLiteral("/three.colours.gif");
        QStringList convert{QStringLiteral("-delay"), QStringLiteral("50"), QStringLiteral("-size"), QStringLiteral("1920x1080")};
        for(QRgb f : m_frames)
            convert << QStringLiteral("xc:") + hex(f);
        convert << QStringLiteral("-loop") << QStringLiteral("0") << m_gif;
        QCOMPARE(QProcess::execute(QStringLiteral("/usr/bin/convert"), convert), 0);
        QVERIFY(solid(QSize(1920, 1080), m_still).save(gifFolder + QStringLiteral("/z_still.png")));

        // twelve pages of one colour each
        for(int i = 0; i < 12; ++i)
            m_pages << QColor::fromHsv(i * 30, 200, 220).rgb();
        m_pdf = m_e2e->folder(QStringLiteral("pdf")) + QStringLiteral("/twelve.pdf");
        QString ps = QStringLiteral("%!PS\n<< /PageSize [595 842] >> setpagedevice\n");
        for(QRgb c : m_pages)
            ps += QStringLiteral("%1 %2 %3 setrgbcolor 0 0 595 842 rectfill showpage\n")
                      .arg(qRed(c) / 255.0).arg(qGreen(c) / 255.0).arg(qBlue(c) / 255.0);
        const QString psFile = m_e2e->folder(QStringLiteral("ps")) + QStringLiteral("/pages.ps");
        {
            QFile f(psFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(ps.toLatin1());
        }
        QCOMPARE(QProcess::execute(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                                                          QStringLiteral("-sDEVICE=pdfwrite"), QStringLiteral("-sOutputFile=") + m_pdf, psFile}),
                 0);

        // sixty members and one whose name is markup that would fetch from our server
        QVERIFY(m_web.listen(QHostAddress::LocalHost));
        const QString zipFolder = m_e2e->folder(QStringLiteral("zip"));
        m_zip = zipFolder + QStringLiteral("/sixty.zip");
        QList<LMCTestArchiveMember> members;
        members.append({QStringLiteral("<img src=\"http:%1%2\">.png").arg(QStringLiteral("&#47;&#47;127.0.0.1:")).arg(m_web.serverPort()),
                        png(0xff6a3ca0)});
        for(int i = 0; i < 60; ++i) {
            m_members << QColor::fromHsv(i * 6, 180, 200).rgb();
            members.append({QStringLiteral("m%1.png").arg(i + 1, 2, 10, QLatin1Char('0')), png(m_members.last())});
        }
        QVERIFY(lmcTestWriteArchive(m_zip, "zip", nullptr, members));
        m_zipNeighbour = zipFolder + QStringLiteral("/z_next.png");
        QVERIFY(solid(QSize(1920, 1080), m_still).save(m_zipNeighbour));
        m_cbz = m_e2e->folder(QStringLiteral("comic")) + QStringLiteral("/three.cbz");
        QVERIFY(lmcTestWriteArchive(m_cbz, "zip", nullptr,
                                    {{QStringLiteral("p1.png"), png(m_frames[0])}, {QStringLiteral("p2.png"), png(m_frames[1])},
                                     {QStringLiteral("p3.png"), png(m_frames[2])}}));

        // twenty seconds of one colour
        m_video = m_e2e->folder(QStringLiteral("video")) + QStringLiteral("/clip.avi");
        QVERIFY(lmcWriteTestVideo(m_video, QSize(1280, 720), 2, QList<QColor>(40, QColor(m_videoColour))));

        LMC_E2E(m_e2e->start());
    }

    // The corner bar of an animation: paused, its frame saved under the proposed name,
    // the lock making Right step frames, a failed save named on screen.
    void animatedImage() {
        LMC_E2E(m_e2e->launch({m_gif}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the animation shown"), 60000, showing(m_frames[0])));
        m_client = m_e2e->windowGeometry();
        QVERIFY(!m_client.isNull());
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        QRect bar;
        // the background 5 px inside the view's bottom-right corner, 30 px of content and 5 px around
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the corner bar"), 10000, [&](const QImage &now) -> QString {
            bar = cornerBar(now, at(now, m_client.center()));
            if(qAbs(bar.right() - (m_client.right() - 5)) > 1 || qAbs(bar.bottom() - (m_client.bottom() - 5)) > 1 || qAbs(bar.height() - 40) > 1)
                return QStringLiteral("expected a bar 40 px high 5 px inside the corner of %1, found %2").arg(rectText(m_client), rectText(bar));
            return QString();
        }));
        QImage img;
        QRgb shown;

        // play/pause is the first 30 px of the content, which starts 5 px in
        LMC_E2E(clickAt(bar.topLeft() + QPoint(20, 20)));
        QTest::qWait(1200);
        img = m_e2e->grab();
        shown = at(img, m_client.center());
        QTest::qWait(1200);
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the animation paused"), 2000, showing(shown)));
        const int frame = m_frames.indexOf(shown);
        QVERIFY2(frame >= 0, qPrintable(hex(shown)));

        // the save button follows play/pause; Enter takes the proposed name
        LMC_E2E(clickAt(bar.topLeft() + QPoint(5 + 30 + 11, 20)));
        const QString saved = QFileInfo(m_gif).absolutePath() + QStringLiteral("/three_%1.jpg").arg(frame);
        LMC_E2E(acceptSaveDialog(shown));
        QDeadlineTimer dl(10000);
        while(!QFileInfo::exists(saved) && !dl.hasExpired())
            QTest::qWait(100);
        QVERIFY2(QFileInfo::exists(saved), qPrintable(saved));
        QTest::qWait(300);
        const QImage back(saved);
        QVERIFY2(near(back.pixel(10, 10), shown, 30), qPrintable(hex(back.pixel(10, 10))));

        // the lock: Right steps to the next frame instead of the still beside it
        LMC_E2E(clickAt(QPoint(bar.right() - 25, bar.center().y())));
        LMC_E2E(waitForSetting(QStringLiteral("filetypes"), QStringLiteral("AnimatedLeftRight"), QStringLiteral("1")));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Right steps one frame"), 5000, showing(m_frames[(frame + 1) % 3])));

        // a frame that cannot be written: the proposed name leads into a missing folder
        const QString next = QFileInfo(m_gif).absolutePath() + QStringLiteral("/three_%1.jpg").arg((frame + 1) % 3);
        QFile::remove(next);
        QVERIFY(QFile::link(QFileInfo(m_gif).absolutePath() + QStringLiteral("/gone/x.jpg"), next));
        const QImage before = m_e2e->settled();
        LMC_E2E(clickAt(bar.topLeft() + QPoint(5 + 30 + 11, 20)));
        LMC_E2E(acceptSaveDialog(m_frames[(frame + 1) % 3]));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the failed save named on screen"), 10000, [&](const QImage &now) -> QString {
            // the notification is smaller than the dialog, in the window's middle
            const QRect box = changed(before, now, QRect(m_client.center() - QPoint(400, 300), QSize(800, 600)));
            if(box.width() < 150 || box.width() > 500 || box.height() < 40 || box.height() > 250)
                return QStringLiteral("expected a notification in the middle, changed: %1").arg(rectText(box));
            return QString();
        }));
    }

    // The page bar of a PDF: where it is, paging with wrap, the lock and Right.
    void documentBar() {
        LMC_E2E(m_e2e->key(QStringLiteral("q")));
        LMC_E2E(m_e2e->waitForEnd(QStringLiteral("the viewer ends by its key Q"), 10000));
        QFile on(m_e2e->dataFolder() + QStringLiteral("/config/imageplugins/pdf"));
        QVERIFY(on.open(QIODevice::WriteOnly));
        on.close();
        LMC_E2E(m_e2e->launch({m_pdf}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the first page shown"), 60000, showing(m_pages[0])));
        m_client = m_e2e->windowGeometry();
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        QRect faint;
        QRgb faintColour = 0;
        // centred, 50 px high, its bottom 20 px above the view's
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the page bar"), 10000, [&](const QImage &now) -> QString {
            faint = bottomBar(now, m_pages[0]);
            if(qAbs(faint.height() - 50) > 1 || qAbs(faint.bottom() + 1 - (m_client.bottom() + 1 - 20)) > 1
               || qAbs(faint.center().x() - m_client.center().x()) > 1)
                return QStringLiteral("expected a centred bar 50 px high 20 px above the bottom of %1, found %2").arg(rectText(m_client), rectText(faint));
            faintColour = at(now, faint.topLeft() + QPoint(4, 25));
            return QString();
        }));

        // opaque under the pointer
        LMC_E2E(m_e2e->pointTo(faint.topLeft() + QPoint(4, 25)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the bar opaque under the pointer"), 3000, [&](const QImage &now) -> QString {
            const QRgb c = at(now, faint.topLeft() + QPoint(4, 25));
            return near(c, faintColour, 20) ? QStringLiteral("the bar's background still %1").arg(hex(c)) : QString();
        }));

        // the buttons from the bar's left end: first, previous, next, last
        const QPoint first = faint.topLeft() + QPoint(10 + 15, 25);
        const QPoint prev = faint.topLeft() + QPoint(10 + 30 + 17, 25);
        const QPoint next = faint.topLeft() + QPoint(10 + 30 + 33 + 17, 25);
        const QPoint last = faint.topLeft() + QPoint(10 + 30 + 67 + 15, 25);
        LMC_E2E(clickAt(next));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the next page"), 10000, showing(m_pages[1])));
        LMC_E2E(clickAt(last));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the last page"), 10000, showing(m_pages[11])));
        LMC_E2E(clickAt(next));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("past the last, the first"), 10000, showing(m_pages[0])));
        LMC_E2E(clickAt(prev));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("before the first, the last"), 10000, showing(m_pages[11])));
        LMC_E2E(clickAt(first));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the first page"), 10000, showing(m_pages[0])));

        // the lock is the bar's last item
        LMC_E2E(clickAt(QPoint(faint.right() - 25, faint.center().y())));
        LMC_E2E(waitForSetting(QStringLiteral("filetypes"), QStringLiteral("DocumentLeftRight"), QStringLiteral("1")));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Right pages"), 10000, showing(m_pages[1])));
    }

    // The member list of a zip: its size, markup in a name read as typed, the keys
    // while it is open; then the page buttons of a comic book.
    void archiveBars() {
        LMC_E2E(m_e2e->second({m_zip}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the zip's first member shown"), 30000, showing(0xff6a3ca0)));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        QImage img = m_e2e->settled();
        const QRect bar = bottomBar(img, 0xff6a3ca0);
        QVERIFY2(qAbs(bar.width() - 420) <= 1 && qAbs(bar.height() - 50) <= 1, qPrintable(rectText(bar)));
        // the closed list shows the member's name, which asked nothing of anyone
        QVERIFY(!m_web.waitForNewConnection(1500));

        // open: the next key only closes the list, the one after runs its shortcut
        LMC_E2E(clickAt(bar.center()));
        QTest::qWait(800);
        QVERIFY(!m_web.waitForNewConnection(1000));
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        QTest::qWait(800);
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the key only closed the list"), 3000, showing(0xff6a3ca0)));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        LMC_E2E(m_e2e->key(QStringLiteral("Right")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the next key shows the next file"), 10000, showing(m_still)));

        LMC_E2E(m_e2e->second({m_cbz}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the comic book's first page"), 30000, showing(m_frames[0])));
        img = m_e2e->settled();
        const QRect pages = bottomBar(img, m_frames[0]);
        QVERIFY2(pages.height() >= 49 && pages.height() <= 51 && qAbs(pages.width() - 420) > 5, qPrintable(rectText(pages)));
        LMC_E2E(clickAt(pages.topLeft() + QPoint(10 + 30 + 33 + 17, 25)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the comic book's next page"), 10000, showing(m_frames[1])));
    }

    // The video's bar: gone while the video plays and the pointer rests, back on a
    // move; dragged, and the next bar of another kind stands where it was left.
    void videoBar() {
        LMC_E2E(m_e2e->second({m_video}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the video shown"), 30000, showing(m_videoColour)));
        LMC_E2E(m_e2e->pointTo(m_client.center() + QPoint(0, -100)));
        QRect bar;
        const auto barShown = [&](const QImage &now) -> QString {
            bar = bottomBar(now, m_videoColour);
            if(qAbs(bar.height() - 50) > 1 || qAbs(bar.center().x() - m_client.center().x()) > 1)
                return QStringLiteral("expected the video's bar, centred and 50 px high, found %1").arg(rectText(bar));
            return QString();
        };
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the video's bar"), 10000, barShown));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the bar gone while the pointer rests"), 5000, [&](const QImage &now) -> QString {
            const QRect left = bottomBar(now, m_videoColour);
            return left.isNull() ? QString() : QStringLiteral("still there: %1").arg(rectText(left));
        }));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the bar back after a move"), 3000, barShown));

        // by its background at the left end, 300 px up and 200 px left
        const QPoint grab = bar.topLeft() + QPoint(4, 25);
        const QPoint target = grab + QPoint(-200, -300);
        LMC_E2E(m_e2e->pointTo(grab));
        LMC_E2E(m_e2e->xdo({QStringLiteral("mousedown"), QStringLiteral("1")}));
        LMC_E2E(m_e2e->pointTo(grab + QPoint(-20, -20)));
        LMC_E2E(m_e2e->pointTo(target));
        LMC_E2E(m_e2e->xdo({QStringLiteral("mouseup"), QStringLiteral("1")}));
        // the bar is read again where it fell: its time label may have grown while
        // it was centred, which moves its left end before the drag took hold
        QPoint placed;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the video's bar where it was dropped"), 5000, [&](const QImage &now) -> QString {
            const QRect expected(bar.topLeft() + QPoint(-200, -300), bar.size());
            const QRect dropped = barIn(now, expected.adjusted(-40, -20, 40, 20), m_videoColour);
            if(qAbs(dropped.left() - expected.left()) > 12 || qAbs(dropped.top() - expected.top()) > 2 || qAbs(dropped.height() - 50) > 1)
                return QStringLiteral("expected the video's bar near (%1,%2), found %3").arg(expected.left()).arg(expected.top()).arg(rectText(dropped));
            placed = dropped.topLeft();
            return QString();
        }));

        LMC_E2E(m_e2e->second({m_pdf}));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the PDF again"), 30000, showing(m_pages[0])));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("its bar where the video's was left"), 10000, [&](const QImage &now) -> QString {
            const QRect doc = barIn(now, QRect(placed - QPoint(20, 20), QSize(700, 90)), m_pages[0]);
            if(qAbs(doc.left() - placed.x()) > 2 || qAbs(doc.top() - placed.y()) > 2 || qAbs(doc.height() - 50) > 1)
                return QStringLiteral("expected the page bar at (%1,%2), found %3").arg(placed.x()).arg(placed.y()).arg(rectText(doc));
            return QString();
        }));
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestControlBars)
#include "tst_controlbars.moc"
