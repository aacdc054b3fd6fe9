/*
 * The cases build ICC profiles with LittleCMS, embed them in small images or store them as
 * imported files, and check what applyColorProfile() returns, does to the pixels and remembers per
 * file. initTestCase() imports a usable wide RGB profile and a grey one that makes conversions
 * fail. The service, its failure count and the settings are shared by the cases, so a case that
 * changes a setting or the imported files puts it back; removeImported deletes a file for good and
 * therefore comes last.
 */
#include "../../helpers/lmc_testmirror.h"
#include "lmc_configfiles.h"
#include "lmc_notifycpp.h"
#include "singletons/scripts/lmc_scriptscolorprofiles.h"
#include "../../helpers/lmc_testmain.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>

namespace {

// An RGB profile with wide primaries and its own description, made with LittleCMS.
cmsHPROFILE makeWideProfile(const char *description = "Lumento test wide RGB") {
    // The caller owns the returned handle and must close it with cmsCloseProfile().
    cmsCIExyY white;
    cmsWhitePointFromTemp(&white, 6504);
    const cmsCIExyYTRIPLE primaries = {{0.7347, 0.2653, 1.0}, {0.1596, 0.8404, 1.0}, {0.0366, 0.0001, 1.0}};
    cmsToneCurve *curve = cmsBuildGamma(nullptr, 1.8);
    // The three channels share one curve. The profile keeps its own copies, so the curve is freed
    // once, right after the profile is made.
    cmsToneCurve *curves[3] = {curve, curve, curve};
    cmsHPROFILE p = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    // The version has to be set before the description is written: LittleCMS chooses the type of
    // that tag by the profile's version at the time of writing.
    cmsSetProfileVersion(p, 2.1);
    cmsMLU *mlu = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(mlu, "en", "US", description);
    // cmsWriteTag() stores a copy, so the text can be freed afterwards.
    cmsWriteTag(p, cmsSigProfileDescriptionTag, mlu);
    cmsMLUfree(mlu);
    return p;
}

// The first call has no buffer and just reports the size needed; the second fills an array of that
// size.
QByteArray profileBytes(cmsHPROFILE p) {
    cmsUInt32Number len = 0;
    cmsSaveProfileToMem(p, nullptr, &len);
    QByteArray data(int(len), '\0');
    cmsSaveProfileToMem(p, data.data(), &len);
    return data;
}

// Counts as saved if the file opens and takes every byte.
bool saveProfile(cmsHPROFILE p, const QString &path) {
    const QByteArray data = profileBytes(p);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

} // namespace

class TestScriptsColorProfiles : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // These bytes are embedded in test images. The wide profile visibly moves colours; the sRGB
    // one should leave them nearly as they are.
    QByteArray m_wideIcc;
    QByteArray m_srgbIcc;
    // The path of the imported grey profile, which one case sets as the default to force failures.
    QString m_grayFile;
    QString m_wideFile;

    // Asks Qt for the name instead of spelling it out. The service reports this name when handling
    // is off and when a profile cannot be applied.
    static QString srgb() { return QColorSpace(QColorSpace::SRgb).description(); }

    // Setting the colour space just labels the copy; the pixel values stay as they are until
    // applyColorProfile() converts them.
    QImage withProfile(QImage img, const QByteArray &icc) {
        img.setColorSpace(QColorSpace::fromIccProfile(icc));
        return img;
    }
    // Each pixel has an alpha of its own, from 20 at (0,0) to 20 + 160 + 20 = 200 at (4,2), so
    // none is fully transparent or opaque and a mixed-up or lost alpha value shows.
    static QImage halfTransparent() {
        QImage img(5, 3, QImage::Format_ARGB32);
        for(int y = 0; y < img.height(); ++y)
            for(int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgba(40 * x, 200 - 50 * y, 90, 20 + 40 * x + 10 * y));
        return img;
    }

private Q_SLOTS:

    void initTestCase() {
        // Must come before LMCConfigFiles::get() is asked for the profile folder, so that the
        // files land in the temporary folder.
        qputenv("LUMENTO_PORTABLE_DATA_LOCATION", m_tmp.path().toUtf8());
        QVERIFY(LMCTestMirror::open(m_tmp.filePath("usersettings.db")));

        cmsHPROFILE wide = makeWideProfile();
        m_wideIcc = profileBytes(wide);
        const QString icc = LMCConfigFiles::get().iccProfilesDir();
        QVERIFY(QDir().mkpath(icc));
        // Both profile files are written before any case fetches the service, so its first list
        // already holds them.
        m_wideFile = icc + "/a-wide.icc";
        QVERIFY(saveProfile(wide, m_wideFile));
        cmsCloseProfile(wide);

        cmsHPROFILE srgbProfile = cmsCreate_sRGBProfile();
        cmsSetProfileVersion(srgbProfile, 2.1);
        m_srgbIcc = profileBytes(srgbProfile);
        cmsCloseProfile(srgbProfile);

        // a grey profile cannot transform RGB pixels: every use of it fails
        cmsCIExyY white;
        cmsWhitePointFromTemp(&white, 6504);
        cmsToneCurve *curve = cmsBuildGamma(nullptr, 2.2);
        cmsHPROFILE gray = cmsCreateGrayProfile(&white, curve);
        cmsFreeToneCurve(curve);
        // The upper-case extension matters: profileList expects this file to be found as well.
        m_grayFile = icc + "/b-gray.ICM";
        QVERIFY(saveProfile(gray, m_grayFile));
        cmsCloseProfile(gray);

        // If Qt could not read these bytes, withProfile() would attach an invalid colour space and
        // the later cases would fail for the wrong reason.
        QVERIFY(QColorSpace::fromIccProfile(m_wideIcc).isValid());
        QVERIFY(QColorSpace::fromIccProfile(m_srgbIcc).isValid());
    }

    void profileList() {
        LMCScriptsColorProfiles &c = LMCScriptsColorProfiles::get();
        QStringList imported = c.getImportedColorProfiles();
        imported.sort();
        QCOMPARE(imported.size(), 2);
        // Two imported files and five built-in profiles. The imported ones come first, so the
        // built-in ids start at index 2 and index 7 is the first past the end.
        QCOMPARE(c.getColorProfiles().size(), 7);
        QCOMPARE(c.getColorProfiles().mid(2), QStringList({"::0", "::1", "::2", "::3", "::4"}));
        QCOMPARE(c.getColorProfileID(0), c.getImportedColorProfiles().first());
        QCOMPARE(c.getColorProfileID(7), QString());
        QVERIFY(c.getColorProfileDescriptions().contains("Lumento test wide RGB <i>(imported)</i>"));
        QCOMPARE(c.getColorProfileDescriptions().at(2), srgb());
        QCOMPARE(c.detectVideoColorProfile("/x.mp4"), QString());
    }

    void handlingSwitchedOff() {
        QVERIFY(LMCTestMirror::set("imageview", "ColorSpaceEnable", "0"));
        QImage img = withProfile(halfTransparent(), m_wideIcc);
        const QImage before = img;
        QCOMPARE(LMCScriptsColorProfiles::get().applyColorProfile("/off.png", img), srgb());
        QCOMPARE(img, before);
        // The name is remembered as applied, but nothing is recorded as chosen: the two lookups
        // read different records.
        QCOMPARE(LMCScriptsColorProfiles::get().getAppliedColorProfileFor("/off.png"), srgb());
        QCOMPARE(LMCScriptsColorProfiles::get().getColorProfileFor("/off.png"), QString());
        QVERIFY(LMCTestMirror::set("imageview", "ColorSpaceEnable", "1"));
    }

    void chosenBuiltInProfile() {
        LMCScriptsColorProfiles &c = LMCScriptsColorProfiles::get();
        // The index counts the imported profiles too: with two of them "::2" sits at 4. Looking it
        // up keeps the case independent of that number.
        const int index = int(c.getColorProfiles().indexOf("::2"));
        c.setColorProfileById("/chosen.png", index);
        QCOMPARE(c.getColorProfileFor("/chosen.png"), QString("::2"));
        const QString adobe = QColorSpace(QColorSpace::AdobeRgb).description();
        // the choice survives the decode: the second one converts the same way
        for(int decode = 0; decode < 2; ++decode) {
            // Each round starts from a fresh, unconverted image, as a new decode of the file
            // would.
            QImage img(4, 4, QImage::Format_RGB32);
            img.fill(QColor(200, 30, 30));
            QString chosen;
            QCOMPARE(c.applyColorProfile("/chosen.png", img, &chosen), adobe);
            QCOMPARE(chosen, QString("::2"));
            QCOMPARE(img.colorSpace(), QColorSpace(QColorSpace::AdobeRgb));
            QCOMPARE(c.getColorProfileFor("/chosen.png"), QString("::2"));
            QCOMPARE(c.getAppliedColorProfileFor("/chosen.png"), adobe);
        }
        // The index -1 withdraws the choice, so the file counts as one without a chosen profile
        // again.
        c.setColorProfileById("/chosen.png", -1);
        QCOMPARE(c.getColorProfileFor("/chosen.png"), QString());
    }

    // Without a choice the embedded profile is applied at every decode, not only the first.
    void embeddedProfileAtEveryDecode() {
        LMCScriptsColorProfiles &c = LMCScriptsColorProfiles::get();
        QSignalSpy notes(&LMCNotifyCPP::get(), &LMCNotifyCPP::showNotificationMessage);
        for(int decode = 0; decode < 2; ++decode) {
            QImage img = withProfile(halfTransparent(), m_wideIcc);
            // Starts with a value that must vanish: the call has to clear it when no profile was
            // chosen for the file.
            QString chosen = "unset";
            QCOMPARE(c.applyColorProfile("/embedded.png", img, &chosen), QString("Lumento test wide RGB"));
            QCOMPARE(chosen, QString());
            QCOMPARE(c.getColorProfileFor("/embedded.png"), QString());
        }
        QCOMPARE(notes.count(), 0);
    }

    // Both per-file maps keep the most recently used files only.
    void perFileMapsAreBounded() {
        LMCScriptsColorProfiles &c = LMCScriptsColorProfiles::get();
        // With handling off the call still records the applied name, so both maps fill up without
        // any pixels being converted.
        QVERIFY(LMCTestMirror::set("imageview", "ColorSpaceEnable", "0"));
        // two debug lines per call would flood the log
        QLoggingCategory::setFilterRules("default.debug=false");
        const int index = int(c.getColorProfiles().indexOf("::1"));
        const int n = LMCScriptsColorProfiles::kRememberedFiles;
        auto file = [](int i) { return QString("/bounded/%1.png").arg(i); };
        QImage img(1, 1, QImage::Format_RGB32);
        // Exactly as many files as may be remembered: both maps are full afterwards and nothing
        // has been dropped yet.
        for(int i = 0; i < n; ++i) {
            c.setColorProfileById(file(i), index);
            c.applyColorProfile(file(i), img);
        }
        // the first is used again, so the second is the oldest when one more comes
        QCOMPARE(c.getColorProfileFor(file(0)), QString("::1"));
        QCOMPARE(c.getAppliedColorProfileFor(file(0)), srgb());
        // One file too many. The lookups above made file 0 the most recently used, so file 1 has
        // to go, from both maps; a map that dropped by order of insertion would lose file 0
        // instead.
        c.setColorProfileById(file(n), index);
        c.applyColorProfile(file(n), img);
        QCOMPARE(c.getColorProfileFor(file(1)), QString());
        QCOMPARE(c.getAppliedColorProfileFor(file(1)), QString());
        QCOMPARE(c.getColorProfileFor(file(0)), QString("::1"));
        QCOMPARE(c.getAppliedColorProfileFor(file(0)), srgb());
        QCOMPARE(c.getColorProfileFor(file(n)), QString("::1"));
        // Empty rules bring the debug output back for the later cases.
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(LMCTestMirror::set("imageview", "ColorSpaceEnable", "1"));
    }

    void embeddedProfileKeepsAlpha_data() {
        QTest::addColumn<int>("format");
        QTest::newRow("ARGB32") << int(QImage::Format_ARGB32);
        QTest::newRow("premultiplied, no LittleCMS type") << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("RGBA8888") << int(QImage::Format_RGBA8888);
    }
    void embeddedProfileKeepsAlpha() {
        QFETCH(int, format);
        // The image is brought into the format under test before the profile is attached, so the
        // conversion starts from exactly that format.
        const QImage source = halfTransparent().convertToFormat(QImage::Format(format));
        QImage img = withProfile(source, m_wideIcc);
        QCOMPARE(LMCScriptsColorProfiles::get().applyColorProfile("/alpha.png", img), QString("Lumento test wide RGB"));
        QVERIFY(img.hasAlphaChannel());
        const QImage expectedAlpha = source.convertToFormat(QImage::Format_ARGB32);
        // Guards against an image that was never converted: its alpha would be perfect too. One
        // pixel with a different red is enough, since those in the first column have a red of 0
        // and may well keep it.
        bool colourChanged = false;
        for(int y = 0; y < img.height(); ++y)
            for(int x = 0; x < img.width(); ++x) {
                const QRgb got = img.pixel(x, y);
                // A rounding difference of one step is accepted.
                QVERIFY2(qAbs(qAlpha(got) - qAlpha(expectedAlpha.pixel(x, y))) <= 1, qPrintable(QString("alpha at %1,%2").arg(x).arg(y)));
                colourChanged |= qRed(got) != qRed(expectedAlpha.pixel(x, y));
            }
        QVERIFY(colourChanged);
    }

    void blackImageIsNoFailure() {
        LMCScriptsColorProfiles &c = LMCScriptsColorProfiles::get();
        QSignalSpy notes(&LMCNotifyCPP::get(), &LMCNotifyCPP::showNotificationMessage);
        // Black stays black through the conversion, so an unchanged result or a buffer full of
        // zeros must not be taken for a failed transform.
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(Qt::black);
        img = withProfile(img, m_wideIcc);
        QCOMPARE(c.applyColorProfile("/black.png", img), QString("Lumento test wide RGB"));
        QCOMPARE(notes.count(), 0);
        QCOMPARE(c.getFailureCount(), 0);
    }

    // Rows of three RGB888 pixels are padded to 12 bytes; the transform must honour that.
    void paddedRowsAreTransformedInPlace() {
        // Three pixels take 9 bytes, and the row is filled up to 12. Code that took the rows as
        // packed would look for row 1 at byte 9 instead of 12 and shift its colours.
        QImage src(3, 4, QImage::Format_RGB888);
        for(int y = 0; y < 4; ++y)
            for(int x = 0; x < 3; ++x)
                src.setPixel(x, y, qRgb(60 * x + 20, 50 * y + 10, 200 - 40 * x));
        // The embedded sRGB profile should change next to nothing, so any pixel more than two
        // steps away from its source points to misplaced data.
        QImage img = withProfile(src, m_srgbIcc);
        QVERIFY(!LMCScriptsColorProfiles::get().applyColorProfile("/rgb888.png", img).isEmpty());
        QCOMPARE(img.format(), QImage::Format_RGB888);
        for(int y = 0; y < 4; ++y)
            for(int x = 0; x < 3; ++x) {
                const QRgb a = src.pixel(x, y), b = img.pixel(x, y);
                QVERIFY2(qAbs(qRed(a) - qRed(b)) <= 2 && qAbs(qGreen(a) - qGreen(b)) <= 2 && qAbs(qBlue(a) - qBlue(b)) <= 2,
                         qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
    }

    void repeatedFailuresSwitchHandlingOff() {
        LMCScriptsColorProfiles &c = LMCScriptsColorProfiles::get();
        // The images made by failOnce carry no profile of their own, so the default applies to
        // them, and the grey one fails each time.
        QVERIFY(LMCTestMirror::set("imageview", "ColorSpaceDefault", m_grayFile));
        QSignalSpy notes(&LMCNotifyCPP::get(), &LMCNotifyCPP::showNotificationMessage);
        QSignalSpy disable(&LMCNotifyCPP::get(), &LMCNotifyCPP::disableColorSpaceSupport);

        // each file counts once while it is remembered, however often it is shown
        int n = 0;
        // Each call takes a new file name, failing1.png, failing2.png and so on, because a
        // remembered file would not be counted again.
        auto failOnce = [&c, &n]() {
            QImage img(4, 4, QImage::Format_RGB32);
            img.fill(Qt::gray);
            return c.applyColorProfile(QString("/some/folder/failing%1.png").arg(++n), img);
        };

        // Five failures bring one notification each and do not yet ask for handling to be switched
        // off.
        for(int i = 0; i < 5; ++i)
            QCOMPARE(failOnce(), srgb());
        QCOMPARE(notes.count(), 5);
        QCOMPARE(disable.count(), 0);
        QCOMPARE(notes.first().at(0).toString(), QString("Application of color profile failed."));
        QCOMPARE(notes.first().at(1).toString(), QString("failing1.png"));
        QImage again(4, 4, QImage::Format_RGB32);
        again.fill(Qt::gray);
        // The same file fails a second time: it gets the sRGB name again but no new notification,
        // and the count stays at five.
        QCOMPARE(c.applyColorProfile("/some/folder/failing1.png", again), srgb());
        QCOMPARE(notes.count(), 5);
        QCOMPARE(c.getColorProfileFor("/some/folder/failing1.png"), QString());

        // The sixth file passes the limit. It brings its own notification and the one about
        // repeated failures, 5 + 2 = 7, and the single request to switch handling off.
        failOnce();
        QCOMPARE(disable.count(), 1);
        QCOMPARE(notes.count(), 7);
        QVERIFY(notes.last().at(0).toString().startsWith("Application of color profiles failed repeatedly."));

        // a success starts the count afresh
        QImage good = withProfile(halfTransparent(), m_wideIcc);
        QCOMPARE(c.applyColorProfile("/good.png", good), QString("Lumento test wide RGB"));
        QCOMPARE(c.getFailureCount(), 0);
        // Counting starts at one again, so this failure adds its own notification, 7 + 1 = 8, and
        // no second request.
        failOnce();
        QCOMPARE(disable.count(), 1);
        QCOMPARE(notes.count(), 8);

        // Without this the later images that lack a profile would keep failing.
        QVERIFY(LMCTestMirror::set("imageview", "ColorSpaceDefault", ""));
    }

    // A profile without a description, as Qt makes for a PNG with only gAMA and cHRM,
    // was applied all the same: no failure, no notification, a description to show.
    void profileWithoutDescriptionIsApplied() {
        LMCScriptsColorProfiles &c = LMCScriptsColorProfiles::get();
        cmsHPROFILE wide = makeWideProfile();
        // Writing a null pointer removes the tag from the profile.
        cmsWriteTag(wide, cmsSigProfileDescriptionTag, nullptr);
        const QByteArray icc = profileBytes(wide);
        cmsCloseProfile(wide);
        QVERIFY(QColorSpace::fromIccProfile(icc).isValid());

        QSignalSpy notes(&LMCNotifyCPP::get(), &LMCNotifyCPP::showNotificationMessage);
        const QImage src = halfTransparent();
        QImage img = withProfile(src, icc);
        const QString desc = c.applyColorProfile("/gama-chrm.png", img);
        QVERIFY(!desc.isEmpty());
        QCOMPARE(c.getAppliedColorProfileFor("/gama-chrm.png"), desc);
        // This pixel starts with a red of 160 and an alpha of 180; a changed value shows that the
        // profile really was applied and not just named.
        QVERIFY(img.pixel(4, 0) != src.pixel(4, 0));
        QCOMPARE(notes.count(), 0);
        QCOMPARE(c.getFailureCount(), 0);
    }

    // what an imported file calls itself is shown as text
    void importedDescriptionIsText() {
        LMCScriptsColorProfiles &c = LMCScriptsColorProfiles::get();
        // The description holds characters that mean something in markup. They must come out
        // escaped, while the service's own italic suffix stays markup.
        cmsHPROFILE p = makeWideProfile("<img src=x> & co");
        const QString path = LMCConfigFiles::get().iccProfilesDir() + "/c-markup.icc";
        QVERIFY(saveProfile(p, path));
        cmsCloseProfile(p);
        // The list does not follow the folder by itself, so it is reloaded after the file is added
        // and again after it is removed. That leaves the two imported profiles removeImported
        // counts on.
        c.loadColorProfileInfo();
        QVERIFY(c.getColorProfileDescriptions().contains("&lt;img src=x&gt; &amp; co <i>(imported)</i>"));
        QVERIFY(QFile::remove(path));
        c.loadColorProfileInfo();
    }

    void removeImported() {
        LMCScriptsColorProfiles &c = LMCScriptsColorProfiles::get();
        // With two imported profiles 0 and 1 are valid, so -1 and 2 are the nearest indexes on
        // either side that must be refused.
        QVERIFY(!c.removeImportedColorProfile(-1));
        QVERIFY(!c.removeImportedColorProfile(2));
        // The path is kept before the removal, as the first entry is a different file afterwards.
        const QString first = c.getImportedColorProfiles().first();
        QVERIFY(c.removeImportedColorProfile(0));
        QVERIFY(!QFile::exists(first));
        QCOMPARE(c.getImportedColorProfiles().size(), 1);
        // One imported profile and the five built-in ones remain, which shows that the full list
        // was updated together with the imported one.
        QCOMPARE(c.getColorProfiles().size(), 6);
    }
};

LUMENTO_TEST_MAIN(TestScriptsColorProfiles)
#include "tst_scriptscolorprofiles.moc"
