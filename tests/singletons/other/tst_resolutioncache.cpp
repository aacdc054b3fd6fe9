/*
 * Checks that the resolution cache finds a size again by a key made from the file's path and byte
 * size, and answers QSize(-1, -1) when it has no entry.
 */
#include "../../helpers/lmc_testfiles.h"
#include "singletons/other/lmc_resolutioncache.h"
#include "../../helpers/lmc_testmain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestResolutionCache : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

    QString file(const QString &name, const QByteArray &content) { return lmcWriteTestFile(m_tmp, name, content); }

private Q_SLOTS:

    void saveReplaceAndMiss() {
        LMCResolutionCache &c = LMCResolutionCache::get();
        const QString a = file("a.jpg", "12345");
        QCOMPARE(c.getResolution(a), QSize(-1, -1));
        c.saveResolution(a, QSize(4000, 3000));
        QCOMPARE(c.getResolution(a), QSize(4000, 3000));
        // Saving again under the same key replaces the entry.
        c.saveResolution(a, QSize(3000, 4000));
        QCOMPARE(c.getResolution(a), QSize(3000, 4000));

        // same byte size, other path: another key
        const QString b = file("b.jpg", "54321");
        QVERIFY(LMCResolutionCache::resolutionKey(a) != LMCResolutionCache::resolutionKey(b));
        QCOMPARE(c.getResolution(b), QSize(-1, -1));

        // rewritten with another size: the old entry is no longer found
        file("a.jpg", "1234567");
        // The file grew from 5 to 7 bytes, which changes its key.
        QCOMPARE(c.getResolution(a), QSize(-1, -1));
    }

    void keyFormula() {
        const QString path = file("k.png", QByteArray(1000, 'x'));
        const quint64 s = 1000;
        // For 1000 bytes the shifts give 64000 and 250. Seed 0 keeps qHash independent of the
        // per-process seed.
        const quint64 expected = s ^ (quint64(qHash(path, 0)) + 0x9e3779b9ULL + (s << 6) + (s >> 2));
        QCOMPARE(LMCResolutionCache::resolutionKey(path), expected);
        const QString missing = m_tmp.filePath("missing");
        // A missing file counts as size 0, so the shifts and the XOR drop out.
        QCOMPARE(LMCResolutionCache::resolutionKey(missing), quint64(qHash(missing, 0)) + 0x9e3779b9ULL);
    }
};

LUMENTO_TEST_GUILESS_MAIN(TestResolutionCache)
#include "tst_resolutioncache.moc"
