#include "singletons/scripts/lmc_scriptsimages.h"

#include "../../helpers/lmc_testfiles.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// A 2x2 GIF with two frames (red, blue) that loops.
static const QByteArray animatedGif(
    "\x47\x49\x46\x38\x39\x61\x02\x00\x02\x00\xf0\x00\x00\xff\x00\x00\x00\x00\x00\x21\xf9\x04\x00\x0a"
    "\x00\x00\x00\x21\xff\x0b\x4e\x45\x54\x53\x43\x41\x50\x45\x32\x2e\x30\x03\x01\x00\x00\x00\x2c\x00"
    "\x00\x00\x00\x02\x00\x02\x00\x00\x02\x02\x84\x51\x00\x21\xf9\x04\x00\x0a\x00\x00\x00\x2c\x00\x00"
    "\x00\x00\x02\x00\x02\x00\x80\x00\x00\xff\x00\x00\x00\x02\x02\x84\x51\x00\x3b", 91);

static QByteArray png() {
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::green);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return out;
}

class TestScriptsImages : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

private Q_SLOTS:

    // the view picks the animated item by content, not by name
    void animated_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("expected");
        QTest::newRow("two frames") << "anim.gif" << animatedGif << true;
        QTest::newRow("two frames, misnamed") << "anim.png" << animatedGif << true;
        QTest::newRow("single frame") << "still.png" << png() << false;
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

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    TestScriptsImages t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_scriptsimages.moc"
