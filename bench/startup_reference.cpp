// The reference of the start-up benchmark: a minimal Qt Widgets program that
// shows a main window and, like the viewer with XVM_VIEWER_QUIT_WHEN_SHOWN=1,
// says so on standard output and ends.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

namespace {

class Window : public QMainWindow
{
protected:
    void showEvent(QShowEvent* event) override
    {
        QMainWindow::showEvent(event);
        QTimer::singleShot(0, this, [] {
            std::fputs("xvm-viewer: main window shown\n", stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window window;
    window.resize(951, 682);
    window.show();
    return QApplication::exec();
}
