/*
 * Gives QML a singleton with no state of its own: each call goes to the one LMCImageHandler of the
 * process, so C++ and QML see the same switches. Answers that are sets pass through one template
 * on the way back, and a question without a category is asked as "all". Changes travel the other
 * way, as two signals repeated from the handler, so QML that shows formats has to listen to them
 * and ask again.
 */
#pragma once

#include "images/lmc_imagehandler.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <algorithm>

// What QML sees of the image handler: forwards, and relays formatsUpdated. QML has no
// set types, so sets arrive as sorted lists.
class LMCImageHandlerQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCImageHandler)
    QML_SINGLETON

public:
    // Creating this object also builds the handler if nothing asked for it before, since get()
    // constructs it on first use. This object is the receiver of both connections, so Qt cuts them
    // when it is destroyed.
    explicit LMCImageHandlerQML(QObject *parent = nullptr) : QObject(parent) {
        connect(&LMCImageHandler::get(), &LMCImageHandler::formatsUpdated, this, &LMCImageHandlerQML::formatsUpdated);
        connect(&LMCImageHandler::get(), &LMCImageHandler::formatsSwitched, this, &LMCImageHandlerQML::formatsSwitched);
    }

    Q_INVOKABLE QSize getSize(QString path) { return h().getSize(path); }
    Q_INVOKABLE bool canWrite(QString path) { return h().canWrite(path); }
    Q_INVOKABLE int getNumFormatsEnabled() { return h().getNumFormatsEnabled(); }

    Q_INVOKABLE QList<int> getEnabledFormats(QString category) { return list(h().getEnabledFormats(category)); }
    Q_INVOKABLE QList<int> getEnabledFormats() { return getEnabledFormats(all()); }
    Q_INVOKABLE QStringList getEnabledSuffixes(QString category) { return list(h().getEnabledSuffixes(category)); }
    Q_INVOKABLE QStringList getEnabledSuffixes(QStringList categories) { return list(h().getEnabledSuffixes(categories)); }
    Q_INVOKABLE QStringList getEnabledSuffixes() { return getEnabledSuffixes(all()); }
    Q_INVOKABLE QStringList getEnabledMimetypes(QString category) { return list(h().getEnabledMimetypes(category)); }
    Q_INVOKABLE QStringList getEnabledMimetypes(QStringList categories) { return list(h().getEnabledMimetypes(categories)); }
    Q_INVOKABLE QStringList getEnabledMimetypes() { return getEnabledMimetypes(all()); }

    Q_INVOKABLE QString getFormatName(int format) { return h().getFormatName(format); }
    // The argument type picks the overload: a number is a format id, a string is handed on as a
    // file.
    Q_INVOKABLE QString getFormatName(QString file) { return h().getFormatName(file); }
    Q_INVOKABLE int getFormatIdFromName(QString name) { return h().getFormatIdFromName(name); }

    Q_INVOKABLE QList<int> getDisabledFormats(QString category) { return list(h().getDisabledFormats(category)); }
    Q_INVOKABLE QList<int> getDisabledFormats() { return getDisabledFormats(all()); }
    Q_INVOKABLE QStringList getDisabledSuffixes(QString category) { return list(h().getDisabledSuffixes(category)); }
    Q_INVOKABLE QStringList getDisabledSuffixes() { return getDisabledSuffixes(all()); }
    Q_INVOKABLE QStringList getDisabledMimetypes(QString category) { return list(h().getDisabledMimetypes(category)); }
    Q_INVOKABLE QStringList getDisabledMimetypes() { return getDisabledMimetypes(all()); }

    Q_INVOKABLE QStringList getPluginNames() { return h().getPluginNames(); }
    Q_INVOKABLE QStringList getPluginsForFormat(int format) { return h().getPluginsForFormat(format); }
    Q_INVOKABLE QStringList getAllSuffixesForFormat(int format) { return h().getAllSuffixesForFormat(format); }
    Q_INVOKABLE QString getCategoryForFormat(int format) { return h().getCategoryForFormat(format); }
    Q_INVOKABLE bool isEnabled(QString plugin, int format) { return h().isEnabled(plugin, format); }
    Q_INVOKABLE void setEnabled(QString pluginName, int format, bool enabled) { h().setEnabled(pluginName, format, enabled); }
    Q_INVOKABLE void resetAllToDefaultEnabled() { h().resetAllToDefaultEnabled(); }

Q_SIGNALS:
    void formatsUpdated();
    void formatsSwitched();

private:
    static LMCImageHandler &h() { return LMCImageHandler::get(); }
    static QString all() { return QStringLiteral("all"); }

    // The iteration order of a QSet is unspecified and may change from run to run, so sorting
    // gives QML a stable order: {30, 4, 12} arrives as 4, 12, 30. Strings compare by code unit,
    // which puts "PNG" before "bmp". An empty set gives an empty list.
    template <typename T> static QList<T> list(const QSet<T> &set) {
        QList<T> ret(set.cbegin(), set.cend());
        std::sort(ret.begin(), ret.end());
        return ret;
    }
};
