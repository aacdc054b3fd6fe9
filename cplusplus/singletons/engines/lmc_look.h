#pragma once

#include <QObject>
#include <QPalette>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The look of the interface: the application palette made from the
// accent colour, the icon shade that contrasts with it, a few colour texts for borders,
// the ten preset accents with a live preview, and the font sizes and weights.
// It follows the mirrored settings interfaceAccentColor, interfaceFontBoldWeight and
// interfaceFontNormalWeight, and reads generalInterfaceVariant once.
//
// Qt 6.4 stand-in: there is no QStyleHints::colorScheme() before Qt 6.5, so the
// integrated variant always takes the rule for an unknown scheme (light icons
// when the palette's WindowText is lighter than its Window).
class LMCLook : public QObject {

    Q_OBJECT
    QML_NAMED_ELEMENT(LMCLook)
    QML_SINGLETON

    Q_PROPERTY(QString iconShade READ iconShade NOTIFY iconShadeChanged)
    Q_PROPERTY(QString baseBorder READ baseBorder WRITE setBaseBorder NOTIFY baseBorderChanged)
    Q_PROPERTY(QString highlightedText READ highlightedText WRITE setHighlightedText NOTIFY highlightedTextChanged)
    Q_PROPERTY(QString highlight READ highlight WRITE setHighlight NOTIFY highlightChanged)
    Q_PROPERTY(QString brightText READ brightText WRITE setBrightText NOTIFY brightTextChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(int fontSizeS READ fontSizeS WRITE setFontSizeS NOTIFY fontSizeSChanged)
    Q_PROPERTY(int fontSizeL READ fontSizeL WRITE setFontSizeL NOTIFY fontSizeLChanged)
    Q_PROPERTY(int fontSizeXL READ fontSizeXL WRITE setFontSizeXL NOTIFY fontSizeXLChanged)
    Q_PROPERTY(int fontSizeXXL READ fontSizeXXL WRITE setFontSizeXXL NOTIFY fontSizeXXLChanged)
    Q_PROPERTY(int fontWeightBold READ fontWeightBold WRITE setFontWeightBold NOTIFY fontWeightBoldChanged)
    Q_PROPERTY(int fontWeightNormal READ fontWeightNormal WRITE setFontWeightNormal NOTIFY fontWeightNormalChanged)

public:
    explicit LMCLook(QObject *parent = nullptr);

    QString iconShade() const { return m_iconShade; }
    QString baseBorder() const { return m_baseBorder; }
    QString highlightedText() const { return m_highlightedText; }
    QString highlight() const { return m_highlight; }
    QString brightText() const { return m_brightText; }
    int fontSize() const { return m_fontSize; }
    int fontSizeS() const { return m_fontSizeS; }
    int fontSizeL() const { return m_fontSizeL; }
    int fontSizeXL() const { return m_fontSizeXL; }
    int fontSizeXXL() const { return m_fontSizeXXL; }
    int fontWeightBold() const { return m_fontWeightBold; }
    int fontWeightNormal() const { return m_fontWeightNormal; }

    void setBaseBorder(const QString &val);
    void setHighlightedText(const QString &val);
    void setHighlight(const QString &val);
    void setBrightText(const QString &val);
    // n sets the whole scale: n - 3, n, n + 4, n + 9, n + 14
    void setFontSize(int val);
    void setFontSizeS(int val);
    void setFontSizeL(int val);
    void setFontSizeXL(int val);
    void setFontSizeXXL(int val);
    void setFontWeightBold(int val);
    void setFontWeightNormal(int val);

    static constexpr int lightnessThreshold = 96;
    // the modern variant's palette for an accent colour: shades of it, and a
    // see-through highlight of the text's colour
    static QPalette accentPalette(const QColor &accent);

Q_SIGNALS:
    void fontSizeChanged();
    void fontSizeSChanged();
    void fontSizeLChanged();
    void fontSizeXLChanged();
    void fontSizeXXLChanged();
    void fontWeightBoldChanged();
    void fontWeightNormalChanged();
    void iconShadeChanged();
    void highlightedTextChanged();
    void highlightChanged();
    void baseBorderChanged();
    void brightTextChanged();

public:
    // the translated names and the hex texts of the preset accents (empty in the
    // integrated variant)
    Q_INVOKABLE QStringList getColorNames() const { return m_colorNames; }
    Q_INVOKABLE QStringList getColorHexes() const { return m_colorHexes; }
    // previews a colour; the empty text brings back the stored accent
    Q_INVOKABLE void testColor(QString color);

private:
    void applyStoredAccent();
    void calculateColors(const QString &name);
    static QString accentText(const QString &color);

    QPalette m_basePalette;
    bool m_interfaceModernVariant = false;

    QString m_iconShade;
    QString m_baseBorder;
    QString m_highlightedText;
    QString m_highlight;
    QString m_brightText;

    int m_fontSize = 11;
    int m_fontSizeS = 8;
    int m_fontSizeL = 15;
    int m_fontSizeXL = 20;
    int m_fontSizeXXL = 25;
    int m_fontWeightBold = 700;
    int m_fontWeightNormal = 400;

    QStringList m_colorNames;
    QStringList m_colorHexes;
};
