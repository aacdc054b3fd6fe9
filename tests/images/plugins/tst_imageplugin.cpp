/*
 * Checks how a plug-in's format table and its settings file decide which formats, suffixes and
 * MIME types are enabled. A small plug-in with three formats is built anew in each test, and the
 * settings file, when a test wants one, has to be in place before that. The tests then switch
 * formats and compare the plug-in's sets with the ids found in the file, one disabled id per line.
 * All of them share one path inside a temporary folder, which is cleared before each test.
 */
#include "images/plugins/lmc_imageplugin.h"
#include "lmc_configfiles.h"
#include "../../helpers/lmc_testmain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A plug-in with a small table: two formats share a suffix and a MIME type, and one
// is off by default.
class TablePlugin : public LMCImagePlugin {
public:
    TablePlugin() {
        FormatTable t;
        t.insert(1, {{"A format"}, {"a", "shared"}, {"image/a", "image/shared"}});
        t.insert(2, {{"B format"}, {"b", "shared"}, {"image/b", "image/shared"}});
        t.insert(13245, {{"JPEG-2000"}, {"jp2", "j2k"}, {"image/jp2"}});
        // The second argument is also the settings file's name, so it must match the end of
        // m_file; the last one lists the ids disabled while no file exists.
        setupFormats(t, QStringLiteral("tableplugin"), {13245});
    }
    QString getPluginName() override { return QStringLiteral("Table"); }
    QString getCategory() override { return QStringLiteral("image"); }
    bool isAvailable() override { return true; }
    QSize loadSize(QString) override { return {}; }
    QImage loadImage(QString, QSize, QSize &, QString &) override { return {}; }
    bool writeImage(QImage, QString) override { return false; }
};

} // namespace

class TestImagePlugin : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_file;

    // A failed QVERIFY leaves only this helper, so the calling test would run on. The file is
    // closed on return, before a plug-in reads it.
    void writeSettings(const QByteArray &content) {
        QFile f(m_file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    QByteArray readSettings() {
        QFile f(m_file);
        // The text parses to the id 0 in idsIn, so a missing file can't pass for an expected set.
        if(!f.open(QIODevice::ReadOnly))
            return "<missing>";
        return f.readAll();
    }
    // A set, so the tests don't depend on the order of the lines.
    static QSet<int> idsIn(const QByteArray &content) {
        QSet<int> ret;
        for(const QByteArray &l : content.split('\n'))
            if(!l.isEmpty())
                ret.insert(l.toInt());
        return ret;
    }

private Q_SLOTS:

    void initTestCase() {
        // Set before the first path is asked for, to keep the settings inside the temporary
        // folder.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.path().toUtf8());
        QVERIFY(QDir().mkpath(LMCConfigFiles::get().imagePluginsDir()));
        m_file = LMCConfigFiles::get().imagePluginsDir() + "/tableplugin";
    }

    void init() { QFile::remove(m_file); }

    void withoutFileTheDefaultsApply() {
        TablePlugin p;
        QCOMPARE(p.disabledFormats(), QSet<int>({13245}));
        QCOMPARE(p.enabledFormats(), QSet<int>({1, 2}));
        QCOMPARE(p.disabledSuffixes(), QSet<QString>({"jp2", "j2k"}));
        QVERIFY(!p.enabledMimetypes().contains("image/jp2"));
        QVERIFY(!QFile::exists(m_file));
    }

    void emptyFileEnablesEverything() {
        writeSettings("");
        TablePlugin p;
        QCOMPARE(p.enabledFormats(), QSet<int>({1, 2, 13245}));
        QVERIFY(p.disabledFormats().isEmpty());
        // No format has "x", so the first argument alone must be enough.
        QVERIFY(p.hasEnabledSuffix("jp2", "x"));
    }

    void fileLinesAreTrimmedAndParsed() {
        writeSettings("13245\n\n  44444  \nword");
        TablePlugin p;
        // The blank line adds nothing, "word" becomes 0 because toInt fails, and 44444 stays
        // although the table lacks it.
        QCOMPARE(p.disabledFormats(), QSet<int>({13245, 44444, 0}));
        QCOMPARE(p.enabledFormats(), QSet<int>({1, 2}));
    }

    void lookupTables() {
        TablePlugin p;
        QCOMPARE(p.formats().size(), 3);
        QCOMPARE(p.nameToFormat().value("B format"), 2);
        QCOMPARE(p.suffixToFormat().value("j2k"), 13245);
        QCOMPARE(p.formatDescription(1), QString("A format"));
        QCOMPARE(p.formatDescription(77), QString());
    }

    void burstOfSwitchesWritesOnceWithFinalState() {
        TablePlugin p;
        p.setSaveDelay(50);
        QSignalSpy saved(&p, &LMCImagePlugin::formatsUpdated);
        p.setFormatEnabled(1, false);
        p.setFormatEnabled(13245, true);
        p.setFormatEnabled(2, false);
        // the sets change at once, the file only after the quiet period
        QVERIFY(!p.isFormatEnabled(2));
        QVERIFY(!QFile::exists(m_file));
        QVERIFY(saved.wait(2000));
        // Five times the save delay, so that a second write would show up in the count.
        QTest::qWait(250);
        QCOMPARE(saved.count(), 1);
        // From the default {13245}: disabling 1 gives {1, 13245}, enabling 13245 leaves {1},
        // disabling 2 gives {1, 2}.
        QCOMPARE(idsIn(readSettings()), QSet<int>({1, 2}));

        TablePlugin again;
        QCOMPARE(again.disabledFormats(), QSet<int>({1, 2}));
        QCOMPARE(again.enabledFormats(), QSet<int>({13245}));
    }

    void sharedSuffixFollowsTheLastMove() {
        writeSettings("");
        TablePlugin p;
        p.setFormatEnabled(1, false);
        // format 2 still has "shared", but the set holds strings, not pairs
        QVERIFY(!p.enabledSuffixes().contains("shared"));
        QVERIFY(p.disabledSuffixes().contains("shared"));
        QVERIFY(!p.hasEnabledMimetype("image/shared"));
        QVERIFY(p.hasEnabledSuffix("b", "b"));
    }

    void unknownFormatTouchesNothing() {
        TablePlugin p;
        p.setSaveDelay(50);
        QSignalSpy saved(&p, &LMCImagePlugin::formatsUpdated);
        p.setFormatEnabled(999, false);
        QTest::qWait(250);
        QCOMPARE(saved.count(), 0);
        QVERIFY(!QFile::exists(m_file));
        QVERIFY(!p.disabledFormats().contains(999));
    }

    // A switch made just before the program ends is written, not lost.
    void pendingSwitchIsWrittenOnDestruction() {
        auto p = std::make_unique<TablePlugin>();
        p->setFormatEnabled(1, false);
        // No event loop has run since the switch, so the write must happen during destruction.
        p.reset();
        QCOMPARE(idsIn(readSettings()), QSet<int>({1, 13245}));
    }

    void unwritableFileKeepsTheSets() {
        // a folder in place of the file: it can be neither read nor written
        QVERIFY(QDir().mkpath(m_file));
        {
            TablePlugin p;
            p.setFormatEnabled(1, false);
            p.flushPendingSave();
            QVERIFY(!p.isFormatEnabled(1));
            // 13245 is still disabled, so an unreadable file counts as missing, not as empty.
            QCOMPARE(p.disabledFormats(), QSet<int>({1, 13245}));
        }
        // The plug-in is gone by now, so its destructor still met the folder. init() couldn't
        // clear this, as QFile::remove doesn't delete folders.
        QVERIFY(QDir(m_file).removeRecursively());
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestImagePlugin)
#include "tst_imageplugin.moc"
