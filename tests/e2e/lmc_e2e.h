#pragma once

#include "../helpers/lmc_testmain.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <functional>
#include <memory>

#include <signal.h>
#include <sys/prctl.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

// The program users run, driven as a user drives it: a virtual X server of its own
// (whatever display is free), a window manager, a private data and runtime folder,
// keys and pointer through xdotool, a second start for files, shortcuts and settings.
// The screen is read back and checked by colour and geometry. Every wait polls the
// screen against a deadline; a failure names its step, says what the check found and
// keeps the screenshot and the program's output. Everything started here ends with
// the session, also when a check fails or the test process dies.

#ifndef LUMENTO_E2E_PROGRAM
#define LUMENTO_E2E_PROGRAM ""
#endif
#ifndef LUMENTO_E2E_FAILURES
#define LUMENTO_E2E_FAILURES ""
#endif

namespace lmce2e {

// the screen where no window is
constexpr QRgb rootColour = 0xff107060;

inline QString hex(QRgb c) {
    return QColor(c).name();
}

inline bool near(QRgb a, QRgb b, int tolerance = 24) {
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
           && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

inline QRgb at(const QImage &img, QPoint p) {
    return img.valid(p) ? img.pixel(p) : qRgb(0, 0, 0);
}

// "(x,y) #rrggbb" for each point: what a failure reports having seen
inline QString describe(const QImage &img, const QList<QPoint> &points) {
    QStringList parts;
    for(const QPoint &p : points)
        parts << QStringLiteral("(%1,%2) %3").arg(p.x()).arg(p.y()).arg(hex(at(img, p)));
    return parts.join(QStringLiteral(", "));
}

// the share of the pixels in `r` (every `step`-th in each direction) near `colour`
inline double share(const QImage &img, const QRect &r, QRgb colour, int step = 4, int tolerance = 24) {
    int all = 0, hits = 0;
    const QRect area = r.intersected(img.rect());
    for(int y = area.top(); y <= area.bottom(); y += step)
        for(int x = area.left(); x <= area.right(); x += step) {
            ++all;
            hits += near(img.pixel(x, y), colour, tolerance) ? 1 : 0;
        }
    return all == 0 ? 0 : double(hits) / all;
}

// The bounding box of the pixels in `r` that are not near `background`: what a menu
// or panel drawn over a plain picture covers.
inline QRect foreground(const QImage &img, const QRect &r, QRgb background, int tolerance = 24) {
    int l = INT_MAX, t = INT_MAX, ri = INT_MIN, b = INT_MIN;
    const QRect area = r.intersected(img.rect());
    for(int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for(int x = area.left(); x <= area.right(); ++x)
            if(!near(line[x], background, tolerance)) {
                l = qMin(l, x);
                ri = qMax(ri, x);
                t = qMin(t, y);
                b = qMax(b, y);
            }
    }
    return l == INT_MAX ? QRect() : QRect(QPoint(l, t), QPoint(ri, b));
}

// the bounding box of the pixels near `colour` inside `r`
inline QRect boxOf(const QImage &img, const QRect &r, QRgb colour, int tolerance = 12) {
    int l = INT_MAX, t = INT_MAX, ri = -1, b = -1;
    const QRect area = r.intersected(img.rect());
    for(int y = area.top(); y <= area.bottom(); ++y) {
        for(int x = area.left(); x <= area.right(); ++x) {
            if(!near(img.pixel(x, y), colour, tolerance))
                continue;
            l = qMin(l, x);
            t = qMin(t, y);
            ri = qMax(ri, x);
            b = qMax(b, y);
        }
    }
    return l == INT_MAX ? QRect() : QRect(QPoint(l, t), QPoint(ri, b));
}

// The bounding box of what differs between two screenshots inside `r`.
inline QRect changed(const QImage &before, const QImage &after, const QRect &r, int tolerance = 12) {
    int l = INT_MAX, t = INT_MAX, ri = INT_MIN, b = INT_MIN;
    const QRect area = r.intersected(after.rect()).intersected(before.rect());
    for(int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const QRgb *c = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        for(int x = area.left(); x <= area.right(); ++x)
            if(!near(a[x], c[x], tolerance)) {
                l = qMin(l, x);
                ri = qMax(ri, x);
                t = qMin(t, y);
                b = qMax(b, y);
            }
    }
    return l == INT_MAX ? QRect() : QRect(QPoint(l, t), QPoint(ri, b));
}

// The most common colour in `r`, read on every second pixel: a box's own background.
inline QRgb commonColour(const QImage &img, const QRect &r) {
    QHash<QRgb, int> counts;
    for(int y = r.top(); y <= r.bottom(); y += 2)
        for(int x = r.left(); x <= r.right(); x += 2)
            ++counts[img.pixel(x, y)];
    QRgb colour = 0;
    int most = -1;
    for(auto it = counts.cbegin(); it != counts.cend(); ++it)
        if(it.value() > most) {
            most = it.value();
            colour = it.key();
        }
    return colour;
}

// The lines of text in a box such as a menu: runs of rows that hold pixels off the
// box's own background (its most common colour), faint ones included; gaps of a few
// rows join a line, and a run of fewer than four rows (a separator) is no line.
inline int textLines(const QImage &img, const QRect &box) {
    const QRect inner = box.adjusted(4, 4, -4, -4).intersected(img.rect());
    if(inner.isEmpty())
        return 0;
    const QRgb background = commonColour(img, inner);
    int lines = 0, runStart = -1, lastText = -100;
    for(int y = inner.top(); y <= inner.bottom(); ++y) {
        int text = 0;
        for(int x = inner.left(); x <= inner.right(); ++x)
            text += near(img.pixel(x, y), background, 25) ? 0 : 1;
        if(text < 2)
            continue;
        if(y - lastText > 4) {
            if(runStart >= 0 && lastText - runStart >= 3)
                ++lines;
            runStart = y;
        }
        lastText = y;
    }
    if(runStart >= 0 && lastText - runStart >= 3)
        ++lines;
    return lines;
}

inline QString rectText(const QRect &r) {
    return r.isNull() ? QStringLiteral("nothing") : QStringLiteral("%1x%2 at (%3,%4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// A run of one colour along a line: a tile of a thumbnail strip.
struct Run {
    int from;
    int to;
    QRgb colour;
};

// The runs of at least `minLength` pixels whose colour is one of `palette`, along the row
// `y` from left to right; each run reports the palette colour it matched.
inline QList<Run> runsAlong(const QImage &img, int y, const QList<QRgb> &palette, int minLength = 8, int tolerance = 28) {
    QList<Run> runs;
    int start = -1;
    int match = -1;
    auto close = [&](int end) {
        if(match >= 0 && end - start >= minLength)
            runs.append({start, end - 1, palette[match]});
    };
    for(int x = 0; x < img.width(); ++x) {
        const QRgb c = img.pixel(x, y);
        int m = -1;
        for(int i = 0; i < palette.size(); ++i)
            if(near(c, palette[i], tolerance)) {
                m = i;
                break;
            }
        if(m != match) {
            close(x);
            start = x;
            match = m;
        }
    }
    close(img.width());
    return runs;
}

inline QString runsText(const QList<Run> &runs) {
    QStringList parts;
    for(const Run &r : runs)
        parts << QStringLiteral("%1 x%2-%3").arg(hex(r.colour)).arg(r.from).arg(r.to);
    return parts.isEmpty() ? QStringLiteral("no tile colours") : parts.join(QStringLiteral(", "));
}

// The middles of three buttons of `colour` side by side, below the top third of `area`,
// from left to right: the answers of a question such as "Unsaved changes"; nothing when
// there are no such three. They are found on two rows above their text, which
// interrupts them.
inline QList<QPoint> threeButtons(const QImage &img, const QRect &area, QRgb colour) {
    const auto three = [&](int row) -> QList<Run> {
        QList<Run> buttons;
        for(const Run &r : runsAlong(img, row, {colour}, 60, 2))
            if(r.from > area.left() && r.to < area.right() && r.to - r.from < 250)
                buttons.append(r);
        if(buttons.size() == 3 && buttons[1].from - buttons[0].to < 40 && buttons[2].from - buttons[1].to < 40)
            return buttons;
        return {};
    };
    for(int row = area.top() + area.height() / 3; row < area.bottom() - 120; ++row) {
        const QList<Run> top = three(row), below = three(row + 2);
        if(!top.isEmpty() && !below.isEmpty() && qAbs(top[1].from - below[1].from) <= 2 && qAbs(top[1].to - below[1].to) <= 2) {
            QList<QPoint> middles;
            for(const Run &r : top)
                middles << QPoint((r.from + r.to) / 2, row + 10);
            return middles;
        }
    }
    return {};
}

// the second of those answers
inline QPoint middleOfThreeButtons(const QImage &img, const QRect &area, QRgb colour) {
    return threeButtons(img, area, colour).value(1);
}

inline QImage solid(const QSize &size, const QColor &colour) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

} // namespace lmce2e

class LMCE2E {
public:
    // `name` names the folder that keeps the screenshots of failed steps
    explicit LMCE2E(const QString &name) : m_name(name) {
        m_root = m_tmp.path();
        m_data = m_root + QStringLiteral("/LumentoData");
        m_runtime = m_root + QStringLiteral("/runtime");
        QDir().mkpath(m_runtime);
        QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for(const char *sub : {"home/config", "home/cache", "home/data", "files"})
            QDir().mkpath(m_root + QLatin1Char('/') + QLatin1String(sub));
        // what an earlier run kept goes: what is there after this run is this run's
        m_keep = QStringLiteral(LUMENTO_E2E_FAILURES);
        if(m_keep.isEmpty())
            m_keep = QDir::tempPath() + QStringLiteral("/lumento-e2e-failures");
        m_shots = m_keep + QStringLiteral("/../e2e-shots/") + m_name;
        m_keep += QLatin1Char('/') + m_name;
        QDir(m_keep).removeRecursively();
        QDir(m_shots).removeRecursively();
        m_clock.start();
    }
    LMCE2E(const LMCE2E &) = delete;
    LMCE2E &operator=(const LMCE2E &) = delete;

    ~LMCE2E() {
        stopProgram();
        end(m_wm);
        if(m_conn != nullptr)
            xcb_disconnect(m_conn);
        end(m_xvfb);
    }

    static QString program() { return QStringLiteral(LUMENTO_E2E_PROGRAM); }

    // A build configured without a program to check has no checks to run.
    static constexpr const char *notConfigured =
        "no program to check: configure with -DLUMENTO_E2E_PROGRAM=<the Release lumento>, as scripts/test.sh does";

    // What the checks need and this machine lacks (the program, a tool), or nothing.
    static QString unavailable(const QString &windowManager = QStringLiteral("openbox")) {
        if(!QFileInfo(program()).isExecutable())
            return QStringLiteral("the program to check, %1, is missing: build it with scripts/run.sh or scripts/test.sh").arg(program());
        return missingTools({QStringLiteral("Xvfb"), QStringLiteral("xdotool"), windowManager});
    }
    // the first of these tools that is not installed, said so, or nothing
    static QString missingTools(const QStringList &tools) {
        for(const QString &tool : tools)
            if(!tool.isEmpty() && QStandardPaths::findExecutable(tool).isEmpty())
                return QStringLiteral("%1 is not installed (scripts/install-deps.sh installs it)").arg(tool);
        return {};
    }

    QString dataFolder() const { return m_data; }
    // the session's XDG_DATA_HOME
    QString dataHome() const { return m_root + QStringLiteral("/home/data"); }
    // For the launches that follow: the data in the default folder below dataHome(), as
    // a desktop user has it (no LUMENTO_PORTABLE_DATA_LOCATION), or (false) in the
    // session's folder of its own.
    void useDefaultDataFolder(bool on) {
        m_defaultData = on;
        m_data = on ? dataHome() + QStringLiteral("/LumentoData") : m_root + QStringLiteral("/LumentoData");
    }
    // a folder for fixtures below the session's temporary folder
    QString folder(const QString &name) const {
        const QString path = m_root + QStringLiteral("/files/") + name;
        QDir().mkpath(path);
        return path;
    }

    // The virtual screen (1920x1080) and a window manager on it (openbox, or another
    // that sets the EWMH check property), ready once the manager has set it; an empty
    // name runs no window manager.
    QString start(const QString &windowManager = QStringLiteral("openbox")) {
        QElapsedTimer took;
        took.start();
        m_xvfb.setStandardErrorFile(m_root + QStringLiteral("/xvfb.log"));
        bindToUs(m_xvfb);
        // -displayfd 1: the server picks a free display and writes its number to its standard output
        m_xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                                              QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if(!m_xvfb.waitForStarted())
            return QStringLiteral("Xvfb did not start: ") + m_xvfb.errorString();
        QByteArray number;
        QDeadlineTimer dl(20000);
        while(!number.contains('\n') && !dl.hasExpired() && m_xvfb.state() == QProcess::Running) {
            m_xvfb.waitForReadyRead(100);
            number += m_xvfb.readAllStandardOutput();
        }
        if(!number.contains('\n'))
            return QStringLiteral("Xvfb gave no display number: ") + fileText(m_root + QStringLiteral("/xvfb.log"));
        m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
        int screen = 0;
        m_conn = xcb_connect(m_display.toLatin1().constData(), &screen);
        if(xcb_connection_has_error(m_conn))
            return QStringLiteral("cannot connect to the virtual display ") + m_display;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_conn));
        for(int i = 0; i < screen; ++i)
            xcb_screen_next(&it);
        m_screen = it.data;
        // a root of its own colour: where no window is shows on the screen
        const uint32_t root = uint32_t(lmce2e::rootColour & 0xffffff);
        xcb_change_window_attributes(m_conn, m_screen->root, XCB_CW_BACK_PIXEL, &root);
        xcb_clear_area(m_conn, 0, m_screen->root, 0, 0, 0, 0);
        xcb_flush(m_conn);

        m_managed = !windowManager.isEmpty();
        if(!m_managed) {
            const QString warped = xdo({QStringLiteral("mousemove"), QString::number(m_pointer.x()), QString::number(m_pointer.y())});
            if(!warped.isEmpty())
                return warped;
            qInfo("display %s without a window manager ready in %lld ms", qPrintable(m_display), took.elapsed());
            return {};
        }
        m_wm.setProcessEnvironment(env());
        m_wm.setStandardOutputFile(m_root + QStringLiteral("/wm.log"));
        m_wm.setStandardErrorFile(m_root + QStringLiteral("/wm.log"), QIODevice::Append);
        bindToUs(m_wm);
        m_wm.start(windowManager, {});
        if(!m_wm.waitForStarted())
            return windowManager + QStringLiteral(" did not start: ") + m_wm.errorString();
        const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
        while(!dl.hasExpired()) {
            if(!property(m_screen->root, check).isEmpty()) {
                const QString warped = xdo({QStringLiteral("mousemove"), QString::number(m_pointer.x()), QString::number(m_pointer.y())});
                if(!warped.isEmpty())
                    return warped;
                qInfo("display %s with %s ready in %lld ms", qPrintable(m_display), qPrintable(windowManager), took.elapsed());
                return {};
            }
            if(m_wm.state() != QProcess::Running)
                return windowManager + QStringLiteral(" ended: ") + fileText(m_root + QStringLiteral("/wm.log"));
            QTest::qWait(50);
        }
        return windowManager + QStringLiteral(" did not announce itself within 20 s");
    }

    QProcessEnvironment env() const {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove(QStringLiteral("WAYLAND_DISPLAY"));
        e.insert(QStringLiteral("DISPLAY"), m_display);
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        if(m_defaultData)
            e.remove(QStringLiteral("LUMENTO_PORTABLE_DATA_LOCATION"));
        else
            e.insert(QStringLiteral("LUMENTO_PORTABLE_DATA_LOCATION"), m_data);
        e.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
        // the print settings, the trash and the shader caches stay in the session
        e.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root + QStringLiteral("/home/config"));
        e.insert(QStringLiteral("XDG_CACHE_HOME"), m_root + QStringLiteral("/home/cache"));
        e.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
        // no desktop's notification service: the checks read notifications in the window
        e.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + m_runtime + QStringLiteral("/no-session-bus"));
#ifdef LUMENTO_E2E_CRASHTRACE
        // a crash prints its stack into the output that a failure shows
        const QString preload = e.value(QStringLiteral("LD_PRELOAD"));
        e.insert(QStringLiteral("LD_PRELOAD"), preload.isEmpty() ? QStringLiteral(LUMENTO_E2E_CRASHTRACE)
                                                                 : QStringLiteral(LUMENTO_E2E_CRASHTRACE ":") + preload);
#endif
        for(auto it = m_programEnvironment.cbegin(); it != m_programEnvironment.cend(); ++it)
            e.insert(it.key(), it.value());
        return e;
    }

    // A variable for the programs started from now on (an empty value takes it back).
    void setProgramEnvironment(const QString &name, const QString &value) {
        if(value.isEmpty())
            m_programEnvironment.remove(name);
        else
            m_programEnvironment.insert(name, value);
    }

    // Starts the viewer (its wizard skipped) with `args`; its output goes to a log kept on failure.
    QString launch(const QStringList &args) {
        stopProgram();
        m_program = std::make_unique<QProcess>();
        m_program->setProcessEnvironment(env());
        m_program->setProcessChannelMode(QProcess::MergedChannels);
        m_program->setStandardOutputFile(logPath(), QIODevice::Append);
        bindToUs(*m_program);
        const QStringList own = QStringList{QStringLiteral("--skip-wizard")} + args;
        if(m_wrapper.isEmpty())
            m_program->start(program(), own);
        else
            m_program->start(m_wrapper.first(), m_wrapper.mid(1) + QStringList{program()} + own);
        if(!m_program->waitForStarted())
            return QStringLiteral("the program did not start: ") + m_program->errorString();
        return {};
    }

    // A program that the next launches start the viewer through, with these arguments
    // before the viewer's path and its own; it must end by running the viewer in its
    // place (exec), so that the process is the viewer's. Empty: the viewer itself.
    void setWrapper(const QStringList &wrapper) { m_wrapper = wrapper; }

    // Ends the viewer: asked to, then for sure.
    void stopProgram() {
        if(m_program)
            end(*m_program);
        m_program.reset();
    }

    qint64 programPid() const { return m_program ? m_program->processId() : 0; }
    // how the viewer ended, once it has: -1 while it runs or after a crash
    int programExitCode() const {
        return m_program && m_program->state() == QProcess::NotRunning && m_program->exitStatus() == QProcess::NormalExit
                   ? m_program->exitCode() : -1;
    }

    // what the viewer has written to its standard output and error so far
    QString programOutput() const { return fileText(logPath()); }

    // A second start of the viewer, which hands `args` to the running one and ends:
    // empty when it ended well within 30 s, else what went wrong.
    QString second(const QStringList &args) {
        QProcess p;
        p.setProcessEnvironment(env());
        p.setProcessChannelMode(QProcess::MergedChannels);
        bindToUs(p);
        p.start(program(), args);
        if(!p.waitForStarted())
            return QStringLiteral("a second start did not run: ") + p.errorString();
        if(!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            return QStringLiteral("a second start with %1 did not end within 30 s").arg(args.join(QLatin1Char(' ')));
        }
        const QString out = QString::fromLocal8Bit(p.readAll());
        if(p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QStringLiteral("a second start with %1 ended with %2: %3").arg(args.join(QLatin1Char(' '))).arg(p.exitCode()).arg(out);
        return {};
    }

    // Another program run beside the viewer, on its display: empty when it ended well
    // within 15 s, else what went wrong; its standard output into `out` if asked.
    QString runTool(const QString &program, const QStringList &args, QByteArray *out = nullptr) const {
        QProcess p;
        p.setProcessEnvironment(env());
        p.start(program, args);
        if(!p.waitForFinished(15000)) {
            p.kill();
            p.waitForFinished();
            return program + QStringLiteral(" did not end");
        }
        if(out != nullptr)
            *out = p.readAllStandardOutput();
        if(p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QStringLiteral("%1 %2 failed: %3").arg(program, args.join(QLatin1Char(' ')), QString::fromLocal8Bit(p.readAllStandardError()));
        return {};
    }
    // xdotool on the session's display: empty when it ran well
    QString xdo(const QStringList &args) const {
        QProcess p;
        p.setProcessEnvironment(env());
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("xdotool"), args);
        if(!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished();
            return QStringLiteral("xdotool %1 did not end").arg(args.join(QLatin1Char(' ')));
        }
        if(p.exitCode() != 0)
            return QStringLiteral("xdotool %1 failed: %2").arg(args.join(QLatin1Char(' ')), QString::fromLocal8Bit(p.readAll()));
        return {};
    }
    // A search lists the windows, then asks after each: one that goes in between ends
    // xdotool on an X error with nothing printed (about one search in 300 while a window
    // closes). That is the tool's race, not an answer, so such a search is made again.
    QString xdoOutput(const QStringList &args) const {
        for(int attempt = 0;; ++attempt) {
            QProcess p;
            p.setProcessEnvironment(env());
            p.start(QStringLiteral("xdotool"), args);
            if(!p.waitForFinished(10000)) {
                p.kill();
                p.waitForFinished();
            }
            const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
            const bool windowWent = QString::fromLocal8Bit(p.readAllStandardError()).contains(QLatin1String("BadWindow"));
            if(!windowWent || attempt == 4)
                return out;
        }
    }
    // Keys as a hand presses them: the program runs at most one command per 100 ms of
    // the keys' own times, so a key follows the one before by at least 120 ms (a check
    // that sees a key's effect at once would otherwise press the next too soon).
    QString key(const QString &keys) const {
        if(m_sinceKey.isValid() && m_sinceKey.elapsed() < 120)
            QTest::qWait(int(120 - m_sinceKey.elapsed()));
        const QString failed = xdo({QStringLiteral("key"), keys});
        m_sinceKey.start();
        return failed;
    }
    // Presses `keys` once and waits until the screen inside `area` differs from
    // `before`: a key without its effect fails the step, it is not pressed again.
    QString keyChanging(const QString &step, const QString &keys, const QImage &before, const QRect &area, int ms = 10000) {
        const QString failed = key(keys);
        if(!failed.isEmpty())
            return failed;
        return waitFor(step, ms, [&](const QImage &now) {
            return lmce2e::changed(before, now, area).isValid() ? QString() : QStringLiteral("nothing changed in %1 after %2").arg(lmce2e::rectText(area), keys);
        });
    }
    // The pointer glides to `p` as a hand moves it, slowing down on the way: what
    // reacts to the pointer entering a band along an edge gets several moves inside it.
    QString pointTo(QPoint p) {
        QStringList args;
        const int steps = 12;
        for(int i = 1; i <= steps; ++i) {
            const double s = double(i) / steps;
            const double t = 1 - (1 - s) * (1 - s) * (1 - s);
            const QPoint q(qRound(m_pointer.x() + (p.x() - m_pointer.x()) * t), qRound(m_pointer.y() + (p.y() - m_pointer.y()) * t));
            args << QStringLiteral("mousemove") << QString::number(q.x()) << QString::number(q.y()) << QStringLiteral("sleep")
                 << QStringLiteral("0.015");
        }
        m_pointer = p;
        return xdo(args);
    }
    QString click(int button, int times = 1) const {
        return xdo({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(times), QStringLiteral("--delay"), QStringLiteral("80"),
                    QString::number(button)});
    }
    // a left click where the pointer has come to rest
    QString clickAt(QPoint p) {
        const QString failed = pointTo(p);
        if(!failed.isEmpty())
            return failed;
        QTest::qWait(150);
        return click(1);
    }

    // The pointer's cursor as the X server shows it, in words: "none" when it is
    // invisible, "centred" when its hot spot lies in its middle (the arrows of a move or
    // resize strip), "pointing" otherwise (an arrow), "unknown" when the server cannot say.
    QString cursorKind() const {
        xcb_xfixes_query_version_reply_t *v =
            xcb_xfixes_query_version_reply(m_conn, xcb_xfixes_query_version(m_conn, 4, 0), nullptr);
        std::free(v);
        xcb_xfixes_get_cursor_image_reply_t *c =
            xcb_xfixes_get_cursor_image_reply(m_conn, xcb_xfixes_get_cursor_image(m_conn), nullptr);
        if(c == nullptr)
            return QStringLiteral("unknown");
        const uint32_t *pixels = xcb_xfixes_get_cursor_image_cursor_image(c);
        const int count = xcb_xfixes_get_cursor_image_cursor_image_length(c);
        bool visible = false;
        for(int i = 0; i < count && !visible; ++i)
            visible = (pixels[i] >> 24) != 0;
        const bool centred = c->xhot * 3 >= c->width && c->yhot * 3 >= c->height;
        std::free(c);
        return !visible ? QStringLiteral("none") : centred ? QStringLiteral("centred") : QStringLiteral("pointing");
    }

    // Waits until the cursor is of `kind` (see cursorKind): what the pointer is over
    // has taken it, so a strip that shows its arrows once it is there is there. The
    // pointer keeps stirring by a pixel, as a hand does: the view hides a resting cursor.
    QString waitForCursor(const QString &step, int ms, const QString &kind) {
        const QDeadlineTimer dl{qint64(ms)};
        QString now;
        for(int i = 0;; ++i) {
            const QString back = xdo({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QString::number(i % 2 == 0 ? 1 : -1),
                                      QStringLiteral("0")});
            if(!back.isEmpty())
                return failure(step, back);
            QTest::qWait(60);
            if((now = cursorKind()) == kind)
                return {};
            if(m_program && m_program->state() != QProcess::Running)
                return failure(step, QStringLiteral("the program had ended"));
            if(dl.hasExpired())
                return failure(step, QStringLiteral("expected a %1 cursor, it stayed %2 for %3 ms").arg(kind, now).arg(ms));
        }
    }

    // The geometry xdotool reports for the visible window of this title, or nothing.
    QRect windowNamed(const QString &title) const {
        const QString id = xdoOutput({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                      QLatin1Char('^') + title + QLatin1Char('$')})
                               .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                               .value(0);
        if(id.isEmpty())
            return {};
        const QString shell = xdoOutput({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
        QHash<QString, int> v;
        for(const QString &line : shell.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            v.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1).toInt());
        const QRect r(v.value(QStringLiteral("X")), v.value(QStringLiteral("Y")), v.value(QStringLiteral("WIDTH")), v.value(QStringLiteral("HEIGHT")));
        return r.isValid() ? r : QRect();
    }

    // The viewer's windows (those of its process), shown ones only or all.
    QList<xcb_window_t> programWindowIds(bool shownOnly = true) const {
        QStringList args{QStringLiteral("search")};
        if(shownOnly)
            args << QStringLiteral("--onlyvisible");
        args << QStringLiteral("--pid") << QString::number(programPid());
        QList<xcb_window_t> ids;
        for(const QString &id : xdoOutput(args).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            ids.append(id.toUInt());
        return ids;
    }

    // The viewer's visible top-level windows as the window system has them (frames excluded).
    QList<QRect> programWindows() const {
        QList<QRect> windows;
        for(const xcb_window_t w : programWindowIds()) {
            // where the window's inside lies on the screen, its frame's offset included
            xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(m_conn, xcb_get_geometry(m_conn, w), nullptr);
            xcb_translate_coordinates_reply_t *t =
                xcb_translate_coordinates_reply(m_conn, xcb_translate_coordinates(m_conn, w, m_screen->root, 0, 0), nullptr);
            if(g != nullptr && t != nullptr)
                windows.append(QRect(t->dst_x, t->dst_y, g->width, g->height));
            std::free(g);
            std::free(t);
        }
        return windows;
    }

    // The viewer's top-level window as the window system has it (frame excluded), or nothing.
    QRect windowGeometry() const {
        QRect largest;
        for(const QRect &r : programWindows())
            if(r.width() * r.height() > largest.width() * largest.height())
                largest = r;
        return largest;
    }

    // The window manager's state of the viewer's top-level window (_NET_WM_STATE), its
    // atoms without the prefix, in lower case and sorted: "maximized_horz maximized_vert",
    // "fullscreen", "" for a plain window; "<no window>" while the viewer shows none.
    QString windowState() const {
        xcb_window_t largest = 0;
        int area = -1;
        for(const xcb_window_t w : programWindowIds()) {
            if(xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(m_conn, xcb_get_geometry(m_conn, w), nullptr)) {
                if(g->width * g->height > area) {
                    area = g->width * g->height;
                    largest = w;
                }
                std::free(g);
            }
        }
        if(largest == 0)
            return QStringLiteral("<no window>");
        const QByteArray v = property(largest, atom("_NET_WM_STATE"));
        QStringList names;
        for(int i = 0; i + 4 <= v.size(); i += 4) {
            const xcb_atom_t a = *reinterpret_cast<const xcb_atom_t *>(v.constData() + i);
            if(xcb_get_atom_name_reply_t *n = xcb_get_atom_name_reply(m_conn, xcb_get_atom_name(m_conn, a), nullptr)) {
                QString name = QString::fromLatin1(xcb_get_atom_name_name(n), xcb_get_atom_name_name_length(n));
                std::free(n);
                name.remove(QStringLiteral("_NET_WM_STATE_"));
                names << name.toLower();
            }
        }
        names.sort();
        return names.join(QLatin1Char(' '));
    }

    // Waits until the viewer's window stays where the window manager put it for half a
    // second, at least 1000 x 700 (a geometry read while it is still being placed is
    // off), and gives that geometry in `client`.
    QString waitForPlacedWindow(QRect &client) {
        return until(
            QStringLiteral("the window placed"), 15000,
            [&] {
                const QRect first = windowGeometry();
                QTest::qWait(500);
                client = windowGeometry();
                return client == first && client.width() > 1000 && client.height() > 700;
            },
            [&] { return QStringLiteral("the window at %1").arg(lmce2e::rectText(client)); });
    }

    // Waits until the window manager (or, without one, the program itself) has given
    // the viewer's window the keyboard.
    QString waitForFocus(const QString &step, int ms) {
        const xcb_atom_t active = atom("_NET_ACTIVE_WINDOW");
        const QDeadlineTimer dl{qint64(ms)};
        QString found;
        for(;;) {
            quint32 focused = 0;
            if(m_managed) {
                const QByteArray v = property(m_screen->root, active);
                focused = v.size() >= 4 ? *reinterpret_cast<const quint32 *>(v.constData()) : 0;
            } else if(xcb_get_input_focus_reply_t *f = xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr)) {
                focused = f->focus;
                std::free(f);
            }
            const QList<xcb_window_t> ids = programWindowIds(false);
            if(focused != 0 && ids.contains(focused)) {
                qInfo("%s: %s", qPrintable(m_name), qPrintable(step));
                return {};
            }
            QStringList names;
            for(const xcb_window_t id : ids)
                names << QString::number(id);
            found = QStringLiteral("the active window is 0x%1, the viewer's are %2").arg(focused, 0, 16).arg(names.join(QLatin1Char(' ')));
            if(dl.hasExpired()) {
                m_last = grab();
                return failure(step, found);
            }
            QTest::qWait(50);
        }
    }

    // Where the window that has the keyboard lies (frame excluded): the window
    // manager's active window, or without one the X input focus; nothing when none has it.
    QRect activeWindow() const {
        xcb_window_t focused = 0;
        if(m_managed) {
            const QByteArray v = property(m_screen->root, atom("_NET_ACTIVE_WINDOW"));
            focused = v.size() >= 4 ? *reinterpret_cast<const quint32 *>(v.constData()) : 0;
        } else if(xcb_get_input_focus_reply_t *f = xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr)) {
            focused = f->focus;
            std::free(f);
        }
        if(focused == 0 || focused == XCB_INPUT_FOCUS_POINTER_ROOT)
            return {};
        QRect r;
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(m_conn, xcb_get_geometry(m_conn, focused), nullptr);
        xcb_translate_coordinates_reply_t *t =
            xcb_translate_coordinates_reply(m_conn, xcb_translate_coordinates(m_conn, focused, m_screen->root, 0, 0), nullptr);
        if(g != nullptr && t != nullptr)
            r = QRect(t->dst_x, t->dst_y, g->width, g->height);
        std::free(g);
        std::free(t);
        return r;
    }

    // The whole screen as it is now.
    QImage grab() const {
        if(m_conn == nullptr)
            return {};
        const xcb_get_image_cookie_t cookie = xcb_get_image(m_conn, XCB_IMAGE_FORMAT_Z_PIXMAP, m_screen->root, 0, 0,
                                                            m_screen->width_in_pixels, m_screen->height_in_pixels, ~0u);
        xcb_get_image_reply_t *reply = xcb_get_image_reply(m_conn, cookie, nullptr);
        if(reply == nullptr)
            return {};
        const int w = m_screen->width_in_pixels, h = m_screen->height_in_pixels;
        QImage img;
        // depth 24 is stored as 32 bits a pixel, which is QImage's RGB32
        if(xcb_get_image_data_length(reply) == w * h * 4)
            img = QImage(xcb_get_image_data(reply), w, h, w * 4, QImage::Format_RGB32).copy();
        std::free(reply);
        return img;
    }
    QImage lastScreen() const { return m_last; }
    // when the screen that the last successful wait accepted was read (ms since the session began)
    qint64 matchedAt() const { return m_matchedAt; }

    // The screen once it stopped changing (two grabs 100 ms apart alike), or as it is
    // when `ms` have passed: what a change is measured against.
    QImage settled(int ms = 3000) {
        const QDeadlineTimer dl{qint64(ms)};
        QImage before = grab();
        for(;;) {
            QTest::qWait(100);
            m_last = grab();
            if(m_last == before || dl.hasExpired())
                return m_last;
            before = m_last;
        }
    }

    // Polls the screen until `check` finds it right (returns nothing) or `ms` have passed;
    // then the result names the step, what `check` found last and where its screenshot is.
    QString waitFor(const QString &step, int ms, const std::function<QString(const QImage &)> &check) {
        QElapsedTimer took;
        took.start();
        const QDeadlineTimer dl{qint64(ms)};
        QString found;
        for(;;) {
            const qint64 grabbedAt = m_clock.elapsed();
            m_last = grab();
            found = m_last.isNull() ? QStringLiteral("the screen could not be read") : check(m_last);
            if(found.isEmpty()) {
                m_matchedAt = grabbedAt;
                qInfo("%s: %s after %lld ms", qPrintable(m_name), qPrintable(step), took.elapsed());
                return {};
            }
            if(m_program && m_program->state() != QProcess::Running)
                return failure(step, found + QStringLiteral("; the program had ended (exit code %1)").arg(m_program->exitCode()));
            if(dl.hasExpired())
                return failure(step, found + QStringLiteral(" (after %1 s)").arg(took.elapsed() / 1000.0, 0, 'f', 1));
            QTest::qWait(40);
        }
    }

    // Keeps the last screenshot and the program's output for a step that failed.
    // Polls `ok` (not the screen) until it holds; a failure of `step` with what `found`
    // then says when `ms` pass first.
    QString until(const QString &step, int ms, const std::function<bool()> &ok, const std::function<QString()> &found) {
        QDeadlineTimer dl(ms);
        while(!dl.hasExpired()) {
            if(ok())
                return {};
            QTest::qWait(100);
        }
        // the screen as it is now, not as an earlier wait last saw it
        m_last = grab();
        return failure(step, found());
    }

    // Keeps a screenshot that a step passed on, for a look at the pages afterwards:
    // <failures>/../e2e-shots/<check>/<name>.png
    void keepShot(const QString &name, const QImage &img) const {
        QDir().mkpath(m_shots);
        img.save(m_shots + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    QString failure(const QString &step, const QString &found) {
        QDir().mkpath(m_keep);
        QString file = step;
        file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        file = m_keep + QStringLiteral("/%1-%2").arg(++m_failures, 2, 10, QLatin1Char('0')).arg(file);
        if(m_last.isNull())
            m_last = grab();
        m_last.save(file + QStringLiteral(".png"));
        QFile::remove(file + QStringLiteral(".log"));
        QFile::copy(logPath(), file + QStringLiteral(".log"));
        // where the kept files are lost with the machine, the end of the output tells
        const QStringList lines = fileText(logPath()).split(QLatin1Char('\n'));
        // a crash's stack whole, from its innermost frame
        const qsizetype crash = lines.lastIndexOf(QRegularExpression(QStringLiteral("^\\*\\*\\* the program crashed")));
        const qsizetype from = crash >= 0 ? std::min(crash, lines.size() - 40) : lines.size() - 40;
        qInfo().noquote() << QStringLiteral("%1: the program's last lines:\n").arg(m_name) + lines.mid(std::max(qsizetype(0), from)).join(QLatin1Char('\n'));
        return QStringLiteral("step \"%1\": %2; screenshot %3.png, program output %3.log").arg(step, found, file);
    }

    // Waits for the viewer to end by itself (after its quit key): empty when it did.
    QString waitForEnd(const QString &step, int ms) {
        if(!m_program)
            return failure(step, QStringLiteral("the program was not started"));
        if(!m_program->waitForFinished(ms)) {
            m_last = grab();
            return failure(step, QStringLiteral("the program still runs after %1 s").arg(ms / 1000));
        }
        qInfo("%s: %s", qPrintable(m_name), qPrintable(step));
        return {};
    }

    // Writes settings into the settings database of the data folder, which a first start
    // made: rows of {table, name, value, datatype} as the catalogue has them
    // ({"interface", "WindowDecoration", "0", "bool"}). The viewer must not run.
    QString writeSettings(const QList<QStringList> &rows) const {
        const QString connection = QStringLiteral("e2e-settings");
        QString error;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_data + QStringLiteral("/config/usersettings.db"));
            if(!QFileInfo::exists(db.databaseName()) || !db.open()) {
                error = QStringLiteral("no settings database at ") + db.databaseName();
            } else {
                for(const QStringList &row : rows) {
                    QSqlQuery q(db);
                    q.prepare(QStringLiteral("INSERT OR REPLACE INTO \"%1\" (name, value, datatype) VALUES (?, ?, ?)").arg(row.value(0)));
                    q.addBindValue(row.value(1));
                    q.addBindValue(row.value(2));
                    q.addBindValue(row.value(3));
                    if(!q.exec())
                        error += QStringLiteral("cannot write %1 %2: %3; ").arg(row.value(0), row.value(1), q.lastError().text());
                }
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return error;
    }

    // The settings manager in a window of its own at `geometry` from the next start on:
    // one layout for the checks of its controls, whatever size the main window has.
    QString popOutSettingsManager(const QRect &geometry) const {
        const QString error = writeSettings({{QStringLiteral("interface"), QStringLiteral("PopoutSettingsManager"), QStringLiteral("1"), QStringLiteral("bool")}});
        if(!error.isEmpty())
            return error;
        QSettings file(m_data + QStringLiteral("/config/geometry"), QSettings::IniFormat);
        file.setValue(QStringLiteral("settingsmanagerGeometry"), QRectF(geometry));
        file.setValue(QStringLiteral("settingsmanagerMaximized"), false);
        file.sync();
        return file.status() == QSettings::NoError ? QString() : QStringLiteral("cannot write ") + file.fileName();
    }

    // Binds combinations to commands in the shortcuts database that a first start made:
    // pairs of {combination, command} ({"B", "__detectBarCodes"}). The viewer must not run.
    QString writeShortcuts(const QList<QPair<QString, QString>> &rows) const {
        const QString connection = QStringLiteral("e2e-shortcuts");
        QString error;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_data + QStringLiteral("/config/shortcuts.db"));
            if(!QFileInfo::exists(db.databaseName()) || !db.open()) {
                error = QStringLiteral("no shortcut database at ") + db.databaseName();
            } else {
                for(const auto &[combo, command] : rows) {
                    QSqlQuery q(db);
                    q.prepare(QStringLiteral("INSERT OR REPLACE INTO shortcuts (combo, commands, cycle, cycletimeout, simultaneous) VALUES (?, ?, 1, 0, 0)"));
                    q.addBindValue(combo);
                    q.addBindValue(command);
                    if(!q.exec())
                        error += QStringLiteral("cannot bind %1: %2; ").arg(combo, q.lastError().text());
                }
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return error;
    }

    // A setting as the viewer stored it in the database of the data folder; "" when absent.
    QString storedSetting(const QString &table, const QString &name) const {
        const QString connection = QStringLiteral("e2e-peek");
        QString value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_data + QStringLiteral("/config/usersettings.db"));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if(db.open()) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("SELECT value FROM \"%1\" WHERE name = ?").arg(table));
                q.addBindValue(name);
                if(q.exec() && q.next())
                    value = q.value(0).toString();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return value;
    }

private:
    QString logPath() const { return m_root + QStringLiteral("/program.log"); }

    static QString fileText(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()).trimmed() : QString();
    }

    // a child that outlives a crashed or killed test would keep its display
    static void bindToUs(QProcess &p) {
        p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    }

    static void end(QProcess &p) {
        if(p.state() == QProcess::NotRunning)
            return;
        p.terminate();
        if(!p.waitForFinished(3000)) {
            p.kill();
            p.waitForFinished(3000);
        }
    }

    xcb_atom_t atom(const char *name) const {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(m_conn, xcb_intern_atom(m_conn, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r != nullptr ? r->atom : XCB_ATOM_NONE;
        std::free(r);
        return a;
    }
    QByteArray property(xcb_window_t w, xcb_atom_t a) const {
        xcb_get_property_reply_t *r = xcb_get_property_reply(m_conn, xcb_get_property(m_conn, 0, w, a, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
        QByteArray v;
        if(r != nullptr)
            v = QByteArray(static_cast<const char *>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
        std::free(r);
        return v;
    }

    QString m_name;
    QTemporaryDir m_tmp;
    QString m_root, m_data, m_runtime, m_display;
    QProcess m_xvfb, m_wm;
    bool m_managed = true;
    std::unique_ptr<QProcess> m_program;
    QStringList m_wrapper;
    QMap<QString, QString> m_programEnvironment;
    mutable QElapsedTimer m_sinceKey;
    bool m_defaultData = false;
    xcb_connection_t *m_conn = nullptr;
    xcb_screen_t *m_screen = nullptr;
    QImage m_last;
    QString m_keep;
    QString m_shots;
    int m_failures = 0;
    QPoint m_pointer{960, 540};
    QElapsedTimer m_clock;
    qint64 m_matchedAt = 0;
};

// A step that must succeed: the text a harness call returns is its failure.
#define LMC_E2E(expr)                                                                                                  \
    do {                                                                                                               \
        const QString lmcE2EFailure = (expr);                                                                          \
        QVERIFY2(lmcE2EFailure.isEmpty(), qPrintable(lmcE2EFailure));                                                  \
    } while(false)

// The first step of a check: without a program configured it skips (ctest reports the
// check skipped); a program or tool that is missing fails it, named, for the set-up
// installs every tool and a run without one has checked nothing.
#define LMC_E2E_READY()                                                                                                \
    do {                                                                                                               \
        if(LMCE2E::program().isEmpty())                                                                                \
            QSKIP(LMCE2E::notConfigured);                                                                              \
        const QString lmcE2EMissing = LMCE2E::unavailable();                                                           \
        QVERIFY2(lmcE2EMissing.isEmpty(), qPrintable(lmcE2EMissing));                                                  \
    } while(false)

// A tool that a check needs beyond the harness's: its absence fails the check, named.
#define LMC_E2E_TOOLS(...)                                                                                             \
    do {                                                                                                               \
        const QString lmcE2EMissing = LMCE2E::missingTools({__VA_ARGS__});                                             \
        QVERIFY2(lmcE2EMissing.isEmpty(), qPrintable(lmcE2EMissing));                                                  \
    } while(false)

// Inside a helper that returns a failure text: passes a harness call's failure on.
#define LMC_E2E_RETURN(expr)                                                                                           \
    do {                                                                                                               \
        const QString lmcE2EFailure = (expr);                                                                          \
        if(!lmcE2EFailure.isEmpty())                                                                                   \
            return lmcE2EFailure;                                                                                      \
    } while(false)

// The test programs draw their fixtures off screen; the viewer gets the session's display.
#define LUMENTO_E2E_MAIN(TestObject)                                                                                   \
    LUMENTO_TEST_CUSTOM_MAIN(argc, argv) {                                                                             \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                                       \
        QGuiApplication app(argc, argv);                                                                               \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
