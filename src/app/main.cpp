#include "frmStartup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The program ends only through its own end (the exit screen or a second copy).
    QApplication::setQuitOnLastWindowClosed(false);
    frmStartup startup;
    startup.Form_Load();
    return QApplication::exec();
}
