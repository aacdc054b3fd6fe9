#include "../../../helpers/lmc_quicktestsetup.h"
#include "../../../helpers/lmc_testfiles.h"
#include "lmc_notifycpp.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// What the tests reach outside QML: a folder "pics" with two images beside a folder
// "pics2" with one, a video (by its name only) in a folder of its own, and the back-end hub, through which another instance's
// "send-shortcut" request arrives. An image can be spoiled for a while.
// For the file commands: two folders of their own, refilled on request, and a data
// home that does not exist before the first move to the trash.
class Fixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString folder MEMBER m_folder CONSTANT)
    Q_PROPERTY(QString video MEMBER m_video CONSTANT)
    Q_PROPERTY(QString trashing MEMBER m_trashing CONSTANT)
    Q_PROPERTY(QString single MEMBER m_single CONSTANT)
    Q_PROPERTY(QString dataHome MEMBER m_dataHome CONSTANT)

public:
    Fixture(const QString &root, QObject *parent)
        : QObject(parent), m_folder(root + QStringLiteral("/pics")), m_video(root + QStringLiteral("/video/Clip.MP4")),
          m_trashing(root + QStringLiteral("/trashing")), m_single(root + QStringLiteral("/single")),
          m_dataHome(root + QStringLiteral("/xdg/data")) {}

    Q_INVOKABLE void refill() {
        QDir().mkpath(m_trashing);
        QDir().mkpath(m_single);
        for(const QString &p : {m_trashing + QStringLiteral("/t1.png"), m_trashing + QStringLiteral("/t2.png"),
                                m_single + QStringLiteral("/s.png")}) {
            QFile f(p);
            if(!f.exists() && f.open(QIODevice::WriteOnly))
                f.write(lmcTestPng(8, 8, Qt::darkRed));
        }
    }
    Q_INVOKABLE bool remove(const QString &path) { return QFile::remove(path); }
    // a plain file where the trash belongs, until unblockTrash()
    Q_INVOKABLE void blockTrash() {
        QDir().mkpath(m_dataHome);
        QDir().rename(m_dataHome + QStringLiteral("/Trash"), m_dataHome + QStringLiteral("/Trash.kept"));
        QFile f(m_dataHome + QStringLiteral("/Trash"));
        if(f.open(QIODevice::WriteOnly))
            f.write("no trash");
    }
    Q_INVOKABLE void unblockTrash() {
        QFile::remove(m_dataHome + QStringLiteral("/Trash"));
        QDir().rename(m_dataHome + QStringLiteral("/Trash.kept"), m_dataHome + QStringLiteral("/Trash"));
    }

    Q_INVOKABLE void sendShortcutFromOtherInstance(const QString &seq) {
        Q_EMIT LMCNotifyCPP::get().cmdShortcutSequence(seq);
    }

    Q_INVOKABLE bool exists(const QString &path) const { return QFile::exists(path); }

    // Puts text in place of the file's image, so that no metadata can be written to
    // it, until restore().
    Q_INVOKABLE void spoil(const QString &path) {
        QFile f(path);
        if(f.open(QIODevice::ReadWrite)) {
            m_spoiled.insert(path, f.readAll());
            f.resize(0);
            f.write("no image here");
        }
    }
    Q_INVOKABLE void restore() {
        for(auto it = m_spoiled.cbegin(); it != m_spoiled.cend(); ++it) {
            QFile f(it.key());
            if(f.open(QIODevice::WriteOnly))
                f.write(it.value());
        }
        m_spoiled.clear();
    }

private:
    QString m_folder;
    QString m_video;
    QString m_trashing;
    QString m_single;
    QString m_dataHome;
    QMap<QString, QByteArray> m_spoiled;
};

// Start-up's part: the data folder, the settings and shortcuts connections on
// fresh copies of their templates, and the fixture images.
class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QTemporaryDir m_images;
    Fixture *m_fixture = nullptr;

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());

        const QString file = m_tmp.path() + QStringLiteral("/config/shortcuts.db");
        QFile::copy(QStringLiteral(":/shortcuts.db"), file);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shortcuts"));
        db.setDatabaseName(file);
        db.open();

        QDir(m_images.path()).mkpath(QStringLiteral("pics"));
        QDir(m_images.path()).mkpath(QStringLiteral("pics2"));
        for(const char *name : {"pics/a.png", "pics/b.png", "pics2/c.png"}) {
            lmcWriteTestFile(m_images, QString::fromLatin1(name), lmcTestPng(8, 8, Qt::darkGreen));
        }
        QDir(m_images.path()).mkpath(QStringLiteral("video"));
        lmcWriteTestFile(m_images, QStringLiteral("video/Clip.MP4"), QByteArray(64, '\0'));
        m_fixture = new Fixture(m_images.path(), this);
        qputenv("XDG_DATA_HOME", m_fixture->property("dataHome").toString().toUtf8());
    }

    void qmlEngineAvailable(QQmlEngine *engine) {
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), m_fixture);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlshortcuts, Setup)
#include "tst_qmlshortcuts.moc"
