#pragma once

#include <QByteArray>
#include <QString>

class LMCDecodeReservation;
class QSvgRenderer;

// Qt's SVG renderer reads the files an SVG names (an <image> by path, relative to the
// SVG or absolute, a style sheet of an xml-stylesheet instruction), and nothing turns
// that off. Every SVG that comes from a file goes through here first: what reaches the
// renderer names nothing outside itself. Pictures written into the file as base64
// data: addresses stay; an SVG among them is made safe the same way.
namespace LMCSvgSafe {

// The most SVG text a file may hold or unpack to: more is a bomb, not a drawing.
constexpr qint64 maxTextBytes = qint64(64) << 20;

// Whether Qt's image reader took a file for SVG ("svg", "svgz"), whatever its name.
bool isSvgFormat(const QByteArray &readerFormat);

// Whether the bytes begin as markup or gzip data: what a reader of SVG (ours or another
// library's) would take for an SVG, whatever the name.
bool looksLikeSvg(const QByteArray &head);
// The same for the start of a file; false when it cannot be read.
bool fileLooksLikeSvg(const QString &path);

// The SVG (plain or gzip-compressed) as the renderer may see it: the document up to
// the end of its root element, without document type, processing instructions or
// comments, and without any reference to something outside it. Empty, with why, when
// it is no well-formed XML, is damaged or too large. dropped counts what was taken out.
// The renderer decodes every picture written into the file whole as it loads it:
// pictureBytes receives what they take then (an SVG among them drawn at its size),
// measured by their headers; one without a size there, or larger than a decode may
// be, is taken out. Without keepPictures they are all left out.
QByteArray sanitise(const QByteArray &bytes, QString &why, int *dropped = nullptr, qint64 *pictureBytes = nullptr, bool keepPictures = true);

// Reads the file (at most maxTextBytes) and loads what sanitise() leaves into svg.
// Empty when the renderer took it, else why not. What the pictures in it take is
// reserved in pictures from the decode budget first (refused: why, and nothing is
// loaded); without pictures (nullptr) they are left out, for a caller that wants only
// the size.
QString load(const QString &path, QSvgRenderer &svg, LMCDecodeReservation *pictures);

} // namespace LMCSvgSafe
