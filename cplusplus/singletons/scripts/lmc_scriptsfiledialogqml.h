#pragma once

#include "lmc_scriptsfiledialog.h"

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

// What QML sees of the file dialog's back end. The image counts of folders are
// worked out on the back end's own pool and come back as a signal on the GUI thread.
class LMCScriptsFileDialogQML : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCScriptsFileDialog)
    QML_SINGLETON

    // Shared with the running counts: the facade clears it when it goes, and a count
    // that ends later finds nobody to tell.
    struct Alive {
        QMutex mutex;
        LMCScriptsFileDialogQML *facade;
    };
    std::shared_ptr<Alive> m_alive;

public:
    explicit LMCScriptsFileDialogQML(QObject *parent = nullptr) : QObject(parent), m_alive(new Alive{{}, this}) {
        connect(&LMCScriptsFileDialog::get(), &LMCScriptsFileDialog::placesFileChanged, this, &LMCScriptsFileDialogQML::placesChanged);
    }
    ~LMCScriptsFileDialogQML() override {
        QMutexLocker lock(&m_alive->mutex);
        m_alive->facade = nullptr;
    }

    Q_INVOKABLE QVariantList getDevices() { return LMCScriptsFileDialog::get().getDevices(); }
    Q_INVOKABLE QVariantList getDevices(bool showTemporary) { return LMCScriptsFileDialog::get().getDevices(showTemporary); }
    Q_INVOKABLE QVariantList getPlaces(bool performEmptyCheck = true) {
        return LMCScriptsFileDialog::get().getPlaces(performEmptyCheck);
    }
    // why the last listing was empty or cut, empty when it is whole
    Q_INVOKABLE QString getPlacesNotice() { return LMCScriptsFileDialog::get().placesNotice(); }
    Q_INVOKABLE QString getLastLocation() { return LMCScriptsFileDialog::get().getLastLocation(); }
    Q_INVOKABLE void setLastLocation(QString fname) { LMCScriptsFileDialog::get().setLastLocation(fname); }

    Q_INVOKABLE void getNumberOfFilesInFolder(QString path) {
        const std::shared_ptr<Alive> alive = m_alive;
        LMCScriptsFileDialog::get().countPool().start([alive, path]() {
            {
                QMutexLocker lock(&alive->mutex);
                if(alive->facade == nullptr)
                    return;
            }
            const int count = LMCScriptsFileDialog::get().getNumberOfFilesInFolder(path);
            QMutexLocker lock(&alive->mutex);
            LMCScriptsFileDialogQML *facade = alive->facade;
            if(facade == nullptr)
                return;
            // posted to the facade: dropped with it should it go before delivery
            QMetaObject::invokeMethod(
                facade, [facade, path, count]() { Q_EMIT facade->figuredOutNumberOfFilesInFolder(path, count); },
                Qt::QueuedConnection);
        });
    }

    Q_INVOKABLE QString getUriList(QStringList paths) { return LMCScriptsFileDialog::uriList(paths); }

    Q_INVOKABLE void movePlacesEntry(QString id, bool moveDown, int howmany) {
        LMCScriptsFileDialog::get().movePlacesEntry(id, moveDown, howmany);
    }
    Q_INVOKABLE void addPlacesEntry(QString path, int pos, QString titlestring = QString(),
                                    QString icon = QStringLiteral("folder"), bool isSystemItem = false) {
        LMCScriptsFileDialog::get().addPlacesEntry(path, pos, titlestring, icon, isSystemItem);
    }
    Q_INVOKABLE void hidePlacesEntry(QString id, bool hidden) { LMCScriptsFileDialog::get().hidePlacesEntry(id, hidden); }
    Q_INVOKABLE void deletePlacesEntry(QString id) { LMCScriptsFileDialog::get().deletePlacesEntry(id); }
    Q_INVOKABLE QString getSiblingFolder(QString currentFolder, int direction) {
        return LMCScriptsFileDialog::get().getSiblingFolder(currentFolder, direction);
    }

Q_SIGNALS:
    void figuredOutNumberOfFilesInFolder(QString path, int num);
    // the places file changed on disk since it was last listed
    void placesChanged();
    // emitted by QML only: the bread-crumb bar closes its address editor
    void disableAddressEdit();
};
