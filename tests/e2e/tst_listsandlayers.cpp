#include "lmc_e2e.h"
#include "lmc_e2e_look.h"
#include "../helpers/lmc_testvideo.h"

#include <cmath>

using namespace lmce2e;

// Lists, what is drawn above what, and a video without sound, read off the screen of
// the program users run. The language list of the settings manager: the entry under
// the pointer and the others measured for contrast against their own background. The
// manager in the window: nothing of the status info where it would rest. The status
// info at the top right: below the window buttons. The manager in a window of its own:
// an edit, then the next page, and the question stands whole with its three answers
// side by side. A video without a sound track: resting on its volume icon shows
// nothing, neither a tip nor the volume slider.
class TestListsAndLayers : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    QRect m_client;
    const QRgb m_red = 0xffdc2828;
    // the manager's face and the buttons of its questions, in the default look
    const QRgb m_face = 0xff222222;
    const QRgb m_button = 0xff222222;
    // the closed language box and its open list
    const Look m_look = lookOf();
    const QRgb m_videoColour = 0xff3c6e8c;
    const QString m_title = QStringLiteral("Settings Manager");
    QString m_picture;

    // relative luminance and contrast ratio as WCAG 2 defines them
    static double luminance(QRgb c) {
        const auto f = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * f(qRed(c)) + 0.7152 * f(qGreen(c)) + 0.0722 * f(qBlue(c));
    }
    static double contrast(QRgb a, QRgb b) {
        const double la = luminance(a), lb = luminance(b);
        return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
    }
    // An entry's own background (its most common colour) and the pixel of its text
    // that stands out most from it: how readable the entry is.
    struct Entry {
        QRgb background = 0, text = 0;
        double ratio = 0;
    };
    static Entry readEntry(const QImage &img, const QRect &r) {
        Entry e;
        e.background = commonColour(img, r);
        for(int y = r.top(); y <= r.bottom(); ++y)
            for(int x = r.left(); x <= r.right(); ++x) {
                const double c = contrast(img.pixel(x, y), e.background);
                if(c > e.ratio) {
                    e.ratio = c;
                    e.text = img.pixel(x, y);
                }
            }
        return e;
    }
    static QString entryText(const Entry &e) {
        return QStringLiteral("%1 on %2, contrast %3").arg(hex(e.text), hex(e.background)).arg(e.ratio, 0, 'f', 2);
    }

    QString until(const QString &step, const std::function<bool()> &ok, const std::function<QString()> &found) {
        return m_e2e->until(step, 30000, ok, found);
    }

    QString start(const QString &step, const QString &file) {
        LMC_E2E_RETURN(m_e2e->launch({file}));
        LMC_E2E_RETURN(m_e2e->waitForFocus(step + QStringLiteral(": the window has the keyboard"), 60000));
        LMC_E2E_RETURN(m_e2e->waitForPlacedWindow(m_client));
        return {};
    }
    QString startOnRed(const QString &step) {
        LMC_E2E_RETURN(start(step, m_picture));
        LMC_E2E_RETURN(m_e2e->waitFor(step + QStringLiteral(": the picture"), 30000, [&](const QImage &now) -> QString {
            return near(at(now, m_client.center()), m_red) ? QString() : QStringLiteral("the middle is %1").arg(hex(at(now, m_client.center())));
        }));
        // the interface's elements load behind the first picture
        QTest::qWait(1500);
        return {};
    }

    // The closed language box inside `area`: the rows crossed by a long run of its
    // colour (text has no such runs), the first group of them.
    QRect languageBox(const QImage &img, const QRect &area) const {
        QRect box;
        for(int y = area.top(); y <= area.bottom(); ++y) {
            QRect row;
            for(const Run &r : boxFaceAlong(img, y, area, m_look))
                row |= QRect(r.from, y, r.to - r.from + 1, 1);
            if(!row.isNull())
                box |= row;
            else if(!box.isNull())
                break;
        }
        return box;
    }

    // P over the picture: the manager at its first page, whose language box is found by
    // its colour inside `area`
    QString openManager(const QString &step, const std::function<QRect()> &area, QRect &box) {
        LMC_E2E_RETURN(m_e2e->pointTo(m_client.center() + QPoint(0, 300)));
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("p")));
        return m_e2e->waitFor(step, 30000, [&](const QImage &now) -> QString {
            const QRect a = area();
            if(a.isNull())
                return QStringLiteral("no manager yet");
            box = languageBox(now, a);
            return box.width() > 150 && box.width() < 400 && box.height() >= 30 && box.height() <= 50
                       ? QString() : QStringLiteral("the language box: %1").arg(rectText(box));
        });
    }

    // The open list below `box`, the pointer on its second entry (the current one): that
    // entry highlighted, and both it and the first readable.
    QString listReadable(const QString &step, const QRect &box) {
        LMC_E2E_RETURN(m_e2e->clickAt(box.center()));
        const QRect first(box.left() + 8, box.bottom() + 4, box.width() - 16, 32);
        const QRect second = first.translated(0, 40);
        LMC_E2E_RETURN(m_e2e->waitFor(step + QStringLiteral(": the list opens"), 10000, [&](const QImage &now) -> QString {
            return share(now, QRect(box.left(), box.bottom() + 2, box.width(), 200), m_look.boxFace, 4, m_look.faceTolerance) > 0.4
                       ? QString() : QStringLiteral("no list below the box");
        }));
        LMC_E2E_RETURN(m_e2e->pointTo(second.center()));
        Entry hovered, plain;
        return m_e2e->waitFor(step, 10000, [&](const QImage &now) -> QString {
            hovered = readEntry(now, second);
            plain = readEntry(now, first);
            if(near(hovered.background, m_look.boxFace, m_look.faceTolerance))
                return QStringLiteral("the entry under the pointer is not highlighted (%1)").arg(entryText(hovered));
            if(hovered.ratio < 4.5 || plain.ratio < 4.5)
                return QStringLiteral("the highlighted entry: %1; the other: %2").arg(entryText(hovered), entryText(plain));
            qInfo("highlighted entry %s, other entry %s", qPrintable(entryText(hovered)), qPrintable(entryText(plain)));
            return {};
        });
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_listsandlayers"));
        m_picture = m_e2e->folder(QStringLiteral("pics")) + QStringLiteral("/red.png");
        QVERIFY(solid(QSize(1920, 1080), QColor(m_red)).save(m_picture));
        LMC_E2E(m_e2e->start());
        // a first start makes the settings database
        LMC_E2E(startOnRed(QStringLiteral("first start")));
        m_e2e->stopProgram();
    }

    // The manager inside the window: the status info does not show through it, and the
    // language list can be read.
    void managerInTheWindow() {
        LMC_E2E(startOnRed(QStringLiteral("the picture for the manager")));
        QRect box;
        LMC_E2E(openManager(QStringLiteral("P opens the manager with its language box"),
                            [&] { return QRect(m_client.left() + 300, m_client.top() + 100, 800, 400); }, box));
        // where the status info rests (40 px in, 20 px down) only the manager's face shows
        const QRect rest(m_client.left() + 35, m_client.top() + 10, 320, 42);
        LMC_E2E(m_e2e->waitFor(QStringLiteral("nothing over the manager where the status info rests"), 10000, [&](const QImage &now) -> QString {
            const QRect drawn = foreground(now, rest, m_face, 30);
            return drawn.isNull() ? QString() : QStringLiteral("something is drawn at %1 over the manager's face").arg(rectText(drawn));
        }));
        m_e2e->keepShot(QStringLiteral("manager-in-the-window"), m_e2e->lastScreen());
        LMC_E2E(listReadable(QStringLiteral("the language list readable"), box));
        m_e2e->keepShot(QStringLiteral("language-list"), m_e2e->lastScreen());
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        m_e2e->stopProgram();
    }

    // Moved to the top right while the viewer runs, the status info would reach the
    // window buttons: it rests below them.
    void statusInfoBelowTheButtons() {
        LMC_E2E(startOnRed(QStringLiteral("the picture with the status info at the left")));
        LMC_E2E(m_e2e->second({QStringLiteral("--setting"), QStringLiteral("interfaceStatusInfoPosition:right")}));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        const QRect corner(m_client.right() - 800, m_client.top(), 800, 200);
        QRect info, buttons;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the status info below the window buttons"), 15000, [&](const QImage &now) -> QString {
            // the status info: its dark box over the picture; the buttons: light drawings
            // in the top-right corner, right of it
            info = boxOf(now, corner, m_face, 4);
            if(info.width() < 100)
                return QStringLiteral("no status info in the top-right corner (%1)").arg(rectText(info));
            buttons = QRect();
            const QRect strip(m_client.right() - 300, m_client.top(), 300, qMax(1, info.top() - m_client.top()));
            for(int y = strip.top(); y <= strip.bottom(); ++y)
                for(int x = strip.left(); x <= strip.right(); ++x)
                    if(qGray(now.pixel(x, y)) > 180)
                        buttons |= QRect(x, y, 1, 1);
            if(buttons.isNull())
                return QStringLiteral("no window buttons above the status info at %1").arg(rectText(info));
            return info.top() >= buttons.bottom() + 10 ? QString()
                                                       : QStringLiteral("the status info at %1, the buttons at %2").arg(rectText(info), rectText(buttons));
        }));
        m_e2e->keepShot(QStringLiteral("status-info-top-right"), m_e2e->lastScreen());
        m_e2e->stopProgram();
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("StatusInfoPosition"), QStringLiteral("left"), QStringLiteral("string")}}));
    }

    // In a window of its own the tab column is a quarter of 1000 px: an edit, then the
    // next page, and the question's title stands whole above its three answers in a row.
    void questionInThePoppedOutManager() {
        LMC_E2E(m_e2e->popOutSettingsManager(QRect(400, 120, 1000, 800)));
        LMC_E2E(startOnRed(QStringLiteral("the picture for the popped-out manager")));
        QRect window, box;
        LMC_E2E(openManager(QStringLiteral("P opens the manager's window with its language box"), [&] {
            window = m_e2e->windowNamed(m_title);
            return window.isValid() ? window.adjusted(window.width() / 4, 100, 0, -100) : QRect();
        }, box));
        LMC_E2E(listReadable(QStringLiteral("the language list readable in the manager's window"), box));
        // the first entry: another language, staged
        LMC_E2E(m_e2e->clickAt(QPoint(box.center().x(), box.bottom() + 20)));
        QTest::qWait(800);
        LMC_E2E(m_e2e->pointTo(QPoint(window.left() + 120, window.bottom() - 120)));
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+Tab")));
        QList<QPoint> answers;
        const QRect left(window.left(), window.top(), 700, window.height());
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the question with three answers in a row"), 10000, [&](const QImage &now) -> QString {
            answers = threeButtons(now, left, m_button);
            return answers.size() == 3 ? QString() : QStringLiteral("no row of three buttons");
        }));
        const QImage shot = m_e2e->settled();
        m_e2e->keepShot(QStringLiteral("popped-out-question"), shot);
        answers = threeButtons(shot, left, m_button);
        QCOMPARE(answers.size(), 3);
        // the title: the first line of light text above the answers, within their span
        const QRect above(answers[0].x() - 60, answers[0].y() - 220, answers[2].x() - answers[0].x() + 120, 200);
        int top = -1, bottom = -1, l = INT_MAX, r = -1;
        for(int y = above.top(); y <= above.bottom(); ++y) {
            bool ink = false;
            for(int x = above.left(); x <= above.right(); ++x)
                if(qGray(shot.pixel(x, y)) > 200) {
                    ink = true;
                    l = qMin(l, x);
                    r = qMax(r, x);
                }
            if(ink && top < 0)
                top = y;
            if(ink)
                bottom = y;
            if(!ink && top >= 0 && y - bottom > 8)
                break;
        }
        const QString title = QStringLiteral("the title at x %1 to %2, y %3 to %4; the window from x %5").arg(l).arg(r).arg(top).arg(bottom).arg(window.left());
        // one line, whole: wide, and clear of the window's (and the column's) left edge
        if(top < 0 || bottom - top > 45 || r - l < 150 || l < window.left() + 10)
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the question's title whole"), title)));
        LMC_E2E(m_e2e->clickAt(answers[1]));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("\"Discard\" answers it"), 10000, [&](const QImage &now) -> QString {
            return threeButtons(now, left, m_button).isEmpty() ? QString() : QStringLiteral("the question is still there");
        }));
        m_e2e->stopProgram();
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("interface"), QStringLiteral("PopoutSettingsManager"), QStringLiteral("0"), QStringLiteral("bool")}}));
    }

    // A video with no sound track: its volume icon is there, faint; resting on it
    // shows no tip and no volume slider.
    void videoWithoutSound() {
        const QString video = m_e2e->folder(QStringLiteral("video")) + QStringLiteral("/silent.avi");
        QVERIFY(lmcWriteTestVideo(video, QSize(1280, 720), 2, QList<QColor>(60, QColor(m_videoColour))));
        LMC_E2E(start(QStringLiteral("the video"), video));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the video shows"), 30000, [&](const QImage &now) -> QString {
            return near(at(now, m_client.center()), m_videoColour) ? QString() : QStringLiteral("the middle is %1").arg(hex(at(now, m_client.center())));
        }));
        QTest::qWait(1500);
        // The bar along the bottom: its separator is the one upright line of light
        // pixels at least 25 px long; the volume icon is the drawing just left of it.
        const QRect band(m_client.left() + 300, m_client.bottom() - 140, m_client.width() - 600, 140);
        QPoint separator, icon;
        LMC_E2E(m_e2e->pointTo(m_client.center() + QPoint(0, 200)));
        LMC_E2E(m_e2e->pointTo(m_client.center() + QPoint(40, 260)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the video's bar"), 10000, [&](const QImage &now) -> QString {
            separator = QPoint();
            for(int x = band.left(); x <= band.right() && separator.isNull(); ++x) {
                int run = 0;
                for(int y = band.top(); y <= band.bottom(); ++y) {
                    // a line of one pixel between two columns is drawn in both, half as light
                    run = qGray(now.pixel(x, y)) > 90 ? run + 1 : 0;
                    if(run >= 25) {
                        separator = QPoint(x, y - 12);
                        break;
                    }
                }
            }
            if(separator.isNull())
                return QStringLiteral("no separator in the bar");
            const QRgb bar = at(now, separator - QPoint(3, 0));
            int right = -1, leftEdge = -1;
            for(int x = separator.x() - 3, gap = 0; x > separator.x() - 80; --x) {
                bool ink = false;
                for(int y = separator.y() - 12; y <= separator.y() + 12 && !ink; ++y)
                    ink = !near(now.pixel(x, y), bar, 16);
                if(ink) {
                    right = right < 0 ? x : right;
                    leftEdge = x;
                    gap = 0;
                } else if(right >= 0 && ++gap > 4) {
                    break;
                }
            }
            if(right < 0 || right - leftEdge < 8)
                return QStringLiteral("no icon left of the separator at (%1,%2)").arg(separator.x()).arg(separator.y());
            icon = QPoint((leftEdge + right) / 2, separator.y());
            return {};
        }));
        // the pointer off the icon, then resting on it: what is above the bar stays
        const QRect above(icon.x() - 150, icon.y() - 220, 300, 200);
        LMC_E2E(m_e2e->pointTo(icon + QPoint(0, -300)));
        const QImage before = m_e2e->settled(2000);
        LMC_E2E(m_e2e->pointTo(icon));
        QTest::qWait(1200);
        const QImage after = m_e2e->grab();
        m_e2e->keepShot(QStringLiteral("video-without-sound"), after);
        const QRect shown = changed(before, after, above);
        if(!shown.isNull())
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("nothing shows over the volume icon"),
                                            QStringLiteral("%1 appeared above the icon at (%2,%3)").arg(rectText(shown)).arg(icon.x()).arg(icon.y()))));
        m_e2e->stopProgram();
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestListsAndLayers)
#include "tst_listsandlayers.moc"
