#include "images/provider/lmc_decodeahead.h"

#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_fullimagequeue.h"
#include "images/provider/lmc_providerfull.h"
#include "lmc_notifycpp.h"
#include "lmc_settingscpp.h"
#include "other/lmc_helper.h"
#include "singletons/engines/lmc_settings.h"
#include "singletons/engines/lmc_windowgeometry.h"
#include "singletons/scripts/lmc_scriptsconfig.h"
#include "singletons/scripts/lmc_scriptsfilespaths.h"
#include "singletons/scripts/lmc_scriptsimages.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QWaitCondition>

#include <atomic>
#include <exception>

namespace {

struct Ahead {
    enum class State { None, Queued, Running, Done };

    QMutex mutex;
    QWaitCondition finished;
    State state = State::None;
    // every start and every taking counts up: a decode that finds another number
    // than its own has been replaced or given up, and its result is dropped
    quint64 generation = 0;
    QString path;
    QSize box;
    QImage image;
    QString missing;
    QSize full;

    void clear() {
        ++generation;
        state = State::None;
        image = QImage();
        missing.clear();
    }
};

// Never destroyed: a decode still running at exit may reach it after the static
// destructors.
Ahead &ahead() {
    static Ahead *instance = new Ahead;
    return *instance;
}

std::atomic<int> keepMs{LMCDecodeAhead::defaultKeepMs};

// A setting as stored in the user settings, else its catalogue default: the start-up
// decode is planned before the interface's settings store exists, and the back-end
// mirror holds only what the workers need.
QString storedSetting(const char *table, const char *row) {
    QString value;
    for(const LMCSettings::Setting &s : LMCSettings::settings()) {
        if(qstrcmp(s.table, table) == 0 && qstrcmp(s.row, row) == 0) {
            value = QString::fromUtf8(s.storedDefault);
            break;
        }
    }
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("settings"));
    const QString identifier = db.isOpen() ? LMCSettingsCPP::tableIdentifier(db.tables(), QLatin1String(table)) : QString();
    if(identifier.isEmpty())
        return value;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT `value` FROM %1 WHERE `name` = :name").arg(identifier));
    query.bindValue(QStringLiteral(":name"), QLatin1String(row));
    if(query.exec() && query.next())
        value = query.value(0).toString();
    return value;
}

bool storedFlag(const char *table, const char *row) {
    return storedSetting(table, row).toInt() != 0;
}

bool whole(const QSize &box) {
    return box.width() <= 2 || box.height() <= 2;
}

// The size of what the provider hands out for an image of full size asked into box;
// invalid where a plug-in decides (the image larger than the box on one side only).
QSize delivered(const QSize &full, const QSize &box) {
    if(whole(box) || (full.width() <= box.width() && full.height() <= box.height()))
        return full;
    if(full.width() <= box.width() || full.height() <= box.height())
        return QSize();
    return full.scaled(box, Qt::KeepAspectRatio);
}

void dropLater(quint64 generation) {
    QCoreApplication *app = QCoreApplication::instance();
    if(app == nullptr)
        return;
    QMetaObject::invokeMethod(app, [app, generation]() {
        QTimer::singleShot(keepMs.load(), app, [generation]() {
            Ahead &a = ahead();
            const QMutexLocker lock(&a.mutex);
            if(a.generation == generation && a.state == Ahead::State::Done) {
                qDebug() << "The image decoded ahead was not asked for:" << a.path;
                a.clear();
            }
        });
    }, Qt::QueuedConnection);
}

} // namespace

void LMCDecodeAhead::run(quint64 generation) {
    Ahead &a = ahead();
    QString path;
    QSize box;
    {
        const QMutexLocker lock(&a.mutex);
        // taken over by a request, or replaced, before a worker got to it
        if(a.generation != generation || a.state != Ahead::State::Queued)
            return;
        a.state = Ahead::State::Running;
        path = a.path;
        box = a.box;
    }

    QImage img;
    QString missing;
    QSize full;
    bool ok = true;
    try {
        const QSize size = LMCProviderFull::decodeSizeFor(path, box);
        LMCProviderFull::reportDecodeStart(path, size);
        img = LMCProviderFull::loadPath(path, &full, size, &missing);
    } catch(const std::exception &e) {
        qWarning().noquote() << "Decoding ahead failed:" << path << e.what();
        ok = false;
    } catch(...) {
        qWarning().noquote() << "Decoding ahead failed:" << path << "(unknown exception)";
        ok = false;
    }

    {
        const QMutexLocker lock(&a.mutex);
        if(a.generation == generation) {
            if(ok) {
                a.state = Ahead::State::Done;
                a.image = img;
                a.missing = missing;
                a.full = full;
            } else {
                // the request decodes itself and reports the failure
                a.clear();
            }
        }
        a.finished.wakeAll();
    }
    if(ok)
        dropLater(generation);
}

LMCDecodeAhead::Reuse LMCDecodeAhead::reuse(const QSize &decoded, const QSize &full, const QSize &from, const QSize &to) {
    if(from == to)
        return Reuse::AsIs;
    if(!full.isValid() || !decoded.isValid())
        return Reuse::No;
    const QSize wanted = delivered(full, to);
    if(!wanted.isValid())
        return Reuse::No;
    if(wanted == full)
        return decoded == full ? Reuse::AsIs : Reuse::No;
    if(decoded.width() < wanted.width() || decoded.height() < wanted.height())
        return Reuse::No;
    return decoded == wanted ? Reuse::AsIs : Reuse::ScaleDown;
}

void LMCDecodeAhead::start(const QString &path, const QSize &box) {
    Ahead &a = ahead();
    quint64 generation = 0;
    {
        const QMutexLocker lock(&a.mutex);
        a.clear();
        generation = a.generation;
        a.state = Ahead::State::Queued;
        a.path = path;
        a.box = box;
    }
    qDebug() << "decoding ahead:" << path << "into" << box;
    LMCFullImageQueue::get().enqueue(path, path, [generation]() { run(generation); });
}

std::optional<QImage> LMCDecodeAhead::take(const QString &path, const QSize &box, QString &missing) {
    Ahead &a = ahead();
    QMutexLocker lock(&a.mutex);
    if(a.state == Ahead::State::None || a.path != path)
        return std::nullopt;

    if(a.state == Ahead::State::Queued) {
        // not begun: this request decodes, the early job finds itself replaced
        a.clear();
        return std::nullopt;
    }

    const QSize from = a.box;
    if(a.state == Ahead::State::Running) {
        // waited for only where the result will serve, going by the file's header
        if(from != box) {
            lock.unlock();
            const QSize header = LMCImageHandler::get().getSize(path);
            const QSize expected = delivered(header, from);
            const bool serves = !LMCProviderFull::rendersAtAnySize(path) && expected.isValid() &&
                                reuse(expected, header, from, box) != Reuse::No;
            lock.relock();
            if(!serves) {
                if(a.path == path && a.state != Ahead::State::None)
                    a.clear();
                return std::nullopt;
            }
        }
        const quint64 generation = a.generation;
        while(a.generation == generation && a.state == Ahead::State::Running)
            a.finished.wait(&a.mutex);
        if(a.generation != generation || a.state != Ahead::State::Done)
            return std::nullopt;
    }

    if(a.state != Ahead::State::Done || a.path != path)
        return std::nullopt;
    const QImage image = a.image;
    const QString reason = a.missing;
    const QSize full = a.full;
    a.clear();
    lock.unlock();

    // a failure picture or a missing file says the same at any size
    const bool failed = image.isNull() || !LMCProviderFull::failureFor(path).isEmpty();
    Reuse how = failed ? Reuse::AsIs : reuse(image.size(), full, from, box);
    if(how != Reuse::AsIs && LMCProviderFull::rendersAtAnySize(path))
        how = Reuse::No;
    if(how == Reuse::No) {
        qDebug() << "The image decoded ahead does not serve" << box << ":" << path;
        return std::nullopt;
    }
    qDebug() << "taken from the decode ahead:" << path;
    missing = reason;
    if(how == Reuse::ScaleDown)
        return image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

void LMCDecodeAhead::setKeepMs(int ms) {
    keepMs.store(ms);
}

QSize LMCDecodeAhead::boxFor(const QString &path) {
    Ahead &a = ahead();
    const QMutexLocker lock(&a.mutex);
    return a.state != Ahead::State::None && a.path == path ? a.box : QSize();
}

bool LMCDecodeAhead::holdsResult() {
    Ahead &a = ahead();
    const QMutexLocker lock(&a.mutex);
    return a.state == Ahead::State::Done;
}

QString LMCDecodeAhead::startupFile() {
    const LMCNotifyCPP &hub = LMCNotifyCPP::get();
    // a start in the tray shows nothing yet
    if(hub.getStartInTray())
        return QString();
    QString path = hub.getFilePath();
    if(path.isEmpty() && storedFlag("interface", "RememberLastImage"))
        path = LMCScriptsConfig::get().getLastLoadedImage();
    if(path.isEmpty() || path.contains(LMCHelper::pdfMarker) || path.contains(LMCHelper::archiveMarker))
        return QString();
    // a folder shows its first file once listed and sorted
    const QFileInfo info(path);
    if(!info.isFile())
        return QString();
    // what the image view shows through other items than the still picture
    LMCScriptsImages &images = LMCScriptsImages::get();
    if(images.isPDFDocument(path) || images.isArchive(path, false) || images.isMpvVideo(path) || images.isQtVideo(path) ||
       images.isItAnimated(path) || images.isSVG(path))
        return QString();
    return LMCScriptsFilesPaths::get().cleanPath(path);
}

QSize LMCDecodeAhead::startupBox(QScreen *screen, const QSize &storedSize, bool storedMaximized) {
    if(screen == nullptr)
        return QSize();
    const LMCSettingsCPP &s = LMCSettingsCPP::get();
    const bool integrated = s.getGeneralInterfaceVariant() == QLatin1String("integrated");

    // as the main window opens: full screen, maximised, or as stored
    QSize window = screen->availableSize();
    if(!storedFlag("interface", "WindowMode") && !integrated) {
        window = screen->size();
    } else if(storedFlag("interface", "SaveWindowGeometry") && !storedMaximized) {
        window = storedSize;
    }

    const int sideBar = integrated && storedFlag("metadata", "SideBar") ? storedSetting("metadata", "SideBarWidth").toInt() : 0;
    const int width = window.width() - sideBar;
    const int margin = storedSetting("imageview", "Margin").toInt();
    const double dpr = s.getImageviewRespectDevicePixelRatio() ? LMCScriptsImages::get().getPixelDensity(screen->name()) : 1.0;
    return QSize(qRound(qMax(0, width - 2 * margin) * dpr), qRound(qMax(0, window.height() - 2 * margin) * dpr));
}

LMCDecodeAhead::Plan LMCDecodeAhead::startForStartup() {
    Plan plan;
    if(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return plan;
    plan.path = startupFile();
    if(plan.path.isEmpty())
        return plan;

    // the window opens on the screen of its stored place, else on the primary one
    QScreen *screen = QGuiApplication::primaryScreen();
    QRectF geometry;
    bool maximized = false;
    if(storedFlag("interface", "SaveWindowGeometry")) {
        const LMCWindowGeometry stored;
        geometry = stored.mainWindowGeometry();
        maximized = stored.mainWindowMaximized();
        if(QScreen *at = QGuiApplication::screenAt(geometry.center().toPoint()))
            screen = at;
    }
    plan.box = startupBox(screen, geometry.size().toSize(), maximized);
    if(plan.box.isEmpty()) {
        plan.path.clear();
        return plan;
    }
    start(plan.path, plan.box);
    return plan;
}
