/*
 * Runs the QML tests of the whole file dialog in a home folder below a temporary directory. Setup
 * points the environment there before anything else is prepared, then creates one Fixture through
 * which QML writes, reads and removes files and finds the dialog's own places and last-location
 * files. That object and the files on disk are shared by all engines of the run, so tests see what
 * earlier ones left behind.
 */
#include "../../../helpers/lmc_quicktestsetup.h"
#include "header/lmc_configfiles.h"
#include "images/provider/lmc_asyncimageproviderthumb.h"
#include "images/provider/lmc_providericon.h"
#include "images/provider/lmc_providersvg.h"
#include "images/provider/lmc_providertheme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// What the file dialog's tests reach outside QML: a home folder of their own with
// files made on request, and the places and last-location files.
class Fixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString home MEMBER m_home CONSTANT)

public:
    Fixture(const QString &home, QObject *parent) : QObject(parent), m_home(home) {}

    // folders are made as needed; a relative path lies below home
    Q_INVOKABLE QString image(const QString &path) const {
        const QString full = abs(path);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        img.save(full, "PNG");
        return full;
    }
    // Replaces the contents of an existing file. The path comes back whether or not the file could
    // be opened.
    Q_INVOKABLE QString text(const QString &path, const QString &content) const {
        const QString full = abs(path);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile f(full);
        if(f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(content.toUtf8());
        return full;
    }
    Q_INVOKABLE QString folder(const QString &path) const {
        const QString full = abs(path);
        QDir().mkpath(full);
        return full;
    }
    // The marker tells a file that is missing or cannot be opened from an empty one, which gives
    // an empty string.
    Q_INVOKABLE QString read(const QString &path) const {
        QFile f(abs(path));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<unreadable>");
    }
    Q_INVOKABLE bool exists(const QString &path) const { return QFileInfo::exists(abs(path)); }
    // A folder goes with everything below it; a path that does not exist is left at that.
    Q_INVOKABLE void remove(const QString &path) const {
        const QString full = abs(path);
        if(QFileInfo(full).isDir())
            QDir(full).removeRecursively();
        else
            QFile::remove(full);
    }
    Q_INVOKABLE QString placesFile() const { return LMCConfigFiles::get().userPlacesXbelFile(); }
    Q_INVOKABLE QString lastLocationFile() const { return LMCConfigFiles::get().fileDialogLastLocationFile(); }

private:
    // "a/b.png" becomes home + "/a/b.png", "/tmp/x" stays as it is, and an empty path means home
    // itself.
    QString abs(const QString &path) const { return path.startsWith(QLatin1Char('/')) ? path : m_home + QLatin1Char('/') + path; }
    // QML sees this as a constant property without a change signal, so it must keep the value from
    // the constructor.
    QString m_home;
};

class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    Fixture *m_fixture = nullptr;

public Q_SLOTS:
    void applicationAvailable() {
        // the dialog's home and the trash are the test's own
        const QString home = m_tmp.path() + QStringLiteral("/home");
        QDir().mkpath(home + QStringLiteral("/.local/share"));
        // Set before the data is prepared and the configuration is first asked for, so that code
        // reading these variables from then on finds the test's folders.
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
        // Beside home and not inside it, so the program's own files do not turn up when the dialog
        // lists home.
        lmcPrepareQuickTestData(m_tmp.path() + QStringLiteral("/data"));
        // Setup deletes it as its child, after m_tmp is gone; by then Fixture needs no files, as
        // it holds only a string.
        m_fixture = new Fixture(home, this);
    }

    void qmlEngineAvailable(QQmlEngine *engine) {
        // Must name the same folder as in applicationAvailable().
        lmcRestoreQuickTestConnections(m_tmp.path() + QStringLiteral("/data"));
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), m_fixture);
        engine->addImageProvider(QStringLiteral("svg"), new LMCProviderSVG);
        engine->addImageProvider(QStringLiteral("theme"), new LMCProviderTheme);
        engine->addImageProvider(QStringLiteral("icon"), new LMCProviderIcon);
        engine->addImageProvider(QStringLiteral("thumb"), new LMCAsyncImageProviderThumb);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlfiledialogframe, Setup)
#include "tst_qmlfiledialogframe.moc"
