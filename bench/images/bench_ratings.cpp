// Reading a JPEG's star rating, as the ratings filter does for every file of a folder
// on the GUI thread, beside a bare Exiv2 open-and-read of the same file. The photos
// carry what a camera and an editor leave: Exif with a thumbnail, IPTC and XMP; one
// is rated in Exif (found at the first key), one is not rated at all (every key is
// looked up, XMP included).
#include "lmc_configfiles.h"
#include "other/lmc_exiv2.h"
#include "singletons/scripts/lmc_scriptsimages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../helpers/lmc_benchhandler.h"
#include "../helpers/lmc_benchlog.h"
#include "../helpers/lmc_benchscene.h"

#include <benchmark/benchmark.h>
#include <exiv2/exiv2.hpp>

#include <chrono>

namespace {

// Both paths are empty until makeFixtures has run, which main does before it starts the
// benchmarks.
QString g_rated;
QString g_unrated;

// Argument 1 picks the rated photo and 0 the unrated one. The reference is to a global, so callers
// may keep it for the whole run.
const QString &fixture(benchmark::State &state) { return state.range(0) ? g_rated : g_unrated; }

// Adds the metadata to a JPEG that already exists at path. All changes are made in memory and
// reach the file only with writeMetadata at the end, so an exception before that leaves the
// picture as it was saved.
bool tag(const QString &path, bool rated) {
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->readMetadata();
        Exiv2::ExifData &exif = image->exifData();
        exif["Exif.Image.Make"] = std::string("Maker");
        exif["Exif.Image.Model"] = std::string("Model 7");
        // The C++ type decides the Exif type stored: uint16_t becomes a short. A string is parsed
        // by the tag's own type instead, so the latitude text further down becomes three
        // rationals: 52 degrees, 31 minutes, 0 seconds.
        exif["Exif.Image.Orientation"] = uint16_t(1);
        exif["Exif.Photo.DateTimeOriginal"] = std::string("2024:05:06 07:08:09");
        exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 250);
        // Rationals are numerator and denominator: 28/10 is f/2.8.
        exif["Exif.Photo.FNumber"] = Exiv2::URational(28, 10);
        exif["Exif.Photo.ISOSpeedRatings"] = uint16_t(200);
        exif["Exif.Photo.FocalLength"] = Exiv2::URational(35, 1);
        exif["Exif.GPSInfo.GPSLatitude"] = std::string("52/1 31/1 0/1");
        exif["Exif.GPSInfo.GPSLongitude"] = std::string("13/1 24/1 0/1");
        QByteArray thumb;
        QBuffer buf(&thumb);
        buf.open(QIODevice::WriteOnly);
        // Scaled without keeping the aspect ratio, so the thumbnail is exactly 160x120 whatever
        // the shape of the scene. The encoded bytes end up in thumb through the buffer.
        lmcBenchScene().scaled(160, 120).save(&buf, "JPEG", 80);
        Exiv2::ExifThumb(exif).setJpegThumbnail(reinterpret_cast<const Exiv2::byte *>(thumb.constData()), long(thumb.size()));
        if(rated) {
            // The same pair, 3 stars and 50 percent, goes into the XMP keys below, so the sources
            // agree. BM_GetStarRating expects this 3.
            exif["Exif.Image.Rating"] = int32_t(3);
            exif["Exif.Image.RatingPercent"] = int32_t(50);
        }
        image->iptcData()["Iptc.Application2.Caption"] = std::string("A caption of some length for the picture");
        image->iptcData()["Iptc.Application2.Keywords"] = std::string("bench");
        Exiv2::XmpData &xmp = image->xmpData();
        // The lang prefix is Exiv2's syntax for the language of a text with alternatives; it does
        // not become part of the title.
        xmp["Xmp.dc.title"] = std::string("lang=\"x-default\" A title");
        xmp["Xmp.dc.creator"] = std::string("A. Person");
        xmp["Xmp.xmp.CreatorTool"] = std::string("An editor 1.0");
        xmp["Xmp.photoshop.City"] = std::string("Berlin");
        if(rated) {
            xmp["Xmp.xmp.Rating"] = std::string("3");
            xmp["Xmp.MicrosoftPhoto.Rating"] = std::string("50");
        }
        image->writeMetadata();
        return true;
    } catch(const std::exception &e) {
        fprintf(stderr, "fixture: %s\n", e.what());
        return false;
    }
}

// Both files hold the same pixels at the same quality and differ only in the rating keys, so the
// two cases can be compared. The chain stops at the first step that fails.
bool makeFixtures(const QString &dir) {
    const QImage img = lmcBenchScene();
    g_rated = dir + "/rated-24mp.jpg";
    g_unrated = dir + "/unrated-24mp.jpg";
    return img.save(g_rated, "JPEG", 90) && img.save(g_unrated, "JPEG", 90) && tag(g_rated, true) && tag(g_unrated, false);
}

// Always in ms, although the time column is in microseconds: 12 ms over 400 iterations gives 0.03.
// The qMax avoids a division by zero when no iteration ran.
void setMs(benchmark::State &state, double totalMs) {
    state.counters["ms_per_file"] = totalMs / double(qMax<benchmark::IterationCount>(1, state.iterations()));
}

// Checks each answer, so that a lookup that finds nothing in the rated file is reported as an
// error and not as a fast time. The check comes after the time is added to total.
void BM_GetStarRating(benchmark::State &state) {
    const QString &path = fixture(state);
    const int expected = state.range(0) ? 3 : 0;
    LMCScriptsImages &s = LMCScriptsImages::get();
    double total = 0;
    for(auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int stars = s.getStarRating(path);
        total += lmcMsSince(start);
        if(stars != expected)
            state.SkipWithError("wrong rating");
    }
    setMs(state, total);
}
// Real time, so that waiting for the file counts too, as it does in ms_per_file.
BENCHMARK(BM_GetStarRating)->ArgName("rated")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// what any reader of the rating pays at least
void BM_Exiv2OpenRead(benchmark::State &state) {
    // Converted once outside the loop, so only Exiv2's work is timed.
    const std::string path = QFile::encodeName(fixture(state)).toStdString();
    double total = 0;
    for(auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        try {
            // A new image object for each iteration, so no metadata is carried over from the one
            // before.
            Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(path);
            image->readMetadata();
            // Uses the result, so the compiler can't drop the read as unneeded.
            benchmark::DoNotOptimize(image->exifData().count());
        } catch(const std::exception &) {
            state.SkipWithError("Exiv2 failed");
        }
        total += lmcMsSince(start);
    }
    setMs(state, total);
}
BENCHMARK(BM_Exiv2OpenRead)->ArgName("rated")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

// The temporary folder is declared first and so removed last, with both photos in it, after the
// benchmarks are done.
int main(int argc, char **argv) {
    QTemporaryDir tmp;
    qputenv("LUMENTO_PORTABLE_DATA_LOCATION", tmp.path().toUtf8());
    qInstallMessageHandler(lmcBenchQuietLog);
    QCoreApplication app(argc, argv);
    QDir().mkpath(LMCConfigFiles::get().imagePluginsDir());
    if(!makeFixtures(tmp.path()))
        return 1;
    // set up outside the timed loops, as the program does at start
    LMCScriptsImages::get();
    LMCExiv2::initialise();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
