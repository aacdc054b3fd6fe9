/*
 * Works out the application palette, the icon shade and the colour texts that QML reads, and keeps
 * the font sizes and weights. In the modern variant one accent colour drives it all:
 * calculateColors() runs at construction, when the stored accent changes and for a preview through
 * testColor(). Otherwise the palette found at construction is used unchanged. calculateColors()
 * only sets members and installs the palette; its callers announce the icon shade and the border.
 * The variant is read once, so a change of it takes effect only with a new object.
 */
#include "singletons/engines/lmc_look.h"

#include "other/lmc_utilities.h"
#include "lmc_settingscpp.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>

namespace {

// Alpha comes first: black with alpha 50 gives "#32000000".
QString argb(const QColor &c) { return c.name(QColor::HexArgb); }

// the widgets application's palette when there is one, else the GUI application's
void installPalette(const QPalette &pal) {
    // QApplication is asked for first because it is itself a QGuiApplication, so the other order
    // would never get to it. Without either, nothing is installed.
    if(qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr)
        QApplication::setPalette(pal);
    else if(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
        QGuiApplication::setPalette(pal);
}

} // namespace

LMCLook::LMCLook(QObject *parent) : QObject(parent) {

    LMCSettingsCPP &mirror = LMCSettingsCPP::get();

    // Taken before calculateColors() installs a palette of its own, so it is still the one the
    // application came with.
    m_basePalette = QGuiApplication::palette();
    m_interfaceModernVariant = (mirror.getGeneralInterfaceVariant() == QLatin1String("modern"));

    // Brought into 100 to 900: a stored 50 becomes 100, a stored 1000 becomes 900.
    m_fontWeightBold = qBound(100, mirror.getInterfaceFontBoldWeight(), 900);
    m_fontWeightNormal = qBound(100, mirror.getInterfaceFontNormalWeight(), 900);

    if(m_interfaceModernVariant) {
        // Entry n belongs to entry n of m_colorNames below, so the two lists have to be changed
        // together.
        m_colorHexes = {QStringLiteral("#222222"), QStringLiteral("#110505"), QStringLiteral("#051105"),
                        QStringLiteral("#050b11"), QStringLiteral("#110b02"), QStringLiteral("#dddddd"),
                        QStringLiteral("#ff8080"), QStringLiteral("#a4c4a4"), QStringLiteral("#a4a4ff"),
                        QStringLiteral("#ffd7c0")};
        // Translated once, here; a later change of language does not reach these texts.
        m_colorNames = {QCoreApplication::translate("settingsmanager", "dark gray"),
                        QCoreApplication::translate("settingsmanager", "dark red"),
                        QCoreApplication::translate("settingsmanager", "dark green"),
                        QCoreApplication::translate("settingsmanager", "dark blue"),
                        QCoreApplication::translate("settingsmanager", "dark orange"),
                        QCoreApplication::translate("settingsmanager", "light gray"),
                        QCoreApplication::translate("settingsmanager", "light red"),
                        QCoreApplication::translate("settingsmanager", "light green"),
                        QCoreApplication::translate("settingsmanager", "light blue"),
                        QCoreApplication::translate("settingsmanager", "light orange")};
        // at construction the stored text is used exactly as stored
        calculateColors(mirror.getInterfaceAccentColor());
        connect(&mirror, &LMCSettingsCPP::interfaceAccentColorChanged, this, &LMCLook::applyStoredAccent);
    } else {
        calculateColors(QString());
    }

    // later changes are taken as they are, without the bounds of construction
    connect(&mirror, &LMCSettingsCPP::interfaceFontBoldWeightChanged, this, [this]() {
        m_fontWeightBold = LMCSettingsCPP::get().getInterfaceFontBoldWeight();
        Q_EMIT fontWeightBoldChanged();
    });
    connect(&mirror, &LMCSettingsCPP::interfaceFontNormalWeightChanged, this, [this]() {
        m_fontWeightNormal = LMCSettingsCPP::get().getInterfaceFontNormalWeight();
        Q_EMIT fontWeightNormalChanged();
    });
}

// Turns a colour name into hex text, "red" into "#ffff0000". Text that starts with # passes
// unchecked, and an unknown name ends as opaque black, "#ff000000".
QString LMCLook::accentText(const QString &color) {
    if(color.startsWith(QLatin1Char('#')))
        return color;
    return argb(QColor::fromString(color));
}

void LMCLook::applyStoredAccent() {
    calculateColors(accentText(LMCSettingsCPP::get().getInterfaceAccentColor()));
    Q_EMIT iconShadeChanged();
    Q_EMIT baseBorderChanged();
}

void LMCLook::testColor(QString color) {
    // The setting's own signal takes the same path as a real change of it; anything else connected
    // to that signal is told as well.
    if(color.isEmpty()) {
        // the accent handler (modern variant only) applies the stored colour again
        Q_EMIT LMCSettingsCPP::get().interfaceAccentColorChanged();
        return;
    }
    // Only the look changes, not the setting, which is why the stored accent can still be brought
    // back afterwards.
    calculateColors(accentText(color));
    Q_EMIT iconShadeChanged();
    Q_EMIT baseBorderChanged();
}

QPalette LMCLook::accentPalette(const QColor &accent) {
    QPalette pal(accent);
    // The constructor derives the shades from the accent but picks plain black or white as Base,
    // so the accent has to be set again for it.
    pal.setColor(QPalette::Base, accent);
    // Lightness runs from 0 to 255 and is the mean of the largest and smallest channel: "#110505"
    // has 11 and counts as dark, "#dddddd" has 221 and counts as light.
    if(accent.lightness() < lightnessThreshold) {
        pal.setColor(QPalette::AlternateBase, accent.lighter(115));
        pal.setColor(QPalette::HighlightedText, QColor(255, 255, 255, 255));
        pal.setColor(QPalette::Highlight, QColor(255, 255, 255, 125));
        // Read after the palette was built, since it starts from the text colour chosen there; a
        // factor of 200 halves the brightness, white to a middle gray.
        pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Text).darker(200));
    } else {
        pal.setColor(QPalette::AlternateBase, accent.darker(105));
        pal.setColor(QPalette::HighlightedText, QColor(0, 0, 0, 255));
        pal.setColor(QPalette::Highlight, QColor(0, 0, 0, 125));
        pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Text).lighter(200));
    }
    return pal;
}

void LMCLook::calculateColors(const QString &name) {

    qDebug() << "args: name =" << name;
    qDebug() << "m_interfaceModernVariant =" << m_interfaceModernVariant;

    QPalette pal = m_basePalette;

    if(m_interfaceModernVariant) {
        const QColor accent = QColor::fromString(name);
        pal = accentPalette(accent);
        // Uses the same threshold as accentPalette(), so icons and highlighted text switch between
        // light and dark at the same accent.
        m_iconShade = accent.lightness() < lightnessThreshold ? QStringLiteral("light") : QStringLiteral("dark");
    } else {
        // Qt 6.4 cannot tell the platform's colour scheme (QStyleHints::colorScheme is
        // 6.5 API): the rule for an unknown scheme decides by the application palette.
        m_iconShade = QStringLiteral("dark");
        const QPalette app = QGuiApplication::palette();
        if(app.color(QPalette::WindowText).lightness() > app.color(QPalette::Window).lightness())
            m_iconShade = QStringLiteral("light");
    }

    QColor border = pal.color(QPalette::Text);
    // About a fifth opaque, so the border is a faint trace of the text colour: "#32ffffff" for
    // white text.
    border.setAlpha(50);
    m_baseBorder = argb(border);
    m_highlightedText = argb(pal.color(QPalette::HighlightedText));
    m_highlight = argb(pal.color(QPalette::Highlight));
    m_brightText = argb(pal.color(QPalette::BrightText));

    // Comes last, so whatever reacts to the new palette finds the shade and the colour texts
    // already updated.
    installPalette(pal);
}

// A text set through this or the next three setters lasts until calculateColors() runs again and
// overwrites it.
void LMCLook::setBaseBorder(const QString &val) {
    if(lmcAssignIfDifferent(m_baseBorder, val))
        Q_EMIT baseBorderChanged();
}
void LMCLook::setHighlightedText(const QString &val) {
    if(lmcAssignIfDifferent(m_highlightedText, val))
        Q_EMIT highlightedTextChanged();
}
void LMCLook::setHighlight(const QString &val) {
    if(lmcAssignIfDifferent(m_highlight, val))
        Q_EMIT highlightChanged();
}
void LMCLook::setBrightText(const QString &val) {
    if(lmcAssignIfDifferent(m_brightText, val))
        Q_EMIT brightTextChanged();
}

void LMCLook::setFontSize(int val) {
    // Setting the present size again changes nothing, so a single size altered on its own, say
    // fontSizeL at 30, is not brought back into the scale this way.
    if(m_fontSize == val)
        return;
    m_fontSize = val;
    m_fontSizeS = val - 3;
    m_fontSizeL = val + 4;
    m_fontSizeXL = val + 9;
    m_fontSizeXXL = val + 14;
    // Sent after all five sizes are set, so a receiver of the first signal already reads the whole
    // new scale.
    Q_EMIT fontSizeChanged();
    Q_EMIT fontSizeSChanged();
    Q_EMIT fontSizeLChanged();
    Q_EMIT fontSizeXLChanged();
    Q_EMIT fontSizeXXLChanged();
}
void LMCLook::setFontSizeS(int val) {
    if(lmcAssignIfDifferent(m_fontSizeS, val))
        Q_EMIT fontSizeSChanged();
}
void LMCLook::setFontSizeL(int val) {
    if(lmcAssignIfDifferent(m_fontSizeL, val))
        Q_EMIT fontSizeLChanged();
}
void LMCLook::setFontSizeXL(int val) {
    if(lmcAssignIfDifferent(m_fontSizeXL, val))
        Q_EMIT fontSizeXLChanged();
}
void LMCLook::setFontSizeXXL(int val) {
    if(lmcAssignIfDifferent(m_fontSizeXXL, val))
        Q_EMIT fontSizeXXLChanged();
}
// Takes the value without bounds and does not write it to the settings; the next change of the
// stored weight replaces it.
void LMCLook::setFontWeightBold(int val) {
    if(lmcAssignIfDifferent(m_fontWeightBold, val))
        Q_EMIT fontWeightBoldChanged();
}
void LMCLook::setFontWeightNormal(int val) {
    if(lmcAssignIfDifferent(m_fontWeightNormal, val))
        Q_EMIT fontWeightNormalChanged();
}
