#pragma once

#include <QCommandLineParser>
#include <QObject>
#include <QStringList>
#include <QTranslator>

class QApplication;

// Declares the command-line options, lets Qt parse them and turns the result into a
// bit set of requests plus the option values. Help and version end the process here.
class LMCCommandLineParser : public QObject {

    Q_OBJECT

public:
    // request bits of getResult()
    enum Request : int {
        File = 0x1,
        Open = 0x2,
        Show = 0x4,
        Hide = 0x8,
        Toggle = 0x10,
        StartInTray = 0x80,
        Debug = 0x200,
        NoDebug = 0x400,
        Export = 0x800,
        Import = 0x1000,
        Shortcut = 0x2000,
        EnableTray = 0x4000,
        DisableTray = 0x8000,
        CheckConfig = 0x10000,
        ResetConfig = 0x20000,
        ShowInfo = 0x40000,
        Setting = 0x80000,
        Quit = 0x100000,
        Modern = 0x200000,
        Integrated = 0x400000,
        ShowWizard = 0x800000,
        SkipWizard = 0x1000000,
        InstallExtension = 0x2000000,
    };

    explicit LMCCommandLineParser(QApplication &app, QObject *parent = nullptr);
    ~LMCCommandLineParser() override;

    // The request bits; stores the option values as a side effect.
    int getResult();

    QString exportPath() const { return m_exportPath; }
    QString importPath() const { return m_importPath; }
    QStringList filenames() const { return m_filenames; }
    QString shortcut() const { return m_shortcut; }
    QString settingName() const { return m_settingName; }
    QString settingValue() const { return m_settingValue; }
    // why the value of "setting" was not taken; empty when it was, or none was given
    QString settingProblem() const { return m_settingProblem; }
    QString extensionPackage() const { return m_extensionPackage; }

private:
    QCommandLineParser m_parser;
    QString m_exportPath;
    QString m_importPath;
    QStringList m_filenames;
    QString m_shortcut;
    QString m_settingName;
    QString m_settingValue;
    QString m_settingProblem;
    QString m_extensionPackage;
    QTranslator m_translator;
};
