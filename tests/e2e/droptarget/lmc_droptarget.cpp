// A small window that takes dropped files: the masonry check drags entries onto
// it. It writes the local paths of the URIs it got, one a line, to the file named first
// on its command line; the window's place and size follow (x y width height). Its
// plain colour tells the check where it is and where a drag image lies over it.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPalette>
#include <QUrl>
#include <QWidget>

namespace {

class DropTarget : public QWidget {
public:
    explicit DropTarget(const QString &out) : m_out(out) {
        setAcceptDrops(true);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(0x80, 0x40, 0xc0));
        setPalette(p);
        setWindowTitle(QStringLiteral("Drop target"));
    }

protected:
    void dragEnterEvent(QDragEnterEvent *e) override {
        if(e->mimeData()->hasUrls())
            e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent *e) override {
        if(e->mimeData()->hasUrls())
            e->acceptProposedAction();
    }
    void dropEvent(QDropEvent *e) override {
        QByteArray text;
        for(const QUrl &u : e->mimeData()->urls())
            text += u.toLocalFile().toUtf8() + '\n';
        // whole or not at all: the check polls the file
        QFile part(m_out + QStringLiteral(".part"));
        if(part.open(QIODevice::WriteOnly | QIODevice::Truncate) && part.write(text) == text.size()) {
            part.close();
            QFile::remove(m_out);
            part.rename(m_out);
        }
        e->acceptProposedAction();
    }

private:
    QString m_out;
};

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if(args.size() < 6)
        return 2;
    DropTarget w(args[1]);
    w.setWindowFlag(Qt::WindowStaysOnTopHint);
    w.setGeometry(args[2].toInt(), args[3].toInt(), args[4].toInt(), args[5].toInt());
    w.show();
    return app.exec();
}
