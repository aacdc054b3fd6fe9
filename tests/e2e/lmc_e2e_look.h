#pragma once

#include "lmc_e2e.h"
#include "singletons/engines/lmc_look.h"

#include <QColor>
#include <QPalette>

// The colours the program draws its controls in, worked out from the palette it makes
// of an accent colour, so that a check finds a control by what it is drawn from and
// not by a pixel copied from one screenshot.

namespace lmce2e {

// `top` as drawn over `below`
inline QRgb over(const QColor &top, QRgb below) {
    const double a = top.alphaF();
    const auto mix = [a](int t, int b) { return qRound(t * a + b * (1 - a)); };
    return qRgb(mix(top.red(), qRed(below)), mix(top.green(), qGreen(below)), mix(top.blue(), qBlue(below)));
}

struct Look {
    // the settings manager's page, the palette's base
    QRgb page = 0;
    // a closed drop-down box and its open list
    QRgb boxFace = 0;
    // how near a pixel must be to the face: the face is only a shade off the page
    int faceTolerance = 0;
    // a slider's groove right of its handle, and its filled part left of it
    QRgb groove = 0;
    QRgb filled = 0;
};

// the accent of a fresh configuration
inline const QColor defaultAccent{0x22, 0x22, 0x22};

inline Look lookOf(const QColor &accent = defaultAccent) {
    const QPalette pal = LMCLook::accentPalette(accent);
    Look l;
    l.page = pal.color(QPalette::Base).rgb();
    l.boxFace = pal.color(QPalette::AlternateBase).rgb();
    const int apart = qMax(qMax(qAbs(qRed(l.boxFace) - qRed(l.page)), qAbs(qGreen(l.boxFace) - qGreen(l.page))),
                           qAbs(qBlue(l.boxFace) - qBlue(l.page)));
    l.faceTolerance = qMax(0, (apart - 1) / 2);
    // the slider's groove is its text colour at a quarter over the page; the filled part
    // the palette's highlight over the groove
    QColor text = pal.color(QPalette::Text);
    text.setAlphaF(0.25);
    l.groove = over(text, l.page);
    l.filled = over(pal.color(QPalette::Highlight), l.groove);
    return l;
}

// The runs of a drop-down box's face along the row `y` inside `area`: at least 150 px,
// which no letter makes, and at most 800 px, which no box is wide (a line across the
// window can have the face's shade).
inline QList<Run> boxFaceAlong(const QImage &img, int y, const QRect &area, const Look &look) {
    QList<Run> runs = runsAlong(img, y, {look.boxFace}, 150, look.faceTolerance);
    runs.removeIf([&](const Run &r) { return r.from < area.left() || r.to > area.right() || r.to - r.from > 800; });
    return runs;
}

// The runs of a slider's two colours along the row `y` inside `area` that lie on a
// thin band: the page shows four rows above and below them. A highlighted entry of the
// same grey is taller, and so is not taken for a groove.
inline QList<Run> sliderRunsAlong(const QImage &img, int y, const QRect &area, const Look &look) {
    QList<Run> runs = runsAlong(img, y, {look.filled, look.groove}, 3, 10);
    runs.removeIf([&](const Run &r) {
        const QPoint mid((r.from + r.to) / 2, y);
        return r.from < area.left() || r.to > area.right() || !near(at(img, mid - QPoint(0, 4)), look.page, 10)
               || !near(at(img, mid + QPoint(0, 4)), look.page, 10);
    });
    return runs;
}

// A slider along the row `y` inside `area`: where its groove starts and ends, where the
// filled part ends (the handle, at least the left end), and how many pixels of the row
// its two colours cover.
struct SliderRow {
    int left = 0, right = -1, handle = 0, y = 0, covered = 0;
    int length() const { return right - left; }
};
inline SliderRow sliderAlong(const QImage &img, int y, const QRect &area, const Look &look) {
    SliderRow s;
    s.y = y;
    for(const Run &r : sliderRunsAlong(img, y, area, look)) {
        s.covered += r.to - r.from;
        s.left = s.right < 0 ? r.from : s.left;
        s.right = r.to;
        if(r.colour == look.filled)
            s.handle = r.to;
    }
    s.handle = qMax(s.handle, s.left);
    return s;
}

} // namespace lmce2e
