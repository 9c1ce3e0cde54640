// A second yardstick of the start-up benchmark: a main window with a menu bar and one line of
// text, the least a window needs to show words (it loads the font system before it maps).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Menu"));
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.setCentralWidget(new QLabel(QStringLiteral("Hello")));
    window.resize(539, 462);
    window.show();
    return QApplication::exec();
}
