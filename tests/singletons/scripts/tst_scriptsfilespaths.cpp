#include "singletons/scripts/lmc_scriptsfilespaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestScriptsFilesPaths : public QObject {
    Q_OBJECT

private Q_SLOTS:

    void cleanPath_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("file url") << "file:///home/u/Pictures/a%20b.jpg" << "/home/u/Pictures/a b.jpg";
        QTest::newRow("thumb url") << "image://thumb//x/../y.png" << "/y.png";
        QTest::newRow("full url") << "image://full//a/./b.png" << "/a/b.png";
        QTest::newRow("network") << "//server/share/./img.jpg" << "//server/share/img.jpg";
        QTest::newRow("network, extra slashes") << "///server//share/img.jpg" << "//server/share/img.jpg";
        QTest::newRow("trailing separator") << "/a/b/" << "/a/b";
        QTest::newRow("page path") << "2::PDF::/d/x.pdf" << "2::PDF::/d/x.pdf";
        QTest::newRow("empty") << "" << "";
    }
    void cleanPath() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(LMCScriptsFilesPaths::get().cleanPath(in), out);
    }

    void cleanPathResolvesLinks() {
        QTemporaryDir tmp;
        const QString target = tmp.filePath("target.png");
        QFile(target).open(QIODevice::WriteOnly);
        QVERIFY(QFile::link(target, tmp.filePath("link.png")));
        QCOMPARE(LMCScriptsFilesPaths::get().cleanPath(tmp.filePath("link.png")), target);
        // a dangling link stays as it is
        QVERIFY(QFile::link(tmp.filePath("gone"), tmp.filePath("dangling.png")));
        QCOMPARE(LMCScriptsFilesPaths::get().cleanPath(tmp.filePath("dangling.png")), tmp.filePath("dangling.png"));
    }

    void getFilename_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("plain") << "/a/b/c.jpg" << "c.jpg";
        QTest::newRow("page") << "2::PDF::/docs/x.pdf" << "x.pdf";
        QTest::newRow("member") << "sub/p1.jpg::ARC::/c/comic.cbz" << "comic.cbz";
        QTest::newRow("empty") << "" << "";
    }
    void getFilename() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(LMCScriptsFilesPaths::get().getFilename(in), out);
    }
};

QTEST_GUILESS_MAIN(TestScriptsFilesPaths)
#include "tst_scriptsfilespaths.moc"
