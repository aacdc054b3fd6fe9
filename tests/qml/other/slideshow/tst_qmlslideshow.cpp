/*
 * Runs the slideshow QML tests on generated pictures and tones. The media files are written once
 * into the temporary folder, before an engine exists, and each engine gets its database
 * connections restored and the same helper object as "fixtures". Through it tests build paths,
 * delete files and read back settings from the database on disk.
 */
#include "../../../helpers/lmc_quicktestsetup.h"

#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtMath>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

// Folders of solid colours and short tones for the slideshow to play, and a look at
// what the settings store holds on disk.
class Fixtures : public QObject {
    Q_OBJECT

public:
    explicit Fixtures(const QString &base, const QString &settingsFile) : m_base(base), m_settingsFile(settingsFile) {}

    void makeFolder(const QString &name, int count) {
        QDir().mkpath(m_base + "/" + name);
        for(int i = 0; i < count; ++i) {
            QImage img(16, 12, QImage::Format_RGB32);
            // The remainder keeps the hue below 360 for larger counts: i = 6 gives 402, so 42.
            img.fill(QColor::fromHsv((i * 67) % 360, 200, 230));
            img.save(QStringLiteral("%1/%2/f%3.png").arg(m_base, name).arg(i), "PNG");
        }
    }

    // 16-bit mono PCM, a sine of the given pitch
    void makeTone(const QString &name, int ms, int hz) {
        const int rate = 8000;
        // 300 ms give 2400 samples, at two bytes each 4800 bytes of data.
        const int samples = rate * ms / 1000;
        QFile f(m_base + "/" + name);
        if(!f.open(QIODevice::WriteOnly))
            return;
        QDataStream out(&f);
        // WAV numbers are little-endian, while QDataStream writes big-endian by default.
        out.setByteOrder(QDataStream::LittleEndian);
        const quint32 data = quint32(samples * 2);
        // Raw writes, because the stream operator would put a length before the text.
        out.writeRawData("RIFF", 4);
        // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8
        // for the data chunk's header, then the samples. For 4800 bytes of data that is 4836.
        out << quint32(36 + data);
        out.writeRawData("WAVEfmt ", 8);
        // In order: chunk length, PCM, one channel, sample rate, bytes per second, bytes per
        // frame, bits per sample.
        out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
        out.writeRawData("data", 4);
        out << data;
        // A peak of 8000 is about a quarter of the 16-bit range, so no sample overflows.
        for(int i = 0; i < samples; ++i)
            out << qint16(8000 * qSin(2 * M_PI * hz * i / rate));
    }

    Q_INVOKABLE QString path(const QString &rel) const { return m_base + "/" + rel; }
    Q_INVOKABLE QString file(const QString &folder, int i) const {
        return QStringLiteral("%1/%2/f%3.png").arg(m_base, folder).arg(i);
    }
    Q_INVOKABLE bool remove(const QString &rel) const { return QFile::remove(m_base + "/" + rel); }

    // What usersettings.db holds, read through a connection of its own: only what
    // the settings object has committed.
    Q_INVOKABLE QString stored(const QString &table, const QString &name) const {
        QString value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("readback"));
            db.setDatabaseName(m_settingsFile);
            if(db.open()) {
                QSqlQuery q(db);
                // SQL can't bind a table name, so it goes into the text; the setting's name is
                // bound.
                q.prepare(QStringLiteral("SELECT `value` FROM \"%1\" WHERE `name` = :n").arg(table));
                q.bindValue(QStringLiteral(":n"), name);
                if(q.exec() && q.next())
                    value = q.value(0).toString();
            }
            db.close();
        }
        // The inner block has ended by now, and with it the query and database handles. Qt
        // requires that before a connection is removed, and the name is free for the next call.
        QSqlDatabase::removeDatabase(QStringLiteral("readback"));
        // Empty both when there is no such row and when opening or querying failed.
        return value;
    }

private:
    QString m_base;
    QString m_settingsFile;
};

class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    Fixtures *m_fixtures = nullptr;

public Q_SLOTS:
    void applicationAvailable() {
        lmcPrepareQuickTestData(m_tmp.path());
        m_fixtures = new Fixtures(m_tmp.path() + "/media", m_tmp.path() + "/config/usersettings.db");
        m_fixtures->makeFolder("five", 5);
        m_fixtures->makeFolder("one", 1);
        m_fixtures->makeFolder("shrink", 5);
        m_fixtures->makeFolder("nested", 2);
        m_fixtures->makeFolder("nested/sub", 3);
        QDir().mkpath(m_tmp.path() + "/media/empty");
        // "b.wav" is left out on purpose
        m_fixtures->makeTone("a.wav", 300, 440);
        m_fixtures->makeTone("c.wav", 300, 523);
        // "#" would cut the name short in an unencoded URL. The next name holds a tag and an
        // entity, which text shown as markup would swallow.
        m_fixtures->makeTone("track #1.wav", 300, 660);
        m_fixtures->makeTone("<b>tune&amp;.wav", 300, 660);
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        lmcRestoreQuickTestConnections(m_tmp.path());
        engine->rootContext()->setContextProperty(QStringLiteral("fixtures"), m_fixtures);
    }
    // Called after the tests have finished; the helper has no parent that would delete it.
    void cleanupTestCase() {
        delete m_fixtures;
        m_fixtures = nullptr;
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmlslideshow, Setup)
#include "tst_qmlslideshow.moc"
