// One page step in a text-heavy document: the page rendered through the image
// handler at the default quality, as a whole page and into a screen-sized box. A
// step that rendered on the GUI thread would hold it this long; the document item
// therefore renders the next page in the background and keeps the old one meanwhile.
#include "images/lmc_imagecache.h"
#include "images/lmc_imagehandler.h"
#include "images/plugins/lmc_imageplugin.h"
#include "lmc_configfiles.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "../helpers/lmc_benchhandler.h"
#include "../helpers/lmc_benchlog.h"

#include <benchmark/benchmark.h>

namespace {

QString g_pdf;
constexpr int kPages = 4;

// A4 pages of 9-point text from margin to margin, about 6,000 characters each
void makeFixture(const QString &dir) {
    g_pdf = dir + "/text.pdf";
    QPdfWriter writer(g_pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    QPainter p(&writer);
    QFont font("DejaVu Serif");
    font.setPointSizeF(9);
    p.setFont(font);
    const QString words = QStringLiteral("the quick brown fox jumps over the lazy dog while seven wizards quietly hex "
                                         "a jovial judge; pack my box with five dozen liquor jugs and sphinx of black "
                                         "quartz, judge my vow. ");
    const QRect area(150, 150, writer.width() - 300, writer.height() - 300);
    for(int page = 0; page < kPages; ++page) {
        if(page > 0)
            writer.newPage();
        QString text;
        while(text.size() < 6500)
            text += words;
        p.drawText(area, Qt::TextWordWrap | Qt::AlignJustify, text);
    }
}

void BM_PageStep(benchmark::State &state) {
    const QSize requested = state.range(0) ? QSize(1920, 1080) : QSize();
    int page = 0;
    double total = 0;
    for(auto _ : state) {
        state.PauseTiming();
        LMCImageCache::get().resetData();
        page = (page + 1) % kPages;
        const QString path = QString::number(page) + "::PDF::" + g_pdf;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        QSize full;
        QString err;
        const QImage img = LMCImageHandler::get().loadImage(path, requested, full, err);
        if(img.isNull())
            state.SkipWithError("render failed");
        benchmark::DoNotOptimize(img.constBits());
        total += lmcMsSince(start);
    }
    state.counters["ms_per_page"] = total / double(qMax<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_PageStep)->ArgName("screen")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir tmp;
    qputenv("LUMENTO_PORTABLE_DATA_LOCATION", tmp.path().toUtf8());
    if(qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(lmcBenchQuietLog);
    QGuiApplication app(argc, argv);
    QImageReader::setAllocationLimit(2048);
    QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
    makeFixture(tmp.path());
    // documents are off until the user turns them on
    if(LMCImagePlugin *pdf = LMCImageHandler::get().plugin(QStringLiteral("pdf")))
        pdf->setFormatEnabled(54321, true);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
