#include "singletons/scripts/lmc_scriptsimages.h"

#include "../../helpers/lmc_testfiles.h"
#include "../../helpers/lmc_testmain.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

class TestScriptsImages : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

private Q_SLOTS:

    // the view picks the animated item by content, not by name
    void animated_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("expected");
        QTest::newRow("two frames") << "anim.gif" << lmcTestAnimatedGif() << true;
        QTest::newRow("two frames, misnamed") << "anim.png" << lmcTestAnimatedGif() << true;
        QTest::newRow("single frame") << "still.png" << lmcTestPng(4, 4, Qt::green) << false;
        QTest::newRow("broken") << "broken.gif" << QByteArray("GIF89a not really") << false;
        QTest::newRow("empty") << "empty.gif" << QByteArray() << false;
    }
    void animated() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, expected);
        const QString path = lmcWriteTestFile(m_tmp, name, content);
        QCOMPARE(LMCScriptsImages::get().isItAnimated(path), expected);
    }

    void missingFileIsNotAnimated() {
        QVERIFY(!LMCScriptsImages::get().isItAnimated(m_tmp.filePath("nothing.gif")));
    }

    void svgBySuffix() {
        LMCScriptsImages &s = LMCScriptsImages::get();
        QVERIFY(s.isSVG("/pics/a.svg"));
        QVERIFY(s.isSVG("/pics/A.SVGZ"));
        QVERIFY(!s.isSVG("/pics/a.svg.png"));
        QVERIFY(!s.isSVG("/pics/svg"));
    }
};

LUMENTO_TEST_CUSTOM_MAIN(argc, argv) {
    QGuiApplication app(argc, argv);
    TestScriptsImages t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_scriptsimages.moc"
