#include "lmc_e2e.h"
#include "lmc_e2e_look.h"
#include "lmc_e2e_ocr.h"

#include <QRegularExpression>
#include <QTranslator>

using namespace lmce2e;

// The interface language as a new user changes it: German chosen in the settings
// manager's language box and applied, read off the screen at once and after a
// restart, in the manager (its title, a page heading, a page tab) and in the main
// menu. The texts are read by OCR (tesseract): the words, as the screen shows them.
class TestTranslation : public QObject {
    Q_OBJECT

    std::unique_ptr<LMCE2E> m_e2e;
    const QRgb m_red = 0xffdc2828;
    // the face of a combo box and of its open list
    const Look m_look = lookOf();

    using Word = lmce2e::OcrWord;

    // The words read in `area` of the screen, German or English.
    static QList<Word> words(const QImage &screen, const QRect &area, QString *error) {
        return lmce2e::ocrWords(screen, area, QStringLiteral("deu+eng"), error);
    }

    static QString joined(const QList<Word> &ws) {
        QStringList t;
        for(const Word &w : ws)
            t << w.text;
        return t.join(QLatin1Char(' '));
    }

    // Reads `area` until every phrase of `present` is there and none of `absent` is
    // (whole words, case ignored: headings are drawn in capitals).
    QString reads(const QString &step, const QRect &area, const QStringList &present, const QStringList &absent, int ms = 20000) {
        QString error;
        return m_e2e->waitFor(step, ms, [&](const QImage &screen) -> QString {
            const QString text = QLatin1Char(' ') + joined(words(screen, area, &error)).toLower() + QLatin1Char(' ');
            if(!error.isEmpty())
                return error;
            const auto has = [&](const QString &phrase) { return text.contains(QLatin1Char(' ') + phrase.toLower() + QLatin1Char(' ')); };
            for(const QString &p : present)
                if(!has(p))
                    return QStringLiteral("no \"%1\" in \"%2\"").arg(p, text.simplified());
            for(const QString &a : absent)
                if(has(a))
                    return QStringLiteral("still \"%1\" in \"%2\"").arg(a, text.simplified());
            return QString();
        });
    }

    // Where the face of a box lies: the rows that hold a long run of its colour (letters
    // of the page's text make no such runs).
    QRect faceOf(const QImage &screen, const QRect &area) const {
        QRect face;
        for(int y = area.top(); y <= area.bottom(); ++y)
            for(const Run &r : boxFaceAlong(screen, y, area, m_look))
                face |= QRect(QPoint(r.from, y), QPoint(r.to, y));
        return face;
    }

    // Clicks the middle of the word `text` once it can be read in `area`, on the face of
    // the combo box and its list: read there alone, where the page's other texts do not
    // confuse the reading.
    QString clickWord(const QString &step, const QRect &area, const QString &text) {
        QPoint at;
        QString error;
        LMC_E2E_RETURN(m_e2e->waitFor(step, 20000, [&](const QImage &screen) -> QString {
            const QRect face = faceOf(screen, area);
            if(face.width() < 100 || face.height() < 20)
                return QStringLiteral("no combo box (%1) in %2").arg(hex(m_look.boxFace), rectText(area));
            const QList<Word> ws = words(screen, face, &error);
            if(!error.isEmpty())
                return error;
            for(const Word &w : ws)
                if(w.text.compare(text, Qt::CaseInsensitive) == 0) {
                    at = w.box.center();
                    return QString();
                }
            return QStringLiteral("no \"%1\" in \"%2\"").arg(text, joined(ws));
        }));
        return m_e2e->clickAt(at);
    }

    QString startOnRed(const QString &file) {
        LMC_E2E_RETURN(m_e2e->launch({file}));
        LMC_E2E_RETURN(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard"), 60000));
        LMC_E2E_RETURN(m_e2e->waitFor(QStringLiteral("the picture shows"), 30000, [&](const QImage &now) -> QString {
            const QPoint c = now.rect().center();
            return near(at(now, c), m_red) ? QString() : QStringLiteral("the middle is %1").arg(hex(at(now, c)));
        }));
        // the interface's elements load behind the first picture
        QTest::qWait(1500);
        return {};
    }

    // the manager fills the window; its tab column and page lie in the left two thirds
    const QRect m_manager{0, 0, 1300, 1080};
    // the main menu stands at the right edge
    const QRect m_menu{1300, 0, 620, 1080};

    QString germanManagerAndMenu(const QString &when) {
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("p")));
        LMC_E2E_RETURN(reads(when + QStringLiteral(": the manager's title, a heading and a tab are German"), m_manager,
                             {QStringLiteral("Einstellungsverwaltung"), QStringLiteral("Sprache"), QStringLiteral("Fenstermodus")},
                             {QStringLiteral("Settings Manager"), QStringLiteral("Language"), QStringLiteral("Window mode")}));
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("Escape")));
        QTest::qWait(1000);
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("m")));
        return reads(when + QStringLiteral(": the main menu is German"), m_menu,
                     {QStringLiteral("Bilder durchsuchen"), QStringLiteral("aktuelles Bild"), QStringLiteral("Einstellungen")},
                     {QStringLiteral("Browse images"), QStringLiteral("current image")});
    }

    // The catalogue's translation of each text, for the check that the screen shows it:
    // a text left in English, or a catalogue that does not load, fails here.
    static QString translated(const QTranslator &catalogue, const char *context, const char *source, QStringList *missing) {
        const QString t = catalogue.translate(context, source);
        if(t.isEmpty() || t == QLatin1String(source))
            missing->append(QLatin1String(source));
        return t;
    }

    // Like reads(), in `languages`, and blind to spaces: a reading of Chinese puts
    // spaces between some characters and not others.
    QString readsIn(const QString &step, const QString &languages, const QRect &area, const QStringList &present, const QStringList &absent) {
        QString error;
        // blind to the marks the reading confuses, too (ö and o, й and и, ё and е)
        const auto squeeze = [](const QString &t) {
            QString bare = t.normalized(QString::NormalizationForm_D).toLower();
            return bare.remove(QRegularExpression(QStringLiteral("[\\s\\p{Mn}]")));
        };
        return m_e2e->waitFor(step, 30000, [&](const QImage &screen) -> QString {
            const QString text = squeeze(joined(lmce2e::ocrWords(screen, area, languages, &error)));
            if(!error.isEmpty())
                return error;
            for(const QString &p : present)
                if(!text.contains(squeeze(p)))
                    return QStringLiteral("no \"%1\" in \"%2\"").arg(p, text);
            for(const QString &a : absent)
                if(text.contains(squeeze(a)))
                    return QStringLiteral("still \"%1\" in \"%2\"").arg(a, text);
            return QString();
        });
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        LMC_E2E_TOOLS(QStringLiteral("tesseract"));
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_translation"));
        LMC_E2E(m_e2e->start());
    }

    void germanAtOnceAndAfterARestart() {
        const QString file = m_e2e->folder(QStringLiteral("pics")) + QStringLiteral("/red.png");
        QVERIFY(solid(QSize(1920, 1080), QColor(m_red)).save(file));
        LMC_E2E(startOnRed(file));

        LMC_E2E(m_e2e->key(QStringLiteral("p")));
        LMC_E2E(reads(QStringLiteral("the manager opens in English"), m_manager,
                      {QStringLiteral("Settings Manager"), QStringLiteral("Language"), QStringLiteral("Window mode")}, {}));
        LMC_E2E(clickWord(QStringLiteral("the language box shows English"), m_manager, QStringLiteral("English")));
        LMC_E2E(clickWord(QStringLiteral("its list offers Deutsch"), m_manager, QStringLiteral("Deutsch")));
        QTest::qWait(500);
        LMC_E2E(m_e2e->key(QStringLiteral("ctrl+s")));
        LMC_E2E(m_e2e->until(QStringLiteral("Ctrl+S stores German"), 10000,
                             [&] { return m_e2e->storedSetting(QStringLiteral("interface"), QStringLiteral("Language")) == QLatin1String("de_DE"); },
                             [&] { return m_e2e->storedSetting(QStringLiteral("interface"), QStringLiteral("Language")); }));
        // the open manager follows at once, the page tabs and its title included
        LMC_E2E(reads(QStringLiteral("the open manager turns German"), m_manager,
                      {QStringLiteral("Einstellungsverwaltung"), QStringLiteral("Sprache"), QStringLiteral("Fenstermodus")},
                      {QStringLiteral("Settings Manager"), QStringLiteral("Window mode")}));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        QTest::qWait(1000);
        LMC_E2E(m_e2e->key(QStringLiteral("m")));
        LMC_E2E(reads(QStringLiteral("the main menu is German at once"), m_menu,
                      {QStringLiteral("Bilder durchsuchen"), QStringLiteral("aktuelles Bild"), QStringLiteral("Einstellungen")},
                      {QStringLiteral("Browse images"), QStringLiteral("current image")}));
        LMC_E2E(m_e2e->pointTo(QPoint(400, 500)));
        QTest::qWait(1500);

        m_e2e->stopProgram();
        LMC_E2E(startOnRed(file));
        LMC_E2E(germanManagerAndMenu(QStringLiteral("after a restart")));
        m_e2e->stopProgram();
    }

    // Every offered language, chosen on the command line as a user would: the start
    // screen, the main menu and the settings manager's first page show the catalogue's
    // words and not the English ones.
    void everyLanguage_data() {
        QTest::addColumn<QString>("code");
        // the languages the screen is read in: English beside a Cyrillic one reads some
        // of its words as Latin letters
        QTest::addColumn<QString>("reading");
        QTest::newRow("German") << QStringLiteral("de_DE") << QStringLiteral("deu+eng");
        QTest::newRow("French") << QStringLiteral("fr_FR") << QStringLiteral("fra+eng");
        QTest::newRow("Spanish") << QStringLiteral("es_ES") << QStringLiteral("spa+eng");
        QTest::newRow("Lithuanian") << QStringLiteral("lt_LT") << QStringLiteral("lit+eng");
        QTest::newRow("Dutch") << QStringLiteral("nl_NL") << QStringLiteral("nld+eng");
        QTest::newRow("Russian") << QStringLiteral("ru_RU") << QStringLiteral("rus");
        QTest::newRow("Ukrainian") << QStringLiteral("uk_UA") << QStringLiteral("ukr");
        QTest::newRow("Chinese") << QStringLiteral("zh_CN") << QStringLiteral("chi_sim+eng");
    }

    void everyLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, reading);
        QTranslator catalogue;
        QVERIFY2(catalogue.load(QStringLiteral(LUMENTO_LANG_DIR "/lumento_") + code + QStringLiteral(".qm")), qPrintable(code));
        QStringList missing;
        const QString open = translated(catalogue, "other", "Open a file", &missing);
        const QString current = translated(catalogue, "MainMenu", "current image", &missing);
        const QString all = translated(catalogue, "MainMenu", "all images", &missing);
        const QString manager = translated(catalogue, "settingsmanager", "Settings Manager", &missing);
        const QString windowMode = translated(catalogue, "settingsmanager", "Window mode", &missing);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not translated: ") + missing.join(QStringLiteral(", "))));

        // the start screen, not the file dialog a first start opens over it: a first
        // start makes the configuration that setting is written into
        if(!QFileInfo::exists(m_e2e->dataFolder() + QStringLiteral("/config/usersettings.db"))) {
            const QString file = m_e2e->folder(QStringLiteral("pics")) + QStringLiteral("/red.png");
            QVERIFY(solid(QSize(1920, 1080), QColor(m_red)).save(file));
            LMC_E2E(startOnRed(file));
            m_e2e->stopProgram();
        }
        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("filedialog"), QStringLiteral("UseNativeFileDialog"), QStringLiteral("1"), QStringLiteral("bool")}}));
        LMC_E2E(m_e2e->launch({QStringLiteral("--setting"), QStringLiteral("interfaceLanguage:") + code}));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard"), 60000));
        LMC_E2E(readsIn(QStringLiteral("the start screen"), reading, QRect(0, 0, 1920, 1080), {open}, {QStringLiteral("Open a file")}));
        LMC_E2E(m_e2e->key(QStringLiteral("p")));
        LMC_E2E(readsIn(QStringLiteral("the settings manager"), reading, m_manager, {manager, windowMode},
                        {QStringLiteral("Settings Manager"), QStringLiteral("Window mode")}));
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        QTest::qWait(1000);
        LMC_E2E(m_e2e->key(QStringLiteral("m")));
        LMC_E2E(readsIn(QStringLiteral("the main menu"), reading, m_menu, {current, all}, {QStringLiteral("current image"), QStringLiteral("all images")}));
        m_e2e->stopProgram();
    }

    // A language handed to the running viewer reaches the texts its file dialog made
    // once, when it filled its lists: the section headers of the places panel and the
    // file-type button.
    void languageHandedOverReachesTheFileDialog() {
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(LUMENTO_LANG_DIR "/lumento_fr_FR.qm")));
        QStringList missing;
        const QString bookmarks = translated(catalogue, "filedialog", "Bookmarks", &missing);
        const QString devices = translated(catalogue, "filedialog", "Storage Devices", &missing);
        const QString allImages = translated(catalogue, "filedialog", "All supported images", &missing);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));

        LMC_E2E(m_e2e->writeSettings({{QStringLiteral("filedialog"), QStringLiteral("UseNativeFileDialog"), QStringLiteral("0"), QStringLiteral("bool")},
                                      {QStringLiteral("interface"), QStringLiteral("Language"), QStringLiteral("en"), QStringLiteral("string")}}));
        // a start without a file opens the file dialog
        LMC_E2E(m_e2e->launch({}));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the window has the keyboard"), 60000));
        const QRect places(0, 40, 300, 1040);
        const QRect bottom(1300, 1000, 620, 80);
        LMC_E2E(readsIn(QStringLiteral("the dialog in English"), QStringLiteral("eng"), places, {QStringLiteral("Bookmarks"), QStringLiteral("Storage Devices")}, {}));
        LMC_E2E(m_e2e->second({QStringLiteral("--setting"), QStringLiteral("interfaceLanguage:fr_FR")}));
        LMC_E2E(readsIn(QStringLiteral("the places panel in French"), QStringLiteral("fra+eng"), places, {bookmarks, devices},
                        {QStringLiteral("Bookmarks"), QStringLiteral("Storage Devices")}));
        // the button shortens a long text: its first two words
        LMC_E2E(readsIn(QStringLiteral("the file-type button in French"), QStringLiteral("fra+eng"), bottom, {allImages.section(QLatin1Char(' '), 0, 1)},
                        {QStringLiteral("All supported images")}));
        m_e2e->stopProgram();
    }

    void cleanupTestCase() { m_e2e.reset(); }
};

LUMENTO_E2E_MAIN(TestTranslation)
#include "tst_translation.moc"
