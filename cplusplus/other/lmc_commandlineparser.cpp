/*
 * Turns the arguments the program was started with into one integer of request bits plus the
 * values that belong to them. The constructor does the declaring and parsing, so an object that
 * exists already holds a finished parse. getResult() then reads that parse, fills the value
 * members and returns the bits. The getters for paths, shortcut, setting and extension therefore
 * stay empty until getResult() has run.
 */
#include "other/lmc_commandlineparser.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QLocale>

LMCCommandLineParser::LMCCommandLineParser(QApplication &app, QObject *parent) : QObject(parent) {

    // Only help shows translated texts, so only then is a catalogue worth loading.
    const QStringList args = QCoreApplication::arguments();
    if(args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        // QTranslator shortens the name at "_" and "." until a file fits: for de_DE it tries
        // lumento_de_DE.qm and can fall back to lumento_de.qm.
        if(m_translator.load(QStringLiteral(":/lang/lumento_") + QLocale::system().name() + QStringLiteral(".qm"))) {
            // Must happen before the options are declared, because tr() translates at once and the
            // parser keeps the finished strings.
            QCoreApplication::installTranslator(&m_translator);
            qDebug() << "Translation loaded:" << m_translator.language();
        }
    }

    // the context lupdate gives the texts of this class
    auto tr = [](const char *text) { return QCoreApplication::translate("LMCCommandLineParser", text); };

    m_parser.setApplicationDescription(tr("Image Viewer"));
    m_parser.addPositionalArgument(tr("[filename]"), tr("Image file to open."), QString());
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    // An entry with a third string takes a value, and that string names it in the help; the others
    // are plain switches.
    m_parser.addOptions({
        {{"o", "open"}, tr("Make Lumento ask for a new file.")},
        {{"s", "show"}, tr("Shows Lumento from system tray.")},
        {"hide", tr("Hides Lumento to system tray.")},
        {{"q", "quit"}, tr("Quit Lumento.")},
        {{"t", "toggle"}, tr("Show/Hide Lumento.")},
        {"enable-tray", tr("Enable system tray icon.")},
        {"disable-tray", tr("Disable system tray icon.")},
        {"start-in-tray", tr("Start Lumento hidden to the system tray.")},
        {"send-shortcut", tr("Simulate a shortcut sequence"), "shortcut"},
        {"setting", tr("Change setting to specified value."), tr("settingname:value")},
        {"debug", tr("Switch on debug messages.")},
        {"no-debug", tr("Switch off debug messages.")},
        {"export", tr("Export configuration to given filename."), tr("filename")},
        {"import", tr("Import configuration from given filename."), tr("filename")},
        {"check-config", tr("Check the configuration and correct any detected issues.")},
        {"reset-config", tr("Reset default configuration.")},
        {"show-info", tr("Show configuration overview.")},
        {"modern", tr("Launch with modern interface.")},
        {"integrated", tr("Launch with integrated interface.")},
        {"show-wizard", tr("Show the startup wizard.")},
        {"skip-wizard", tr("Do not show the startup wizard.")},
        {"install-extension", tr("Install specified extension."), "extension.lme"},
    });

    // Needs every option declared first: an unknown option or a missing value ends the process
    // here with an error.
    m_parser.process(app);
}

LMCCommandLineParser::~LMCCommandLineParser() {
    QCoreApplication::removeTranslator(&m_translator);
}

int LMCCommandLineParser::getResult() {
    int ret = 0;

    // No launcher hands a base folder here: every positional argument is something
    // to open, and relative paths mean what they mean in the user's shell.
    m_filenames.clear();
    // Started in /home/u, "pics/../a.png" becomes /home/u/a.png; an absolute path is only cleaned.
    for(const QString &arg : m_parser.positionalArguments())
        m_filenames.append(QDir::cleanPath(QDir::current().absoluteFilePath(arg)));
    if(!m_filenames.isEmpty())
        ret |= File;

    // Pairs long option names with their bits. A new switch needs a row here as well as its
    // declaration, or it parses without requesting anything.
    const QList<QPair<const char *, Request>> flags{
        {"open", Open},           {"show", Show},         {"hide", Hide},
        {"toggle", Toggle},       {"start-in-tray", StartInTray}, {"debug", Debug},
        {"no-debug", NoDebug},    {"enable-tray", EnableTray},    {"disable-tray", DisableTray},
        {"check-config", CheckConfig}, {"reset-config", ResetConfig}, {"show-info", ShowInfo},
        {"quit", Quit},           {"modern", Modern},     {"integrated", Integrated},
        {"show-wizard", ShowWizard}, {"skip-wizard", SkipWizard}};
    // Short forms count too, so -o sets Open. Contradictions are not settled here: --show --hide
    // gives 0x4 | 0x8 = 0xC.
    for(const auto &[name, bit] : flags)
        if(m_parser.isSet(QLatin1String(name)))
            ret |= bit;

    // value() gives the last one when an option is repeated and an empty string when it is absent,
    // so an explicitly empty value requests nothing.
    m_shortcut = m_parser.value(QStringLiteral("send-shortcut"));
    if(!m_shortcut.isEmpty())
        ret |= Shortcut;
    // Kept as typed, unlike the file names: a relative path is still relative for the caller.
    m_exportPath = m_parser.value(QStringLiteral("export"));
    if(!m_exportPath.isEmpty())
        ret |= Export;
    m_importPath = m_parser.value(QStringLiteral("import"));
    if(!m_importPath.isEmpty())
        ret |= Import;
    m_extensionPackage = m_parser.value(QStringLiteral("install-extension"));
    if(!m_extensionPackage.isEmpty())
        ret |= InstallExtension;

    // Tests isSet() and not the value, so that an empty setting is reported as a problem too.
    if(m_parser.isSet(QStringLiteral("setting"))) {
        // the value is everything after the first ':', so that it may hold one (an address)
        const QString given = m_parser.value(QStringLiteral("setting"));
        const qsizetype colon = given.indexOf(QLatin1Char(':'));
        // Rejects a missing colon (-1) and an empty name (0). "a:b:c" gives name "a" and value
        // "b:c"; "a:" passes with an empty value.
        if(colon > 0) {
            m_settingName = given.left(colon);
            m_settingValue = given.mid(colon + 1);
            ret |= Setting;
        } else {
            m_settingProblem = QStringLiteral("Unable to use the setting '%1': it takes the form settingname:value").arg(given);
        }
    }

    return ret;
}
