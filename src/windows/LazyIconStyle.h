// The application's style, as Qt chose it, with the icons of the menu bar's extension button
// (shown only when the menus do not fit) read when first drawn rather than when the menu bar is
// made: Qt reads them from files by a route that first loads every image-format and icon-engine
// plugin installed, which would hold up the first window for icons it never shows.
#pragma once

#include <QProxyStyle>

class LazyIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Makes it the application's style, once; the windows made before keep theirs.
    static void install();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
