// The yardstick of the start-up benchmark: an empty Qt Widgets window.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.resize(539, 462);
    window.show();
    return QApplication::exec();
}
