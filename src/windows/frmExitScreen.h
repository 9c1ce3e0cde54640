#pragma once

#include <QWidget>

class frmExitScreen : public QWidget {
    Q_OBJECT
public:
    explicit frmExitScreen(QWidget *parent = nullptr) : QWidget(parent) {}
};
