#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

class QScreen;

// The decode of the start-up image, begun on the full-image queue while the interface
// is still loading. The provider's first request for that path takes the result, or
// waits for the decode still running, when it serves the box asked for; a request that
// comes before the decode has begun decodes itself and the early one never runs. A
// result that nobody takes is dropped after a while.
class LMCDecodeAhead {

public:
    // What the interface will show first and the box it will decode it into.
    struct Plan {
        QString path; // cleaned; empty: nothing to decode ahead
        QSize box;
    };

    // The file this start shows first: the one named on the command line, else the
    // remembered last image. Empty for a folder, a document, an archive, a video, an
    // animation or a vector picture: the interface shows those otherwise.
    static QString startupFile();

    // The box the image view decodes into as the main window opens on the screen: full
    // screen, maximised, or at the stored size when the settings keep it; the view
    // without its margins, in device pixels.
    static QSize startupBox(QScreen *screen, const QSize &storedSize, bool storedMaximized);

    // Decides the plan from the command line, the settings and the stored window, and
    // starts it. Made once the loading plug-ins exist.
    static Plan startForStartup();

    // Queues the decode of the cleaned path into the box; one still waiting for its
    // taker is dropped.
    static void start(const QString &path, const QSize &box);

    // For a queued decode of the provider: the picture for the path and box when the
    // decode ahead serves it (missing as that decode left it); nothing otherwise. The
    // decode ahead of the path is gone after this call either way.
    static std::optional<QImage> take(const QString &path, const QSize &box, QString &missing);

    // The box the decode ahead of the cleaned path decodes into, from its start until it
    // is taken or dropped; invalid for any other path. The window it was planned for may
    // not have its size yet when the interface asks for the picture (a manager that
    // maximises it answers later), so the picture is asked for in this box.
    static QSize boxFor(const QString &path);

    // Whether a result is waiting to be taken (for tests).
    static bool holdsResult();

    // How the picture decoded into box `from` of an image of full size `full` serves
    // box `to`: as it is, scaled down into `to`, or not at all (too few pixels, or the
    // provider would hand out something else for `to`).
    enum class Reuse { AsIs, ScaleDown, No };
    static Reuse reuse(const QSize &decoded, const QSize &full, const QSize &from, const QSize &to);

    // How long a result waits to be taken; tests shorten it.
    static constexpr int defaultKeepMs = 30000;
    static void setKeepMs(int ms);

private:
    // the queued job of a start, which finds out whether it is still wanted
    static void run(quint64 generation);
};
