/*
 * Supplies one still frame for a video file by running an external thumbnail program and reading
 * back the PNG it writes. The constructor hands the format table to the base class. A load checks
 * the configured thumbnailer, starts it on a temporary folder, polls it in short slices, and then
 * decodes the frame under a memory reservation. Each step that fails ends the load with its own
 * message, and nothing is kept between two loads.
 */
#include "images/plugins/lmc_imageplugin_video.h"

#include "images/lmc_imagelimits.h"
#include "lmc_notifycpp.h"
#include "lmc_settingscpp.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Each entry pairs an id with a description, file suffixes and MIME types. An empty MIME list, as
// for AMV, leaves only the suffixes to go by.
LMCImagePlugin::FormatTable videoFormats() {
    LMCImagePlugin::FormatTable f;
    auto add = [&f](int id, const char *desc, QStringList suffixes, QStringList mimetypes) {
        f.insert(id, {QStringList{QString::fromUtf8(desc)}, suffixes, mimetypes});
    };
    add(45123, "3GP: 3rd Generation Partnership Project", {"3gp", "3g2"}, {"video/3gpp", "video/3gpp2"});
    add(99887, "AMV video format", {"amv"}, {});
    add(11556, "Advanced Systems Format", {"asf"}, {"video/x-ms-asf", "application/vnd.ms-asf"});
    add(33221, "Audio Video Interleave", {"avi"}, {"video/vnd.avi", "video/avi", "video/msvideo", "video/x-msvideo"});
    add(55665, "Flash Video", {"flv", "f4v"}, {"video/x-flv"});
    add(56478, "MP4: MPEG-4 Part 14", {"mp4", "m4v"}, {"video/mp4"});
    add(23588, "MPEG Transport Stream", {"mts", "m2ts", "ts"}, {"video/mp2t"});
    add(15485, "MPEG: Moving Picture Experts Group", {"mpg", "mp2", "mpeg", "mpe", "mpv", "m2v"}, {"video/mpeg"});
    add(47564, "MXF: Material Exchange Format", {"mxf"}, {"application/mxf"});
    add(44664, "Matroska Video", {"mkv"}, {"video/x-matroska"});
    add(82282, "QuickTime File Format", {"mov", "qt"}, {"video/quicktime"});
    add(46512, "RealMedia", {"rm"}, {"application/vnd.rn-realmedia"});
    add(93393, "Theora", {"ogg", "ogv"}, {});
    add(88818, "Video Object", {"vob"}, {});
    add(99929, "WebM", {"webm"}, {"video/webm"});
    add(16452, "Windows Media Video", {"wmv"}, {"video/x-ms-wmv"});
    add(33332, "JPEG-2000 MJ2 video", {"mj2"}, {"video/mj2"});
    return f;
}

// Serves both as the one accepted value of the setting and as the executable name to search for,
// so the two must stay the same.
const QString ffmpegThumbnailer = QStringLiteral("ffmpegthumbnailer");

} // namespace

LMCImagePluginVideo::LMCImagePluginVideo(QObject *parent) : LMCImagePlugin(parent) {
    setupFormats(videoFormats(), QStringLiteral("video"), {});
}

// The size of a video is only known after decoding it; whatever the thumbnailer, the
// answer is "unknown", and that is no fault worth a message.
QSize LMCImagePluginVideo::loadSize(QString) {
    return QSize(-1, -1);
}

// Qt's flag turns true only while the application object is being destroyed, so the program's own
// flag is asked as well.
bool LMCImagePluginVideo::applicationClosing() {
    return QCoreApplication::closingDown() || LMCNotifyCPP::get().getShuttingDown();
}

QImage LMCImagePluginVideo::loadImage(QString path, QSize requestedSize, QSize &fullSize, QString &errorText) {

    qDebug() << "args: path =" << path;
    qDebug() << "args: requestedSize =" << requestedSize;

    const QString thumbnailer = LMCSettingsCPP::get().getFiletypesVideoThumbnailer();

    auto fail = [&errorText](const QString &msg) { return failLoad(errorText, msg); };

    if(thumbnailer.isEmpty())
        return fail(QStringLiteral("No video thumbnailer selected"));
    if(thumbnailer != ffmpegThumbnailer)
        return fail(QStringLiteral("Unknown video thumbnailer used: ") + thumbnailer);

    const QString program = QStandardPaths::findExecutable(ffmpegThumbnailer);
    if(program.isEmpty())
        return fail(QStringLiteral("Video thumbnailer not found: ") + thumbnailer);

    // Must outlive both the process and the reader below. The folder and the frame in it are
    // removed on every way out of this function.
    QTemporaryDir tmp;
    if(!tmp.isValid())
        return fail(QStringLiteral("Unable to create temporary folder for video thumbnail"));
    const QString out = tmp.filePath(QStringLiteral("frame.png"));

    // The path goes to the program as one argument; no shell ever sees it.
    const int edge = requestedSize.isEmpty() ? 0 : qMax(requestedSize.width(), requestedSize.height());
    // The edge is the longer side asked for: 400 x 300 gives 400, an empty size gives 0.
    QProcess proc;
    // Merged channels let the failure message below include what the program wrote to stderr.
    proc.setProcessChannelMode(QProcess::MergedChannels);
    proc.start(program, {QStringLiteral("-i"), path, QStringLiteral("-o"), out, QStringLiteral("-s"), QString::number(edge),
                         QStringLiteral("-c"), QStringLiteral("png")});
    if(!proc.waitForStarted())
        return fail(QStringLiteral("Unable to start video thumbnailer: ") + proc.errorString());
    // Short slices, so a closing program does not wait for a frame no one will see.
    QElapsedTimer running;
    running.start();
    // A false return means either that the slice ran out or that the process has already ended,
    // and the state tells the two apart.
    while(!proc.waitForFinished(thumbnailerWaitSliceMs) && proc.state() != QProcess::NotRunning) {
        const bool closing = applicationClosing();
        if(closing || running.elapsed() >= thumbnailerTimeoutMs) {
            proc.kill();
            // Wait for the killed process to end before its QProcess and the temporary folder are
            // destroyed.
            proc.waitForFinished();
            return fail(closing ? QStringLiteral("Video thumbnailer stopped: the application is closing")
                                : QStringLiteral("Video thumbnailer did not finish in time"));
        }
    }
    if(proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0)
        return fail(QStringLiteral("Video thumbnailer failed: ") + QString::fromLocal8Bit(proc.readAll()).trimmed());

    // a frame at the video's own size when no size is asked for
    QImageReader frame(out);
    // Takes the size from the reader before the pixels are decoded, so that memory is reserved
    // first: 1920 x 1080 needs 8,294,400 bytes. If the size is invalid, no reservation is made and
    // the read decides.
    const QSize frameSize = frame.size();
    LMCDecodeReservation reservation;
    if(frameSize.isValid() && !reserveDecode(qint64(frameSize.width()) * frameSize.height() * 4, reservation, errorText))
        return QImage();
    QImage img = frame.read();
    if(img.isNull())
        return fail(QStringLiteral("Video thumbnailer produced no image"));

    fullSize = img.size();
    // The edge limits only the longer side, so a frame may still overshoot the box: 200 x 400 for
    // a request of 400 x 300 becomes 150 x 300. Smaller frames are not enlarged.
    if(!requestedSize.isEmpty() && (img.width() > requestedSize.width() || img.height() > requestedSize.height()))
        img = img.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return img;
}
