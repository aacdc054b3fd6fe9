#include "../../helpers/lmc_backendsingletons.h"
#include "../../helpers/lmc_testmetadata.h"
#include "../../helpers/lmc_testmirror.h"
#include "images/lmc_imagehandler.h"
#include "images/provider/lmc_thumbnailsizes.h"
#include "lmc_configfiles.h"
#include "other/lmc_exiv2.h"
#include "../../helpers/lmc_testmain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The tile lengths of the thumbnail strip come from these sizes: upright, known before
// any thumbnail is made, -1 where the file gives none.
class TestThumbnailSizes : public QObject {
    Q_OBJECT

    QTemporaryDir m_work;

    QString make(const QString &name, int w, int h, const char *format) {
        const QString path = m_work.filePath(name);
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        img.save(path, format);
        return path;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_work.isValid());
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_work.filePath("data").toUtf8());
        QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
        QVERIFY(LMCTestMirror::open(m_work.filePath("usersettings.db")));
        lmcCreateThreadAffineSingletons();
        LMCImageHandler::get();
        LMCExiv2::initialise();
    }

    void uprightSizes_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("upright") << 1 << QSize(300, 200);
        QTest::newRow("upside down") << 3 << QSize(300, 200);
        QTest::newRow("quarter turn") << 6 << QSize(200, 300);
        QTest::newRow("mirrored quarter turn") << 5 << QSize(200, 300);
    }
    // auto-rotation is on by default: a picture turned by a quarter is taller than wide
    void uprightSizes() {
        QFETCH(int, orientation);
        QFETCH(QSize, expected);
        const QString path = make(QStringLiteral("o%1.jpg").arg(orientation), 300, 200, "JPEG");
        QVERIFY(lmcTestSetTags(path, {{"Exif.Image.Orientation", QString::number(orientation)}}));
        QCOMPARE(LMCThumbnailSizes::uprightSizes({path}), QList<QSize>{expected});
    }

    // a broken and a missing file keep their places in the list
    void failuresKeepTheirPlace() {
        const QString good = make(QStringLiteral("good.png"), 40, 10, "PNG");
        const QString broken = m_work.filePath(QStringLiteral("broken.png"));
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\x89PNG\r\n\x1a\nnot a picture");
        f.close();
        const QList<QSize> sizes = LMCThumbnailSizes::uprightSizes({good, broken, m_work.filePath("gone.png"), good});
        QCOMPARE(sizes, (QList<QSize>{QSize(40, 10), QSize(-1, -1), QSize(-1, -1), QSize(40, 10)}));
    }

    // Answers arrive on the GUI thread with their ticket; a newer request silences an older one.
    void newerRequestWins() {
        const QString a = make(QStringLiteral("a.png"), 30, 10, "PNG");
        const QString b = make(QStringLiteral("b.png"), 10, 30, "PNG");
        LMCThumbnailSizesQML sizes;
        QSignalSpy spy(&sizes, &LMCThumbnailSizesQML::sizesReady);
        const QStringList many(2000, a);
        const int first = sizes.request(many);
        const int second = sizes.request({a, b});
        QVERIFY(second != first);
        QVERIFY(spy.wait(10000));
        // the first pass ended without an answer, so nothing more is queued
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), second);
        QCOMPARE(spy.at(0).at(1).value<QList<int>>(), (QList<int>{30, 10}));
        QCOMPARE(spy.at(0).at(2).value<QList<int>>(), (QList<int>{10, 30}));
    }
    // In parts: each from where the one before ended, twice its size, in order, the
    // last one marked; together the sizes of the whole list.
    void partsFollowEachOther() {
        const QString a = make(QStringLiteral("pa.png"), 30, 10, "PNG");
        const QString b = make(QStringLiteral("pb.png"), 10, 30, "PNG");
        LMCImageSizePassQML pass;
        QSignalSpy spy(&pass, &LMCImageSizePassQML::sizesPart);
        QSignalSpy whole(&pass, &LMCImageSizePassQML::sizesReady);
        const QStringList paths{a, b, a, b, a, b, a, b, a};
        const int ticket = pass.requestInParts(paths, 2);
        QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty() && spy.last().at(4).toBool(), 10000);
        QList<int> from, widths;
        for(const QList<QVariant> &part : spy) {
            QCOMPARE(part.at(0).toInt(), ticket);
            from << part.at(1).toInt();
            widths += part.at(2).value<QList<int>>();
            QCOMPARE(part.at(4).toBool(), &part == &spy.last());
        }
        QCOMPARE(from, (QList<int>{0, 2, 6}));
        QCOMPARE(widths, (QList<int>{30, 10, 30, 10, 30, 10, 30, 10, 30}));
        QCOMPARE(whole.count(), 0);

        // an empty list answers with one last, empty part
        spy.clear();
        pass.requestInParts({}, 4);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
        QVERIFY(spy.at(0).at(4).toBool());
        QVERIFY(spy.at(0).at(2).value<QList<int>>().isEmpty());
    }

    // a newer request, made as the first part of an older one arrives, ends the
    // older one: nothing more of it comes, its end least of all
    void newerRequestEndsTheParts() {
        const QString a = make(QStringLiteral("qa.png"), 30, 10, "PNG");
        LMCImageSizePassQML pass;
        QSignalSpy spy(&pass, &LMCImageSizePassQML::sizesPart);
        const QStringList many(20000, a);
        int second = -1;
        QObject::connect(&pass, &LMCImageSizePassQML::sizesPart, &pass, [&]() {
            if(second == -1)
                second = pass.requestInParts({a}, 1);
        });
        const int first = pass.requestInParts(many, 1);
        QTRY_VERIFY_WITH_TIMEOUT(second != -1 && spy.last().at(0).toInt() == second, 10000);
        QTest::qWait(50);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), first);
        QVERIFY(!spy.at(0).at(4).toBool());
        QVERIFY(spy.at(1).at(4).toBool());
    }
};

LUMENTO_TEST_MAIN(TestThumbnailSizes)
#include "tst_thumbnailsizes.moc"
