#include "images/lmc_imagelibraries.h"
#include "../helpers/lmc_testmain.h"

#include <Magick++.h>

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

// ImageMagick is initialised once, on first demand, from any thread. (DevIL never
// runs in this process: its decoder program initialises it.)
class TestImageLibraries : public QObject {
    Q_OBJECT

    // a 2x1 binary PPM: one red and one blue pixel
    static QByteArray ppm() {
        QByteArray data("P6\n2 1\n255\n");
        data.append("\xff\x00\x00\x00\x00\xff", 6);
        return data;
    }

private Q_SLOTS:

    // Nothing initialises it before it is asked for; a crowd of first callers all
    // come back with it ready.
    void concurrentFirstCallers() {
        QVERIFY(!LMCImageLibraries::isInitialised());

        constexpr int callers = 8;
        std::atomic<int> go{0};
        std::atomic<int> sawReady{0};
        std::vector<std::thread> threads;
        for(int i = 0; i < callers; ++i)
            threads.emplace_back([&]() {
                go.fetch_add(1);
                while(go.load() < callers) {
                }
                LMCImageLibraries::ensureInitialised();
                if(LMCImageLibraries::isInitialised() && MagickCore::IsMagickCoreInstantiated() == MagickCore::MagickTrue)
                    sawReady.fetch_add(1);
            });
        for(std::thread &t : threads)
            t.join();
        QCOMPARE(sawReady.load(), callers);

        // later calls are no-ops
        LMCImageLibraries::ensureInitialised();
        QVERIFY(LMCImageLibraries::isInitialised());
    }

    void decodesOnceInitialised() {
        LMCImageLibraries::ensureInitialised();
        const QByteArray data = ppm();

        try {
            Magick::Image img(Magick::Blob(data.constData(), size_t(data.size())));
            QCOMPARE(int(img.columns()), 2);
            QCOMPARE(int(img.rows()), 1);
            const Magick::ColorRGB right = img.pixelColor(1, 0);
            QCOMPARE(right.blue(), 1.0);
            QCOMPARE(right.red(), 0.0);
        } catch(const std::exception &e) {
            QFAIL(e.what());
        }
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestImageLibraries)
#include "tst_imagelibraries.moc"
