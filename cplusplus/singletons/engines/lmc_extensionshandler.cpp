/*
 * Keeps the ids of enabled and disabled extensions behind one mutex and announces changes by
 * signals. setup() hands scan() to a pool thread once, while enableExtension() changes the lists
 * at once and leaves the signals to refresh() by way of a timer.
 */
#include "lmc_extensionshandler.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThreadPool>

LMCExtensionsHandler::LMCExtensionsHandler() {
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(250);
    connect(&m_refreshTimer, &QTimer::timeout, this, &LMCExtensionsHandler::refresh);
}

void LMCExtensionsHandler::setup() {
    {
        // Testing and setting the flag under one lock keeps two simultaneous callers from both
        // starting a scan.
        QMutexLocker lock(&m_mutex);
        if(m_setupStarted)
            return;
        m_setupStarted = true;
    }
    QThreadPool::globalInstance()->start([this]() { scan(); });
}

void LMCExtensionsHandler::scan() {
    // no extension can be installed yet: the scan finds none
    Q_EMIT numExtensionsEnabledChanged();
    Q_EMIT numExtensionsAllChanged();
    Q_EMIT numExtensionsFailedChanged();
}

void LMCExtensionsHandler::refresh() {
    // Emitted without holding the mutex: a directly connected receiver that calls a getter would
    // otherwise deadlock.
    Q_EMIT numExtensionsEnabledChanged();
    Q_EMIT numExtensionsAllChanged();
    Q_EMIT contextMenuUseChanged();
    Q_EMIT contextMenuManipulateChanged();
    Q_EMIT contextMenuAboutChanged();
    Q_EMIT contextMenuOtherChanged();
    Q_EMIT mainmenuChanged();
}

QStringList LMCExtensionsHandler::getDisabledExtensions() const {
    QMutexLocker lock(&m_mutex);
    return m_disabled;
}

QStringList LMCExtensionsHandler::getExtensionsEnabledAndDisabld() const {
    QMutexLocker lock(&m_mutex);
    // Both lists are read under one lock, so an id just being moved is neither missing nor counted
    // twice.
    return m_enabled + m_disabled;
}

void LMCExtensionsHandler::enableExtension(const QString &id) {
    qDebug() << "args: id =" << id;
    {
        QMutexLocker lock(&m_mutex);
        if(!m_enabled.contains(id)) {
            m_enabled.append(id);
            m_disabled.removeAll(id);
        }
    }
    // Restarts a running timer, so enabling ten extensions in a row leads to one refresh.
    m_refreshTimer.start();
}

QString LMCExtensionsHandler::getExtensionLocation(const QString &id) const {
    qWarning() << "Unknown extension id:" << id;
    return QString();
}

QString LMCExtensionsHandler::getExtensionLongName(const QString &id) const {
    qWarning() << "Unknown extension id:" << id;
    return QString();
}

QString LMCExtensionsHandler::getExtensionForShortcut(const QString &combo) const {
    Q_UNUSED(combo)
    return QString();
}
