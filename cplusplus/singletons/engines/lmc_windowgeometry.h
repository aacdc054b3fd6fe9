#pragma once

#include <QObject>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QWindow;

class QSettings;
class QTimer;

// The 21 windows of the geometry store:
// X(Property prefix, key prefix, Capitalised prefix, default width, default height,
//   pop-out threshold width, pop-out threshold height).
// The property prefix names the four Q_PROPERTYs; the key prefix names their change
// signals and the two file keys. They differ for one window only: the histogram's
// properties begin with a capital H while its signals and keys begin with a small h.
// A default size of 0 x 0 stands for the empty rectangle at the origin, not centred.
// The main menu's panel needs more than 500 px each way inside the window: below that
// it goes into its window, or it could not be shown at all.
// "ex##port" is pasted into the name export here because moc's tokenizer takes a bare
// export for the C++ keyword and fails to paste it into exportGeometry.
#define LMC_WINDOWGEOMETRY_WINDOWS(X)                                              \
    X(mainWindow, mainWindow, MainWindow, 800, 600, 0, 0)                          \
    X(ex##port, ex##port, Export, 800, 600, 600, 600)                              \
    X(about, about, About, 800, 600, 600, 500)                                     \
    X(scale, scale, Scale, 800, 600, 600, 400)                                     \
    X(mainmenu, mainmenu, Mainmenu, 400, 600, 501, 501)                            \
    X(metadata, metadata, Metadata, 400, 600, 0, 0)                                \
    X(filedialog, filedialog, Filedialog, 1024, 768, 800, 700)                     \
    X(Histogram, histogram, Histogram, 300, 200, 500, 350)                         \
    X(mapcurrent, mapcurrent, Mapcurrent, 400, 300, 700, 500)                      \
    X(filedelete, filedelete, Filedelete, 800, 600, 600, 400)                      \
    X(filerename, filerename, Filerename, 800, 600, 600, 400)                      \
    X(filter, filter, Filter, 600, 400, 650, 450)                                  \
    X(advancedsort, advancedsort, Advancedsort, 800, 600, 650, 450)                \
    X(slideshowsetup, slideshowsetup, Slideshowsetup, 800, 600, 800, 650)          \
    X(slideshowcontrols, slideshowcontrols, Slideshowcontrols, 400, 200, 0, 0)     \
    X(mapexplorer, mapexplorer, Mapexplorer, 1024, 768, 800, 700)                  \
    X(chromecastmanager, chromecastmanager, Chromecastmanager, 800, 600, 600, 400) \
    X(settingsmanager, settingsmanager, Settingsmanager, 1000, 800, 1100, 800)     \
    X(crop, crop, Crop, 800, 600, 650, 450)                                        \
    X(quickactions, quickactions, Quickactions, 0, 0, 0, 0)                        \
    X(find, find, Find, 600, 400, 0, 0)

// The window geometry store: for the main window and twenty pop-ups the last rectangle
// and maximized state (kept in the INI file "geometry" of the configuration folder,
// saved 200 ms after the last change), a fixed pop-out threshold, and the flag that
// forces a pop-up into a window of its own while the main window is smaller than that.
class LMCWindowGeometry : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCWindowGeometry)
    QML_SINGLETON

#define LMC_WG_DECLARE_PROPERTIES(P, k, C, w, h, tw, th)                                                   \
    Q_PROPERTY(QRectF P##Geometry READ P##Geometry WRITE set##C##Geometry NOTIFY k##GeometryChanged)       \
    Q_PROPERTY(QSize P##PopoutThreshold READ P##PopoutThreshold WRITE set##C##PopoutThreshold NOTIFY       \
                   k##PopoutThresholdChanged)                                                              \
    Q_PROPERTY(bool P##Maximized READ P##Maximized WRITE set##C##Maximized NOTIFY k##MaximizedChanged)     \
    Q_PROPERTY(bool P##ForcePopout READ P##ForcePopout WRITE set##C##ForcePopout NOTIFY k##ForcePopoutChanged)
    LMC_WINDOWGEOMETRY_WINDOWS(LMC_WG_DECLARE_PROPERTIES)
#undef LMC_WG_DECLARE_PROPERTIES
    // The main window's size as it is now, maximized and full screen included, as the
    // main window tells it; not stored. mainWindowGeometry is the windowed size to go
    // back to, which a maximized window does not have: the small-window rule reads
    // this one once told.
    Q_PROPERTY(QSize mainWindowCurrentSize READ mainWindowCurrentSize WRITE setMainWindowCurrentSize NOTIFY mainWindowCurrentSizeChanged)

public:
    enum Window {
#define LMC_WG_ENUM(P, k, C, w, h, tw, th) Window_##k,
        LMC_WINDOWGEOMETRY_WINDOWS(LMC_WG_ENUM)
#undef LMC_WG_ENUM
        WindowCount
    };

    explicit LMCWindowGeometry(QObject *parent = nullptr);
    // carries out a save still waiting on its timer
    ~LMCWindowGeometry() override;

#define LMC_WG_ACCESSORS(P, k, C, w, h, tw, th)                                                         \
    QRectF P##Geometry() const { return m_windows[Window_##k].geometry; }                              \
    void set##C##Geometry(const QRectF &val) {                                                          \
        if(m_windows[Window_##k].geometry == val)                                                       \
            return;                                                                                     \
        m_windows[Window_##k].geometry = val;                                                           \
        Q_EMIT k##GeometryChanged();                                                                    \
    }                                                                                                   \
    QSize P##PopoutThreshold() const { return m_windows[Window_##k].threshold; }                       \
    void set##C##PopoutThreshold(const QSize &val) {                                                    \
        if(m_windows[Window_##k].threshold == val)                                                      \
            return;                                                                                     \
        m_windows[Window_##k].threshold = val;                                                          \
        Q_EMIT k##PopoutThresholdChanged();                                                             \
    }                                                                                                   \
    bool P##Maximized() const { return m_windows[Window_##k].maximized; }                              \
    void set##C##Maximized(bool val) {                                                                  \
        if(m_windows[Window_##k].maximized == val)                                                      \
            return;                                                                                     \
        m_windows[Window_##k].maximized = val;                                                          \
        Q_EMIT k##MaximizedChanged();                                                                   \
    }                                                                                                   \
    bool P##ForcePopout() const { return m_windows[Window_##k].forcePopout; }                          \
    void set##C##ForcePopout(bool val) {                                                                \
        if(m_windows[Window_##k].forcePopout == val)                                                    \
            return;                                                                                     \
        m_windows[Window_##k].forcePopout = val;                                                        \
        Q_EMIT k##ForcePopoutChanged();                                                                 \
    }
    LMC_WINDOWGEOMETRY_WINDOWS(LMC_WG_ACCESSORS)
#undef LMC_WG_ACCESSORS

    QSize mainWindowCurrentSize() const { return m_mainWindowCurrentSize; }
    void setMainWindowCurrentSize(const QSize &val) {
        if(m_mainWindowCurrentSize == val)
            return;
        m_mainWindowCurrentSize = val;
        Q_EMIT mainWindowCurrentSizeChanged();
    }

    // The size a maximized (or full-screen) `window` takes on its screen: the screen's
    // work area (or the whole screen); an empty size without a screen.
    Q_INVOKABLE static QSize screenArea(const QWindow *window, bool fullScreen);
    // Where the inside of a window framed like `window` may lie on its screen:
    // the work area (the screen without the desktop's panels) less the frame, so that
    // the frame's title bar stays on the screen; an empty rectangle without a screen.
    Q_INVOKABLE static QRect workArea(const QWindow *window);
    // Whether `r` lies where the store puts a window that has no place of its own yet:
    // centred on the primary screen as it was when the store was made.
    Q_INVOKABLE bool isDefaultPlace(const QRectF &r) const;

    // the key prefix of a window ("mainWindow", "histogram", ...)
    static QString windowName(Window w);

Q_SIGNALS:
#define LMC_WG_SIGNALS(P, k, C, w, h, tw, th) \
    void k##GeometryChanged();                \
    void k##PopoutThresholdChanged();         \
    void k##MaximizedChanged();               \
    void k##ForcePopoutChanged();
    LMC_WINDOWGEOMETRY_WINDOWS(LMC_WG_SIGNALS)
#undef LMC_WG_SIGNALS
    void mainWindowCurrentSizeChanged();

public Q_SLOTS:
    // writes every Geometry and Maximized key, then recomputes the ForcePopout flags
    void save();
    void computeSmallSizeBehavior();

private:
    void readFile();
    // a save that the timer still holds back, at once
    void storePending();

    struct Entry {
        QRectF geometry;
        QSize threshold;
        bool maximized = false;
        bool forcePopout = false;
    };
    Entry m_windows[WindowCount];
    // empty until the main window tells it
    QSize m_mainWindowCurrentSize;
    // the primary screen's size that the default places are centred on
    QSizeF m_screen{0, 0};

    QSettings *m_settings = nullptr;
    QTimer *m_saveTimer = nullptr;
};
