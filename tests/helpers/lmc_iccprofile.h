#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <lcms2.h>

// A real ICC profile (sRGB) named `name`.icc in `folder`, described as `description`:
// an imported profile as the colour-profile service finds it. Empty when it failed.
inline QString lmcWriteIccProfile(const QString &folder, const QString &name, const QString &description) {
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".icc");
    cmsHPROFILE p = cmsCreate_sRGBProfile();
    if(p == nullptr)
        return {};
    cmsMLU *mlu = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(mlu, "en", "US", description.toUtf8().constData());
    cmsWriteTag(p, cmsSigProfileDescriptionTag, mlu);
    cmsMLUfree(mlu);
    const bool ok = cmsSaveProfileToFile(p, QFile::encodeName(path).constData());
    cmsCloseProfile(p);
    return ok ? path : QString();
}
